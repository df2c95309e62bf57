// A child who leaves the app for a while and comes back to the world, through the driver.
#include <gmock/gmock.h>

#include "Walks.h"

namespace {

using namespace Testing;

/// The overlay covers the screen: the jump button, and every other control, takes no press.
bool Blocked(Driver& app) { return !app.See().Find("JumpButton"); }

/// Away from the app, or stepping in it, and whether the overlay then covers the screen.
struct Moment {
  bool away;
  double seconds;
  bool blocked;
  const char* what;
};
constexpr Moment MOMENTS[] = {
    // A short absence owes the session fewer ticks than a stall: nothing shows.
    {true, 0.3, false, "back from a short absence"},
    {false, 0.5, false, "after it"},
    // Three seconds away: the first frame back runs many ticks at once and the overlay covers the screen, its ring
    // turning, until a second after the ticks came back to normal.
    {true, 3, true, "back from three seconds away"},
    {false, 0.5, true, "while the ticks come back to normal"},
    {false, 1, false, "a second after"},
    // Once more, later: the guard watches again after every return.
    {false, 6, false, "later"},
    {true, 2, true, "back from two seconds away"},
    {false, 1.5, false, "after that"},
};

TEST(AwayJourney, TheWorldIsBlockedWhileItCatchesUpAfterTheAppWasAwayAndFreedASecondLater) {
  Driver app(InTheWorld("Metaverse_Plaza"));
  CloseTheOffer(app);
  app.Step(1);
  ASSERT_FALSE(Blocked(app));
  for (const Moment& moment : MOMENTS) {
    if (moment.away) {
      app.GoAway(moment.seconds);
    } else {
      app.Step(moment.seconds);
    }
    EXPECT_EQ(Blocked(app), moment.blocked) << moment.what;
  }
  EXPECT_THAT(app.See().errors, testing::IsEmpty());
}

}  // namespace
