// The section against a content server that answers and fails as a test scripts it. Unless a test writes its own,
// the catalogue is the sample library's, and the pictures are always the baked library's.
#include <fmt/format.h>

#include <fstream>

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

class ScriptedServerJourney : public VideosJourney {
 protected:
  ScriptedServerJourney() {
    const std::filesystem::path library = Engine::Runtime::ProgramDir() / "content/server";
    server.ServeFolder(library);
    server.Route("/api/v1/notifications/", {.body = "[]"});
    const Server::Folder folder(std::filesystem::canonical(library));
    // The drive's clock: 2025-03-15 at 10:00 in Brasília.
    const system_clock::time_point now = sys_days(year(2025) / March / 15) + hours(13);
    catalogue = Server::Library(folder, server.Url(), now).Catalogue("");
  }

  void Open(const std::string& size = "1280x720") {
    VideosJourney::Open({.size = size, .arguments = {"--content-server", server.Url()}});
  }

  LoopbackServer server;
  /// Every episode and playlist, whatever the category asked for.
  std::string catalogue;
};

TEST_F(ScriptedServerJourney, AServerErrorShowsOneAlertAndIsTriedAgainAfterAWhile) {
  // The grid's and the header's first two attempts fail.
  server.Script(HOME, {{.status = 500}, {.status = 500}, {.status = 500}, {.status = 500}, {.body = catalogue}});
  Open();
  app->WaitForText("Servidor indisponível");
  app->WaitForText("Sem conexão");
  // The grid's and the header's requests take turns in one queue.
  app->WaitUntil("both first attempts", [&](const Look&) { return server.Count(HOME) == 2; });
  app->Step(RETRY_DELAY - 1);
  EXPECT_EQ(server.Count(HOME), 2);
  // The second failures find the first alert still open.
  app->WaitUntil(
      "both second attempts", [&](const Look&) { return server.Count(HOME) == 4; }, 3);
  app->Step(1);
  EXPECT_EQ(Count("Servidor indisponível"), 1);

  app->Tap("OK");
  WaitForCell("Os Veltranos vão à Lua");
  // The header's own catalogue, which has come too.
  app->WaitForText("O dragão que soltava bolhas");
  EXPECT_FALSE(app->See().Shows("Sem conexão"));
  EXPECT_FALSE(app->See().Shows("Servidor indisponível"));
}

TEST_F(ScriptedServerJourney, RetriesGoOnWhileTheGridIsHidden) {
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

/// Where in the life of the server's alert a later failure lands, and so whether it finds an alert to share.
struct Landing {
  const char* name;
  /// The grid's first attempt fails at once. This one, the header's first or the grid's second, waits for the test to
  /// let it fail.
  int held;
  /// How long before the held failure the child answers the alert; negative for after it.
  double answered;
};

class AlertLifeJourney : public ScriptedServerJourney, public testing::WithParamInterface<Landing> {};

TEST_P(AlertLifeJourney, TheGridAsksAgainWhereverAFailureLandsInTheAlertsLife) {
  const Landing landing = GetParam();
  std::vector<LoopbackServer::Reply> replies(landing.held + 1, {.status = 500});
  replies.back().stall = true;
  replies.push_back({.body = catalogue});
  server.Script(HOME, replies);
  Open();
  app->WaitForText("Servidor indisponível");
  if (landing.held == 2) app->WaitUntil("the held attempt", [&](const Look&) { return server.Count(HOME) == 3; });
  if (landing.answered >= 0) {
    app->Tap("OK");
    app->Step(landing.answered);
  }
  server.Release();
  if (landing.answered < 0) {
    app->Step(-landing.answered);
    app->Tap("OK");
  }
  // Every failure is tried again once the wait is over, and the server now answers.
  app->WaitUntil(
      "the cells", [](const Look& look) { return look.Shows(NEWEST) && !look.Shows("Sem conexão"); }, 2 * RETRY_DELAY);
  // A failure after the alert has gone has one of its own.
  EXPECT_EQ(Count("Servidor indisponível"), landing.answered > 0.5 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Landings, AlertLifeJourney,
                         testing::Values(Landing{"WhileItComesIn", 1, -1}, Landing{"WhileItIsOpen", 2, -0.5},
                                         Landing{"AsItIsAnswered", 2, 0}, Landing{"WhileItLeaves", 2, 0.1},
                                         Landing{"OnceItHasGone", 2, 1}),
                         [](const testing::TestParamInfo<Landing>& info) { return info.param.name; });

TEST_F(ScriptedServerJourney, AnUnreadableAnswerIsAFailureAndIsFetchedAgain) {
  server.Script(HOME, {{.body = "<html>Manutenção</html>"}, {.body = "{\"videos\": 7"}, {.body = catalogue}});
  Open();
  app->WaitForText("Sem conexão");
  EXPECT_FALSE(app->See().Shows("Servidor indisponível"));
  // The bad file is there, but it does not count as a fresh catalogue.
  WaitForCell("Os Veltranos vão à Lua");
  app->WaitForText("O dragão que soltava bolhas");
  EXPECT_FALSE(app->See().Shows("Sem conexão"));
  EXPECT_EQ(server.Count(HOME), 4);
}

TEST_F(ScriptedServerJourney, ASearchReachesTheServerAsOneValue) {
  server.Route(HOME, {.body = catalogue});
  server.Route("/api/v1/search/", {.body = R"({"videos":[],"playlists":[]})"});
  Open();
  WaitForCell("Os Veltranos vão à Lua");
  app->Tap("SearchButton");
  app->WaitFor("SearchField");
  app->Type("maçã & pão #1+?");
  app->Press("submit");
  app->WaitForText("Nenhum vídeo encontrado");
  // The same text again asks nothing.
  app->Tap("SearchField");
  app->Press("submit");
  app->Step(1);
  const std::vector<std::string> requests = server.Requests();
  EXPECT_EQ(std::ranges::count(requests, "/api/v1/search/?q=ma%C3%A7%C3%A3%20%26%20p%C3%A3o%20%231%2B%3F"), 1);
  EXPECT_EQ(server.Count("/api/v1/search/"), 1);
}

class FavouriteDownloadJourney : public ScriptedServerJourney {
 protected:
  static constexpr char CLIP[] = "/episodes/101.mp4";

  /// Makes the newest episode a favourite, in the player, and opens the favourites.
  void OpenFavourites() {
    server.Route(HOME, {.body = catalogue});
    Open();
    FavouriteTheNewest();
    app->Tap("FavoritesButton");
    app->WaitForText("Baixar");
  }
  /// Neither the episode's file nor its partial one.
  bool LeftNoFile() {
    return !std::filesystem::exists(Storage() / "video_101.m4v") &&
           !std::filesystem::exists(Storage() / "temp_video_101.m4v");
  }

  std::string clip = ReadFile(Engine::Runtime::ProgramDir() / "content/server/episodes/101.mp4");

 private:
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(FavouriteDownloadJourney, ADownloadThatBreaksOffLeavesNothingAndCanBeTriedAgain) {
  server.Script(CLIP, {{.body = clip, .cutShort = true}, {.status = 404}, {.body = clip}});
  OpenFavourites();
  for (int attempt = 0; attempt < 2; ++attempt) {
    app->Tap("Baixar");
    app->Step(1);
    app->WaitForText("Baixar");
    EXPECT_TRUE(LeftNoFile()) << attempt;
  }
  app->Tap("Baixar");
  app->WaitForText("Baixado");
  EXPECT_TRUE(std::filesystem::exists(Storage() / "video_101.m4v"));
  EXPECT_EQ(server.Count(CLIP), 3);
}

TEST_F(FavouriteDownloadJourney, AReopenedDialogFollowsTheRunningDownload) {
  server.Script(CLIP, {{.body = clip, .stall = true}});
  OpenFavourites();
  app->Tap("Baixar");
  app->Step(1);
  EXPECT_FALSE(app->See().Shows("Baixar"));
  app->Tap("CloseButton");
  app->WaitUntil("the dialog closed", [](const Look& look) { return !look.Shows("Meus favoritos"); });
  app->Tap("FavoritesButton");
  app->WaitForText("Meus favoritos");
  app->Step(1);
  EXPECT_FALSE(app->See().Shows("Baixar"));
  EXPECT_FALSE(app->See().Shows("Baixado"));

  server.Release();
  app->WaitForText("Baixado");
  EXPECT_EQ(server.Count(CLIP), 1);
}

TEST_F(FavouriteDownloadJourney, RemovingAFavouriteStopsItsDownload) {
  server.Script(CLIP, {{.body = clip, .stall = true}});
  OpenFavourites();
  app->Tap("Baixar");
  app->Step(1);
  app->Tap("DeleteButton");
  app->WaitForText("Nenhum favorito ainda");
  server.Release();
  app->Step(2);
  EXPECT_TRUE(LeftNoFile());
}

TEST_F(ScriptedServerJourney, TheGridPutsTheNewestFirstAndLeavesTheHeadersEpisodeOut) {
  // Two club episodes, then a playlist and an episode published at the same moment. A title is shown as it is written.
  const std::string TAGGED = "Episódio <b>três</b>";
  const long long now =
      duration_cast<milliseconds>((sys_days(year(2025) / March / 15) + hours(13)).time_since_epoch()).count();
  const auto episode = [&](int id, const std::string& title, int hoursAgo, const std::string& tags) {
    return fmt::format(R"({{"id":{},"title":"{}","timestamp":{},"thumb":"episodes/{}.jpg","duration":"00:15",)"
                       R"("surl":"episodes/{}.mp4","durl":"episodes/{}.mp4","tags":"{}"}})",
                       id, title, now - hoursAgo * 3600000LL, 501 + id, 501 + id, 501 + id, tags);
  };
  const std::string base = server.Url() + "/";
  server.Route(
      HOME, {.body = fmt::format(R"({{"videos":[{},{},{}],"playlists":[{{"id":9,"title":"Lista vazia","timestamp":{},)"
                                 R"("thumb":"{}playlists/1.jpg","videos":[]}}],"config":{{"baseDownloadUrl":"{}",)"
                                 R"("baseStreamingUrl":"{}","baseThumbUrl":"{}","baseMovieStreamingUrl":"{}"}}}})",
                                 episode(1, "Clube primeiro", 1, "ClubeDoQuenlo,VejaPrimeiro"),
                                 episode(2, "Clube segundo", 2, "ClubeDoQuenlo,Musicas"), episode(3, TAGGED, 3, ""),
                                 now - 3 * 3600000LL, base, base, base, base, base)});
  // Wide enough for all four.
  Open("1600x720");
  const auto left = [](const Look& look, const std::string& title) {
    const auto found = std::ranges::find(look.texts, title, &Look::Text::text);
    return found == look.texts.end() ? -1.0f : found->box.min.x;
  };
  const Look look = app->WaitUntil(
      "the cells", [&](const Look& seen) { return left(seen, "Clube primeiro") >= 0 && left(seen, TAGGED) >= 0; });
  EXPECT_LT(left(look, "Clube primeiro"), left(look, "Clube segundo"));
  EXPECT_LT(left(look, "Clube segundo"), left(look, "Lista vazia"));
  EXPECT_LT(left(look, "Lista vazia"), left(look, TAGGED));
  EXPECT_TRUE(look.Shows("0 Vídeos"));
  EXPECT_EQ(Count("Clube primeiro"), 1);

  app->Tap("ClubTab");
  app->WaitUntil("both club episodes in cells", [](const Look& seen) {
    return !seen.Find("ClubHeader") && seen.Shows("Clube primeiro") && seen.Shows("Clube segundo");
  });
}

}  // namespace
