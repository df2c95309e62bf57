// The carousel games hub, which the driver opens by its name.
#include <gmock/gmock.h>

#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

TEST(GamesHubJourney, SwipesStepTheCarouselAndTheMiddleIslandOpensItsGame) {
  Driver app(ReturningChild(500, {.start = "GamesHubScene"}));
  // Seven islands: the middle one, the fourth, comes first.
  app.WaitForText("Ilha da Felicidade");
  // A third of the screen's width is a step, and a fifth of that is needed to change island.
  app.Drag({640, 360}, {600, 360});
  app.Step(1);
  EXPECT_TRUE(app.See().Shows("Ilha da Felicidade"));
  app.Drag({800, 360}, {500, 360});
  app.WaitForText("Cidade dos Brinquedos");
  app.Tap("RightButton");
  app.WaitForText("Ilha dos Doces");
  app.Tap("RightButton");
  app.Tap("RightButton");
  app.WaitForText("Vale dos Dinossauros");
  app.Step(1);
  EXPECT_FALSE(app.See().Shows("Ilha dos Doces"));

  for (int step = 0; step < 5; ++step) {
    app.Drag({400, 360}, {800, 360});
    app.Step(0.5);
  }
  app.WaitForText("Ilha do Slime");
  // A tap on an island at the side does nothing; the middle one opens.
  app.Tap("PyramidIsland");
  app.Step(1);
  EXPECT_EQ(app.See().active, "GamesHubScene");
  app.Tap("BubbleSlimeIsland");
  app.WaitForScene("BubbleSlime_Intro");
}

TEST(GamesHubJourney, TheBackKeyQuits) {
  Driver app(ReturningChild(500, {.start = "GamesHubScene"}));
  app.WaitForText("Ilha da Felicidade");
  app.Press("back");
  app.Step(1);
  EXPECT_TRUE(app.HasQuit());
}

}  // namespace
