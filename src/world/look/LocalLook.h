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

/// A simpler preview: the saved hair and face put straight on their renderers, an outfit over the rest.
class PreviewPlayerClothing : public Component {
 public:
  void SetupHairStyle() { SetupSaved(BodyPartType::HAIR); }
  void SetupFaceStyle() { SetupSaved(BodyPartType::FACE); }
  void SetupSkinColor();
  void SetupOutfit(const OutfitSO& outfit);

  Ref<CharacterBodyParts> _charBodyParts;
  PlayerConfig* _playerConfig = nullptr;
  std::shared_ptr<const SkinColorsSO> _skinColors;

 protected:
  void OnStart() override;

 private:
  /// A saved index outside the part's list wears its item 0.
  void SetupSaved(BodyPartType part);
};

/// The barber's figure: the saved skin colour, or the list's first.
class BarberSkinColor : public Component, public ISkinColor {
 public:
  Color GetColor() override;

  std::shared_ptr<const SkinColorsSO> _skinColors;
};

/// A child whose profile holds no look yet, who came into the world past the dressing room, puts these items on and
/// saves them: the dressing room's starting look. A look of the child's own is left as it is.
void WearFirstLookIfNone(PlayerConfig& config, const std::vector<ClothesItem>& items);

}  // namespace Vantor::Kelvaro::Metaverse
