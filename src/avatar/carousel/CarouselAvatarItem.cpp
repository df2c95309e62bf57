/*
 * Draws one slot of the ring from its record and keeps looks, render layers and the gem tap in
 * step with the record's state. SetAvatarData stores the record, lays the slot out and then loads
 * the snapshot, which lays it out a second time. Snapshot and placeholder have a renderer each,
 * and UpdateLayout swaps them by alpha. A tap on the gem passes two gates: isGemClickable_ belongs
 * to the slot, while canSwitchGem is shared by all slots, so a tap on one holds back the others
 * too.
 */
#include "avatar/carousel/CarouselAvatarItem.h"

#include "avatar/carousel/AvatarCarousselController.h"
#include "avatar/carousel/AvatarCarousselManager.h"
#include "engine/tween/Tween.h"
#include "framework/storage/FileHelper.h"
#include "framework/ui/kit/Look.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

namespace FileHelper = Marrek::Files::FileHelper;

void SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha) {
  if (renderer) renderer->color = renderer->color.WithAlpha(alpha);
}

void SetShown(const Node& node, bool shown) {
  if (node) node.SetActive(shown);
}

}  // namespace

void CarouselAvatarItem::SetAvatarData(CarouselAvatarData data) {
  avatarData_ = std::move(data);
  UpdateLayout();
  ApplyImage();
}

void CarouselAvatarItem::SetState(CarouselAvatarState state) {
  // Only the record changes here; the slot looks as before until UpdateLayout runs. A slot without
  // a record gets a default one to carry the state.
  if (!avatarData_) avatarData_.emplace();
  avatarData_->state = state;
}

void CarouselAvatarItem::UpdateLayout() {
  if (!avatarData_) return;
  const CarouselAvatarData& data = *avatarData_;
  const bool locked = data.state == CarouselAvatarState::locked;
  const bool dressed = data.state == CarouselAvatarState::used || data.state == CarouselAvatarState::active;

  if (avatarSpriteRenderer) {
    avatarSpriteRenderer->sprite = locked ? lockedSprite : availableSprite;
    avatarSpriteRenderer->size = avatarSize;
  }
  SetShown(baseLocked, locked);
  SetShown(baseUnlocked, !locked);
  SetShown(numberIndicator, locked);
  if (gemSpriteRenderer) {
    gemSpriteRenderer->Object().SetActive(dressed);
    gemSpriteRenderer->sprite = data.gemSprite;
    gemSpriteRenderer->color = WHITE;
  }

  // The snapshot needs all three: a used or active state, a file name, and the file on disk. An
  // available slot that names a file still shows the placeholder.
  const bool pictured = dressed && !data.avatarSpriteFile.empty() && FileHelper::FileExists(data.avatarSpriteFile);
  if (pictured) {
    ShowAvatarUsed();
  } else {
    SetAlpha(avatarSpriteRenderer, 1);
    SetAlpha(savedImageSpriteRenderer, 0);
  }

  switch (data.state) {
    case CarouselAvatarState::active:
      // Only the hue is replaced. Keeping the present alpha lets the fade that follows start from
      // what is on screen, without a jump.
      if (activeGlow) activeGlow->color = data.glowColor.WithAlpha(activeGlow->color.a);
      AnimateGemActive();
      SetLayersToShare();
      ShowGemClick();
      break;
    case CarouselAvatarState::used:
      // The glow goes dark at once. The call below is still needed, as it cancels a fade-in that
      // would raise the alpha again.
      if (activeGlow) activeGlow->color = WHITE.WithAlpha(0);
      AnimateGemInactive();
      SetLayersToDefault();
      HideGemClick();
      break;
    default:
      SetAlpha(activeGlow, 0);
      SetLayersToDefault();
      HideGemClick();
      break;
  }
}

void CarouselAvatarItem::ApplyImage() {
  if (!avatarData_ || avatarData_->avatarSpriteFile.empty()) return;
  if (!FileHelper::FileExists(avatarData_->avatarSpriteFile)) return;
  const FileHelper::Picture picture = FileHelper::GetTextureFromDownloads(avatarData_->avatarSpriteFile, true);
  if (!picture || !savedImageSpriteRenderer) return;
  Sprite sprite = Sprite::FromTexture(picture);
  sprite.key = avatarData_->avatarSpriteFile;
  savedImageSpriteRenderer->sprite = sprite;
  savedImageSpriteRenderer->size = avatarSize;
  // Run again now that the renderer holds the picture. UpdateLayout never calls ApplyImage, so the
  // two do not loop.
  UpdateLayout();
}

void CarouselAvatarItem::ShowAvatarUsed() {
  SetAlpha(avatarSpriteRenderer, 0);
  if (savedImageSpriteRenderer) savedImageSpriteRenderer->color = WHITE;
}

void CarouselAvatarItem::AnimateGemActive() {
  // SetAvatarData can lay the slot out twice in a row; a fade that is already held is left to run
  // instead of being started afresh. The opposite fade is cancelled first, since both drive the
  // alpha of the same glow.
  if (!activeGlow || gemActive_) return;
  gemInactive_.Cancel();
  gemActive_ = Tween::Alpha(Ref<Component>(activeGlow), 1, animTime);
}

void CarouselAvatarItem::AnimateGemInactive() {
  if (!activeGlow || gemInactive_) return;
  gemActive_.Cancel();
  gemInactive_ = Tween::Alpha(Ref<Component>(activeGlow), 0, animTime);
}

void CarouselAvatarItem::ShowGemClick() {
  if (!avatarData_ || avatarData_->state != CarouselAvatarState::active || !canSwitchGem) return;
  if (gemSwapIndicator) gemSwapIndicator->color = gemSwapIndicator->color.WithAlpha(1);
  if (gemSwapArrows) gemSwapArrows->color = gemSwapArrows->color.WithAlpha(1);
  isGemClickable_ = true;
}

void CarouselAvatarItem::HideGemClick() {
  SetAlpha(gemSwapIndicator, 0);
  SetAlpha(gemSwapArrows, 0);
  isGemClickable_ = false;
}

void CarouselAvatarItem::OnGemClick() {
  // canSwitchGem is tested again because another slot or screen may have cleared it after
  // ShowGemClick made this gem clickable.
  if (State() != CarouselAvatarState::active || !isGemClickable_ || !canSwitchGem) return;
  // Cleared before the controller is called, so a quick second tap, on this slot or another, stops
  // at the test above.
  canSwitchGem = false;
  Kit::Play(Kit::Sounds::OPEN);
  if (gemSpriteRenderer) Tween::Scale(gemSpriteRenderer->Object(), Vec3(1.25f), 0.12f).PingPong(1);
  AvatarCarousselController::Instance().SwitchGem();
}

void CarouselAvatarItem::SetLayers(int layer) {
  // The tree is walked on the first call only; nodes added below the slot later keep their own
  // layer.
  if (layerObjects_.empty()) {
    // Parents before children; the hint that the gem can be changed stays out of the picture.
    std::vector<Node> pending{Object()};
    while (!pending.empty()) {
      const Node node = pending.back();
      pending.pop_back();
      // Skipped before its children are queued, so the whole branch below the indicator is left
      // out as well.
      if (node.Name() == SWIPE_INDICATOR_OBJECT_NAME) continue;
      layerObjects_.push_back(node);
      const std::vector<Node> children = node.Children();
      // The last entry is taken first, so children go in reversed: A, B, C are pushed as C, B, A
      // and visited as A, B, C.
      pending.insert(pending.end(), children.rbegin(), children.rend());
    }
  }
  for (const Node& node : layerObjects_) {
    if (node) node.SetLayer(layer);
  }
}

void CarouselAvatarItem::SetLayersToShare() {
  SetLayers(AVATAR_SHARE_LAYER);
  if (ShareSection::Instance && avatarData_) {
    ShareSection::Instance->UpdateShareAvatar(avatarData_->avatarName, avatarData_->gemIndex);
  }
}

void CarouselAvatarItem::SetLayersToDefault() { SetLayers(DEAFULT_LAYER); }

void CarouselAvatarItem::DisplayEditMode() {
  // Switches the renderer off instead of touching its alpha, because UpdateLayout writes the alpha
  // and would bring the snapshot back.
  if (savedImageSpriteRenderer) savedImageSpriteRenderer->SetEnabled(false);
}

void CarouselAvatarItem::DisplayCarousselMode() {
  if (savedImageSpriteRenderer) savedImageSpriteRenderer->SetEnabled(true);
}

// Brings out the gem and its glow while the placeholder fades, whatever the record's state says;
// the state itself is not changed. The glow takes its colour before the fade, so that it does not
// brighten in the old one.
void CarouselAvatarItem::HidePlaceholder() {
  if (!avatarData_) return;
  if (gemSpriteRenderer) {
    gemSpriteRenderer->Object().SetActive(true);
    gemSpriteRenderer->sprite = avatarData_->gemSprite;
    gemSpriteRenderer->color = WHITE;
  }
  if (activeGlow) activeGlow->color = avatarData_->glowColor.WithAlpha(activeGlow->color.a);
  SetShown(baseLocked, false);
  if (avatarSpriteRenderer) Tween::Alpha(Ref<Component>(avatarSpriteRenderer), 0, animTime);
  if (activeGlow) Tween::Alpha(Ref<Component>(activeGlow), 1, animTime);
  AvatarCarousselController::Instance().OnNewAvartar(avatarData_->glowColor);
}

}  // namespace Vantor::Kelvaro::Avatar
