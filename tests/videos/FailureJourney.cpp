// The section against a content server that fails as a test scripts it. The catalogue is the sample library's, and its
// pictures are served from the baked library.
#include "VideosTest.h"
#include "engine/runtime/Runtime.h"
#include "server/Library.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Testing;
using namespace std::chrono;

constexpr char HOME[] = "/api/v1/home/";
/// Retries wait this long, in seconds.
constexpr double RETRY_DELAY = 5;

class FailingServerJourney : public VideosJourney {
 protected:
  FailingServerJourney() {
    const std::filesystem::path library = Engine::Runtime::ProgramDir() / "content/server";
    server.ServeFolder(library);
    server.Route("/api/v1/notifications/", {.body = "[]"});
    const Server::Folder folder(std::filesystem::canonical(library));
    // The drive's clock: 2025-03-15 at 10:00 in Brasília.
    const system_clock::time_point now = sys_days(year(2025) / March / 15) + hours(13);
    catalogue = Server::Library(folder, server.Url(), now).Catalogue("");
  }

  void Open() { VideosJourney::Open({.arguments = {"--content-server", server.Url()}}); }

  LoopbackServer server;
  /// Every episode and playlist, whatever the category asked for.
  std::string catalogue;
};

TEST_F(FailingServerJourney, AServerErrorShowsOneAlertAndIsTriedAgainAfterAWhile) {
  // The grid's and the header's first two attempts fail.
  server.Script(HOME, {{.status = 500}, {.status = 500}, {.status = 500}, {.status = 500}, {.body = catalogue}});
  Open();
  app->WaitForText("Servidor indisponível");
  app->WaitForText("Sem conexão");
  const int tried = server.Count(HOME);
  EXPECT_EQ(tried, 2);
  app->Step(RETRY_DELAY - 1);
  EXPECT_EQ(server.Count(HOME), tried);
  // The second failures find the first alert still open.
  app->Step(2);
  EXPECT_EQ(server.Count(HOME), 4);
  EXPECT_EQ(Count("Servidor indisponível"), 1);

  app->Tap("OK");
  WaitForCell("Os Veltranos vão à Lua");
  app->WaitFor("ClubHeader");
  EXPECT_TRUE(app->See().Shows("O dragão que soltava bolhas"));
  EXPECT_FALSE(app->See().Shows("Sem conexão"));
  EXPECT_FALSE(app->See().Shows("Servidor indisponível"));
}

TEST_F(FailingServerJourney, RetriesGoOnWhileTheGridIsHidden) {
  server.Script(HOME, {{.status = 500}, {.status = 500}, {.body = catalogue}});
  Open();
  app->WaitForText("Servidor indisponível");
  app->Tap("OK");
  app->Tap("MoviesTab");
  app->Step(RETRY_DELAY + 1);
  EXPECT_GE(server.Count(HOME), 3);
  app->Tap("RecentsTab");
  WaitForCell("Os Veltranos vão à Lua");
}

TEST_F(FailingServerJourney, AnUnreadableAnswerIsAFailureAndIsFetchedAgain) {
  server.Script(HOME, {{.body = "<html>Manutenção</html>"}, {.body = "{\"videos\": 7"}, {.body = catalogue}});
  Open();
  app->WaitForText("Sem conexão");
  EXPECT_FALSE(app->See().Shows("Servidor indisponível"));
  // The bad file is there, but it does not count as a fresh catalogue.
  WaitForCell("Os Veltranos vão à Lua");
  app->WaitFor("ClubHeader");
  EXPECT_FALSE(app->See().Shows("Sem conexão"));
  EXPECT_EQ(server.Count(HOME), 4);
}

}  // namespace
