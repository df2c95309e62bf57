// An island's game that is not yet on the device: downloaded on the first tap, opened on the next.
#include <gmock/gmock.h>

#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

void OpenGames(Driver& app) {
  app.WaitForScene("HomeScene");
  app.Tap("Jogos");
  app.WaitForText("Ilha da Felicidade");
  app.Step(1);
}

TEST(IslandDownloadJourney, OfflineTheDownloadWaitsForTheConnection) {
  Driver app(ReturningChild(500));
  OpenGames(app);
  // The mine lies west of the starting island.
  app.Drag({400, 360}, {800, 360});
  app.WaitForText("Ilha da Mina");
  app.SetOnline(false);
  app.Tap("DownloadButton");
  app.WaitForText("Você está offline");
  EXPECT_TRUE(app.See().Shows("Verifique sua conexão e tente novamente"));
  app.Tap("OK");
  app.Step(1);
  // Nothing was fetched, and the island still asks for its download.
  EXPECT_FALSE(app.See().Shows("%"));
  // A tap on the island itself asks for the download too.
  app.Tap("MineIsland");
  app.WaitForText("Você está offline");
  app.Tap("OK");
  app.Step(1);
  EXPECT_EQ(app.See().active, "HomeScene");

  app.SetOnline(true);
  app.Tap("DownloadButton");
  app.WaitUntil("the download's end", [](const Look& look) { return !look.Shows("%") && look.Shows("Ilha da Mina"); });
  EXPECT_FALSE(app.See().Find("DownloadButton"));
  app.Tap("MineIsland");
  app.WaitForScene("JAIntroScene");

  // The package stays on the device.
  app.Restart();
  OpenGames(app);
  app.Drag({400, 360}, {800, 360});
  app.WaitForText("Ilha da Mina");
  app.Step(1);
  EXPECT_FALSE(app.See().Find("DownloadButton"));
}

TEST(IslandDownloadJourney, ADragThatStartsOnTheDownloadButtonPansAndDoesNotDownload) {
  Driver app(ReturningChild(500));
  OpenGames(app);
  app.Drag({400, 360}, {800, 360});
  app.WaitForText("Ilha da Mina");
  // Offline, a click would say so.
  app.SetOnline(false);
  const Vec2 button = app.WaitFor("DownloadButton").position;
  app.Drag(button, button - Vec2(400, 0));
  app.WaitForText("Ilha da Felicidade");
  app.Step(1);
  EXPECT_FALSE(app.See().Shows("Ilha da Mina"));
  EXPECT_FALSE(app.See().Shows("Você está offline"));
}

TEST(IslandDownloadJourney, ADragAlwaysEndsOnAnotherIslandAndTheFrontOneIsTapped) {
  Driver app(ReturningChild(500, {.start = "HomeScene"}));
  OpenGames(app);
  // However short, a drag leads to a neighbour.
  app.Drag({640, 360}, {620, 360});
  app.WaitForText("Ilha do Slime");
  // A tap on an island at the side glides to it.
  app.Tap("CandyIsland");
  app.WaitForText("Ilha dos Doces");
  app.Tap("SlitherIsland");
  app.WaitForText("Ilha das Cobrinhas");
  app.Tap("LavaFloorIsland");
  app.WaitForText("Ilha do Vulcão");
  app.Tap("ComingSoon2Island");
  app.WaitForText("Vale dos Dinossauros");
  // An island whose game is still to come does nothing.
  app.Tap("ComingSoon2Island");
  app.Step(2);
  EXPECT_EQ(app.See().active, "HomeScene");
  // While the videos are in front the islands cannot be tapped.
  app.Tap("Vídeos");
  app.Step(1);
  EXPECT_FALSE(app.See().Find("ComingSoon2Island"));
}

// One hand drags the sea while the other brings the videos in front: the drag ends there, on an island, and the next
// finger pans again.
TEST(IslandDownloadJourney, ADragCutShortByTheVideosEndsOnAnIsland) {
  Driver app(ReturningChild(500));
  OpenGames(app);
  const auto slide = [&](int finger, Vec2 from, Vec2 to) {
    app.Touch("down", from, finger);
    for (int step = 1; step <= 8; ++step) {
      app.Step(1.0 / 30);
      app.Touch("move", from + (to - from) * (step / 8.0f), finger);
    }
    app.Step(1.0 / 30);
  };
  slide(0, {640, 360}, {560, 360});
  const Vec2 videos = app.See().Find("VideosButton").value().position;
  app.Touch("down", videos, 1);
  app.Step(0.1);
  app.Touch("up", videos, 1);
  app.Step(1);
  app.Touch("up", {560, 360}, 0);
  app.Step(0.5);
  app.Tap("Jogos");
  app.WaitForText("Ilha do Slime");
  app.Step(1);
  slide(2, {400, 360}, {800, 360});
  app.Touch("up", {800, 360}, 2);
  app.WaitForText("Ilha da Felicidade");
}

}  // namespace
