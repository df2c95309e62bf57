// Every file that the app keeps in turn empty, cut short or of another type: the app still shows its screens.
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

constexpr char NEWEST[] = "Os Veltranos vão à Lua";

class DamagedFilesJourney : public testing::Test {
 protected:
  std::filesystem::path Storage() { return app.DataDir() / "storage/resources"; }

  /// The videos, the favourites and the news, which read every file there is.
  void Visit() {
    app.WaitForScene("HomeScene");
    app.Tap("FavoritesButton");
    app.WaitForText("Meus favoritos");
    app.Tap("CloseButton");
    app.Step(1);
    app.Tap("NewsButton");
    app.WaitForText("Novidades");
    app.Press("back");
    app.Step(1);
    app.WaitForText(NEWEST);
  }

  Driver app{ReturningChild(0, {.start = "HomeScene"})};
};

TEST_F(DamagedFilesJourney, EachFileDamagedInTurnStillLeadsThroughTheVideos) {
  app.WaitForText(NEWEST);
  app.Tap("Cell0");
  app.WaitUntil("the player", [](const Look& look) { return look.overlay == "player"; });
  app.Tap("HeartButton");
  app.Tap("CloseButton");
  app.WaitUntil("the app in front", [](const Look& look) { return look.overlay.empty(); });
  Visit();
  // Every record, and one of the many pictures.
  std::vector<std::string> files{"thumb_video_101.jpg"};
  for (const auto& entry : std::filesystem::directory_iterator(Storage())) {
    if (entry.path().extension() == ".json") files.push_back(entry.path().filename());
  }
  EXPECT_THAT(files, IsSupersetOf({"Favorites.json", "Playlist.json", "Config.json"}));

  for (const std::string& file : files) {
    const std::string whole = Engine::Files::Read(Storage() / file).value();
    for (const std::string& damage : {std::string(), whole.substr(0, whole.size() / 2), std::string("7")}) {
      SCOPED_TRACE(file + " as \"" + damage.substr(0, 40) + "\"");
      Engine::Files::Write(Storage() / file, damage);
      app.Restart();
      Visit();
    }
    Engine::Files::Write(Storage() / file, whole);
  }
}

}  // namespace
