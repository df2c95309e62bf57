// The motions of the avatar scene: the ring that turns, the way into the edit mode and back, and two decorations.
#pragma once

#include "avatar/carousel/CarouselAvatarItem.h"
#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro::Avatar {

class AvatarView;

/// Moves the five slots of the ring to their places.
class PositionSwap : public Component {
 public:
  /// Set as it wakes, so that it is ready before any component of the scene starts.
  static inline Ref<PositionSwap> Instance;

  void Swap(int frontIndex, int rightMiddleIndex, int rightBackIndex, int leftBackIndex, int leftMiddleIndex,
            bool immediately);
  /// Turns any number of elements over the places of `positionsList`.
  void Swap(int frontIndex);
  void UpdateSortingOrder(Ref<SortingGroup> group, int layer);

  std::vector<Ref<SortingGroup>> swapableElements;
  std::vector<Ref<CarouselAvatarItem>> carrouselItems;
  Node avatarFrontPosition, avatarRightMiddlePosition, avatarRightBackPosition, avatarLeftBackPosition,
      avatarLeftMiddlePosition;
  std::vector<Node> positionsList;
  std::vector<int> layersList;
  int frontLayer = 10, backLayer = 0;
  float swapTime = 0.45f;
  int frontPosition = 0;
  Signal<> animStartAction, animEndAction;

 private:
  void OnWake() override;
  void Move(int element, Node place, float duration, std::function<void()> onArrival);

  int elementsCount_ = 0;
  std::vector<TweenHandle> leanSwapAnimations_;
};

/// Slides the item picker and its back button in and out.
class ShowHideItemPickerAnimation : public Component {
 public:
  void ShowItemPicker();
  void HideItemPicker();

  Node itemPicker, backButton;
  Node itemPickerShowPosition, itemPickerHidePosition, backButtonShowPosition, backButtonHidePosition;
  float showTime = 0.45f, hideTime = 0.35f;

 private:
  void OnStart() override;
};

/// Carries the scene from the ring to the edit mode and back: the other slots fly up out of view, the front one moves
/// beside the picker, and the camera follows.
class SelectionEditSwapAnimation : public Component {
 public:
  static inline Ref<SelectionEditSwapAnimation> Instance;

  void AnimateToEditMode(Node avatarCenter, Node avatarRightMiddle, Node avatarRightBack, Node avatarLeftBack,
                         Node avatarLeftMiddle, Action onAnimationEnd, Ref<CarouselAvatarItem> editedItem);
  void AnimateToSelectMode(Node avatarCenter, Node avatarRightMiddle, Node avatarRightBack, Node avatarLeftBack,
                           Node avatarLeftMiddle, Ref<CarouselAvatarItem> editedItem);

  Node avatarGemGlow, avatarBackgroundEffects, buttonLeft, buttonRight;
  /// Both optional.
  Node interfaceTopElements, interfaceBottomElements;
  Node onAvatarEditButton;
  Ref<ShowHideItemPickerAnimation> showHideItemPickerAnimation;
  Ref<AvatarView> avatarView;
  std::vector<Ref<CarouselAvatarItem>> carrouselItems;
  Node avatarEditPosition, avatarGemGlowEditPosition, avatarBackgroundEffectsEditPosition;
  Node topHidePosition, bottomHidePosition, topUIElementsHidePosition, bottomUIElementsHidePosition;
  Node rightButtonHidePosition, leftButtonHidePosition;
  Node mainCamera, cameraEditPosition;
  float animTimeToEdit = 0.7f, animTimeToSelect = 0.6f, partialPercentage = 0.6f, groupTwoDelay = 0.08f,
        centerMoveDelayToEdit = 0.15f, backMoveDelayToSelect = 0.2f;

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  Routine ToSelectMode(std::vector<Node> slots, Ref<CarouselAvatarItem> editedItem);

  float topYHidePosition_ = 0, bottomYHidePosition_ = 0, topUIYHidePosition_ = 0, bottomUIYHidePosition_ = 0;
  /// Where the moved things stand in the ring.
  std::vector<Vec3> slotPositions_;
  Vec3 gemGlowPosition_, effectsPosition_, cameraPosition_;
  Vec2 leftPosition_, rightPosition_, topUIPosition_, bottomUIPosition_;
};

/// A glow that pulses for ever, and pops in and out.
class GlowAnimation : public Component {
 public:
  enum class Direction { max, min };

  void Play(Direction direction);
  void Show();
  void Hide();

  float minScale = 0.92f, maxScale = 1.08f, time = 2.4f, showTime = 0.35f, hideTime = 0.25f;

 private:
  void OnStart() override;
  void TakeReferences();

  Node parent_;
  Vec3 minScaleVector_, maxScaleVector_;
  bool taken_ = false;
};

/// The background's colour, which a wave of the new colour takes over from the middle.
class NewBackgroundColorAnimation : public Component {
 public:
  void SetinitIalColor(Color color);
  void AnimateColorChange(Color newColor);

  Ref<SpriteRenderer> colorChangeGlow, backgroundColor;
  float animTime = 0.6f;

 private:
  void OnStart() override;
  Routine ChangeLater(Color newColor);

  Vec3 colorChangeFullScale_{1};
};

}  // namespace Vantor::Kelvaro::Avatar
