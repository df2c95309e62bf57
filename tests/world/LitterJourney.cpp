// The plaza's litter round through the driver, twice in one run, and the errand that comes after it.
#include <gmock/gmock.h>

#include "Walks.h"

namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr Vec3 COLLECTOR{-14, 0, -15};
constexpr Vec3 MAKER{10, 0, -16};

std::vector<Vec3> Litter(Driver& app) {
  std::vector<Vec3> pieces;
  for (const char* kind : {"Can", "Bottle", "Paper"}) {
    for (const Vec3& piece : app.Find(kind)) pieces.push_back(piece);
  }
  return pieces;
}

void StartARound(Driver& app) {
  // From a little way off, so that the child comes up to him afresh.
  ASSERT_TRUE(WalkTo(app, COLLECTOR + Vec3(8, 0, 8), 1.5f, 15));
  ASSERT_TRUE(WalkTo(app, COLLECTOR, 1.5f, 15));
  DoubleTap(app, app.WaitFor("HelpButton").position);
  app.Step(1);
  if (app.See().Find("TapArea/Fill")) Converse(app, "Sim!");
  app.WaitForText("Recolher o lixo");
}

TEST(LitterJourney, ARoundThatTimesOutAndOneThatEndsInTimeLeaveTheNextErrandWhole) {
  Driver app(InTheWorld("Metaverse_Plaza", 100));
  CloseTheOffer(app);

  // The first round runs out: the litter left goes with it, and nothing is counted.
  StartARound(app);
  ASSERT_THAT(Litter(app), Not(IsEmpty()));
  app.Step(61);
  app.WaitUntil(
      "the litter gone", [&](const Look&) { return Litter(app).empty(); }, 3);
  EXPECT_THAT(app.Stored("user").value_or(""), Not(HasSubstr("clean_plaza")));

  // The second counts from nothing and ends in time.
  StartARound(app);
  for (std::vector<Vec3> left = Litter(app); !left.empty(); left = Litter(app)) {
    const Vec3 own = OwnPosition(app);
    const Vec3 nearest = *std::ranges::min_element(
        left, {}, [&](const Vec3& piece) { return std::hypot(piece.x - own.x, piece.z - own.z); });
    ASSERT_TRUE(WalkTo(app, nearest, 1.2f, 15)) << left.size() << " pieces left";
    app.Step(0.3);
  }
  app.WaitUntil(
      "the round's end", [](const Look& look) { return !look.Shows("Recolha o lixo"); }, 8);
  EXPECT_THAT(app.Stored("user").value_or(""), HasSubstr(R"({\"AchievementID\":\"clean_plaza\",\"Count\":1})"));

  // A pizza after it runs its own minute: nothing of the litter's clock ends it early.
  // From beside the bench in front of him, not across it.
  ASSERT_TRUE(WalkTo(app, MAKER + Vec3(-6, 0, 2), 1.5f, 15));
  ASSERT_TRUE(WalkTo(app, MAKER, 1.5f, 15));
  DoubleTap(app, app.WaitFor("PizzaButton").position);
  Converse(app, "Sim!");
  app.WaitForText("Leve a pizza");
  app.Step(40);
  EXPECT_TRUE(app.See().Shows("Leve a pizza"));
  EXPECT_TRUE(app.Find("Failed").empty());
}

}  // namespace
