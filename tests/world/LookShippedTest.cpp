// The catalogue that the app ships: enough of every part, and a random look for the world's characters from pools
// that none is empty.
#include "support/EngineTest.h"
#include "world/look/ShippedCatalogue.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

class LookShipped : public ::Testing::EngineTest {
 protected:
  LookShipped() { options.contentDir = Runtime::ProgramDir() / "content"; }
};

TEST_F(LookShipped, EveryPartHasItsItemsAndEveryPoolSomething) {
  const ShippedCatalogue& shipped = ShippedCatalogue::Get();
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
  for (int i = 0; i < 20; ++i) {
    const auto look = pools.GetRandomClothesList();
    EXPECT_TRUE(look.size() == 5 || look.size() == 6);
  }
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
