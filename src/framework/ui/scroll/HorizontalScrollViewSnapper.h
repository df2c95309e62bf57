#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "framework/ui/scroll/SnappingRow.h"

namespace Vantor::Marrek::ScrollView {

/// How a carousel sets the item in front apart from the others.
struct CustomProperties {
  float transitionTime = 0;
  float UnselectedScale = 1;
  Color UnselectedColor;
  float SelectedScale = 1;
  Color SelectedColor;
  Ease Easing = Ease::Linear;
};

/// A carousel of equal items that settles with one of them in front. The row is to be laid out centred on the place
/// where that item stands. Listeners are told when the row has come to rest.
class HorizontalScrollViewSnapper : public SnappingRow {
 public:
  enum class OddPosition { FIRST, MIDDLE_LEFT, MIDDLE, MIDDLE_RIGHT, LAST };
  enum class EvenPosition { FIRST, MIDDLE_LEFT, MIDDLE_RIGHT, LAST };

  static bool IsPositive(float value) { return value > 0; }

  /// Takes the row's active children as the items, and goes to the starting one.
  void Init();
  /// Puts the objects in the row, then `Init`.
  void AddElements(const std::vector<Node>& newElements);

  void MoveRight() { StepBy(1); }
  void MoveLeft() { StepBy(-1); }
  /// Set `selectedIndex` first. It takes over from a snap that is under way.
  void MoveToIndex(int index);
  /// Dropped while a snap is under way.
  void MoveToPos(float posX, float time);

  Node GetSelectedElement() const { return GetElementByIndex(selectedIndex); }
  Node GetElementByIndex(int index) const { return elements_.at(index); }
  int GetElementsCount() const { return static_cast<int>(elements_.size()); }
  void SetLimits();
  /// An item that has its look's scale already is left alone, colours and all.
  void ApplyCustomProperties(int index, bool instantaneous);

  /// Waits for `AddElements`, in place of setting itself up when it starts.
  bool fillScrollByScript = false;
  /// The row.
  Node containerTransform;
  /// That of the row, if left empty.
  Ref<LineLayout> horizontalLayoutGroup;
  EvenPosition evenPosition = EvenPosition::MIDDLE_LEFT;
  OddPosition oddPosition = OddPosition::MIDDLE;
  /// The share of an item that is added to a drag before it is cut to whole items: with 1, any drag moves one.
  float threshold = 1;
  bool enableCustomProperties = false;
  CustomProperties customProperties;
  bool enableSnapSound = false;
  AudioClip snapAudioClip;
  int selectedIndex = -1;

 protected:
  void OnStart() override;

 private:
  void Settle() override;
  void GoToStartingItem();
  /// False if that would pass an end.
  bool StepBy(int steps);
  void OnSnapped();
  float PositionOf(int index) const { return positiveLimit_ - elementWidth_ * index; }

  std::vector<Node> elements_;
  TweenHandle moving_;
  std::vector<TweenHandle> lookTweens_;
  /// With the spacing.
  float elementWidth_ = 0;
  /// The row's x when it last came to rest, and with the first item in front.
  float lastPosX_ = 0, positiveLimit_ = 0;
};

}  // namespace Vantor::Marrek::ScrollView
