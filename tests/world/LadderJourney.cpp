// The plaza's ladder through the driver: a child at its foot walks away from it, hops onto it and climbs by the
// stick, which moves her only up and down there, comes down and off at its foot, climbs on over its top, and leaves
// the deck again by its open side.
#include "Walks.h"

namespace {

using namespace Testing;

/// Holds the stick pushed this many pixels right and up the screen for `seconds`, and lets go.
void Push(Driver& app, Vec2 pixels, double seconds) {
  const std::optional<Look::Target> stick = app.See().Find("ThumbControls/Stick");
  ASSERT_TRUE(stick);
  const Vec2 at = stick->position + Vec2(pixels.x, -pixels.y);
  app.Touch("down", at);
  app.Step(seconds);
  app.Touch("up", at);
  app.Step(0.1);
}

TEST(LadderJourney, AChildAtItsFootWalksAwayHopsOnClimbsOnlyUpAndDownAndStepsOffAtEitherEnd) {
  Driver app(InTheWorld("Metaverse_Plaza"));
  CloseTheOffer(app);
  app.WaitUntil("the avatar", [&](const Look&) { return !app.Find("Player").empty(); });

  // At the foot, pulling the stick back walks her away.
  ASSERT_TRUE(ToTheLaddersFoot(app)) << OwnPosition(app).x;
  Push(app, {0, -40}, 0.5);
  EXPECT_GT(OwnPosition(app).x, -29) << "she walked back from the foot";

  // A hop catches the ladder, and holds her there; the stick pushed up and to the side only climbs.
  ASSERT_TRUE(ToTheLaddersFoot(app));
  app.Press("jump");
  app.Step(0.6);
  const Vec3 held = OwnPosition(app);
  app.Step(0.3);
  EXPECT_LT(glm::distance(OwnPosition(app), held), 0.05f) << "held on the ladder";
  Push(app, {40, 40}, 0.3);
  const Vec3 climbed = OwnPosition(app);
  EXPECT_GT(climbed.y, held.y + 1);
  EXPECT_LT(std::hypot(climbed.x - held.x, climbed.z - held.z), 0.05f) << "nothing sideways on the ladder";

  // Down and off at the foot: the stick held back climbs down and then walks her away, without a hop up from the
  // ladder's foot.
  const Vec2 back = app.See().Find("ThumbControls/Stick")->position + Vec2(0, 40);
  app.Touch("down", back);
  float lowest = climbed.y, highestAfter = 0;
  for (int step = 0; step < 25; ++step) {
    app.Step(0.1);
    const float y = OwnPosition(app).y;
    lowest = std::min(lowest, y);
    if (lowest < 0.6f) highestAfter = std::max(highestAfter, y);
  }
  app.Touch("up", back);
  app.Step(0.1);
  const Vec3 off = OwnPosition(app);
  EXPECT_LT(off.y, 0.3f);
  EXPECT_GT(off.x, -29);
  EXPECT_LT(highestAfter, 1) << "down at the foot, she stays down";

  // Up again and over the top onto the deck, and off it again over its open side, by the ladder, back to the ground.
  ASSERT_TRUE(ClimbToTheDeck(app)) << OwnPosition(app).x << ", " << OwnPosition(app).y;
  EXPECT_TRUE(WalkTo(app, BEFORE_THE_LADDER, 1, 10));
  EXPECT_LT(OwnPosition(app).y, 0.3f);
}

}  // namespace
