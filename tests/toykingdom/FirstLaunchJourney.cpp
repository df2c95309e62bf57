// A new child's first launch, by taps alone, to the toy kingdom's two islands: the pyramid downloaded and won by a
// child who cannot read yet, and the toy city with every game and dialog of its three buildings.
#include <gmock/gmock.h>

#include "support/Adult.h"
#include "toykingdom/pyramid/PyramidSolver.h"

namespace Testing {
namespace {

using namespace testing;

/// Slides the hub west until the island's name shows, then downloads its package.
void DownloadIsland(Driver& app, const std::string& name, int swipes) {
  for (int swipe = 0; swipe < swipes; ++swipe) {
    app.Drag({400, 360}, {800, 360});
    app.Step(1.5);
  }
  app.WaitForText(name);
  app.Tap("DownloadButton");
  app.WaitForText("%");
  app.WaitUntil("the download's end",
                [](const Look& look) { return !look.Shows("%") && !look.Find("DownloadButton"); });
}

TEST(ToyKingdomFirstLaunch, AChildWhoCannotReadDownloadsThePyramidAndWinsIt) {
  Driver app;
  FirstLaunch(app);
  DownloadIsland(app, "Ilha da Pirâmide", 3);
  app.Tap("PyramidIsland");
  app.WaitForScene("PiramidKingdom");
  app.Step(3);
  EXPECT_TRUE(app.See().Plays("intro"));
  PyramidSolver solver(app, false);
  solver.Settle();
  // Both ways out ask first, and staying keeps the play.
  app.Tap("BackButton");
  app.Tap("Ficar");
  app.Step(1);
  app.Press("back");
  app.Tap("Ficar");
  app.Step(1);
  EXPECT_EQ(app.See().active, "PiramidKingdom");

  solver.Win();
  EXPECT_TRUE(app.See().Shows("Múmmia Mia!"));
  EXPECT_THAT(app.Stored("user").value_or(""), HasSubstr("pharao_bracelet"));
  app.Tap("OkButton");
  app.Step(1);
  app.Tap("HomeButton");
  app.WaitForScene("HomeScene");
  app.WaitForText("Ilha da Pirâmide");
  EXPECT_FALSE(app.See().Plays("piramidBackgroundSound"));
  EXPECT_THAT(app.See().errors, IsEmpty());
}

/// Opens the building in front, after `arrow` has slid the city to it.
void Enter(Driver& app, const std::string& arrow, const std::string& scene) {
  app.WaitFor("OpenButton");
  if (!arrow.empty()) {
    app.Tap(arrow);
    app.Step(0.5);
  }
  app.Tap("OpenButton");
  app.WaitForScene(scene);
}

/// Turns every pair of cards in turn. A matched card no longer turns, so the pairs come out whatever the deal.
void MatchAllCards(Driver& app, int cards, const std::string& set) {
  for (int first = 0; first < cards && !app.See().Find("ContinueButton"); ++first) {
    for (int second = first + 1; second < cards && !app.See().Find("ContinueButton"); ++second) {
      app.Tap(set + "/Card" + std::to_string(first));
      app.Step(0.4);
      app.Tap(set + "/Card" + std::to_string(second));
      app.Step(1.3);
    }
  }
}

/// Remembers where each piece sits while the picture shows whole, then brings each piece there from the tray.
void SolveJigsaw(Driver& app) {
  app.WaitFor("EndPositions/Piece0");
  std::map<std::string, Vec2> places;
  for (const Look::Target& target : app.See().targets) {
    if (target.name.find("EndPositions/Piece") != std::string::npos) {
      places[target.name.substr(target.name.rfind('/') + 1)] = target.position;
    }
  }
  ASSERT_THAT(places, SizeIs(12));
  app.WaitFor("ListButton");
  for (int round = 0; round < 40 && !app.See().Find("ContinueButton"); ++round) {
    const Look look = app.See();
    const auto piece = std::ranges::find_if(look.targets, [](const Look::Target& target) {
      return target.name.find("Content/Piece") != std::string::npos;
    });
    if (piece == look.targets.end()) {
      app.Step(1);
      continue;
    }
    const Vec2 to = places.at(piece->name.substr(piece->name.rfind('/') + 1));
    app.Touch("down", piece->position);
    app.Step(0.1);
    for (int step = 1; step <= 10; ++step) {
      app.Touch("move", piece->position + (to - piece->position) * (step / 10.0f));
      app.Step(0.05);
    }
    app.Step(0.3);
    app.Touch("up", to);
    app.Step(0.5);
  }
}

TEST(ToyKingdomFirstLaunch, TheToyCityOpensEveryGameAndDialogByTaps) {
  Driver app;
  FirstLaunch(app);
  DownloadIsland(app, "Cidade dos Brinquedos", 2);
  app.Tap("ToyCityIsland");
  app.WaitForScene("ToyCityScene");

  // The memory game: the first deck is won, and continuing deals the next.
  Enter(app, "PreviousButton", "MemoryGameScene");
  app.Tap("VeryEasyButton");
  app.Step(4);
  MatchAllCards(app, 4, "VeryEasy");
  app.Tap("ContinueButton");
  app.WaitFor("Easy/Card5");
  app.Tap("DecksButton");
  app.Tap("Panel/CloseButton");
  app.Step(1);
  app.Tap("BackButton");
  app.WaitForScene("ToyCityScene");

  // The colouring book: a fill, saved on the way to the menu, deleted there, and shared behind the gate.
  Enter(app, "NextButton", "PaintingGameScene");
  app.Tap("Page1");
  app.Step(1);
  app.Tap("BucketButton");
  app.Tap("Swatch2");
  app.TapAt({640, 500});
  app.Step(0.5);
  app.Tap("PaintingsButton");
  app.Tap("ConfirmButton");
  app.Step(1);
  app.Tap("Salvos");
  app.Tap("DeleteButton");
  app.Tap("Apagar");
  app.Step(1);
  EXPECT_FALSE(app.See().Find("DeleteButton"));
  app.Tap("Panel/CloseButton");
  app.Step(1);
  app.Tap("ShareButton");
  PassTheGate(app);
  app.WaitUntil("the share sheet", [](const Look& look) { return look.overlay == "share"; });
  app.Tap("OK");
  app.Step(1);
  app.Tap("BackButton");
  app.Tap("DenyButton");
  app.WaitForScene("ToyCityScene");

  // The jigsaw: the first picture is put together, and play again shows it whole once more.
  Enter(app, "NextButton", "PuzzleGameScene");
  app.Tap("Thumb0");
  SolveJigsaw(app);
  app.WaitFor("ContinueButton");
  app.Tap("PlayAgainButton");
  app.WaitFor("EndPositions/Piece0");
  app.Tap("ListButton");
  app.Tap("Panel/CloseButton");
  app.Step(1);
  app.Press("back");
  app.WaitForScene("ToyCityScene");
  app.Tap("HomeButton");
  app.WaitForScene("HomeScene");
  EXPECT_THAT(app.See().errors, IsEmpty());
}

}  // namespace
}  // namespace Testing
