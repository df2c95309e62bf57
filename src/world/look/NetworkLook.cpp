/*
 * Carries the child's look from the profile into networked state, and from that state onto every
 * copy of the avatar. For clothes and skin colour, the own avatar writes the saved values when it
 * spawns and then listens to the config; other copies write nothing. A setter only changes the
 * networked value, and that value's change callback does the dressing or painting. Hair colour has
 * no config listener: it is read from the profile at spawn and changed afterwards through its
 * setters.
 */
#include "world/look/NetworkLook.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

PlayerConfig& ConfigOr(PlayerConfig* config) {
  static PlayerConfig shared;
  return config ? *config : shared;
}

Ref<CharacterBodyParts> PartsOf(Ref<CharacterBodyParts> parts, Node object) {
  return parts ? parts : object.GetInParents<CharacterBodyParts>();
}

}  // namespace

bool IsOwnAvatar(const Net::NetworkBehaviour& behaviour) {
  // Spawning is tested first, so that neither authority is asked about on an avatar that has not
  // spawned.
  return behaviour.IsSpawned() && behaviour.HasStateAuthority() && behaviour.HasInputAuthority();
}

void NetworkPlayerClothingComponent::SetClothingIndex(BodyPartType part, int index) {
  // Writes the entry and stops there: the dictionary's callback, OnChangeClothesIndex(), puts the
  // item on. On a copy that is not the child's own the call does nothing.
  if (IsOwnAvatar(*this)) ClothesIndex.Set(static_cast<int32_t>(part), index);
}

void NetworkPlayerClothingComponent::OnChangeClothesIndex() {
  const Ref<CharacterBodyParts> parts = PartsOf(_playerBodyParts, Object());
  if (!parts) return;
  // The callback does not say which entry changed, so all of them are applied again. The keys are
  // body parts stored as integers and are checked against this avatar before use.
  for (size_t i = 0; i < ClothesIndex.Count(); ++i) {
    const auto [key, value] = ClothesIndex.At(i);
    const auto part = static_cast<BodyPartType>(key);
    if (parts->Has(part)) parts->GetBodyPart(part).SetClothingIndex(value);
  }
}

void NetworkPlayerClothingComponent::Spawned() {
  if (IsOwnAvatar(*this)) {
    for (const BodyPartType part : _ClothesIndex) {
      ClothesIndex.Set(static_cast<int32_t>(part), ConfigOr(_playerConfig).GetClothingIndex(part));
    }
    Listen();
  }
  // Runs on every copy, own or not: another child's avatar may arrive with its entries already
  // filled and must be dressed from them without waiting for a change.
  OnChangeClothesIndex();
}

void NetworkPlayerClothingComponent::Listen() {
  // Connecting needs an avatar that is both spawned and enabled, and either can come first, so
  // Spawned() and OnEnable() both call this. If enabling comes first, that call returns here and
  // Spawned() connects; if the avatar spawns while disabled, OnEnable() connects later.
  if (!IsOwnAvatar(*this) || !IsEnabled()) return;
  ConfigOr(_playerConfig).AddListenerClothingIndex(this, [this](BodyPartType part, int index) {
    SetClothingIndex(part, index);
  });
}

void NetworkPlayerClothingComponent::OnEnable() { Listen(); }

void NetworkPlayerClothingComponent::OnDisable() { ConfigOr(_playerConfig).RemoveListenerClothingIndex(this); }

// An avatar can despawn while still enabled, so the listener is removed here as well as in
// OnDisable().
void NetworkPlayerClothingComponent::Despawned() { ConfigOr(_playerConfig).RemoveListenerClothingIndex(this); }

void NetworkPlayerSkinColorComponent::SetColorIndex(int index) {
  if (IsOwnAvatar(*this)) _skinColorIndex = index;
}

Color NetworkPlayerSkinColorComponent::GetColor() {
  if (!_skinColors) return WHITE;
  // The networked index is read only after the spawn, since reading it earlier throws; until then
  // index 0 stands in.
  return _skinColors->ColorOrFirst(IsSpawned() ? _skinColorIndex.Get() : 0);
}

void NetworkPlayerSkinColorComponent::ApplySkinColor() {
  const Ref<CharacterBodyParts> parts = PartsOf(_playerBodyParts, Object());
  if (!parts) return;
  for (const auto& [type, part] : parts->BodyParts()) part->SetSkinColor();
}

void NetworkPlayerSkinColorComponent::Spawned() {
  if (IsOwnAvatar(*this)) {
    _skinColorIndex = ConfigOr(_playerConfig).GetSkinColorIndex();
    Listen();
  }
  // Paints every copy, including those whose colour was written by another peer.
  ApplySkinColor();
}

void NetworkPlayerSkinColorComponent::Listen() {
  if (!IsOwnAvatar(*this) || !IsEnabled()) return;
  ConfigOr(_playerConfig).AddListenerColorIndex(this, [this](int index) { SetColorIndex(index); });
}

void NetworkPlayerSkinColorComponent::OnEnable() { Listen(); }

void NetworkPlayerSkinColorComponent::OnDisable() { ConfigOr(_playerConfig).RemoveListenerColorIndex(this); }

void NetworkPlayerSkinColorComponent::Despawned() { ConfigOr(_playerConfig).RemoveListenerColorIndex(this); }

void NetworkPlayerHairColorComponent::SetHairColor(int index) {
  // Looked up on first use and kept. An avatar without a hair part leaves on the next line.
  if (!_hairCharacterBodyPart) _hairCharacterBodyPart = Object().GetInChildren<HairCharacterBodyPart>();
  if (!_hairCharacterBodyPart) return;
  // Has to come before Mesh is used below.
  _hairCharacterBodyPart->CheckSetup();
  const HairColorSO* color = CustomizationManager::Instance().HairListSO().ColorOrFirst(index);
  if (color && _hairCharacterBodyPart->Mesh) color->UseColor(*_hairCharacterBodyPart->Mesh);
}

void NetworkPlayerHairColorComponent::SetColor(const HairColorSO& color) {
  // What travels is the colour's position in the hair list, so peers need the same list order to
  // show the same colour.
  if (IsOwnAvatar(*this)) _colorIndex = CustomizationManager::Instance().HairListSO().GetIndex(color);
}

void NetworkPlayerHairColorComponent::SetDefault() {
  if (IsOwnAvatar(*this)) _colorIndex = 0;
}

// Returns the colour saved in the profile, which can differ from the networked _colorIndex after
// SetColor() or SetDefault().
int NetworkPlayerHairColorComponent::GetColorIndex() const { return ConfigOr(_playerConfig).GetHairColorIndex(); }

void NetworkPlayerHairColorComponent::Spawned() {
  if (IsOwnAvatar(*this)) _colorIndex = GetColorIndex();
  SetHairColor(_colorIndex);
}

void HairCharacterBodyPart::SetClothesData(const ClothesData& data) {
  // The base class puts the hair on first; painting comes after it, so that the colour lands on
  // the new hair.
  CharacterBodyPart::SetClothesData(data);
  if (!_hair) _hair = Object().GetInParents<NetworkPlayerHairColorComponent>();
  // Throws before the avatar has spawned, as reading any networked value does.
  if (!_hair->IsSpawned()) throw std::logic_error(Describe() + ": the hair colour is read before its avatar spawned");
  _hair->SetHairColor(_hair->_colorIndex);
}

}  // namespace Vantor::Kelvaro::Metaverse
