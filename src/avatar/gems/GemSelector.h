#pragma once

#include "avatar/gems/GemSelectionScene.h"
#include "avatar/gems/GemSwitch.h"
#include "engine/input/Pointer.h"
#include "engine/tween/Tween.h"
#include "framework/ui/kit/ThemeTints.h"
#include "framework/ui/kit/VNTag.h"

namespace Vantor::Kelvaro::Avatar {

/// One cell of the row.
class Gem : public Component {
 public:
  void ToSize(float size) const { Object().SetSize(Vec2(size)); }

  int index = 0;
};

/// Tints the shine on its object.
class ShinyColorChanger : public Component {
 public:
  void ChangeColor(Color color) const { Object().Get<Graphic>()->color = color; }
};

/// The row of gems. A scroll view on the same object drags it; whichever gem is in the middle grows and is described,
/// and the row snaps to it when the finger lifts.
class GemSelector : public Component, public PressHandler {
 public:
  static inline Ref<GemSelector> Instance;

  int selectedGem() const { return selectedGem_; }
  /// An index that names no cell leaves the selection as it is.
  void SetSelectedGem(int index);

  void MoveLeft() { MoveToPosition(selectedGem_ - 1); }
  void MoveRight() { MoveToPosition(selectedGem_ + 1); }
  void MoveToCenter() { MoveToPosition(Middle()); }
  void MoveToPosition(int index, Action onFinish = {});
  void MoveToGemImmediately(int index);
  void SelectGemByClick(int index);
  void Reset();
  void PlayAudioDescription() const;
  /// Confirms the selection.
  void SelectGems();

  void OnPointerDown();
  void OnPointerUp() { Move(); }
  void OnPress(const PointerEvent&) override { OnPointerDown(); }
  void OnRelease(const PointerEvent&) override { OnPointerUp(); }

  std::vector<Ref<Gem>> gemsList;
  Node gemContainerObject;
  /// How far from this object's middle a cell begins to grow, and becomes the selected one.
  float increaseReach = 0, activeReach = 0;
  float activeGemSize = 0, pasiveGemSize = 0, gemLayoutSpacing = 0;
  Ref<Label> gemDescription, gemAbility;
  /// Carries the title.
  Ref<SlimeUI::VNTagDotted> vnTagDotted;
  Ref<SlimeUI::VNFocusLight> refFocusLight;
  Ref<ShinyColorChanger> shinyTopColorChanger, shinyBottomColorChanger;
  Ref<Animator> shinyTopAnimator, shinyBottomAnimator;
  Node previousButton, nextButton;
  std::vector<AudioClip> gemAudioDescriptionClips;
  AudioClip selectedGemAudio;
  /// Only in onboarding.
  Ref<GemSwitch> gemSwitch;
  Ref<GemSelectionScene> refGemSelection;

  bool shouldStartOutsideMiddle = false;
  int initialGem = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  int Middle() const { return std::ssize(gemsList) / 2; }
  float GemBoxSize() const { return pasiveGemSize + gemLayoutSpacing; }
  /// Where the row has the selection in the middle.
  float TargetX() const;
  void Move(Action onFinish = {});
  TweenHandle Slide(float seconds);
  void SetShines(bool on) const;

  int selectedGem_ = 0;
  float initialContainerXPosition_ = 0;
  TweenHandle slide_;
};

}  // namespace Vantor::Kelvaro::Avatar
