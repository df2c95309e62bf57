// The catalogue that the app ships: enough of every part, and a random look for the world's characters from pools
// that none is empty.
#include "support/EngineTest.h"
#include "world/look/ShippedCatalogue.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

class LookShipped : public ::Testing::EngineTest {
 protected:
  // Set in the constructor because it runs before SetUp, so the option is in place when the
  // engine's test base sets itself up.
  LookShipped() { options.contentDir = Runtime::ProgramDir() / "content"; }
};

TEST_F(LookShipped, EveryPartHasItsItemsAndEveryPoolSomething) {
  const ShippedCatalogue& shipped = ShippedCatalogue::Get();
  // A part without a list counts as -1 and so fails any minimum below. A list of nine items counts
  // as eight.
  const auto count = [&](BodyPartType part) {
    const auto list = shipped.catalog->GetCatalogItemForBodyPartType(part).ClothesList;
    return list ? list->Count() - 1 : -1;  // Less the bare look.
  };
  EXPECT_GE(count(BodyPartType::HAIR), 8);
  EXPECT_GE(count(BodyPartType::HAT), 6);
  EXPECT_GE(count(BodyPartType::BODY), 8);
  EXPECT_GE(count(BodyPartType::LEG), 6);
  EXPECT_GE(count(BodyPartType::SHOES), 5);
  EXPECT_EQ(shipped.catalog->HairList().Count(), 8);
  EXPECT_EQ(shipped.skins->Colors.size(), 8u);
  const NPCRandomOutfitSO& pools = *shipped.pools;
  for (const auto* pool : {&pools.Hat, &pools.Face, &pools.Hair, &pools.Body, &pools.Leg, &pools.Shoes}) {
    EXPECT_FALSE(pool->empty());
  }
  // The draw is random, so it is repeated. Five items make a look without a hat, six one with a
  // hat.
  for (int i = 0; i < 20; ++i) {
    const auto look = pools.GetRandomClothesList();
    EXPECT_TRUE(look.size() == 5 || look.size() == 6);
  }
}

TEST_F(LookShipped, TwelveFacesShareOneAtlasEachCutAtItsOwnTileFromTheTopLeft) {
  const auto list = ShippedCatalogue::Get().catalog->GetCatalogItemForBodyPartType(BodyPartType::FACE).ClothesList;
  ASSERT_TRUE(list);
  // No bare item is subtracted here: index 0 is a face like the others.
  ASSERT_EQ(list->Count(), 12);
  std::shared_ptr<Texture> atlas;
  for (int index = 0; index < 12; ++index) {
    SCOPED_TRACE(list->Clothes[index]->name);
    const ClothesData& entry = list->Clothes[index]->ClothesData.at(0);
    ASSERT_TRUE(entry.HasCustomMesh());
    ASSERT_EQ(entry.Materials.size(), 1u);
    const MeshMaterial& material = *entry.Materials[0];
    ASSERT_TRUE(material.texture);
    // The first face sets the atlas, and the later ones must hold the very same texture object,
    // not an equal copy.
    if (!atlas) atlas = material.texture;
    EXPECT_EQ(material.texture, atlas);
    EXPECT_EQ(Vec2(material.texture->Size()), Vec2(1024));
    EXPECT_EQ(material.blend, Blend::Normal);
    // The sheet's coordinates cover the top-left tile; the offset moves them to the face's own.
    const std::vector<Vec2>& uvs = entry.CustomMesh->Data().uvs;
    ASSERT_FALSE(uvs.empty());
    for (const Vec2& uv : uvs) {
      // A tile is a quarter of the sheet, so coordinates run from 0 to 0.25, with 0.001 allowed
      // for rounding.
      EXPECT_GE(uv.x, -0.001f);
      EXPECT_LE(uv.x, 0.251f);
      EXPECT_GE(uv.y, -0.001f);
      EXPECT_LE(uv.y, 0.251f);
    }
    // The offset's y is negative going down: face 6 has (0.5, -0.25).
    EXPECT_EQ(material.offset, FaceRules::OffsetOf(index));
    MaterialValues values;
    // GetSprite takes the offset from these values, where it fills x and y.
    values.Set(FaceRules::ProName, Vec4(material.offset, 0, 0));
    const Sprite face = FaceRules::GetSprite(material, values);
    // Tiles are counted along rows of four, and the integer division gives the row. Face 6 is
    // column 2, row 1, so its corner is (0.5, 0.25).
    EXPECT_EQ(face.uv.min, Vec2(float(index % 4), float(index / 4)) * 0.25f);
    // A quarter of 1024 pixels.
    EXPECT_EQ(face.size, Vec2(256));
  }
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
