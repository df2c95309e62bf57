/*
 * Asks a running content server for its pages over HTTP, against a small library written to a
 * temporary folder and with the clock held at one instant, so that dates and ages come out exact.
 * The fixture writes the files before it starts the server, and tests then rewrite them under the
 * running server and expect the next answer to follow. The last two tests turn to its lifetime: it
 * must stop while a transfer hangs, and take its old port again when started on the same data
 * folder.
 */
#include "server/ContentServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <nlohmann/json.hpp>

#include "server/Embedded.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using nlohmann::json;
using Server::ContentServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// 01:00 UTC on the first of April is still 22:00 on 31 March in São Paulo, so a wrong zone shows
// in the day and the month as well; the half second shows whether milliseconds are kept.
constexpr auto NOW = sys_days(2025y / April / 1) + 1h + 500ms;

// Video 1 is a single file and video 2 a folder with a playlist inside, one dated and one aged in
// days. The tag "AB" contains "A", so a filter that compared parts of tags would be caught.
constexpr const char* LIBRARY = R"({
  "videos": [
    {"id": 1, "title": "Pão & Maçã", "file": "shows/pão doce", "seconds": 75, "tags": ["A"], "published": "2025-01-02"},
    {"id": 2, "title": "O pato", "file": "shows/pato", "tags": ["AB", "Musicas"], "daysAgo": 1.5}],
  "playlists": [{"id": 7, "title": "Tudo", "thumb": "all.jpg", "tags": ["A"], "videos": [1, 2], "daysAgo": 9}]})";

std::vector<int> Ids(const json& list) {
  std::vector<int> ids;
  for (const json& item : list) ids.push_back(item["id"]);
  return ids;
}

class ContentServerTest : public testing::Test {
 protected:
  ContentServerTest() {
    Write("root/library.json", LIBRARY);
    Write("root/shows/pão doce.mp4", "0123456789");
    Write("root/shows/pato/index.m3u8", "#EXTM3U");
    server = StartEmbedded("data");
  }

  // The library stays the same for each server started here; only the data folder is the caller's
  // choice.
  std::unique_ptr<ContentServer> StartEmbedded(const std::string& data) const {
    return Server::StartEmbedded(folder / "root", folder / data, [] { return NOW; });
  }

  void Write(const std::string& path, const std::string& text) const {
    fs::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }

  // The client must not encode the path again, or an escape such as %2e would arrive as %252e and
  // test something else. A failed transfer gives a blank response, so that the caller's
  // expectation fails instead of an empty result being read.
  httplib::Response Get(const std::string& path, const httplib::Headers& headers = {}) const {
    httplib::Client client(server->BaseUrl());
    client.set_url_encode(false);
    const auto result = client.Get(path, headers);
    return result ? *result : httplib::Response{};
  }

  json GetJson(const std::string& path) const { return json::parse(Get(path).body); }

  // The order matters: the folder's path is taken from temp, and the server, declared last, is
  // destroyed first, before the folder it serves from.
  Testing::TempDir temp;
  const fs::path folder = temp.Path();
  std::unique_ptr<ContentServer> server;
};

TEST_F(ContentServerTest, CatalogueListsNewestFirstWithAddressesThatWork) {
  const json all = GetJson("/api/v1/home/?v=1");
  ASSERT_THAT(Ids(all["videos"]), ElementsAre(2, 1));
  // 1.5 days are 36 hours before the fixed clock, in milliseconds since the epoch.
  EXPECT_EQ(all["videos"][0]["timestamp"], milliseconds((NOW - 36h).time_since_epoch()).count());
  EXPECT_EQ(all["videos"][0]["surl"], "shows/pato/index.m3u8");
  EXPECT_EQ(all["videos"][0]["tags"], "AB,Musicas");
  EXPECT_EQ(all["videos"][1]["duration"], "01:15");
  // Each byte of the UTF-8 text is escaped on its own, so ã becomes %C3%A3, while the slash stays
  // as it is.
  EXPECT_EQ(all["videos"][1]["thumb"], "shows/p%C3%A3o%20doce.jpg");
  EXPECT_EQ(Get("/" + all["videos"][1]["surl"].get<std::string>()).body, "0123456789");
  EXPECT_EQ(all["config"]["baseThumbUrl"], server->BaseUrl() + "/");
  EXPECT_EQ(all["playlists"][0]["thumb"], server->BaseUrl() + "/all.jpg");
  // A playlist keeps its own order, 1 then 2, though the catalogue lists the newer video 2 first.
  EXPECT_THAT(Ids(all["playlists"][0]["videos"]), ElementsAre(1, 2));

  EXPECT_THAT(Ids(GetJson("/api/v1/home/?v=1&tag=A")["videos"]), ElementsAre(1));
  EXPECT_THAT(GetJson("/api/v1/home/?v=1&tag=AB")["playlists"], IsEmpty());
  // Addresses are built from the Host header, so a client gets links under the name by which it
  // reached the server.
  EXPECT_THAT(Get("/api/v1/home/", {{"Host", "tv.example:81"}}).body, HasSubstr("\"http://tv.example:81/\""));
}

TEST_F(ContentServerTest, SearchWantsEveryWordWhateverItsCaseAndAccents) {
  // Part of a word is enough, so "pa" finds both Pão and pato, but "pato maca" finds nothing
  // because no title holds both. A lone space and a byte that is not valid UTF-8 must still answer
  // with an empty list.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"maca", {1}}, {"P%C3%83O%20%26%20MA%C3%87", {1}}, {"pa", {2, 1}}, {"pato%20maca", {}}, {"%20", {}}, {"%FF", {}}};
  for (const auto& [words, ids] : cases) EXPECT_EQ(Ids(GetJson("/api/v1/search/?q=" + words)["videos"]), ids) << words;
}

TEST_F(ContentServerTest, ABrokenLibraryIsAServerErrorUntilItIsMended) {
  // Among these are JSON that breaks off, a 30th of February and a playlist naming a video 3 that
  // the library lacks.
  for (const char* broken : {"{", R"({"videos": [{"id": 1, "title": "", "file": "a.b", "daysAgo": 1}]})",
                             R"({"videos": [{"id": 1, "title": "", "file": "a", "published": "2025-02-30"}]})",
                             R"({"playlists": [{"id": 1, "title": "", "thumb": "", "daysAgo": 1, "videos": [3]}]})"}) {
    Write("root/library.json", broken);
    EXPECT_EQ(Get("/api/v1/home/?v=1").status, 500) << broken;
  }
  // The same server recovers without a restart, so neither a failure nor an old library may be
  // held on to.
  Write("root/library.json", LIBRARY);
  EXPECT_EQ(Get("/api/v1/home/?v=1").status, 200);
}

TEST_F(ContentServerTest, TellsTheTimeInSaoPauloAndTheNewsAndWhereAFilmIs) {
  EXPECT_EQ(GetJson("/api/Time/current/zone?timeZone=America/Sao_Paulo")["dateTime"], "2025-03-31T22:00:00.500");

  const std::string feed = "/api/v1/notifications/?version=84&platform=0";
  EXPECT_EQ(Get(feed).body, "[]");
  Write("root/notifications.json", R"([{"id": 1, "image": "/news/a.png"}, {"id": 2, "image": "news_call"}])");
  // An image path that starts with a slash gets the server's address in front; a bare name passes
  // through unchanged.
  EXPECT_EQ(GetJson(feed)[0]["image"], server->BaseUrl() + "/news/a.png");
  EXPECT_EQ(GetJson(feed)[1]["image"], "news_call");

  Write("root/movies/lua/index.m3u8", "#EXTM3U");
  // The client does not follow redirections by default, so the Location header itself can be
  // checked.
  EXPECT_EQ(Get("/api/v1/movies/playlist/?at=token&m=lua").get_header_value("Location"), "/movies/lua/index.m3u8");
}

TEST_F(ContentServerTest, ServesByteRanges) {
  // The file has ten bytes, 0 to 9. An end past the last byte is cut back to 9, a suffix longer
  // than the file means all of it, and several ranges at once get the whole file with 200. A start
  // at 10 is already outside, hence 416.
  const std::tuple<std::string, int, std::string, std::string> cases[] = {
      {"2-4", 206, "bytes 2-4/10", "234"},
      {"7-", 206, "bytes 7-9/10", "789"},
      {"-2", 206, "bytes 8-9/10", "89"},
      {"8-99", 206, "bytes 8-9/10", "89"},
      {"0-1,4-5", 200, "", "0123456789"},
      {"-99", 206, "bytes 0-9/10", "0123456789"},
      {"10-", 416, "bytes */10", "the range lies outside the file\n"}};
  for (const auto& [range, status, described, body] : cases) {
    const auto response = Get("/shows/p%C3%A3o%20doce.mp4", {{"Range", "bytes=" + range}});
    EXPECT_EQ(std::tuple(response.status, response.get_header_value("Content-Range"), response.body),
              std::tuple(status, described, body));
  }
}

TEST_F(ContentServerTest, RefusesBadRequestsAndWhateverLiesOutsideItsFolder) {
  // This folder's name begins with the root's own name, so comparing paths as plain text would
  // take it for a part of the root.
  Write("root-private/secret.mp4", "secret");
  Write("root/.hidden", "secret");
  // Without this folder the film request's ../.. would fail for want of a place to start from, and
  // prove nothing.
  fs::create_directories(folder / "root/movies");
  // The link's own path lies inside the root; only its target shows that it leads out.
  fs::create_directory_symlink(folder / "root-private", folder / "root/link");
  const std::pair<std::string, int> cases[] = {{"/../root-private/secret.mp4", 404},
                                               {"/shows/%2e%2e/%2e%2e/root-private/secret.mp4", 404},
                                               {"/" + (folder / "root-private/secret.mp4").string(), 404},
                                               {"/link/secret.mp4", 404},
                                               {"/.hidden", 404},
                                               {"/library.json%00.jpg", 404},
                                               {"/shows", 404},
                                               {"/api/v1/movies/playlist/?m=../../root-private/secret", 404},
                                               {"/api/v1/search/", 400},
                                               {"/api/Time/current/zone?timeZone=Mars", 400}};
  for (const auto& [path, status] : cases) EXPECT_EQ(Get(path).status, status) << path;
  EXPECT_EQ(Get("/api/v1/home/", {{"Host", "a/b"}}).status, 400);
  EXPECT_EQ(httplib::Client(server->BaseUrl()).Delete("/library.json")->status, 405);
}

TEST_F(ContentServerTest, StopsWhileAPausedPlayerHoldsATransfer) {
  // 256 MiB; resizing gives the file its length without the test having to write the content.
  constexpr uintmax_t MORE_THAN_SOCKETS_HOLD = 256 << 20;
  Write("root/long.mp4", "");
  fs::resize_file(folder / "root/long.mp4", MORE_THAN_SOCKETS_HOLD);
  std::promise<void> paused;
  std::promise<void> stopped;
  // The address is copied into the thread because the server is gone before the player ends. The
  // callback blocks on the first piece it gets and then returns false, which ends the transfer, so
  // the promise is set only once.
  const std::jthread player([&, url = server->BaseUrl()] {
    httplib::Client(url).Get("/long.mp4", [&](const char*, size_t) {
      paused.set_value();
      stopped.get_future().wait();
      return false;
    });
  });
  paused.get_future().wait();
  // Lets the sockets fill, so that the server is stuck in a write. One that waited for the player would hang here.
  std::this_thread::sleep_for(100ms);
  // This has to return while the player is still blocked; releasing the player first would let the
  // transfer end by itself.
  server.reset();
  stopped.set_value();
}

TEST_F(ContentServerTest, CachedAddressesSurviveARestartEvenWhenThePortIsTaken) {
  const int port = server->Port();
  const fs::path cached = folder / "data/storage/Config.json";
  // Puts the server's own addresses where the app's cached configuration lies, for the move below
  // to rewrite.
  Write("data/storage/Config.json", GetJson("/api/v1/home/")["config"].dump());
  fs::permissions(cached, fs::perms::owner_read | fs::perms::owner_write);
  server.reset();
  server = StartEmbedded("data");
  EXPECT_EQ(server->Port(), port);
  // A port asked for outright is not swapped for another: if it is taken, the constructor throws.
  EXPECT_THROW(ContentServer({.root = folder, .port = port}), std::runtime_error);

  // The first server still holds the remembered port, so this one has to move and bring the cached
  // links along, without changing the file's permissions.
  const auto moved = StartEmbedded("data");
  EXPECT_NE(moved->Port(), port);
  const json config = json::parse(std::ifstream(cached));
  for (const char* link : {"baseDownloadUrl", "baseThumbUrl"}) EXPECT_EQ(config[link], moved->BaseUrl() + "/");
  EXPECT_EQ(fs::status(cached).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
