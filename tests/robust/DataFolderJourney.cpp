// The data folder as a family's device may leave it: full, or already in use by another copy of the app.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/runtime/Runtime.h"
#include "engine/storage/Files.h"
#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

constexpr char SELECT[] = "BubbleSlime_CharacterSelect";

/// No file that this process or the app's writes can grow past a few bytes, room for the driver's empty list of
/// values; anything more fails as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    constexpr rlim_t ROOM = 16;
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit full{ROOM, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

/// From the home screen to the runner, fetching it first if it is not on the device.
void OpenTheRunner(Driver& app) {
  app.WaitForScene("HomeScene");
  app.Tap("Jogos");
  app.WaitFor("BubbleSlimeIsland");
  app.Drag({900, 360}, {400, 360});
  app.WaitForText("Ilha do Slime");
  app.Tap("BubbleSlimeIsland");
  const Look look = app.WaitUntil("the download or the runner",
                                  [](const Look& seen) { return seen.Shows("%") || seen.active != "HomeScene"; });
  if (look.Shows("%")) {
    app.WaitUntil(
        "the download's end", [](const Look& look) { return !look.Shows("%"); }, 120);
    app.Tap("BubbleSlimeIsland");
  }
  app.WaitForScene(SELECT);
}

std::string Coins(Driver& app) {
  const std::string user = app.Stored("user").value();
  const size_t funds = user.find("Funds");
  return user.substr(funds, user.find('}', funds) - funds);
}

/// Plays runs until one earns coins: a run pays for its points when the bubble bursts.
void EarnCoins(Driver& app) {
  app.WaitForScene(SELECT);
  const std::string before = Coins(app);
  app.Tap("StartButton");
  for (int run = 0; run < 5 && Coins(app) == before; ++run) {
    if (run > 0) app.Tap("Jogar de novo");
    app.WaitUntil(
        "the burst", [](const Look& look) { return look.Plays("slime_gameover"); }, 60);
    app.WaitFor("Jogar de novo");
  }
  EXPECT_NE(Coins(app), before);
}

TEST(DataFolderJourney, OnAFullDiskTheAppPlaysOnAndLosesNothingThatWasSaved) {
  // The runner comes as a download, as on a real device.
  Driver app(ReturningChild(500));
  OpenTheRunner(app);
  EarnCoins(app);
  const std::string saved = Coins(app);
  {
    const FullDisk full;
    app.Restart();
    EXPECT_EQ(Coins(app), saved);
    // The runner plays, and its coins last while the app does; they cannot be saved.
    OpenTheRunner(app);
    EarnCoins(app);
    app.Restart();
    EXPECT_EQ(Coins(app), saved);
  }
  // With room again, saving goes on.
  app.Restart();
  OpenTheRunner(app);
  EarnCoins(app);
  const std::string earned = Coins(app);
  app.Restart();
  EXPECT_EQ(Coins(app), earned);
}

/// Launches the app on `dataDir` and answers what it said before it ended, and whether it failed.
std::pair<std::string, bool> LaunchOn(const std::filesystem::path& dataDir) {
  const std::string command =
      fmt::format("'{}' --data-dir '{}' --start {} 2>&1 </dev/null",
                  (Engine::Runtime::ProgramDir() / "kelvaro-drive").string(), dataDir.string(), SELECT);
  FILE* app = popen(command.c_str(), "r");
  std::string said;
  for (int letter; (letter = getc(app)) != EOF;) said += static_cast<char>(letter);
  return {said, pclose(app) != 0};
}

TEST(DataFolderJourney, AFolderThatCannotBeUsedIsNamedWithTheReason) {
  const Testing::TempDir folder;
  const std::filesystem::path notAFolder = folder.Path() / "data";
  Engine::Files::Write(notAFolder, "a file");
  const auto [said, failed] = LaunchOn(notAFolder);
  EXPECT_THAT(said, HasSubstr("Cannot use the data folder " + notAFolder.string() + ": "));
  EXPECT_TRUE(failed);
  EXPECT_EQ(Engine::Files::Read(notAFolder), "a file");
}

TEST(DataFolderJourney, ASecondCopySaysWhyItCannotStartAndLeavesTheFirstAlone) {
  Driver app(ReturningChild(500, {.start = SELECT}));
  app.WaitForScene(SELECT);
  const auto [said, failed] = LaunchOn(app.DataDir());
  EXPECT_THAT(said, HasSubstr("Another copy of the app is using the data folder"));
  EXPECT_TRUE(failed);
  EarnCoins(app);
  const std::string earned = Coins(app);
  app.Restart();
  EXPECT_EQ(Coins(app), earned);
}

}  // namespace
