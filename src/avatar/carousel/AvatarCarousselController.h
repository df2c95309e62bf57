#pragma once

#include "avatar/carousel/CarouselAvatarItem.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Avatar {

class AvatarCarousselManager;
class PositionSwap;
class SelectionEditSwapAnimation;

/// The rules of the ring of avatar slots: which slot is in front, what each shows, which is the child's avatar, and the
/// way into the edit mode and back. It lives for one visit of the avatar scene and starts from the saved profile.
class AvatarCarousselController : public Tracked {
 public:
  /// The ring always has five places.
  static constexpr int PLACES = 5;
  /// Between the way back from the edit mode and its end.
  static constexpr float RETURN_END_DELAY = 0.5f;

  /// Made on first use, which dresses the edited avatar with the active slot.
  static AvatarCarousselController& Instance();
  static bool Exists();
  static void SelfDestruct();

  AvatarCarousselController();

  void UpdateCarouselAvatarItems(std::vector<Ref<CarouselAvatarItem>> items, bool immediately);
  void RegisterAvatarCarousselManager(Ref<AvatarCarousselManager> manager);
  void RegisterPositionSwapAnimation(Ref<PositionSwap> animation);
  void RegisterSelectionEditSwapAnimation(Ref<SelectionEditSwapAnimation> animation);
  void IncreaseAvatarInFront();
  void DecreaseAvatarInFront();
  void OnAvatarInFrontUpdate(int frontIndex);
  bool IsAvatarInFrontUnlocked() const;
  void SwitchToItemPickerMode();
  void SwitchToCarousselMode(Action onAnimationEnd);
  void PerformSwitchToCarousselModeAnimation(Action onAnimationEnd);
  void UpdateAvatarName(const std::string& newName);
  void SwitchGem();
  void UpdateAvatarGem(int gemIndex);
  /// The front slot's new snapshot is shown, if it has been written.
  void UpdateActiveAvatarCarrouselImage();
  void OnNewAvartar(Color glowColor);
  void AnimateCarrouselToPosition(int avatarInFront, bool immediately);

  int AvatarInFront() const { return avatarInFrontIndex_; }
  bool InEditMode() const { return editing_; }
  const std::vector<Ref<CarouselAvatarItem>>& Items() const { return carouselAvatarItems_; }

  /// Name edits are written only while it is set; not while the ring turns.
  bool shouldUpdateName = true;

 private:
  Ref<CarouselAvatarItem> ItemAt(int index) const;
  /// The child's avatar until now gives way to another: a slot with its picture is `used`, one without `available`.
  static void StepDown(const Ref<CarouselAvatarItem>& item);
  Ref<PositionSwap> Swapper() const;
  Ref<SelectionEditSwapAnimation> EditAnimation() const;
  /// The five slots' objects, front first and then round to the right.
  std::vector<Node> RingObjects() const;

  std::vector<Ref<CarouselAvatarItem>> carouselAvatarItems_;
  int avatarInFrontIndex_ = 0;
  Ref<PositionSwap> avatarPositionSwapAnimation_;
  Ref<SelectionEditSwapAnimation> avatarSelectionEditSwapAnimation_;
  Ref<AvatarCarousselManager> carousselManager_;
  Ref<CarouselAvatarItem> activeAvatar_;
  bool editing_ = false;
};

}  // namespace Vantor::Kelvaro::Avatar
