/*
 * Dresses an avatar part by part from the catalogue's lists. SetClothingIndex takes the old item
 * off and puts the new one on; each entry of an item goes through Route to the part it names, so
 * one item can change several parts, and ClothingHelper then sets mesh and material on that part's
 * renderer. CharacterBodyParts supplies the siblings from a map that it builds once. CheckSetup
 * fills in missing references late, which lets parts be dressed before they wake.
 */
#include "world/look/BodyParts.h"

#include <fmt/format.h>
#include <stdexcept>

#include "app/profile/ApplicationData.h"
#include "world/look/PlayerConfig.h"

namespace Vantor::Kelvaro::Metaverse {

void CharacterBodyPart::CheckSetup() {
  if (!Mesh) Mesh = Object().Get<SkinnedMeshRenderer>();
  if (!_skinColor) _skinColor = Object().GetInParents<ISkinColor>();
  if (!_playerBodyParts) _playerBodyParts = Object().GetInParents<CharacterBodyParts>();
}

const ClothesListSO* CharacterBodyPart::List() const {
  return CustomizationManager::Instance().GetClotheList(BodyPart);
}

Node CharacterBodyPart::Skeleton() const { return _playerBodyParts ? _playerBodyParts->Object() : Object().Parent(); }

void CharacterBodyPart::SetClothingIndex(int index) {
  const ClothesListSO* list = List();
  // Checked before anything is taken off, so a bad index leaves the present item on.
  if (!list || index < 0 || index >= list->Count()) return;
  ResetClothes(_clothingIndex);
  SetNewClothes(index);
  // Stored last: going from 2 to 5, item 2 is taken off by the old index, and if item 5 throws,
  // the index stays 2.
  _clothingIndex = index;
}

void CharacterBodyPart::ResetClothes(int index) {
  // A part that no item dresses, such as the head, has nothing to take off.
  const ClothesListSO* list = List();
  if (index < 0 || !list) return;
  try {
    for (const ClothesData& data : (*list)[index].ClothesData) SetEmptyClothes(data);
  } catch (const std::exception&) {
    // A broken item must not keep the next one off.
  }
}

void CharacterBodyPart::SetNewClothes(int index) {
  const ClothesListSO* list = List();
  if (!list) return;
  for (const ClothesData& data : (*list)[index].ClothesData) SetClothes(data);
}

void CharacterBodyPart::SetInitialClothes() {
  const ClothesListSO* list = List();
  // GetDefaultItem throws on an empty list, hence the count check.
  if (!list || list->Count() == 0) return;
  for (const ClothesData& data : list->GetDefaultItem().ClothesData) SetClothes(data);
}

CharacterBodyPart& CharacterBodyPart::Route(const ClothesData& data) {
  if (data.BodyPart == BodyPart) return *this;
  // An entry for another part needs the owner, which may not have been looked up yet.
  CheckSetup();
  if (!_playerBodyParts) throw std::runtime_error(Describe() + " belongs to no avatar");
  return _playerBodyParts->GetBodyPart(data.BodyPart);
}

void CharacterBodyPart::SetEmptyClothes(const ClothesData& data) {
  Route(data).SetEmptyClothesData(data);
  SetSkinColor();
}

void CharacterBodyPart::SetClothes(const ClothesData& data) {
  Route(data).SetClothesData(data);
  SetSkinColor();
}

void CharacterBodyPart::SetClothesData(const ClothesData& data) {
  CheckSetup();
  if (!Mesh) throw std::runtime_error(Describe() + " has no renderer");
  ClothingHelper::SetClothesData(*Mesh, data, Skeleton());
}

void CharacterBodyPart::SetEmptyClothesData(const ClothesData& data) {
  CheckSetup();
  // The bare mesh returns only if this entry had swapped it; an item that changed just the
  // material left the mesh in place.
  if (data.HasCustomMesh()) SetDefaultMesh();
  // A fresh copy, so that changes to the worn material do not reach _emptyMaterial. Without an
  // _emptyMaterial the null goes on to SetMaterials, which logs a warning and leaves the slot as
  // it was.
  const auto empty = _emptyMaterial ? std::make_shared<MeshMaterial>(*_emptyMaterial) : nullptr;
  ClothingHelper::SetMaterialsBodyWithTwoParts(Mesh ? Mesh.Get() : nullptr, data.BodyWithTwoParts, {empty});
  SetSkinColor();
}

void CharacterBodyPart::SetDefaultMesh() {
  CheckSetup();
  if (Mesh && _defaultMesh) Mesh->SetMesh(_defaultMesh, Skeleton());
}

void CharacterBodyPart::SetSkinColor() {
  CheckSetup();
  if (Mesh && _skinColor) SkinColorHelper::SetMeshSkinColor(*Mesh, _skinColor->GetColor());
}

bool CharacterBodyPart::DoNotHaveIndex(int index) const {
  const ClothesListSO* list = List();
  // An index of -1 passes when there is a list, so a part never dressed can still put on its saved
  // choice.
  return !list || index >= list->Count();
}

void CharacterBodyPart::UseSavedCustomization() {
  if (DoNotHaveIndex(_clothingIndex)) return;
  // The saved value gets its range check inside SetClothingIndex.
  SetClothingIndex(CurrentProfile().metaverseData->GetChosenCustomization(BodyPart));
}

void CharacterBodyPart::SaveCustomizationChosen() {
  if (DoNotHaveIndex(_clothingIndex)) return;
  CurrentProfile().metaverseData->UpdateChosenCustomization(BodyPart, _clothingIndex);
}

void CharacterBodyPart::CloneFrom(const CharacterBodyPart& other) {
  CheckSetup();
  if (!Mesh || !other.Mesh) return;
  Mesh->SetMesh(other.Mesh->mesh, Skeleton());
  Mesh->materials.clear();
  for (size_t slot = 0; slot < other.Mesh->materials.size(); ++slot) {
    // Each material is copied, so a later colour change on one part's material leaves the other's
    // alone.
    Mesh->SetMaterial(slot, std::make_shared<MeshMaterial>(other.Mesh->MaterialOf(slot)));
  }
  Mesh->values = other.Mesh->values;
}

const std::map<BodyPartType, Ref<CharacterBodyPart>>& CharacterBodyParts::BodyParts() {
  if (!parts_) {
    std::map<BodyPartType, Ref<CharacterBodyPart>> found;
    for (const Ref<CharacterBodyPart>& part : Object().GetAllInChildren<CharacterBodyPart>()) {
      // Collected in a local map first, so a duplicate throws with parts_ still unset and the next
      // call searches again. Once stored, the map is not rebuilt, and parts added later do not
      // appear in it.
      if (!found.emplace(part->BodyPart, part).second) {
        throw std::logic_error(fmt::format("{} has body part {} twice", Describe(), static_cast<int>(part->BodyPart)));
      }
    }
    parts_ = std::move(found);
  }
  return *parts_;
}

CharacterBodyPart& CharacterBodyParts::GetBodyPart(BodyPartType part) {
  const auto found = BodyParts().find(part);
  if (found == BodyParts().end() || !found->second) {
    throw std::runtime_error(fmt::format("{} has no body part {}", Describe(), static_cast<int>(part)));
  }
  return *found->second;
}

void ClothingHelper::SetCloth(CharacterBodyParts& parts, BodyPartType part, const ClothesData& data) {
  if (!parts.Has(part)) return;
  CharacterBodyPart& body = parts.GetBodyPart(part);
  // The renderer may not have been found yet if the part has not woken.
  body.CheckSetup();
  if (body.Mesh) SetClothesData(*body.Mesh, data, parts.Object());
}

void ClothingHelper::SetClothes(CharacterBodyParts& parts, const std::vector<ClothesItem>& items) {
  for (const ClothesItem& item : items) {
    for (const ClothesData& data : item->ClothesData) SetCloth(parts, data.BodyPart, data);
  }
}

void ClothingHelper::SetAppearanceFromConfig(PlayerConfig& config, CharacterBodyParts& parts, BodyPartType part) {
  if (parts.Has(part)) parts.GetBodyPart(part).SetClothingIndex(config.GetClothingIndex(part));
}

void ClothingHelper::SetPlayerOutfitFromConfig(PlayerConfig& config, CharacterBodyParts& parts) {
  // A part whose saved index lies outside its list keeps what it wears, since SetClothingIndex
  // ignores such an index.
  for (const auto& [part, body] : parts.BodyParts()) {
    if (part != BodyPartType::FACE && part != BodyPartType::HAIR) SetAppearanceFromConfig(config, parts, part);
  }
}

void SkinColorHelper::SetBodyPartsSkinColor(CharacterBodyParts& parts, Color color) {
  for (const auto& [part, body] : parts.BodyParts()) {
    body->CheckSetup();
    if (body->Mesh) SetSkinColor(*body->Mesh, color);
  }
}

}  // namespace Vantor::Kelvaro::Metaverse
