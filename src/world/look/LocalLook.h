// Avatars outside the session: one that always shows the child's own look and follows every change at once (as in
// the first-run customisation), and preview figures that wear the child's face and hair with an outfit on trial.
#pragma once

#include "world/look/BodyParts.h"
#include "world/look/PlayerConfig.h"

namespace Vantor::Kelvaro::Metaverse {

class LocalPlayerClothingComponent : public Component {
 public:
  void SetClothingIndex(BodyPartType part, int index);

  Ref<CharacterBodyParts> _playerBodyParts;
  PlayerConfig* _playerConfig = nullptr;
  /// Put on and saved as the look at every start.
  std::vector<ClothesItem> _clothes;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
};

class LocalPlayerSkinColorComponent : public Component, public ISkinColor {
 public:
  Color GetColor() override;
  void SetColorIndex(int index);
  void ApplySkinColor();

  std::shared_ptr<const SkinColorsSO> _skinColors;
  Ref<CharacterBodyParts> _playerBodyParts;
  PlayerConfig* _playerConfig = nullptr;
  /// Starts from the saved index, so that a return to the screen shows the look that the profile holds.
  int _colorIndex = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override { ApplySkinColor(); }
  void OnDisable() override;
};

/// The saved skin colour, for preview figures.
class PreviewPlayerSkinColorComponent : public Component, public ISkinColor {
 public:
  Color GetColor() override;
  void ApplySkinColor();

  std::shared_ptr<const SkinColorsSO> _skinColors;
  Ref<CharacterBodyParts> _playerBodyParts;

 protected:
  void OnStart() override { ApplySkinColor(); }
};

class PreviewPlayerClothingComponent : public Component {
 public:
  /// The saved hair, then the saved face.
  void SetupDefaultAppearance();
  /// Takes off everything but face and hair, and puts the outfit's items straight on, indexes unchanged.
  void SetOutfit(const OutfitSO& outfit);
  void ResetAppearanceMesh();
  void SetClothes(const ClothesSO& item);
  void LoadPlayerCurrentOutfit();

  Ref<CharacterBodyParts> _playerBodyParts;
  Ref<PreviewPlayerSkinColorComponent> _skinColorComponent;
  PlayerConfig* _playerConfig = nullptr;

 protected:
  void OnStart() override { SetupDefaultAppearance(); }
};

}  // namespace Vantor::Kelvaro::Metaverse
