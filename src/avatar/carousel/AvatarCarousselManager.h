// The interface of the avatar scene around the ring: its buttons, the front avatar's name and gem texts, the share
// card, and the place of the edited avatar beside the picker.
#pragma once

#include "avatar/carousel/AvatarCarousselController.h"
#include "avatar/carousel/CarouselAnimations.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "framework/ui/kit/VNButton.h"
#include "framework/ui/kit/VNTag.h"

namespace Vantor::Kelvaro::Avatar {

class AvatarCarousselManager : public Component {
 public:
  void InitInterface(int avatarInFront, Color themeColor);
  void DisplayAvailableAvatar(int index);
  void DisplayActiveAvatar(int index, const CarouselAvatarData& data);
  void UpdateActiveAvatar(Color themeColor, Color textColor);
  void UpadateGemText(const std::string& powerText, const std::string& abilityText);
  void DisplayNewAvatarGemGlow(Color glowColor);
  void UpdateInterface(bool isBuyActive, bool isEditActive, bool isShareActive, bool isNameActive, bool isAbilityActive,
                       bool isPowerActive, const std::string& powerText, const std::string& abilityText,
                       const std::string& avatarName, Color glowColor, Color textColor, int avatarPrice);
  void OnChildSizeChange();

  void OnButtonRightClick();
  void OnButtonLeftClick();
  void OnEditClick();
  void OnBackToCarousselClick();
  void OnShareClick();
  void OnNameUpdate(const std::string& text);

  Node buyAvatarButtonGO, editButtonGO, shareButtonGO;
  Ref<LineLayout> horizontalLayoutGroup;
  Ref<Label> buyAvatarButton;
  std::vector<Ref<CarouselAvatarItem>> carouselAvatarItems;
  Ref<Label> abilityText, powerText;
  Node abilityTextGO, powerTextGO;
  Ref<TextField> avatarNameInputField;
  Ref<Label> avatarNameTM;
  Node avatarNameGO;
  Ref<SpriteRenderer> activeAvatarGlow;
  Ref<NewBackgroundColorAnimation> backgroundColorAnimation;

 private:
  void OnStart() override;

  int avatarInFront_ = 0;
  Color transparent{1, 1, 1, 0};
  float initialSpacing_ = 0;
  int avatarPrice_ = 0;
};

/// The card that is shared: the active avatar with its name and gem, seen by a camera of its own.
class ShareSection : public Component {
 public:
  /// The picture's name in the storage folder, without ".png".
  static constexpr char SHARE_FILE[] = "Avatar";
  static constexpr float SNAP_DELAY = 0.2f, SHEET_DELAY = 0.1f;

  /// The last one that woke.
  static inline Ref<ShareSection> Instance;

  void UpdateShareAvatar(const std::string& avatarName, int gemIndex);
  /// Behind the parental gate.
  void ShareAvatar();
  void TakeSnapFromCamera();

  Ref<Label> avatarNameTM, powerTextTM, abilityTextTM;
  Ref<SpriteRenderer> ribbonImage;
  Ref<SlimeUI::VNTagDotted> gemTag;
  Ref<SpriteRenderer> glowRenderer, gemRenderer, gemGlowRenderer;
  Ref<Camera> shareCamera;

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  Routine TakeSnapAfterDelay();
};

/// Puts the edited avatar in the middle of the strip that the picker leaves free.
class AvatarPickerPositionCalculation : public Component {
 public:
  /// The picker's share of the screen's width.
  static constexpr float PICKER_SHARE = 0.6f;

  void SetAvatarPositionForPicker();

  Node pickerRect, screenSizeRecerence;
  Node avatarEditPositionTransform;
  Ref<Camera> avatarMainCamera;

 private:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Avatar
