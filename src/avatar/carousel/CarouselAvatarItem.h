#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Avatar {

enum class CarouselAvatarState { locked, available, used, active };

/// What one slot of the ring shows.
struct CarouselAvatarData {
  CarouselAvatarState state = CarouselAvatarState::available;
  /// The snapshot's file, or empty.
  std::string avatarSpriteFile;
  Sprite gemSprite;
  Color glowColor;
  Color nameTextColor;
  std::string avatarName;
  std::string abilityText;
  std::string powerText;
  int gemIndex = 0;
};

/// One slot of the ring: its pedestal, the snapshot of its avatar or a placeholder, and its gem.
class CarouselAvatarItem : public Component {
 public:
  static constexpr int DEAFULT_LAYER = 0;
  /// The render layer that the share camera sees.
  static constexpr int AVATAR_SHARE_LAYER = 10;
  static constexpr char SWIPE_INDICATOR_OBJECT_NAME[] = "SwapIndicator";

  /// False while the gem selection is open or the edit mode runs.
  static inline bool canSwitchGem = true;

  const std::optional<CarouselAvatarData>& avatarData() const { return avatarData_; }
  /// Lays the slot out for the record, and shows its snapshot.
  void SetAvatarData(CarouselAvatarData data);
  CarouselAvatarState State() const { return avatarData_ ? avatarData_->state : CarouselAvatarState::locked; }
  void SetState(CarouselAvatarState state);

  void UpdateLayout();
  void ApplyImage();
  void ShowAvatarUsed();
  void AnimateGemActive();
  void AnimateGemInactive();
  void ShowGemClick();
  void HideGemClick();
  void OnGemClick();
  void SetLayersToShare();
  void SetLayersToDefault();
  void DisplayEditMode();
  void DisplayCarousselMode();
  void HidePlaceholder();

  Ref<SpriteRenderer> avatarSpriteRenderer, gemSpriteRenderer, savedImageSpriteRenderer;
  Node baseLocked, baseUnlocked;
  Ref<SpriteRenderer> activeGlow;
  Node numberIndicator;
  Ref<SpriteRenderer> gemSwapIndicator, gemSwapArrows;
  int index = 0;
  Sprite lockedSprite, availableSprite;
  float animTime = 0.5f;
  /// The size at which the snapshot and the placeholder are drawn.
  Vec2 avatarSize{800, 1200};

 private:
  void OnStart() override { canSwitchGem = true; }
  void SetLayers(int layer);

  bool isGemClickable_ = false;
  TweenHandle gemActive_, gemInactive_;
  std::vector<Node> layerObjects_;
  std::optional<CarouselAvatarData> avatarData_;
};

/// Passes a tap on a slot's gem to the slot.
class GemTap : public Component, public PressHandler {
 public:
  void OnClick(const PointerEvent&) override {
    if (item) item->OnGemClick();
  }
  Ref<CarouselAvatarItem> item;
};

}  // namespace Vantor::Kelvaro::Avatar
