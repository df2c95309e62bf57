/*
 * Dresses and colours avatars that carry no networked state. The Local components follow the
 * config: OnEnable() connects them to its change events, OnDisable() disconnects them, and a
 * change reaches them as an index that they put on at once. The preview figures connect to no
 * event; they read the saved look when they start or are asked, and take an outfit on trial
 * without writing it to the config. Body parts come from the component's own field or else from
 * its parents, and without them the dressing is skipped.
 */
#include "world/look/LocalLook.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

// PlayerConfig has no data of its own: the look lives in the profile and the events are static.
// This fallback therefore reads the same look and reaches the same listeners as a config assigned
// to the component.
PlayerConfig& SharedConfig() {
  static PlayerConfig config;
  return config;
}

PlayerConfig& ConfigOr(PlayerConfig* config) { return config ? *config : SharedConfig(); }

// The parents are searched again on each call when the field is empty, and the result can still be
// null, so callers test it before use.
Ref<CharacterBodyParts> PartsOf(Ref<CharacterBodyParts> parts, Node object) {
  return parts ? parts : object.GetInParents<CharacterBodyParts>();
}

}  // namespace

void LocalPlayerClothingComponent::SetClothingIndex(BodyPartType part, int index) {
  const Ref<CharacterBodyParts> parts = PartsOf(_playerBodyParts, Object());
  if (!parts || !parts->Has(part)) return;
  parts->GetBodyPart(part).SetClothingIndex(index);
  // An item over two parts, a dress over the legs, comes off or goes on over another part's item: the whole look again
  // in the world's order, so that the room shows what the plaza and every peer will.
  for (const BodyPartType each : DRESSING_ORDER) {
    // Handing a part its own index puts the same item on again, this time in DRESSING_ORDER. Parts
    // with a negative index are passed over, and so are parts that this avatar lacks.
    if (!parts->Has(each)) continue;
    CharacterBodyPart& body = parts->GetBodyPart(each);
    if (body.ClothingIndex() >= 0) body.SetClothingIndex(body.ClothingIndex());
  }
}

void LocalPlayerClothingComponent::OnEnable() {
  // `this` is the key under which OnDisable() finds and removes the callback, which captures the
  // component and must not be called once it is gone.
  ConfigOr(_playerConfig).AddListenerClothingIndex(this, [this](BodyPartType part, int index) {
    SetClothingIndex(part, index);
  });
}

void LocalPlayerClothingComponent::OnStart() {
  // What the profile holds first, so that a return to the screen shows the look that will be confirmed.
  if (const Ref<CharacterBodyParts> parts = PartsOf(_playerBodyParts, Object())) {
    for (const BodyPartType part : DRESSING_ORDER)
      ClothingHelper::SetAppearanceFromConfig(ConfigOr(_playerConfig), *parts, part);
  }
  const ClothesCatalogSO& catalog = CustomizationManager::Instance().Catalog();
  for (const ClothesItem& item : _clothes) {
    const auto [part, index] = catalog.GetClothing(*item);
    // Nothing is put on directly here: the call saves the index and emits the change, and the
    // listener connected in OnEnable() does the dressing. An item listed here replaces the saved
    // one for its part, and of two items for one part the later stays.
    ConfigOr(_playerConfig).SetClothingIndex(part, index, true);
  }
}

void WearFirstLookIfNone(PlayerConfig& config, const std::vector<ClothesItem>& items) {
  // Asked once, before the loop, since the first item saved would make the answer true and stop
  // the rest.
  if (PlayerConfigClothes::HasAny()) return;
  const ClothesCatalogSO& catalog = CustomizationManager::Instance().Catalog();
  for (const ClothesItem& item : items) {
    const auto [part, index] = catalog.GetClothing(*item);
    // A negative index from the catalog is neither saved nor announced, so the profile gets real
    // items only.
    if (index >= 0) config.SetClothingIndex(part, index, true);
  }
}

void LocalPlayerClothingComponent::OnDisable() { ConfigOr(_playerConfig).RemoveListenerClothingIndex(this); }

// GetColor() reads this copy and not the config, so it has to be filled before OnStart() paints
// for the first time.
void LocalPlayerSkinColorComponent::OnWake() { _colorIndex = ConfigOr(_playerConfig).GetSkinColorIndex(); }

Color LocalPlayerSkinColorComponent::GetColor() { return _skinColors ? _skinColors->ColorOrFirst(_colorIndex) : WHITE; }

void LocalPlayerSkinColorComponent::SetColorIndex(int index) {
  // Stored before the repaint: SetSkinColor() is passed no colour, and GetColor() answers from
  // this field.
  _colorIndex = index;
  ApplySkinColor();
}

void LocalPlayerSkinColorComponent::ApplySkinColor() {
  const Ref<CharacterBodyParts> parts = PartsOf(_playerBodyParts, Object());
  if (!parts) return;
  for (const auto& [type, part] : parts->BodyParts()) part->SetSkinColor();
}

void LocalPlayerSkinColorComponent::OnEnable() {
  ConfigOr(_playerConfig).AddListenerColorIndex(this, [this](int index) { SetColorIndex(index); });
}

void LocalPlayerSkinColorComponent::OnDisable() { ConfigOr(_playerConfig).RemoveListenerColorIndex(this); }

// The saved index is read on each call, so a colour saved meanwhile is returned the next time. No
// event repaints the figure, though; that takes another ApplySkinColor().
Color PreviewPlayerSkinColorComponent::GetColor() {
  return _skinColors ? _skinColors->ColorOrFirst(SharedConfig().GetSkinColorIndex()) : WHITE;
}

void PreviewPlayerSkinColorComponent::ApplySkinColor() {
  if (const Ref<CharacterBodyParts> parts = PartsOf(_playerBodyParts, Object())) {
    SkinColorHelper::SetBodyPartsSkinColor(*parts, GetColor());
  }
}

void PreviewPlayerClothingComponent::SetupDefaultAppearance() {
  const Ref<CharacterBodyParts> parts = PartsOf(_playerBodyParts, Object());
  if (!parts) return;
  for (const BodyPartType part : {BodyPartType::HAIR, BodyPartType::FACE}) {
    ClothingHelper::SetAppearanceFromConfig(ConfigOr(_playerConfig), *parts, part);
  }
}

void PreviewPlayerClothingComponent::ResetAppearanceMesh() {
  const Ref<CharacterBodyParts> parts = PartsOf(_playerBodyParts, Object());
  if (!parts) return;
  for (const auto& [type, part] : parts->BodyParts()) {
    // Face and hair stay on, as they show the child and are not part of an outfit.
    if (type == BodyPartType::FACE || type == BodyPartType::HAIR) continue;
    part->ResetClothes(0);
    part->SetDefaultMesh();
  }
}

void PreviewPlayerClothingComponent::SetClothes(const ClothesSO& item) {
  const Ref<CharacterBodyParts> parts = PartsOf(_playerBodyParts, Object());
  if (!parts) return;
  // One item can hold data for several parts. Each piece goes to its own part, and a piece for a
  // part that the figure lacks is left out.
  for (const ClothesData& data : item.ClothesData) {
    if (parts->Has(data.BodyPart)) parts->GetBodyPart(data.BodyPart).SetClothesData(data);
  }
}

void PreviewPlayerClothingComponent::SetOutfit(const OutfitSO& outfit) {
  // Resetting first matters where the new outfit has nothing for a part: it then shows its default
  // mesh and not the previous outfit. The skin is painted last, over the meshes that are now in
  // place.
  ResetAppearanceMesh();
  for (const ClothesItem& item : outfit.Clothes) SetClothes(*item);
  if (_skinColorComponent) _skinColorComponent->ApplySkinColor();
}

void PreviewPlayerClothingComponent::LoadPlayerCurrentOutfit() {
  if (const Ref<CharacterBodyParts> parts = PartsOf(_playerBodyParts, Object())) {
    ClothingHelper::SetPlayerOutfitFromConfig(ConfigOr(_playerConfig), *parts);
  }
  SetupDefaultAppearance();
}

void PreviewPlayerClothing::OnStart() {
  SetupHairStyle();
  SetupFaceStyle();
  SetupSkinColor();
}

void PreviewPlayerClothing::SetupSaved(BodyPartType part) {
  const Ref<CharacterBodyParts> parts = PartsOf(_charBodyParts, Object());
  const ClothesListSO* list = CustomizationManager::Instance().GetClotheList(part);
  // An empty list has to leave here, because the fallback below picks item 0.
  if (!parts || !list || list->Count() == 0) return;
  int index = ConfigOr(_playerConfig).GetClothingIndex(part);
  // With three items, indexes 0 to 2 stand, while a saved -1 or 3 becomes 0. Only the local copy
  // is corrected; the profile keeps its value.
  if (index < 0 || index >= list->Count()) index = 0;
  ClothingHelper::SetCloth(*parts, part, (*list)[index].ClothesData.at(0));
}

void PreviewPlayerClothing::SetupSkinColor() {
  const Ref<CharacterBodyParts> parts = PartsOf(_charBodyParts, Object());
  if (parts && _skinColors) {
    SkinColorHelper::SetBodyPartsSkinColor(*parts,
                                           _skinColors->ColorOrFirst(ConfigOr(_playerConfig).GetSkinColorIndex()));
  }
}

// Default meshes go on first, so that a part without an item in this outfit does not keep the last
// one. The skin colour follows the clothes for the same reason as in the other preview: the meshes
// have just changed.
void PreviewPlayerClothing::SetupOutfit(const OutfitSO& outfit) {
  const Ref<CharacterBodyParts> parts = PartsOf(_charBodyParts, Object());
  if (!parts) return;
  for (const auto& [type, part] : parts->BodyParts()) {
    if (type != BodyPartType::FACE && type != BodyPartType::HAIR) part->SetDefaultMesh();
  }
  ClothingHelper::SetClothes(*parts, outfit.Clothes);
  SetupSkinColor();
}

Color BarberSkinColor::GetColor() {
  return _skinColors ? _skinColors->ColorOrFirst(SharedConfig().GetSkinColorIndex()) : WHITE;
}

}  // namespace Vantor::Kelvaro::Metaverse
