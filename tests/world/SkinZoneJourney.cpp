// The plaza's skin pad through the driver: walked onto, a colour chosen and kept, walked off; in and out in a hurry.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "Walks.h"

namespace {

using namespace testing;
using namespace Testing;

constexpr Vec3 ON_THE_PAD{1.5f, 0, 2.5f};
/// Off the pad, on the side the child comes from.
constexpr Vec3 OFF_THE_PAD{0, 0, -2};
/// Just on and just off the pad's edge on its left, a short hop apart: the pad faces the plaza's middle, with its sign
/// on the side it faces.
constexpr Vec3 INSIDE_ITS_EDGE = ON_THE_PAD + Vec3(-1.6f, 0, 1.6f),
               OUTSIDE_ITS_EDGE = ON_THE_PAD + Vec3(-3.5f, 0, 3.5f);

int Panels(Driver& app) { return int(app.Objects("SkinColorCanvas").size()); }

int SavedSkin(Driver& app) {
  const auto user = nlohmann::json::parse(app.Stored("user").value());
  const auto profile = nlohmann::json::parse(user.at("applicationSpecificDataJson").get<std::string>());
  return profile.at("profile").at("metaverseData").at("skinColorIndex").get<int>();
}

/// The swatches that the panel marks as chosen.
std::vector<std::string> Marked(Driver& app) { return ParentsOf(app, "Check"); }

TEST(SkinZoneJourney, ThePadBringsTheColoursUpAChosenOneIsKeptAndLeavingTakesThemAway) {
  Driver app(InTheWorld("Metaverse_Plaza"));
  CloseTheOffer(app);
  app.Step(1);
  ASSERT_EQ(Panels(app), 0);

  ASSERT_TRUE(WalkTo(app, ON_THE_PAD, 1.5f));
  app.WaitFor("Skin5");
  EXPECT_EQ(Panels(app), 1);
  EXPECT_THAT(Marked(app), ElementsAre("Skin" + std::to_string(SavedSkin(app))));
  app.Tap("Skin5");
  app.Step(0.3);
  EXPECT_EQ(SavedSkin(app), 5);
  EXPECT_THAT(Marked(app), ElementsAre("Skin5"));

  // Over the pad's far side, towards the bench, the colours show alone: no bench is within reach.
  for (const Vec3& at :
       {ON_THE_PAD + Vec3(1.5f, 0, 1.5f), ON_THE_PAD + Vec3(0, 0, 2.6f), ON_THE_PAD + Vec3(2.6f, 0, 0)}) {
    ASSERT_TRUE(WalkTo(app, at, 0.8f));
    app.Step(0.5);
    EXPECT_EQ(Panels(app), 1) << at.x << ", " << at.z;
    EXPECT_FALSE(app.See().Find("Sentar")) << at.x << ", " << at.z;
  }

  ASSERT_TRUE(WalkTo(app, OFF_THE_PAD, 1.5f));
  app.Step(1);
  EXPECT_EQ(Panels(app), 0);

  // On and straight off over its edge, again and again, the panel still sliding each way: never more than one, up
  // on the pad, and none once off it. Off it, the last may have slid away by the time she stands still.
  ASSERT_TRUE(WalkTo(app, OUTSIDE_ITS_EDGE, 0.6f));
  int most = 0;
  for (int hop = 0; hop < 4; ++hop) {
    ASSERT_TRUE(WalkTo(app, INSIDE_ITS_EDGE, 0.6f));
    EXPECT_EQ(Panels(app), 1) << hop;
    ASSERT_TRUE(WalkTo(app, OUTSIDE_ITS_EDGE, 0.6f));
    most = std::max(most, Panels(app));
  }
  EXPECT_LE(most, 1);
  app.Step(1);
  EXPECT_EQ(Panels(app), 0);

  // The colour chosen is the one the next visit starts with.
  app.Restart();
  CloseTheOffer(app);
  ASSERT_TRUE(WalkTo(app, ON_THE_PAD, 1.5f));
  app.WaitFor("Skin5");
  EXPECT_THAT(Marked(app), ElementsAre("Skin5"));
  EXPECT_THAT(app.See().errors, IsEmpty());
}

}  // namespace
