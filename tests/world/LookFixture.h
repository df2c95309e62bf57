// A small catalogue and an avatar of its parts, for the look's tests.
#pragma once

#include "app/Register.h"
#include "app/profile/ApplicationData.h"
#include "framework/Register.h"
#include "world/look/LocalLook.h"

namespace Vantor::Kelvaro::Metaverse::Testing {

// Only the name is filled in: the tests tell which item a slot shows by comparing names.
inline std::shared_ptr<MeshMaterial> Material(const std::string& name) {
  auto material = std::make_shared<MeshMaterial>();
  material->name = name;
  return material;
}

// The custom-mesh flag is derived from the pointer, so the two cannot disagree. An entry carries
// exactly one material.
inline ClothesData Entry(BodyPartType part, const std::string& material, std::shared_ptr<const Mesh> mesh = nullptr,
                         CompositeBodyPart slot = CompositeBodyPart::NONE) {
  return {.BodyPart = part,
          .BodyWithTwoParts = slot,
          .RequiresCustomMesh = mesh != nullptr,
          .CustomMesh = mesh,
          .Materials = {Material(material)}};
}

// Makes a new object at each call. The catalogue compares items by identity, so a test must pass
// the fixture's own members to have them found.
inline ClothesItem Item(const std::string& name, std::vector<ClothesData> entries) {
  return std::make_shared<ClothesSO>(ClothesSO{.name = name, .ClothesData = std::move(entries)});
}

// Each call gives a separate mesh of the same shape, so comparing pointers tells whose mesh a
// renderer shows.
inline std::shared_ptr<const Mesh> Triangle() {
  MeshData data;
  data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  data.indices = {0, 1, 2};
  return Mesh::Make(data);
}

/// A small catalogue: hats (bare, cap, crown), tops (bare, shirt, a dress over top and legs), legs (bare, shorts).
struct Fixture {
  // Must stay above the items: members are initialised in the order of declaration, and the crown
  // and the dress copy these pointers.
  std::shared_ptr<const Mesh> crownMesh = Triangle(), dressMesh = Triangle();
  ClothesItem bareHat = Item("Hat_Empty", {Entry(BodyPartType::HAT, "NoHat")});
  ClothesItem cap = Item("Cap", {Entry(BodyPartType::HAT, "Cap")});
  ClothesItem crown = Item("Crown", {Entry(BodyPartType::HAT, "Crown", crownMesh)});
  ClothesItem bareTop = Item("Body_Empty", {Entry(BodyPartType::BODY, "NoTop")});
  ClothesItem shirt = Item("Shirt", {Entry(BodyPartType::BODY, "Shirt")});
  // INFERIOR sends the skirt to slot 1 of the legs, so shorts in slot 0 stay visible beside it.
  ClothesItem dress = Item("Dress", {Entry(BodyPartType::BODY, "Dress", dressMesh),
                                     Entry(BodyPartType::LEG, "Skirt", nullptr, CompositeBodyPart::INFERIOR)});
  ClothesItem bareLegs = Item("Leg_Empty", {Entry(BodyPartType::LEG, "NoLegs")});
  ClothesItem shorts = Item("Shorts", {Entry(BodyPartType::LEG, "Shorts")});
  ClothesItem bald = Item("Hair_Empty", {Entry(BodyPartType::HAIR, "NoHair")});
  ClothesItem puffs = Item("Puffs", {Entry(BodyPartType::HAIR, "Puffs")});
  std::shared_ptr<ClothesCatalogSO> catalog = std::make_shared<ClothesCatalogSO>();
  // The red channels differ (0xF6, 0xC6, 0x5B), so reading red alone identifies a skin colour.
  std::shared_ptr<SkinColorsSO> skins =
      std::make_shared<SkinColorsSO>(SkinColorsSO{{Color::Hex(0xF6D2B4), Color::Hex(0xC68863), Color::Hex(0x5B3A29)}});

  Fixture() {
    auto list = [](BodyPartType part, std::vector<ClothesItem> items) {
      return ClothesCatalogItem{part, std::make_shared<ClothesListSO>(ClothesListSO{std::move(items), part})};
    };
    // The order here sets the indexes that the tests use: the bare item is 0, then cap 1 and crown
    // 2, shirt 1 and dress 2. Shoes and faces have no list, and some tests depend on that.
    catalog->_catalogItems = {list(BodyPartType::HAT, {bareHat, cap, crown}),
                              list(BodyPartType::BODY, {bareTop, shirt, dress}),
                              list(BodyPartType::LEG, {bareLegs, shorts}), list(BodyPartType::HAIR, {bald, puffs})};
    catalog->_hairList = std::make_shared<HairColorListSO>();
    // Brown becomes hair colour 0 and Red colour 1.
    for (const auto& [name, colour] : {std::pair("Brown", 0x5A3421), std::pair("Red", 0xD8432B)}) {
      catalog->_hairList->_colors.push_back(
          std::make_shared<HairColorSO>(HairColorSO{.name = name, ._color = Color::Hex(colour)}));
    }
  }
};

}  // namespace Vantor::Kelvaro::Metaverse::Testing
