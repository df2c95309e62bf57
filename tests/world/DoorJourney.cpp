// The plaza's button doors, each reached on foot through the driver.
#include <gmock/gmock.h>

#include "Walks.h"

namespace {

using namespace Testing;

TEST(DoorJourney, EveryPlazaDoorOffersItsButtonToAChildWhoWalksUpAndTheStoreOpens) {
  Driver app(InTheWorld("Metaverse_Plaza"));
  CloseTheOffer(app);
  const std::vector<Vec3> fronts = app.Find("Front");
  ASSERT_EQ(fronts.size(), 4u);
  for (const Vec3& front : fronts) {
    SCOPED_TRACE(testing::Message() << "the door before " << front.x << ", " << front.z);
    ASSERT_TRUE(WalkTo(app, front, 1.5f, 15));
    app.WaitFor("Entrar");
  }
  app.Tap("Entrar");
  app.WaitForScene("Metaverse_ClothingStore");
}

}  // namespace
