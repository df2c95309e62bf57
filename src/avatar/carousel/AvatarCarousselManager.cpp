/*
 * Fills the interface around the ring for the avatar in front and passes button clicks on to
 * AvatarCarousselController, which holds the ring's state. DisplayAvailableAvatar and
 * DisplayActiveAvatar both go through UpdateInterface, so visibility, texts and colours change
 * together. ShareSection works apart from that: once the parental gate lets through, its camera is
 * switched on and a timed routine takes the picture and hands it to the share sheet.
 * AvatarPickerPositionCalculation divides the screen's width between the picker and the edited
 * avatar at the start.
 */
#include "avatar/carousel/AvatarCarousselManager.h"

#include "app/bridges/AndroidPlugin.h"
#include "app/catalogue/Gems.h"
#include "app/profile/ApplicationData.h"
#include "avatar/data/ThemeColor.h"
#include "avatar/picker/ItemPickerController.h"
#include "framework/storage/FileHelper.h"
#include "framework/ui/gates/MathParentalControl.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

/// The distance below which two colours count as one.
constexpr float SAME_COLOR = 1e-10f;

// Squared, so SAME_COLOR is a squared limit too: 1e-10 stands for a distance of 0.00001. Alpha
// counts as well, which keeps opaque white apart from `transparent`.
float DistanceSquared(Color a, Color b) {
  const Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a;
}

void SetShown(const Node& node, bool shown) {
  if (node) node.SetActive(shown);
}

}  // namespace

void AvatarCarousselManager::OnStart() {
  transparent = Color{1, 1, 1, 0};
  // OnChildSizeChange compares against this value, so it must be read before the first
  // UpdateInterface call alters the spacing.
  if (horizontalLayoutGroup) initialSpacing_ = horizontalLayoutGroup->spacing;
  AvatarCarousselController& controller = AvatarCarousselController::Instance();
  controller.UpdateCarouselAvatarItems(carouselAvatarItems, true);
  controller.RegisterAvatarCarousselManager(this);
}

void AvatarCarousselManager::InitInterface(int avatarInFront, Color themeColor) {
  avatarInFront_ = avatarInFront;
  if (backgroundColorAnimation) backgroundColorAnimation->SetinitIalColor(themeColor);
}

void AvatarCarousselManager::DisplayAvailableAvatar(int index) {
  avatarInFront_ = index;
  // `transparent` puts the glow out, but as the text colour it makes UpdateInterface keep the
  // name's present one. The background is left as it was.
  UpdateInterface(false, true, false, false, false, false, "", "", "", transparent, transparent, 0);
}

void AvatarCarousselManager::DisplayActiveAvatar(int index, const CarouselAvatarData& data) {
  avatarInFront_ = index;
  UpdateInterface(false, true, true, true, true, true, data.powerText, data.abilityText, data.avatarName,
                  data.glowColor, data.nameTextColor, 0);
  // More than a redraw: the shown gem also becomes the profile's current one.
  CurrentProfile().currentGem = data.gemIndex;
  UpdateActiveAvatar(data.glowColor, data.nameTextColor);
}

void AvatarCarousselManager::UpdateActiveAvatar(Color themeColor, Color textColor) {
  if (activeAvatarGlow) activeAvatarGlow->color = themeColor;
  if (avatarNameTM) avatarNameTM->color = textColor;
  if (backgroundColorAnimation) backgroundColorAnimation->AnimateColorChange(themeColor);
}

void AvatarCarousselManager::UpadateGemText(const std::string& power, const std::string& ability) {
  if (powerText) powerText->text = power;
  if (abilityText) abilityText->text = ability;
}

void AvatarCarousselManager::DisplayNewAvatarGemGlow(Color glowColor) {
  if (activeAvatarGlow) activeAvatarGlow->color = glowColor;
}

void AvatarCarousselManager::UpdateInterface(bool isBuyActive, bool isEditActive, bool isShareActive, bool isNameActive,
                                             bool isAbilityActive, bool isPowerActive, const std::string& power,
                                             const std::string& ability, const std::string& avatarName, Color glowColor,
                                             Color textColor, int avatarPrice) {
  // A text colour equal to `transparent` means "no change": the label's own colour is read here
  // and written back below. To hide the name, use isNameActive.
  const Color nameColor =
      DistanceSquared(textColor, transparent) < SAME_COLOR && avatarNameTM ? avatarNameTM->color : textColor;
  SetShown(buyAvatarButtonGO, isBuyActive);
  SetShown(editButtonGO, isEditActive);
  SetShown(shareButtonGO, isShareActive);
  SetShown(avatarNameGO, isNameActive);
  SetShown(abilityTextGO, isAbilityActive);
  SetShown(powerTextGO, isPowerActive);
  UpadateGemText(power, ability);
  // Quietly, so that showing a slot's name never renames it.
  if (avatarNameInputField) avatarNameInputField->SetTextSilently(avatarName);
  if (buyAvatarButton) buyAvatarButton->text = std::to_string(avatarPrice);
  avatarPrice_ = avatarPrice;
  if (activeAvatarGlow) activeAvatarGlow->color = glowColor;
  if (avatarNameTM) avatarNameTM->color = nameColor;
  OnChildSizeChange();
}

// Flips the spacing between two values, so that each call leaves a changed one for the layout
// group: 20 becomes 20.001, and the next call makes it 20 again. Returning to the start value
// keeps the offset from adding up.
void AvatarCarousselManager::OnChildSizeChange() {
  if (!horizontalLayoutGroup) return;
  horizontalLayoutGroup->spacing =
      horizontalLayoutGroup->spacing == initialSpacing_ ? initialSpacing_ + 0.001f : initialSpacing_;
}

void AvatarCarousselManager::OnButtonRightClick() {
  AvatarCarousselController& controller = AvatarCarousselController::Instance();
  // Cleared before the turn is asked for, because PositionSwap::Swap sets it again when the front
  // slot arrives.
  controller.shouldUpdateName = false;
  controller.IncreaseAvatarInFront();
}

void AvatarCarousselManager::OnButtonLeftClick() {
  AvatarCarousselController& controller = AvatarCarousselController::Instance();
  controller.shouldUpdateName = false;
  controller.DecreaseAvatarInFront();
}

void AvatarCarousselManager::OnEditClick() { AvatarCarousselController::Instance().SwitchToItemPickerMode(); }

void AvatarCarousselManager::OnBackToCarousselClick() {
  AvatarCarousselController& controller = AvatarCarousselController::Instance();
  if (!controller.InEditMode()) return;
  // The avatar is saved before the way back starts, while the tab is cleared only by the callback
  // at its end. Owner::Forever means that callback is not bound to this component.
  ItemPickerController::Instance().SaveCurrentAvatar();
  controller.SwitchToCarousselMode(
      {Owner::Forever(), [] { ItemPickerController::Instance().SetTabSelected(PickerTabs::none); }});
}

void AvatarCarousselManager::OnShareClick() {
  if (ShareSection::Instance) ShareSection::Instance->ShareAvatar();
}

void AvatarCarousselManager::OnNameUpdate(const std::string& text) {
  AvatarCarousselController::Instance().UpdateAvatarName(text);
}

void ShareSection::OnStart() {
  if (shareCamera) shareCamera->Object().SetActive(false);
}

void ShareSection::UpdateShareAvatar(const std::string& avatarName, int gemIndex) {
  if (avatarNameTM) avatarNameTM->text = avatarName;
  const GemEntity& gem = GemInstatiator::Instance().GetOrDefault(gemIndex);
  const Color color = ThemeColor(gem.backgroundColor);
  if (gemRenderer) gemRenderer->sprite = gem.sprite();
  if (powerTextTM) powerTextTM->text = gem.descriptionShort;
  if (abilityTextTM) abilityTextTM->text = gem.ability;
  for (const Ref<SpriteRenderer>& tinted : {ribbonImage, gemGlowRenderer, glowRenderer}) {
    // Takes the gem's colour but keeps each sprite's own alpha, so a faint glow stays faint.
    if (tinted) tinted->color = color.WithAlpha(tinted->color.a);
  }
  if (gemTag) {
    gemTag->SetColor(gem.tagColor);
    gemTag->SetText(gem.name);
  }
}

void ShareSection::ShareAvatar() {
  // The camera stays off until the gate runs this callback, which checks the reference at that
  // time and not at the click.
  Marrek::ParentalControl::MathParentalControl::Show({this, [this] {
                                                        if (!shareCamera) return;
                                                        shareCamera->Object().SetActive(true);
                                                        StartRoutine(TakeSnapAfterDelay());
                                                      }});
}

Routine ShareSection::TakeSnapAfterDelay() {
  // The camera has been on for 0.2 seconds when the picture is taken; the share sheet follows 0.1
  // seconds later, and then the camera goes off again.
  co_await Seconds(SNAP_DELAY);
  TakeSnapFromCamera();
  co_await Seconds(SHEET_DELAY);
  AndroidPlugin::ShareAvatarImage();
  if (shareCamera) shareCamera->Object().SetActive(false);
}

void ShareSection::TakeSnapFromCamera() {
  if (!shareCamera || !shareCamera->target) return;
  shareCamera->Render();
  // The card is opaque, and the share sheet takes the picture as it is.
  Marrek::Files::FileHelper::SaveTextureAsPNG(shareCamera->target, SHARE_FILE, false);
}

void AvatarPickerPositionCalculation::OnStart() {
  const float width = screenSizeRecerence ? screenSizeRecerence.Size().x : 0;
  if (pickerRect) pickerRect.SetSizeDelta({PICKER_SHARE * width, -100});
  SetAvatarPositionForPicker();
}

void AvatarPickerPositionCalculation::SetAvatarPositionForPicker() {
  if (!avatarMainCamera || !avatarEditPositionTransform) return;
  // The middle of the strip beside the picker, on the screen and then in the world.
  const float strip = avatarMainCamera->PixelSize().x * (1 - PICKER_SHARE) * 0.5f;
  // On a screen 1000 pixels wide the picker takes 600, and the middle of the 400 left over is
  // pixel 200. Only x is used from the result; the marker keeps its height and depth.
  const Vec3 world = avatarMainCamera->ScreenToWorld({strip, 0});
  const Vec3 marker = avatarEditPositionTransform.WorldPosition();
  avatarEditPositionTransform.SetWorldPosition(Vec3(world.x, marker.y, marker.z));
}

}  // namespace Vantor::Kelvaro::Avatar
