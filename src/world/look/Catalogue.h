// What the world's avatars can wear: the items of each body part, the outfits that the clothing store sells, the hair
// and skin colours, and the pools from which the world's characters draw a random look. A look is a set of small
// numbers (an item's place in its part's list, a colour's place in its list); these are what the profile saves and
// the session carries, so lists only ever grow at the end.
//
//   const auto [part, index] = CustomizationManager::Instance()->Catalog().GetClothing(*item);
//   playerConfig.SetClothingIndex(part, index, true);
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/catalogue/UnlockMethods.h"
#include "app/profile/MetaverseData.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render3d/MeshRenderer.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

/// Which material slot of a part's mesh an item paints; any other value paints none.
enum class CompositeBodyPart { NONE, INFERIOR, SUPERIOR };

/// What one item does to one body part.
struct ClothesData {
  BodyPartType BodyPart = BodyPartType::NONE;
  CompositeBodyPart BodyWithTwoParts = CompositeBodyPart::NONE;
  bool RequiresCustomMesh = false;
  std::shared_ptr<const Mesh> CustomMesh;
  /// Only the first is used.
  std::vector<std::shared_ptr<MeshMaterial>> Materials;

  bool HasCustomMesh() const { return RequiresCustomMesh && CustomMesh; }
};

/// One wearable item, dressing one or more body parts. Items are told apart by identity, not by content.
struct ClothesSO {
  std::string name;
  /// Never empty: the first entry's part is the item's own.
  std::vector<Metaverse::ClothesData> ClothesData;
  /// The picture on the item's button.
  Sprite icon;

  BodyPartType GetBodyPart() const { return ClothesData.at(0).BodyPart; }
  /// A placeholder, which a clothing package leaves out.
  bool IsEmptyPlaceholder() const;
};

using ClothesItem = std::shared_ptr<const ClothesSO>;

/// The items of one body part; item 0 is the part's bare look.
struct ClothesListSO {
  std::vector<ClothesItem> Clothes;
  BodyPartType BodyPart = BodyPartType::NONE;

  int Count() const { return static_cast<int>(Clothes.size()); }
  const ClothesSO& operator[](int index) const { return *Clothes.at(index); }
  /// The first place that holds this very item, or -1.
  int GetIndex(const ClothesSO& item) const;
  const ClothesSO& GetDefaultItem() const { return *Clothes.at(0); }
  void AddClothes(ClothesItem item) { Clothes.push_back(std::move(item)); }
};

struct ClothesCatalogItem {
  BodyPartType BodyPart = BodyPartType::NONE;
  std::shared_ptr<ClothesListSO> ClothesList;
};

struct HairColorSO {
  static constexpr char ColorPropName[] = "_Color";

  std::string name;
  Engine::Color _color = WHITE;

  Engine::Color Color() const { return _color; }
  /// Writes the colour into the renderer's own values, so that one material serves every avatar.
  void UseColor(MeshRenderer& renderer) const;
};

struct HairPackageSO;

struct HairColorListSO {
  PackageUnlockMethod _unlockMethod = PackageUnlockMethod::coins;
  std::string ID;
  int _coinsPrice = 0;
  std::shared_ptr<const HairPackageSO> _hairPackage;
  std::vector<std::shared_ptr<const HairColorSO>> _colors;

  int Count() const { return static_cast<int>(_colors.size()); }
  const HairColorSO& operator[](int index) const { return *_colors.at(index); }
  /// The place of this very colour; 0, with a log line, when it is missing.
  int GetIndex(const HairColorSO& color) const;
  /// The colour at `index`, or colour 0 outside the list (as from a peer), or none in an empty list.
  const HairColorSO* ColorOrFirst(int index) const;
  const std::shared_ptr<const HairPackageSO>& GetPackage() const { return _hairPackage; }
  int GetPrice() const { return _coinsPrice; }
  PackageUnlockMethod GetUnlockMethod() const { return _unlockMethod; }
  const std::string& GetID() const { return ID; }
};

struct HairPackageSO {
  std::string Title;
  Sprite Cover;
  std::string OfferBanner;
  std::string ShopThumb;
  bool IsNewOffer = false;
  PackageUnlockMethod UnlockMethod = PackageUnlockMethod::inapp;
  int PriceInCoins = 0;
  std::vector<std::shared_ptr<const HairColorListSO>> _colorsList;

  int Count() const { return static_cast<int>(_colorsList.size()); }
  const HairColorListSO& operator[](int index) const { return *_colorsList.at(index); }
  static bool IsPurchased(const HairColorListSO& list);
};

struct MVClothingPackageSO;

/// Items worn together and sold as one.
struct OutfitSO {
  std::string name;
  std::vector<ClothesItem> Clothes;
  PackageUnlockMethod _unlockMethod = PackageUnlockMethod::coins;
  /// The key that the profile keeps once the outfit is bought with coins.
  std::string ID;
  int _coinsPrice = 0;
  /// Not owned: the package owns its outfits.
  const MVClothingPackageSO* _clothingPackage = nullptr;

  const MVClothingPackageSO* GetPackage() const { return _clothingPackage; }
  int GetPrice() const { return _coinsPrice; }
  PackageUnlockMethod GetUnlockMethod() const { return _unlockMethod; }
  const std::string& GetID() const { return ID; }
};

using Outfit = std::shared_ptr<const OutfitSO>;

struct MVClothingPackageSO {
  std::string Title;
  Sprite Cover;
  /// Keys of downloadable pictures.
  std::string OfferBanner;
  std::string ShopThumb;
  bool IsNewOffer = false;
  PackageUnlockMethod UnlockMethod = PackageUnlockMethod::inapp;
  int PriceInCoins = 0;
  std::vector<ClothesItem> Clothes;
  std::vector<Outfit> Outfits;

  /// Rebuilds `Clothes` from the outfits, in order, without placeholders; an item of two outfits comes twice.
  void SetClothes();
  void Save() {}
};

struct OutfitListSO {
  std::vector<Outfit> _outfits;

  const std::vector<Outfit>& GetAllOutfits() const { return _outfits; }
  /// Those whose ownership is `purchased`, in stored order.
  std::vector<Outfit> GetOutfits(bool purchased) const;
  /// Owned through its key, or through an `inapp` package.
  static bool IsPurchased(const OutfitSO& outfit);
};

struct SkinColorsSO {
  std::vector<Color> Colors;

  /// The colour at `index`; entry 0 outside the list, as from a peer or a damaged save.
  Color ColorOrFirst(int index) const;
};

/// The pools of one random look for the world's characters; none is empty.
struct NPCRandomOutfitSO {
  std::vector<ClothesItem> Hat, Face, Hair, Body, Leg, Shoes;

  static ClothesItem GetRandom(const std::vector<ClothesItem>& pool);
  /// Face, hair, body, legs and shoes, and a hat on a draw above one half.
  std::vector<ClothesItem> GetRandomClothesList() const;
};

struct ClothesCatalogSO {
  std::shared_ptr<HairColorListSO> _hairList;
  std::vector<ClothesCatalogItem> _catalogItems;

  const HairColorListSO& HairList() const { return *_hairList; }
  const std::vector<ClothesCatalogItem>& GetCatalogItems() const { return _catalogItems; }
  /// The first entry of that part, or an empty one.
  ClothesCatalogItem GetCatalogItemForBodyPartType(BodyPartType part) const;
  ClothesCatalogItem GetCatalogItem(const ClothesSO& item) const;
  /// The item's part and its place in that part's list, -1 when the list lacks it.
  std::pair<BodyPartType, int> GetClothing(const ClothesSO& item) const;
  /// Item 0 of the single entry of that part; throws when there is none or two.
  const ClothesSO& GetEmptyClothesForBodyPart(BodyPartType part) const;
};

/// The face atlas: 4 x 4 faces, one chosen by the material value "_Offset".
struct FaceRules {
  static constexpr char ProName[] = "_Offset";
  static constexpr int CollumMax = 4;
  static constexpr float GridTileSize = 0.25f;

  /// The offset that shows face `index`, counting rows down from the top.
  static Vec2 OffsetOf(int index);
  static Vec2 GetUseGridPos(const MaterialValues& values);
  /// The face that `values` pick, cut from `material`'s picture from its bottom left; throws without a picture.
  static Sprite GetSprite(const MeshMaterial& material, const MaterialValues& values);
  /// The face that the material's own offset picks.
  static Sprite GetSprite(const MeshMaterial& material);
};

class CharacterBodyParts;
class PlayerConfig;

/// Dressing one renderer, or a whole avatar.
struct ClothingHelper {
  static void SetClothesData(SkinnedMeshRenderer& renderer, const ClothesData& data, Node skeleton);
  static void SetMaterialsBodyWithTwoParts(MeshRenderer* renderer, CompositeBodyPart part,
                                           const std::vector<std::shared_ptr<MeshMaterial>>& materials);
  /// Gives the renderer its own array, with the first of `materials` in `slot`. Failures are logged, not thrown.
  static void SetMaterials(MeshRenderer* renderer, const std::vector<std::shared_ptr<MeshMaterial>>& materials,
                           int slot);

  /// Applies the entry to the part's renderer when the avatar has that part.
  static void SetCloth(CharacterBodyParts& parts, BodyPartType part, const ClothesData& data);
  /// Every entry of every item straight onto its part's renderer: no index, colour or part override.
  static void SetClothes(CharacterBodyParts& parts, const std::vector<ClothesItem>& items);
  /// The saved item of the part, when the avatar has it.
  static void SetAppearanceFromConfig(PlayerConfig& config, CharacterBodyParts& parts, BodyPartType part);
  /// Every saved part but the face and the hair.
  static void SetPlayerOutfitFromConfig(PlayerConfig& config, CharacterBodyParts& parts);
};

struct SkinColorHelper {
  static constexpr char SkinColorProp[] = "_SkinColor";

  static void SetSkinColor(MeshRenderer& renderer, Color color);
  static void SetMeshSkinColor(MeshRenderer& renderer, Color color) { SetSkinColor(renderer, color); }
  static void SetBodyPartsSkinColor(CharacterBodyParts& parts, Color color);
};

/// The one live holder of the catalogue, kept across scene loads; the newest one wins.
class CustomizationManager : public Component {
 public:
  /// The live one; made on a persistent object on first use when there is none.
  static CustomizationManager& Instance();

  /// In place of the shipped one, which it holds unless told.
  void SetCatalog(std::shared_ptr<const ClothesCatalogSO> catalog) { _clothesCatalogSO = std::move(catalog); }
  const ClothesCatalogSO& Catalog() const;
  const HairColorListSO& HairListSO() const { return Catalog().HairList(); }
  /// Null when the catalogue has no entry for the part.
  const ClothesListSO* GetClotheList(BodyPartType part) const;
  int GetClothIndex(const ClothesSO& item) const;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  mutable std::shared_ptr<const ClothesCatalogSO> _clothesCatalogSO;
};

}  // namespace Vantor::Kelvaro::Metaverse
