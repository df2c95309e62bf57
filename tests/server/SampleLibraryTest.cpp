/*
 * Walks the sample library beside the test program as a client would, from each tab's catalogue to
 * the addresses it names, and then through the films and their trailers.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "server/ContentServer.h"

namespace {

using nlohmann::json;

TEST(SampleLibrary, EveryTabHasVideosAndEveryAddressAnswers) {
  const Server::ContentServer server(
      {.root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/server"});
  httplib::Client client(server.BaseUrl());
  // A film's address answers with a redirection, so only by following it does 200 mean that the
  // playlist is there.
  client.set_follow_location(true);
  const auto expectServed = [&](const std::string& path) { EXPECT_EQ(client.Head(path)->status, 200) << path; };

  for (const std::string tag : {"AppOsVeltranos", "AppDorvessa", "AppQuenloeZia", "AppClipeMusical", "ClubeDoQuenlo"}) {
    const json catalogue = json::parse(client.Get("/api/v1/home/?v=1&tag=" + tag)->body);
    // With an empty list the loop below would pass without checking anything.
    EXPECT_FALSE(catalogue["videos"].empty()) << tag;
    for (const json& video : catalogue["videos"]) {
      EXPECT_TRUE(video["surl"].get<std::string>().ends_with(".m3u8"));
      for (const char* link : {"thumb", "surl", "durl"}) expectServed("/" + video[link].get<std::string>());
    }
    for (const json& playlist : catalogue["playlists"]) {
      // Unlike the videos' links, a playlist's thumb is a full address, so the server's part is
      // cut off.
      expectServed(playlist["thumb"].get<std::string>().substr(server.BaseUrl().size()));
    }
  }
  for (const std::string film : {"estrela", "mar", "dragao", "expresso"}) {
    for (const char* cut : {"", "-trailer"}) expectServed("/api/v1/movies/playlist/?m=" + film + cut);
  }
}

}  // namespace
