// The app against a server that fails in every way a test can script, for content, time and packages at once: it stays
// usable, writes nothing outside its folders, and comes round when the server does.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/runtime/Runtime.h"
#include "server/Library.h"
#include "support/LoopbackServer.h"
#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace std::chrono;
using Reply = LoopbackServer::Reply;

constexpr char NEWEST[] = "Os Veltranos vão à Lua";
constexpr char HOME[] = "/api/v1/home/";
constexpr char NEWS[] = "/api/v1/notifications/";
constexpr char TIME[] = "/api/Time/current/zone";
constexpr char INDEX[] = "/packages/index.json";
constexpr char MINE[] = "/packages/jump.zip";
/// What no file that the app writes may hold.
constexpr char OUTSIDE[] = "file:///etc/passwd";

/// What the server answers to each of the app's requests while it misbehaves.
struct Fault {
  std::string name;
  std::map<std::string, Reply> replies;
};

std::string Library() { return std::filesystem::canonical(Engine::Runtime::ProgramDir() / "content/server"); }

/// The same reply to every request.
Fault Everywhere(std::string name, const Reply& reply) {
  return {std::move(name), {{HOME, reply}, {NEWS, reply}, {TIME, reply}, {INDEX, reply}, {MINE, reply}}};
}

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<Fault> Faults() {
  const std::string index = Slurp(Library() + "/packages/index.json");
  std::string wrongHash = index;
  const size_t hash = wrongHash.find("\"sha256\"", wrongHash.find("\"jump\""));
  wrongHash.replace(wrongHash.find('"', hash + 9) + 1, 8, "00000000");
  const std::string escaping = R"({"videos":[{"id":1,"title":"Fuga","thumb":"../../../escaped.jpg",
      "surl":"file:///etc/passwd","durl":"file:///etc/passwd"}],"playlists":[],"config":{"thumb_base":"file:///etc/"}})";
  return {
      Everywhere("a server error", {.status = 500}),
      Everywhere("a stall", {.body = "{}", .stall = true}),
      Everywhere("a body cut short", {.body = index, .cutShort = true}),
      Everywhere("a redirection to a local file", {.status = 302, .location = OUTSIDE}),
      {"the wrong types",
       {{HOME, {.body = R"({"videos":7,"playlists":{"a":1}})"}},
        {NEWS, {.body = R"({"cards":"none"})"}},
        {TIME, {.body = R"({"dateTime":5})"}},
        {INDEX, {.body = R"({"jump":{"file":5,"size":"big"}})"}}}},
      {"names that leave the folder",
       {{HOME, {.body = escaping}},
        {NEWS, {.body = R"([{"image":"file:///etc/passwd","link":"../../../escaped"}])"}},
        {INDEX,
         {.body = R"({"../jump":{"file":"../jump.zip","size":10,"sha256":")" + std::string(64, 'a') +
                  R"(","keys":["../x"]},"jump":{"file":"file:///etc/passwd","size":10,"sha256":")" +
                  std::string(64, 'a') + R"("}})"}}}},
      {"a package with the wrong hash", {{INDEX, {.body = wrongHash}}}},
  };
}

class HostileServerJourney : public TestWithParam<Fault> {
 protected:
  HostileServerJourney() {
    server.ServeFolder(Library());
    const Server::Folder folder(Library());
    // The drive's clock: 2025-03-15 at 10:00 in Brasília.
    const system_clock::time_point now = sys_days(year(2025) / March / 15) + hours(13);
    catalogue = Server::Library(folder, server.Url(), now).Catalogue("");
  }

  /// Answers as the real server would.
  void Recover() {
    for (const auto& [path, reply] : GetParam().replies) server.Script(path, {});
    server.Route(HOME, {.body = catalogue});
    server.Route(NEWS, {.body = "[]"});
    server.Route(TIME, {.body = R"({"dateTime":"2025-03-15T10:00:00.000"})"});
    server.Release();
  }

  /// Taps away whatever alert the failures left open.
  void Dismiss() {
    for (int alert = 0; alert < 4 && app->See().Find("OK"); ++alert) {
      app->Tap("OK");
      app->Step(1);
    }
  }

  void OpenTheMine() {
    app->Tap("Jogos");
    app->WaitForText("Ilha da Felicidade");
    app->Step(1);
    // The mine lies west of the starting island.
    app->Drag({400, 360}, {800, 360});
    app->WaitForText("Ilha da Mina");
  }

  /// Files that hold what was served from outside the app's folders, or that lie outside its data folder.
  std::vector<std::string> Strays() {
    std::vector<std::string> strays;
    const std::filesystem::path folder = app->DataDir().parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      const std::string path = entry.path().lexically_relative(folder);
      if (entry.is_regular_file() && Slurp(entry.path()).find("root:x:0:0") != std::string::npos) {
        strays.push_back(path);
      }
      if (!path.starts_with("data") && !path.ends_with(".json")) strays.push_back(path);
    }
    return strays;
  }

  LoopbackServer server;
  std::string catalogue;
  std::optional<Driver> app;
};

TEST_P(HostileServerJourney, TheAppStaysUsableAndComesRoundWhenTheServerDoes) {
  for (const auto& [path, reply] : GetParam().replies) server.Route(path, reply);
  const std::string url = server.Url();
  app.emplace(
      ReturningChild(0, {.arguments = {"--content-server", url, "--time-server", url, "--package-server", url}}));
  app->WaitForScene("HomeScene");
  // Long enough for a stalled transfer to give up.
  app->Step(25);
  Dismiss();
  EXPECT_FALSE(app->See().Shows(NEWEST));
  OpenTheMine();
  app->Tap("DownloadButton");
  app->Step(25);
  Dismiss();
  EXPECT_TRUE(app->See().Find("DownloadButton"));
  EXPECT_THAT(Strays(), IsEmpty());

  Recover();
  app->Tap("DownloadButton");
  app->WaitUntil(
      "the download's end", [](const Look& look) { return !look.Shows("%") && look.Shows("Ilha da Mina"); }, 120);
  EXPECT_FALSE(app->See().Find("DownloadButton"));
  app->Tap("MineIsland");
  app->WaitForScene("JAIntroScene");
  app->Restart();
  app->WaitForScene("HomeScene");
  app->WaitForText(NEWEST);
  EXPECT_THAT(Strays(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileServerJourney, ValuesIn(Faults()), [](const auto& fault) {
  std::string name;
  for (const char letter : fault.param.name) {
    if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
  }
  return name;
});

}  // namespace
