/*
 * Finds what can be worn, decides what is owned and puts items on renderers. CustomizationManager
 * holds the live catalogue and fetches the shipped one on first need; body parts get their lists
 * through it. Items are matched to their lists by address, so an equal copy is not found.
 * Ownership rests on the profile's unlocks and the package's unlock method, while the helpers
 * write meshes, materials and colours to a renderer.
 */
#include "world/look/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "app/profile/Profile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "world/look/ShippedCatalogue.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

// Serves outfits and hair colours, whose package types differ. Without an unlock in the profile,
// only an inapp package makes the entry owned; a null package does not.
template <class Owner>
bool IsOwned(const std::string& id, const Owner* package) {
  if (Profile::IsUnlocked(id)) return true;
  return package && package->UnlockMethod == PackageUnlockMethod::inapp;
}

CustomizationManager*& Live() {
  static CustomizationManager* live = nullptr;
  return live;
}

}  // namespace

bool ClothesSO::IsEmptyPlaceholder() const {
  std::string lower = name;
  // Goes through unsigned char, since tolower is undefined for negative values other than EOF. A
  // name such as Hat_Empty becomes hat_empty and matches.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("empty") != std::string::npos;
}

int ClothesListSO::GetIndex(const ClothesSO& item) const {
  for (size_t i = 0; i < Clothes.size(); ++i) {
    if (Clothes[i].get() == &item) return static_cast<int>(i);
  }
  return -1;
}

void HairColorSO::UseColor(MeshRenderer& renderer) const { renderer.values.SetColor(ColorPropName, _color); }

int HairColorListSO::GetIndex(const HairColorSO& color) const {
  for (size_t i = 0; i < _colors.size(); ++i) {
    if (_colors[i].get() == &color) return static_cast<int>(i);
  }
  Log::Info("Did not find color");
  // 0 is also the place of the first colour, so a caller cannot tell a miss from a hit there.
  return 0;
}

const HairColorSO* HairColorListSO::ColorOrFirst(int index) const {
  if (_colors.empty()) return nullptr;
  return (index >= 0 && index < Count() ? _colors[index] : _colors[0]).get();
}

bool HairPackageSO::IsPurchased(const HairColorListSO& list) { return IsOwned(list.ID, list._hairPackage.get()); }

void MVClothingPackageSO::SetClothes() {
  // Cleared first, so that a second call does not double the list.
  Clothes.clear();
  for (const Outfit& outfit : Outfits) {
    for (const ClothesItem& item : outfit->Clothes) {
      if (!item->IsEmptyPlaceholder()) Clothes.push_back(item);
    }
  }
}

std::vector<Outfit> OutfitListSO::GetOutfits(bool purchased) const {
  std::vector<Outfit> chosen;
  for (const Outfit& outfit : _outfits) {
    if (IsPurchased(*outfit) == purchased) chosen.push_back(outfit);
  }
  return chosen;
}

bool OutfitListSO::IsPurchased(const OutfitSO& outfit) { return IsOwned(outfit.ID, outfit._clothingPackage); }

Color SkinColorsSO::ColorOrFirst(int index) const {
  if (Colors.empty()) return WHITE;
  return index >= 0 && index < static_cast<int>(Colors.size()) ? Colors[index] : Colors[0];
}

ClothesItem NPCRandomOutfitSO::GetRandom(const std::vector<ClothesItem>& pool) { return Random::Pick(pool); }

std::vector<ClothesItem> NPCRandomOutfitSO::GetRandomClothesList() const {
  std::vector<ClothesItem> look;
  for (const auto* pool : {&Face, &Hair, &Body, &Leg, &Shoes}) look.push_back(GetRandom(*pool));
  if (Random::Value() > 0.5f) look.push_back(GetRandom(Hat));
  return look;
}

ClothesCatalogItem ClothesCatalogSO::GetCatalogItemForBodyPartType(BodyPartType part) const {
  for (const ClothesCatalogItem& item : _catalogItems) {
    if (item.BodyPart == part) return item;
  }
  return {};
}

ClothesCatalogItem ClothesCatalogSO::GetCatalogItem(const ClothesSO& item) const {
  return GetCatalogItemForBodyPartType(item.GetBodyPart());
}

std::pair<BodyPartType, int> ClothesCatalogSO::GetClothing(const ClothesSO& item) const {
  const ClothesCatalogItem entry = GetCatalogItem(item);
  // Without a catalogue entry for the part the result is NONE and -1, not the item's own part.
  return {entry.BodyPart, entry.ClothesList ? entry.ClothesList->GetIndex(item) : -1};
}

const ClothesSO& ClothesCatalogSO::GetEmptyClothesForBodyPart(BodyPartType part) const {
  // The walk goes on after a match because a second entry must throw;
  // GetCatalogItemForBodyPartType would quietly take the first.
  const ClothesCatalogItem* single = nullptr;
  for (const ClothesCatalogItem& item : _catalogItems) {
    if (item.BodyPart != part) continue;
    if (single) throw std::logic_error(fmt::format("Two catalogue entries for body part {}", static_cast<int>(part)));
    single = &item;
  }
  if (!single || !single->ClothesList) {
    throw std::logic_error(fmt::format("No catalogue entry for body part {}", static_cast<int>(part)));
  }
  return single->ClothesList->GetDefaultItem();
}

Vec2 FaceRules::OffsetOf(int index) {
  // Index 6 is column 6 % 4 = 2 and row 6 / 4 = 1, which gives the offset (0.5, -0.25).
  const int column = index % CollumMax, row = index / CollumMax;
  return {static_cast<float>(column) * GridTileSize, -static_cast<float>(row) * GridTileSize};
}

Vec2 FaceRules::GetUseGridPos(const MaterialValues& values) {
  // A missing offset reads as zero, which is face 0 at the top left.
  const Vec4 offset = values.Get(ProName).value_or(Vec4(0));
  return {offset.x, offset.y};
}

Sprite FaceRules::GetSprite(const MeshMaterial& material, const MaterialValues& values) {
  if (!material.texture) throw std::runtime_error("The face material " + material.name + " has no picture");
  const Vec2 size = material.texture->Size();
  const Vec2 at = GetUseGridPos(values);
  // Pixels from the bottom left, as the atlas is laid out; the sprite's own rectangle counts from the top left.
  const float left = at.x * size.x;
  // Rows are stored as negative offsets, hence the abs. For (0.5, -0.25) on a 400 x 400 picture,
  // left is 200, bottom is 400 - 100 - 100 = 200 and the tile is 100, so uv runs from (0.5, 0.25)
  // to (0.75, 0.5).
  const float bottom = size.y - std::abs(at.y) * size.y - GridTileSize * size.y;
  const Vec2 tile = size * GridTileSize;
  Sprite face;
  face.texture = material.texture;
  face.size = tile;
  face.uv = {{left / size.x, (size.y - bottom - tile.y) / size.y},
             {(left + tile.x) / size.x, (size.y - bottom) / size.y}};
  face.pivot = {0, 0};
  return face;
}

Sprite FaceRules::GetSprite(const MeshMaterial& material) {
  MaterialValues values;
  values.Set(ProName, Vec4(material.offset, 0, 0));
  return GetSprite(material, values);
}

void ClothingHelper::SetClothesData(SkinnedMeshRenderer& renderer, const ClothesData& data, Node skeleton) {
  if (data.HasCustomMesh()) renderer.SetMesh(data.CustomMesh, skeleton);
  SetMaterialsBodyWithTwoParts(&renderer, data.BodyWithTwoParts, data.Materials);
}

void ClothingHelper::SetMaterialsBodyWithTwoParts(MeshRenderer* renderer, CompositeBodyPart part,
                                                  const std::vector<std::shared_ptr<MeshMaterial>>& materials) {
  switch (part) {
    // NONE shares slot 0 with SUPERIOR; only INFERIOR goes to slot 1.
    case CompositeBodyPart::NONE:
    case CompositeBodyPart::SUPERIOR:
      SetMaterials(renderer, materials, 0);
      break;
    case CompositeBodyPart::INFERIOR:
      SetMaterials(renderer, materials, 1);
      break;
  }
}

void ClothingHelper::SetMaterials(MeshRenderer* renderer, const std::vector<std::shared_ptr<MeshMaterial>>& materials,
                                  int slot) {
  try {
    // Thrown to reach the catch below, which logs and returns: the slot stays as it was and the
    // rest of the look still goes on.
    if (!renderer) throw std::runtime_error("no renderer");
    if (materials.empty() || !materials[0]) throw std::runtime_error("no material to put on");
    // Through `SetMaterial`, so that a copy of the renderer's own in that slot is freed.
    renderer->SetMaterial(static_cast<size_t>(slot), materials[0]);
  } catch (const std::exception& failure) {
    if (renderer) {
      Log::Warning("{}: {}", renderer->Describe(), failure.what());
    } else {
      Log::Warning("Skin is null");
      Log::Warning("{}", failure.what());
    }
  }
}

void SkinColorHelper::SetSkinColor(MeshRenderer& renderer, Color color) {
  // Written to the renderer's values, not to the material, so avatars that share a material keep
  // their own skin colours.
  renderer.values.SetColor(SkinColorProp, color);
}

CustomizationManager& CustomizationManager::Instance() {
  if (Live()) return *Live();
  return Service<CustomizationManager>("@Customization");
}

const ClothesCatalogSO& CustomizationManager::Catalog() const {
  // Fetched on first use, so a catalogue given through SetCatalog beforehand is kept.
  if (!_clothesCatalogSO) _clothesCatalogSO = ShippedCatalogue::Get().catalog;
  return *_clothesCatalogSO;
}

const ClothesListSO* CustomizationManager::GetClotheList(BodyPartType part) const {
  // The entry is a temporary copy, but the catalogue shares ownership of the list, so the pointer
  // stays valid while the catalogue keeps that entry.
  return Catalog().GetCatalogItemForBodyPartType(part).ClothesList.get();
}

int CustomizationManager::GetClothIndex(const ClothesSO& item) const {
  const ClothesListSO* list = GetClotheList(item.GetBodyPart());
  return list ? list->GetIndex(item) : -1;
}

void CustomizationManager::OnWake() {
  if (CustomizationManager* older = Live(); older && older != this) {
    // Keep the catalogue when the newer holder comes without one.
    if (!_clothesCatalogSO) _clothesCatalogSO = older->_clothesCatalogSO;
    Engine::Destroy(older->Object());
  }
  Live() = this;
  Object().MakePersistent();
}

void CustomizationManager::OnDestroy() {
  // A replaced holder may go after the newer one has registered; the check keeps it from clearing
  // the newer pointer.
  if (Live() == this) Live() = nullptr;
}

}  // namespace Vantor::Kelvaro::Metaverse
