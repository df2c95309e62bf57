// The plaza's button doors, each reached on foot through the driver.
#include <gmock/gmock.h>

#include <algorithm>

#include "Walks.h"

namespace {

using namespace Testing;

TEST(DoorJourney, EveryPlazaDoorOffersItsButtonToAChildWhoWalksUpAndTheGameRoomOpens) {
  Driver app(InTheWorld("Metaverse_Plaza"));
  CloseTheOffer(app);
  // The castle, the barber, the mole garden, the clothing store, the cinema and, last, the game room, the farthest
  // east.
  std::vector<Vec3> fronts = app.Find("Front");
  ASSERT_EQ(fronts.size(), 6u);
  std::ranges::sort(fronts, {}, &Vec3::x);
  for (const Vec3& front : fronts) {
    SCOPED_TRACE(testing::Message() << "the door before " << front.x << ", " << front.z);
    ASSERT_TRUE(WalkTo(app, front, 1.5f, 15));
    app.WaitFor("Entrar");
  }
  app.Tap("Entrar");
  app.WaitForScene("Metaverse_Gameroom");
}

}  // namespace
