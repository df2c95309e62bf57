// What the candy game, the snake game, the lava floor and the shared world keep, each in turn empty, cut short or of
// another type: the app still comes to the home screen, the game opens and plays, and what it could not read is kept.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Json.h"
#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

using Value = std::variant<int, float, std::string>;

constexpr int COINS = 120;

std::string Written(const Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// The user record of a returning child whose save data holds `members` beside the coins.
std::string UserWith(const std::string& members) {
  const std::string saveData = fmt::format(
      R"({{"profile":{{"wallet":{{"Currencies":[{{"Id":"standardCoin","Funds":{}}}]}},{}}}}})", COINS, members);
  return fmt::format(R"({{"hasSeenOnboarding":true,"hasAgreedToTermsOfUser":true,"applicationSpecificDataJson":{}}})",
                     Engine::Json::Write(saveData));
}

void ComeHome(Driver& app) {
  app.WaitUntil(
      "the home screen",
      [](const Look& look) {
        return look.active == "HomeScene" && (look.Shows("Jogos") || look.overlay == "permission");
      },
      60);
}

/// Each game from its first screen to a move of its own.
void PlayCandy(Driver& app) {
  app.WaitForScene("VizeRovir_HomeScene");
  app.Tap("Jogar");
  app.WaitForScene("VizeRovir_LevelScene");
  app.Tap("Level1");
  app.Tap("StartGamePopup/Panel/Buttons/Jogar");
  app.WaitForScene("VizeRovir_GameScene");
  app.Step(3.5);
  const Look look = app.See();
  const auto piece = std::ranges::find_if(
      look.targets, [](const Look::Target& target) { return target.name.find("Board/Pieces/") != std::string::npos; });
  ASSERT_NE(piece, look.targets.end()) << look.Describe();
  app.Drag(piece->position, piece->position + Vec2(0, 60), 0.2);
  app.Step(2);
  app.Tap("SettingsButton");
  app.WaitFor("InGameSettingsPopup/Panel/Buttons/ExitButton");
}

void PlaySnake(Driver& app) {
  app.WaitForScene("SlitherGame");
  app.Tap("Jogar");
  app.WaitFor("Joystick");
  app.Step(3);
}

void PlayLavaFloor(Driver& app) {
  app.WaitForScene("LF_SplashScreen");
  app.Tap("CharacterButton");
  app.WaitForText("Escolha seu corredor");
  app.Tap("BackButton");
  app.Tap("RaceButton");
  app.WaitUntil("a course", [](const Look& look) { return look.active.starts_with("LF_Lava"); });
  app.WaitForText("Fase 1");
  app.Step(8);
}

/// The parkour's menu and its first level, which read what the parkour keeps.
void PlayParkour(Driver& app) {
  app.WaitForScene("LF_SplashScreen");
  app.Tap("ParkourButton");
  app.WaitForScene("LF_ParkourMenu");
  app.Tap("Level0");
  app.WaitForScene("LF_Parkour1");
  app.Step(3);
}

/// Into the plaza past its offer, which comes a moment after the controls, a walk with the stick, and a dance if the
/// panel opens where the child stands.
void PlayWorld(Driver& app) {
  app.WaitForScene("Metaverse_Plaza");
  const auto controls = [&app](const Look& seen) {
    if (const auto close = seen.Find("OfferDialog/Panel/CloseButton")) app.TapAt(close->position);
    return seen.Find("ThumbControls/Stick").has_value();
  };
  app.WaitUntil("the plaza's controls", controls, 60);
  app.Step(3);
  const Vec2 stick = app.WaitUntil("the plaza's controls", controls).Find("ThumbControls/Stick")->position;
  app.Touch("down", stick);
  app.Touch("move", stick + Vec2(0, -70));
  app.Step(2);
  app.Touch("up", stick + Vec2(0, -70));
  app.Tap("InteractionPanel/DanceButton");
  app.Step(1);
  if (const auto dance = app.See().Find("Dances/DanceButtons/DanceButton")) app.TapAt(dance->position);
  app.Step(2);
}

/// A loopback port that nothing holds now, for a relay of the test's own inside the app.
std::string FreeRelay() {
  const int probe = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  (void)bind(probe, reinterpret_cast<sockaddr*>(&address), length);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
}

/// A returning child whose world meets at a relay that the app serves for this test alone.
DriverOptions AtARelayOfItsOwn() {
  DriverOptions options = ReturningChild(COINS);
  options.arguments = {"--world-server", FreeRelay()};
  return options;
}

struct Game {
  std::string scene;
  void (*play)(Driver&);
};

const Game CANDY{"VizeRovir_HomeScene", PlayCandy};
const Game SNAKE{"SlitherGame", PlaySnake};
const Game LAVA_FLOOR{"LF_SplashScreen", PlayLavaFloor};
const Game PARKOUR{"LF_SplashScreen", PlayParkour};
const Game WORLD{"Metaverse_Plaza", PlayWorld};

struct Damage {
  std::string key;
  Value value;
  Game game;
  /// Where the unreadable text must be found afterwards, and a part of it; empty where nothing is to be kept.
  std::string keptAs;
  std::string kept;
};

/// The game played on the damaged record, then the app's own start to the home screen, and the game once more.
void PlayThenHome(const DriverOptions& usual, const Damage& damage) {
  DriverOptions options = usual;
  options.store[damage.key] = damage.value;
  options.start = damage.game.scene;
  Driver app(options);
  damage.game.play(app);
  app.options.start.clear();
  app.Restart();
  ComeHome(app);
  if (!damage.keptAs.empty()) {
    EXPECT_THAT(app.Stored(damage.keptAs), Optional(HasSubstr(damage.kept)));
  }
  app.options.start = damage.game.scene;
  app.Restart();
  damage.game.play(app);
}

TEST(DamagedGameRecordsJourney, EachStoredKeyDamagedInTurnStillPlaysAndLeadsHome) {
  const DriverOptions usual = ReturningChild(COINS);
  const std::vector<Damage> damages = {
      {"next_level", "", CANDY},
      {"next_level", 2.5f, CANDY},
      {"level_stars_1", "three", CANDY},
      {"level_score_1", "", CANDY},
      {"num_coins", "[", CANDY},
      {"next_life_time", "", CANDY},
      {"next_life_time", "03/15/20", CANDY},
      {"next_life_time", 5, CANDY},
      {"date_last_spin", "13/45/2025", CANDY},
      {"num_spins", "many", CANDY},
      {"daily_bonus_day", "x", CANDY},
      {"date_last_played", "03/1", CANDY},
      {"date_last_played", 7, CANDY},
      {"music_enabled", "", CANDY},
      {"sound_enabled", "[", CANDY},
      {"candy_bg_index", "x", CANDY},
      {"candy_bg_index", -5, CANDY},
      {"candy_bg_index", 99, CANDY},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.key + " as " + Written(damage.value));
    PlayThenHome(usual, damage);
  }
}

TEST(DamagedGameRecordsJourney, EachGameRecordDamagedInTurnStillPlaysAndLeadsHome) {
  const DriverOptions usual = ReturningChild(COINS);
  struct Member {
    std::string text;
    Game game;
    /// Whether it does not fit, which sets the save data aside whole, where it is kept.
    bool setAside = true;
  };
  const std::vector<Member> members = {
      {R"("match3Data":5)", CANDY},
      {R"("match3Data":{"boosters":"x"})", CANDY},
      {R"("match3Data":{"boosters":[{"id":"Bomb","index":9,"amount":-3}],"currentLives":"x"})", CANDY},
      {R"("match3Data":{"currentAvatar":[1]})", CANDY},
      {R"("match3Data":{"currentAvatar":-9,"currentLives":-2})", CANDY, false},
      {R"("slitherData":"x")", SNAKE},
      {R"("slitherData":{"recordScore":"big"})", SNAKE},
      {R"("slitherData":{"recordScore":40,"skinID":7})", SNAKE},
      {R"("slitherData":{"accessoryID":"hat","arenaID":[],"name":5})", SNAKE},
      {R"("slitherData":{"accessoryID":99,"accessoryType":-4,"arenaID":77,"skinID":-1,"name":""})", SNAKE, false},
      {R"("lavaFloorData":[])", LAVA_FLOOR},
      {R"("lavaFloorData":{"unlockedCharacters":"9","timeRecords":3})", LAVA_FLOOR},
      {R"("lavaFloorData":{"characterSelected":99})", LAVA_FLOOR, false},
      {R"("lavaFloorData":{"characterSelected":-1,"timeRecords":[{"key":"LF_Lava1","value":"soon"}]})", LAVA_FLOOR,
       false},
      {R"("lavaFloorData":{"parkourCurrentLevel":"x","parkourLevels":{"level":"0"}})", PARKOUR},
      {R"("lavaFloorData":{"parkourProgressLevel":[2],"parkourLevels":[{"level":0,"collectedGems":[]}]})", PARKOUR},
      // Values that fit the record but name nothing there is.
      {R"("lavaFloorData":{"parkourCurrentLevel":99,"parkourProgressLevel":99,"parkourLevels":[{"level":"0",)"
       R"("collectedGems":"many"},{"level":"x","collectedGems":"-3"},{"level":"1","collectedGems":"999"}]})",
       PARKOUR, false},
  };
  for (const Member& member : members) {
    SCOPED_TRACE(member.text);
    PlayThenHome(
        usual, {"user", UserWith(member.text), member.game, member.setAside ? "UnreadableSaveData" : "", member.text});
  }
}

TEST(DamagedGameRecordsJourney, EachWorldRecordDamagedInTurnStillPlaysAndLeadsHome) {
  const DriverOptions usual = AtARelayOfItsOwn();
  struct Member {
    std::string text;
    bool setAside = true;
  };
  const std::vector<Member> members = {
      {R"("metaverseData":5)"},
      {R"("metaverseData":{"quests":"x","inventory":{"Key":"Donut"}})"},
      {R"("metaverseData":{"playerName":["Lia"],"hasFinishedIntro":"yes"})"},
      // Values that fit the record but name nothing there is.
      {R"("metaverseData":{"hasFinishedIntro":1,"hasFinishedCustomization":1,"skinColorIndex":99,"_hairColorIndex":-7,)"
       R"("clothes":[{"key":"Player_BODY_ClothingIndex","value":999},{"key":"Player_HAT_ClothingIndex","value":-3}],)"
       R"("_chosenCustomization":[{"key":77,"value":3},{"key":3,"value":500}]})",
       false},
      {R"("metaverseData":{"hasFinishedIntro":1,"hasFinishedCustomization":1,"inventory":[{"Key":"Donut","Count":-4},)"
       R"({"Key":"","Count":2}],"uniqueCollectableLists":[{"key":"Selos","value":"1,x,,99,-2"}],)"
       R"("achievements":[{"AchievementID":"","Count":-1}]})",
       false},
  };
  for (const Member& member : members) {
    SCOPED_TRACE(member.text);
    PlayThenHome(usual,
                 {"user", UserWith(member.text), WORLD, member.setAside ? "UnreadableSaveData" : "", member.text});
  }
}

TEST(DamagedGameRecordsJourney, EachWorldKeyDamagedInTurnStillPlaysAndLeadsHome) {
  const DriverOptions usual = AtARelayOfItsOwn();
  const std::vector<Damage> damages = {
      {"Plaza_Player_Spawn_Position_XPlaza", "far", WORLD},
      {"Plaza_Player_Spawn_Position_YPlaza", "", WORLD},
      {"Plaza_Player_Spawn_Position_ZPlaza", 1e30f, WORLD},
      {"kFeedback", "[", WORLD},
      {"Metaverse_Intro", "sim", WORLD},
      {"Player_SkinColor", "{", WORLD},
      {"Player_HAIR_ClothingIndex", "curto", WORLD},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.key + " as " + Written(damage.value));
    PlayThenHome(usual, damage);
  }
}

}  // namespace
