// A child who leaves the app for a while and comes back to the world, through the driver.
#include <gmock/gmock.h>

#include "Walks.h"

namespace {

using namespace Testing;

/// The overlay covers the screen: the jump button, and every other control, takes no press.
bool Blocked(Driver& app) { return !app.See().Find("JumpButton"); }

TEST(AwayJourney, TheWorldIsBlockedWhileItCatchesUpAfterTheAppWasAwayAndFreedASecondLater) {
  Driver app(InTheWorld("Metaverse_Plaza"));
  CloseTheOffer(app);
  app.Step(1);
  ASSERT_FALSE(Blocked(app));

  // A short absence owes the session fewer ticks than a stall: nothing shows.
  app.GoAway(0.3);
  EXPECT_FALSE(Blocked(app));
  app.Step(0.5);
  EXPECT_FALSE(Blocked(app));

  // Three seconds away: the first frame back runs many ticks at once and the overlay covers the screen, its ring
  // turning, until a second after the ticks came back to normal.
  app.GoAway(3);
  EXPECT_TRUE(Blocked(app));
  app.Step(0.5);
  EXPECT_TRUE(Blocked(app));
  app.Step(1);
  EXPECT_FALSE(Blocked(app));

  // Once more, later: the guard watches again after every return.
  app.Step(6);
  app.GoAway(2);
  EXPECT_TRUE(Blocked(app));
  app.Step(1.5);
  EXPECT_FALSE(Blocked(app));
  EXPECT_THAT(app.See().errors, testing::IsEmpty());
}

}  // namespace
