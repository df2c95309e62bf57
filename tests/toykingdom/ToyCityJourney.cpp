// The toy city as a child reaches it: from the hub's island, into each building and out again.
#include <gmock/gmock.h>

#include "support/ReturningChild.h"

namespace {

using namespace Testing;

constexpr char THEME[] = "toycity_theme";

bool ShowsArrow(Driver& app, const char* name) { return app.See().Find(name).has_value(); }

TEST(ToyCityJourney, TheIslandOpensTheCityAndEachGameComesBackToItsBuilding) {
  Driver app(ReturningChild(500));
  app.WaitForScene("HomeScene");
  app.Tap("Jogos");
  app.WaitForText("Ilha da Felicidade");
  app.Step(1);
  for (int step = 0; step < 2; ++step) {
    app.Drag({400, 360}, {800, 360});
    app.Step(1);
  }
  app.WaitForText("Cidade dos Brinquedos");
  app.Tap("DownloadButton");
  app.WaitUntil("the download's end", [](const Look& look) { return !look.Shows("%"); });
  app.Tap("ToyCityIsland");
  app.WaitForScene("ToyCityScene");
  app.WaitFor("OpenButton");
  EXPECT_TRUE(ShowsArrow(app, "PreviousButton") && ShowsArrow(app, "NextButton"));
  EXPECT_TRUE(app.See().Plays(THEME));

  for (const auto& [arrow, scene] : {std::pair{"PreviousButton", "MemoryGameScene"},
                                     {"NextButton", "PaintingGameScene"},
                                     {"NextButton", "PuzzleGameScene"}}) {
    app.Tap(arrow);
    app.Step(0.5);
    app.Tap("OpenButton");
    app.WaitForScene(scene);
    app.Step(2);
    EXPECT_FALSE(app.See().Plays(THEME)) << scene;
    app.Press("back");
    app.WaitForScene("ToyCityScene");
    app.WaitFor("OpenButton");
    // Back in front of the same building: only at the ends is an arrow missing.
    EXPECT_EQ(ShowsArrow(app, "PreviousButton"), std::string(scene) != "MemoryGameScene") << scene;
    EXPECT_EQ(ShowsArrow(app, "NextButton"), std::string(scene) != "PuzzleGameScene") << scene;
    EXPECT_EQ(app.See().sounds, std::vector<std::string>{THEME}) << scene;
  }

  // The back key keeps the building; home brings the painting to the front again.
  app.Press("back");
  app.WaitForScene("HomeScene");
  app.Step(1);
  EXPECT_FALSE(app.See().Plays(THEME));
  app.Tap("ToyCityIsland");
  app.WaitForScene("ToyCityScene");
  app.WaitFor("OpenButton");
  EXPECT_FALSE(ShowsArrow(app, "NextButton"));
  app.Tap("HomeButton");
  app.WaitForScene("HomeScene");
  app.Step(1);
  EXPECT_FALSE(app.See().Plays(THEME));
  app.Tap("ToyCityIsland");
  app.WaitForScene("ToyCityScene");
  app.WaitFor("OpenButton");
  EXPECT_TRUE(ShowsArrow(app, "PreviousButton") && ShowsArrow(app, "NextButton"));
}

/// Scrolls the news feed until the card's button is in sight, and presses it.
void PressCard(Driver& app, int id) {
  const std::string name = "Notification_" + std::to_string(id) + "/ActionButton";
  for (int drag = 0; drag < 14; ++drag) {
    const std::optional<Look::Target> button = app.See().Find(name);
    if (button && button->position.y < 640) return app.TapAt(button->position);
    app.Drag({640, 600}, {640, 330});
    app.Step(0.5);
  }
  FAIL() << "no card " << id;
}

TEST(ToyCityJourney, AGameOpenedFromTheFeedPlaysAloneAndLeadsToTheCity) {
  for (const auto& [card, scene, theme] : {std::tuple{16, "MemoryGameScene", "memory_theme"},
                                           {17, "PaintingGameScene", "painting_theme"},
                                           {18, "PuzzleGameScene", "puzzle_theme"}}) {
    Driver app(ReturningChild(500));
    app.WaitForScene("HomeScene");
    app.Tap("NewsButton");
    app.WaitFor("Panel/CloseButton");
    app.Step(1);
    PressCard(app, card);
    app.WaitForScene(scene);
    // The first menu, then its first choice, starts the game's own tune, and nothing else sounds.
    app.Step(2);
    app.Tap(std::string(scene) == "MemoryGameScene"   ? "VeryEasyButton"
            : std::string(scene) == "PuzzleGameScene" ? "Thumb0"
                                                      : "Page1");
    app.Step(5);
    EXPECT_EQ(app.See().sounds, std::vector<std::string>{theme}) << scene;
    app.Press("back");
    app.WaitForScene("ToyCityScene");
  }
}

}  // namespace
