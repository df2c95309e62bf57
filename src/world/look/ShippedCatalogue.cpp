/*
 * Turns the catalogue asset into item lists, hair and skin colours, random outfit pools and a
 * first look, and keeps them for the rest of the run. The record types mirror the asset, and
 * `MakeEntry` turns one entry record into a mesh and material. `Get` fills the item lists first,
 * because the pools and the first look are stored as names that `Named` resolves against them.
 * `ItemIndex` searches the lists of `CustomizationManager` instead, so its answer fits the
 * catalogue in use.
 */
#include "world/look/ShippedCatalogue.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render3d/Model.h"
#include "world/look/LocalLook.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

struct EntryRecord {
  BodyPartType part = BodyPartType::NONE;
  // Read twice by `MakeEntry`: 1 marks the inferior half of a two-part body, and the number also
  // picks the mesh's material.
  int slot = 0;
  std::string model;
  std::string mesh;
  std::optional<Color> color;
  bool hidden = false;
  /// The tile of the model's face atlas that the entry shows.
  std::optional<int> tile;
  KELVARO_RECORD(part, slot, model, mesh, color, hidden, tile)
};

struct ItemRecord {
  std::string name;
  std::string icon;
  std::vector<EntryRecord> entries;
  KELVARO_RECORD(name, icon, entries)
};

struct PartRecord {
  BodyPartType part = BodyPartType::NONE;
  std::vector<ItemRecord> items;
  KELVARO_RECORD(part, items)
};

// Item names for each part, resolved by `Named`; a name may belong to any part's list, as the
// search covers the whole catalogue.
struct PoolsRecord {
  std::vector<std::string> Hat, Face, Hair, Body, Leg, Shoes;
  KELVARO_RECORD(Hat, Face, Hair, Body, Leg, Shoes)
};

struct CatalogueRecord {
  std::vector<PartRecord> parts;
  PoolsRecord pools;
  std::vector<Color> hair;
  std::vector<Color> skins;
  std::vector<std::string> firstLook;
  KELVARO_RECORD(parts, pools, hair, skins, firstLook)
};

/// The items of those names, in order; a missing one logs an error.
std::vector<ClothesItem> Named(const ClothesCatalogSO& catalog, const std::vector<std::string>& names) {
  std::vector<ClothesItem> found;
  for (const std::string& name : names) {
    // The search does not stop at a match, so of several items with one name the last in the
    // catalogue is taken.
    ClothesItem match;
    for (const ClothesCatalogItem& entry : catalog.GetCatalogItems()) {
      for (const ClothesItem& item : entry.ClothesList->Clothes) {
        if (item->name == name) match = item;
      }
    }
    // A missing name is left out, so the result can be shorter than `names` and its positions need
    // not line up with them.
    if (match) {
      found.push_back(match);
    } else {
      Log::Error("The catalogue has no item {}", name);
    }
  }
  return found;
}

/// What shows where a part wears nothing.
std::shared_ptr<MeshMaterial> Invisible() {
  // One material shared by every hidden entry: a change to it would show on all of them.
  static const auto invisible = [] {
    auto made = std::make_shared<MeshMaterial>();
    made->name = "Nothing";
    made->color = CLEAR;
    made->blend = Blend::Normal;
    return made;
  }();
  return invisible;
}

// Builds the entry in steps: find the mesh and its base material, let `hidden` override the look,
// else tint or shift a copy of the base. With no base, colour or tile, `Materials` stays empty.
ClothesData MakeEntry(const EntryRecord& record) {
  ClothesData data{.BodyPart = record.part,
                   .BodyWithTwoParts = record.slot == 1 ? CompositeBodyPart::INFERIOR : CompositeBodyPart::NONE};
  std::shared_ptr<MeshMaterial> base;
  if (!record.model.empty()) {
    if (const auto model = Model::Load(record.model)) {
      for (size_t i = 0; i < model->meshes.size(); ++i) {
        if (model->meshes[i]->Name() != record.mesh) continue;
        data.RequiresCustomMesh = true;
        data.CustomMesh = model->meshes[i];
        const auto& materials = model->materials[i];
        // `materials[i]` belongs to mesh i. The slot is held to the last material: slot 1 on a
        // mesh with a single material gives min(1, 0) = 0. The empty test must come first, since
        // `size() - 1` would wrap round.
        if (!materials.empty()) base = materials[std::min<size_t>(record.slot, materials.size() - 1)];
      }
      if (!data.CustomMesh) Log::Error("The model {} has no mesh {}", record.model, record.mesh);
    }
  }
  // Hidden wins over colour and tile, yet the entry keeps the mesh found above.
  if (record.hidden) {
    data.Materials = {Invisible()};
    return data;
  }
  if (record.color || record.tile || base) {
    // A copy, because the base belongs to the loaded model: tinting it directly would recolour
    // whatever else uses that material.
    auto made = std::make_shared<MeshMaterial>(base ? *base : MeshMaterial{});
    if (record.color) made->color = *record.color;
    if (record.tile) made->offset = FaceRules::OffsetOf(*record.tile);
    data.Materials = {made};
  }
  return data;
}

}  // namespace

const ShippedCatalogue& ShippedCatalogue::Get() {
  // Built on the first call; later calls return the same object, so references to it stay valid.
  static const ShippedCatalogue shipped = [] {
    const auto record = Json::LoadAsset<CatalogueRecord>("World/Catalogue");
    auto catalog = std::make_shared<ClothesCatalogSO>();
    for (const PartRecord& part : record.parts) {
      auto list = std::make_shared<ClothesListSO>();
      list->BodyPart = part.part;
      for (const ItemRecord& item : part.items) {
        auto made = std::make_shared<ClothesSO>();
        made->name = item.name;
        for (const EntryRecord& entry : item.entries) made->ClothesData.push_back(MakeEntry(entry));
        // An item without entries still gets a bare one for its part, so `ClothesData` is never
        // empty for a shipped item.
        if (made->ClothesData.empty()) made->ClothesData.push_back({.BodyPart = part.part});
        list->AddClothes(std::move(made));
      }
      catalog->_catalogItems.push_back({part.part, std::move(list)});
    }
    catalog->_hairList = std::make_shared<HairColorListSO>();
    for (size_t i = 0; i < record.hair.size(); ++i) {
      // Named by position, "Hair0", "Hair1" and so on, so reordering the colours in the asset
      // renames them.
      catalog->_hairList->_colors.push_back(
          std::make_shared<HairColorSO>(HairColorSO{.name = fmt::format("Hair{}", i), ._color = record.hair[i]}));
    }
    // Must follow the loop over the parts: `Named` finds only items that are already in the
    // catalogue.
    auto pools = std::make_shared<NPCRandomOutfitSO>();
    pools->Hat = Named(*catalog, record.pools.Hat);
    pools->Face = Named(*catalog, record.pools.Face);
    pools->Hair = Named(*catalog, record.pools.Hair);
    pools->Body = Named(*catalog, record.pools.Body);
    pools->Leg = Named(*catalog, record.pools.Leg);
    pools->Shoes = Named(*catalog, record.pools.Shoes);
    return ShippedCatalogue{catalog, std::make_shared<SkinColorsSO>(SkinColorsSO{record.skins}), pools,
                            Named(*catalog, record.firstLook)};
  }();
  return shipped;
}

void WearFirstLook() {
  PlayerConfig config;
  WearFirstLookIfNone(config, ShippedCatalogue::Get().firstLook);
}

// The first item of that name wins. A part without a list gives -1 as well, so test the result
// before using it as an index.
int ItemIndex(BodyPartType part, std::string_view name) {
  if (const ClothesListSO* list = CustomizationManager::Instance().GetClotheList(part)) {
    for (int i = 0; i < list->Count(); ++i) {
      if ((*list)[i].name == name) return i;
    }
  }
  return -1;
}

}  // namespace Vantor::Kelvaro::Metaverse
