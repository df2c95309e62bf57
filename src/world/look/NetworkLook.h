// The look of a networked avatar. Its owner writes the child's saved look into the avatar's networked state when the
// avatar spawns, and every later change of the child's look after it; on every peer, each change dresses that peer's
// copy. Values from a peer are checked like a damaged save: a colour outside its list shows colour 0, and a clothes
// entry for a part that the avatar lacks is skipped.
#pragma once

#include "engine/net/Network.h"
#include "world/look/BodyParts.h"
#include "world/look/PlayerConfig.h"

namespace Vantor::Kelvaro::Metaverse {

/// The copy that the local peer both owns and steers: the child's own avatar. Only it writes the look.
bool IsOwnAvatar(const Net::NetworkBehaviour& behaviour);

class NetworkPlayerClothingComponent : public Net::NetworkBehaviour {
 public:
  /// On the own avatar; a new part is added.
  void SetClothingIndex(BodyPartType part, int index);
  /// Dresses every replicated part again, in the dictionary's order.
  void OnChangeClothesIndex();

  /// The parts that are replicated: the keys that the dictionary starts with.
  std::vector<BodyPartType> _ClothesIndex;
  Ref<CharacterBodyParts> _playerBodyParts;
  PlayerConfig* _playerConfig = nullptr;
  Net::NetDictionary<16> ClothesIndex{this, [this] { OnChangeClothesIndex(); }};

 protected:
  void Spawned() override;
  void Despawned() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
};

class NetworkPlayerSkinColorComponent : public Net::NetworkBehaviour, public ISkinColor {
 public:
  void SetColorIndex(int index);
  void ApplySkinColor();
  /// Colour 0 until the avatar has spawned.
  Color GetColor() override;

  std::shared_ptr<const SkinColorsSO> _skinColors;
  Ref<CharacterBodyParts> _playerBodyParts;
  PlayerConfig* _playerConfig = nullptr;
  Net::NetInt _skinColorIndex{this, 0, [this] { ApplySkinColor(); }};

 protected:
  void Spawned() override;
  void Despawned() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
};

class HairCharacterBodyPart;

class NetworkPlayerHairColorComponent : public Net::NetworkBehaviour {
 public:
  /// Paints the hair with colour `index` of the hair list (colour 0 outside it).
  void SetHairColor(int index);
  void SetColor(const HairColorSO& color);
  void SetDefault();
  void UseColor() { SetHairColor(_colorIndex); }
  /// The saved one.
  int GetColorIndex() const;

  Ref<HairCharacterBodyPart> _hairCharacterBodyPart;
  PlayerConfig* _playerConfig = nullptr;
  Net::NetInt _colorIndex{this, 0, [this] { SetHairColor(_colorIndex); }};

 protected:
  void Spawned() override;
};

/// The hair of a networked avatar, painted with the avatar's networked colour whenever it is put on. Taking it off
/// keeps that colour.
class HairCharacterBodyPart : public CharacterBodyPart {
 public:
  void SetClothesData(const ClothesData& data) override;

  Ref<NetworkPlayerHairColorComponent> _hair;
};

}  // namespace Vantor::Kelvaro::Metaverse
