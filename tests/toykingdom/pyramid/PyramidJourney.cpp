// The pyramid as a child plays it, through the whole app: downloaded from its island, won, and played again.
#include <gmock/gmock.h>

#include "support/ReturningChild.h"
#include "toykingdom/pyramid/PyramidSolver.h"

namespace Testing {
namespace {

using namespace testing;

constexpr char BRACELET[] = "pharao_bracelet";

bool HasBracelet(Driver& app) { return app.Stored("user").value_or("").find(BRACELET) != std::string::npos; }

/// The pyramid's island, in the games hub.
void OpenIsland(Driver& app) {
  app.WaitForScene("HomeScene");
  app.Tap("Jogos");
  app.WaitForText("Ilha da Felicidade");
  app.Step(1);
  // Three islands west of the first one.
  for (int swipe = 0; swipe < 3; ++swipe) {
    app.Drag({400, 360}, {800, 360});
    app.Step(1.5);
  }
  app.WaitForText("Ilha da Pirâmide");
}

TEST(PyramidJourney, DownloadedFromItsIslandItIsWonOnceForTheBraceletAndPlayedAgainAfresh) {
  Driver app(ReturningChild(0));
  OpenIsland(app);
  app.Tap("DownloadButton");
  app.WaitUntil("the download's end",
                [](const Look& look) { return !look.Shows("%") && !look.Find("DownloadButton"); });
  app.Tap("PyramidIsland");
  app.WaitForScene("PiramidKingdom");
  app.Step(3);

  PyramidSolver solver(app);
  solver.Win();
  // The first win gives the bracelet, stored as soon as its dialog shows.
  EXPECT_TRUE(app.See().Shows("Múmmia Mia!"));
  EXPECT_TRUE(HasBracelet(app));
  app.Tap("OkButton");
  app.Step(1);

  // Played again, every item and puzzle is back where it began, and a second win gives nothing more.
  app.Tap("PlayAgainButton");
  app.Step(2);
  app.WaitForScene("PiramidKingdom");
  app.Step(3);
  solver.Settle();
  EXPECT_THAT(solver.Room(), Eq("warrior"));
  app.Tap("RightArrow");
  app.Step(2.5);
  EXPECT_TRUE(app.See().Find("SandHeap"));
  solver.Win();
  EXPECT_FALSE(app.See().Shows("Múmmia Mia!"));
  EXPECT_THAT(app.See().errors, IsEmpty());

  app.Tap("HomeButton");
  app.WaitForScene("HomeScene");
  EXPECT_FALSE(app.See().Plays("piramidBackgroundSound"));
}

TEST(PyramidJourney, TheBackKeyAsksFirstAndLeavesForHomeWithoutASound) {
  Driver app(ReturningChild(0, {.start = "HomeScene"}));
  OpenIsland(app);
  app.Tap("PyramidIsland");
  // Pressed on the way in, the question waits under the loading screen; staying keeps the play as it was.
  app.WaitUntil("the room under the loading screen",
                [](const Look& look) { return look.HasScene("PiramidKingdom") && look.HasScene("LoadingScene"); });
  app.Press("back");
  app.Tap("Ficar");
  app.Step(1);
  EXPECT_EQ(app.See().active, "PiramidKingdom");
  EXPECT_TRUE(app.See().Plays("intro"));

  PyramidSolver(app).Settle();
  app.Press("back");
  app.Tap("Sair");
  app.WaitForScene("HomeScene");
  EXPECT_FALSE(app.See().Plays("intro"));
  EXPECT_FALSE(app.See().Plays("game"));
}

/// What the host says to a tap, once the balloon has typed it.
std::string Hint(Driver& app, const std::string& target) {
  app.Tap(target);
  app.Step(1.5);
  const auto barrier = app.See().Find("SpeechBarrier");
  if (!barrier) return "";
  app.Tap("SpeechBarrier");
  app.Step(1);
  return barrier->text;
}

TEST(PyramidJourney, TheHintsFollowThePlayTheSelectionAndTheVisit) {
  Driver app(ReturningChild(0, {.start = "PiramidKingdom"}));
  app.WaitForScene("PiramidKingdom");
  app.Step(3);
  PyramidSolver solver(app);
  solver.Settle();
  EXPECT_THAT(Hint(app, "EntryDoor"), HasSubstr("SOCORRO"));
  EXPECT_THAT(Hint(app, "WarriorStatue"), HasSubstr("estátua de guerreiro"));
  app.Tap("RightArrow");
  app.Step(2.5);
  EXPECT_THAT(Hint(app, "SandHeap"), HasSubstr("Se eu tivesse uma pá"));
  // The papyrus opens its picture before the sphinx is answered.
  app.Tap("Papyrus");
  app.Step(1.5);
  EXPECT_TRUE(app.See().Find("Panel/CloseButton"));
  solver.Settle();

  // With the shovel held, the heap asks for it; selected, the statue turns it down and keeps it.
  solver.Win();  // Nothing of this play is kept: the next one starts over, and is played by hand.
  app.Tap("OkButton");
  app.Step(1);
  app.Tap("PlayAgainButton");
  app.WaitForScene("PiramidKingdom");
  app.Step(3);
  solver.Settle();
  app.Tap("RightArrow");
  app.Step(2.5);
  app.Tap("Sphinx");
  app.Step(1.5);
  solver.Settle();
  app.Step(1.5);
  solver.Settle();
  app.Tap("SphinxDoorFrame");
  app.Step(3);
  app.Tap("RightArrow");
  app.Step(2.5);
  app.Tap("Shovel");
  app.Step(1);
  app.Tap("FountainDoor");
  app.Step(3);
  app.Tap("Slot1");
  EXPECT_THAT(Hint(app, "WarriorStatue"), HasSubstr("não funciona"));
  EXPECT_THAT(Hint(app, "EntryDoor"), HasSubstr("tem que ter um jeito"));
  app.Tap("Slot1");
  app.Tap("RightArrow");
  app.Step(2.5);
  EXPECT_THAT(Hint(app, "SandHeap"), HasSubstr("Nós temos uma pá"));

  // The chest speaks once a visit.
  app.Tap("Slot1");
  Hint(app, "SandHeap");
  app.Tap("SandHeap");
  app.Step(3.5);
  EXPECT_THAT(Hint(app, "Chest"), HasSubstr("baú trancado"));
  EXPECT_THAT(Hint(app, "Chest"), IsEmpty());
  app.Tap("DownArrow");
  app.Step(4);
  app.Tap("SandHeap");
  app.Step(3.5);
  EXPECT_THAT(Hint(app, "Chest"), HasSubstr("xis e o igual"));
  EXPECT_THAT(app.See().errors, IsEmpty());
}

class PyramidAfterRandomTaps : public TestWithParam<unsigned> {};

TEST_P(PyramidAfterRandomTaps, IsStillWon) {
  Driver app(ReturningChild(0, {.start = "PiramidKingdom", .seed = int(GetParam())}));
  app.WaitForScene("PiramidKingdom");
  app.Step(3);
  PyramidSolver solver(app);
  solver.TapAtRandom(5, GetParam());
  solver.Win();
  EXPECT_THAT(app.See().errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PyramidAfterRandomTaps, Range(1u, 11u));

}  // namespace
}  // namespace Testing
