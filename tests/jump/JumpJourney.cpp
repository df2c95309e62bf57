// The jump adventure as a child plays it, through the whole app: the finger follows the character on the screen.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Solutions.h"
#include "app/profile/ApplicationData.h"
#include "framework/storage/User.h"
#include "games/runner/jump/scenes/Mine.h"
#include "support/ReturningChild.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

using namespace Testing;

constexpr double FRAME = 1.0 / 30;
const Vec2 WINDOW{1280, 720};
/// A press below the character, on its wide touch area, as the solver makes it.
const Vec2 PRESS_OFFSET{0, -1.5f};
/// Of pressing before the finger moves to its aim, and of aiming.
constexpr int PRESS_FRAMES = 13, AIM_FRAMES = 2;
/// The character has stood this long before the solver slings it.
constexpr int REST_FRAMES = 12;
constexpr int START_COINS = 500;

class JumpJourney : public testing::Test {
 protected:
  /// A child whose progress has reached `level`, with no stars yet.
  void Open(const std::string& start, int level = 0, const std::string& size = "1280x720") {
    DriverOptions options = ReturningChild(START_COINS, {.start = start, .size = size});
    const std::string saveData =
        fmt::format(R"({{"profile":{{"wallet":{{"Currencies":[{{"Id":"standardCoin","Funds":{}}}]}},)"
                    R"("jumpAdventureData":{{"currentLevelIndex":{}}}}}}})",
                    START_COINS, level);
    options.store["user"] =
        fmt::format(R"({{"hasSeenOnboarding":true,"hasAgreedToTermsOfUser":true,"applicationSpecificDataJson":{}}})",
                    Json::Write(saveData));
    app.emplace(options);
  }

  Profile Stored() {
    const auto user = Marrek::Entities::User::FromJson(app->Stored("user").value());
    return ApplicationData::FromJson(user->applicationSpecificDataJson())->profile.value();
  }
  int Coins() { return Stored().wallet->GetCurrency("standardCoin").Funds; }
  JumpAdventureData Saved() { return Stored().jumpAdventureData.value(); }

  /// Through the game's transition, or the general one.
  void Arrive(const std::string& scene) {
    app->WaitUntil("a transition", [](const Look& look) {
      return std::ranges::any_of(look.scenes, [](const std::string& name) { return name.ends_with("LoadingScene"); });
    });
    app->WaitForScene(scene);
  }

  /// Until the character stands and can be slung, past any speech, and the camera has caught up with it. Answers
  /// where it stands on the screen.
  Vec2 Rest() {
    std::optional<Vec2> last;
    for (int frame = 0, still = 0; frame < 60 / FRAME; ++frame) {
      const Look look = app->See();
      if (const auto barrier = look.Find("SpeechBarrier")) {
        app->TapAt(barrier->position);
        still = 0;
        continue;
      }
      const auto character = look.Find("Player");
      const bool standing = character && look.Find("Player/TouchArea") && look.Find("SwitchCameraButton");
      still = standing && last && glm::distance(*last, character->position) < 1 ? still + 1 : 0;
      if (still >= REST_FRAMES) return character->position;
      last = character ? std::optional(character->position) : std::nullopt;
      app->Step(FRAME);
    }
    throw std::runtime_error("The character never came to rest\n" + app->See().Describe());
  }

  /// The point on the screen at this many cells from the character. The close-up keeps the character at a known
  /// distance from the middle, so that tells how far the camera has zoomed.
  Vec2 Beside(Vec2 cells) {
    const Vec2 character = app->See().Find("Player").value().position;
    const float pixelsPerCell = (character.y - WINDOW.y / 2) / Mine::FRAMING.y;
    return character + Vec2(cells.x, -cells.y) * pixelsPerCell;
  }

  void Hold(const std::string& phase, Vec2 cells, int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      app->Touch(phase, Beside(cells));
      app->Step(FRAME);
    }
  }

  void Sling(const SlingDrag& drag) {
    Rest();
    app->Step(drag.wait);
    Hold("down", PRESS_OFFSET);
    Hold("move", PRESS_OFFSET, PRESS_FRAMES);
    Hold("move", drag.Offset(), AIM_FRAMES);
    Hold("up", drag.Offset());
  }

  /// A tap on the character: a pull too weak to launch it, which still counts.
  void TapCharacter() { app->TapAt(Rest()); }

  void Play(const std::vector<SlingDrag>& drags) {
    for (const SlingDrag& drag : drags) Sling(drag);
    app->WaitFor("NextButton");
  }

  std::optional<Driver> app;
};

TEST_F(JumpJourney, AWinStoresStarsAndCoinsAndAWorseReplayKeepsTheStars) {
  Open("JAIntroScene");
  app->Tap("PlayButton");
  Arrive("JAMapScene");
  app->Tap("Level1");
  Arrive("JALevelScene");
  const Solution solution = LoadSolution(1);
  Play(solution.drags);
  const LevelData first = Saved().GetLevelData(0).value();
  EXPECT_EQ(first.stars, 3);
  EXPECT_GE(first.collectedChests, 1);
  EXPECT_EQ(first.collectedCoins, 10 * first.collectedChests);
  EXPECT_EQ(Coins(), START_COINS + first.collectedCoins);
  EXPECT_EQ(Saved().currentLevelIndex, 1);

  app->Tap("ReplayButton");
  Arrive("JALevelScene");
  constexpr int WASTED = 6;
  for (int jump = 0; jump < WASTED; ++jump) TapCharacter();
  Play(solution.drags);
  EXPECT_TRUE(app->See().Shows(std::to_string(WASTED + solution.drags.size())));
  const LevelData second = Saved().GetLevelData(0).value();
  EXPECT_EQ(second.stars, 3) << "the saved stars never go down";
  EXPECT_EQ(second.collectedCoins, first.collectedCoins) << "each play pays its chests again";
  EXPECT_EQ(Coins(), START_COINS + 2 * first.collectedCoins);
  EXPECT_EQ(Saved().currentLevelIndex, 1);
}

TEST_F(JumpJourney, TheAdvertDoublesTheCoinsOfTheLevel) {
  // From the map, as a child comes, for the level's counter must follow the wallet across the transition.
  Open("JAMapScene");
  app->Tap("Level1");
  Arrive("JALevelScene");
  Play(LoadSolution(1).drags);
  const int earned = Saved().GetLevelData(0).value().collectedCoins;
  ASSERT_GT(earned, 0);
  app->WaitForText(std::to_string(START_COINS + earned));
  EXPECT_TRUE(app->See().Shows(fmt::format("+ {}", earned)));
  app->Tap("AdButton");
  app->WaitUntil("the advert", [](const Look& look) { return look.overlay == "advert"; });
  app->WaitUntil("its end", [](const Look& look) { return look.overlay.empty(); });
  app->WaitForText("Quanto menos pulos");
  EXPECT_FALSE(app->See().Find("AdButton"));
  EXPECT_TRUE(app->See().Shows(std::to_string(2 * earned)));
  EXPECT_EQ(Coins(), START_COINS + 2 * earned);
  app->WaitForText(std::to_string(START_COINS + 2 * earned));
  app->Tap("MapButton");
  Arrive("JAMapScene");
}

TEST_F(JumpJourney, AgainstTheStepOfTheSecondLevelAPullUpAndRightLiftsTheCharacter) {
  Open("JAMapScene", 1);
  app->Tap("Level2");
  Arrive("JALevelScene");
  // Into the step's face, where he comes to rest.
  Sling({30, 60, 0});
  const Vec2 against = Rest();
  Sling({60, 100, 0});
  float rise = 0;
  for (int frame = 0; frame < 30; ++frame) {
    app->Step(FRAME);
    if (const auto character = app->See().Find("Player")) rise = std::max(rise, against.y - character->position.y);
  }
  // The camera follows him, but not all the way.
  EXPECT_GT(rise, 40);
  // The counter's own label: both releases were jumps.
  const std::vector<Look::Text> texts = app->See().texts;
  EXPECT_EQ(std::ranges::count(texts, "2", &Look::Text::text), 1);
}

TEST_F(JumpJourney, TheLastLevelLeadsBackToTheMapWhoseLastNodeIsLocked) {
  Open("JAMapScene", 11);
  app->Tap("Level12");
  Arrive("JALevelScene");
  Play(LoadSolution(12).drags);
  app->Tap("NextButton");
  Arrive("JAMapScene");
  EXPECT_EQ(Saved().currentLevelIndex, 12);
  EXPECT_EQ(Saved().GetLevelData(11).value().stars, 3);
  app->Tap("Level13");
  app->WaitForText("Fase bloqueada!");
  app->Step(2);
  EXPECT_FALSE(app->See().HasScene("JALoadingScene"));
}

TEST_F(JumpJourney, AMapChestWaitsForItsLevelAndPaysOnce) {
  Open("JAMapScene", 1);
  app->Tap("Chest0");
  app->WaitForText("Alcance a fase 3 para desbloquear este baú!");
  app->Tap("Level3");
  app->Step(2);
  EXPECT_FALSE(app->See().HasScene("JALoadingScene")) << "a node ahead of the progress does nothing";
  EXPECT_EQ(Coins(), START_COINS);

  Open("JAMapScene", 2);
  const Vec2 chest = app->WaitFor("Chest0").position;
  app->TapAt(chest);
  app->Step(0.2);
  app->TapAt(chest);
  app->WaitForText(std::to_string(START_COINS + 30));
  app->Step(2);
  EXPECT_EQ(Coins(), START_COINS + 30);
  EXPECT_TRUE(Saved().IsChestUnlocked(0));
  app->Restart();
  app->WaitFor("Level3");
  EXPECT_FALSE(app->See().Find("Chest0"));
}

TEST_F(JumpJourney, ASecondNodeTapDuringTheTransitionIsIgnored) {
  Open("JAMapScene", 2);
  const Vec2 first = app->WaitFor("Level1").position, second = app->WaitFor("Level2").position;
  // Two fingers, so that the second tap lands before the transition covers the map.
  app->Touch("down", first, 0);
  app->Touch("down", second, 1);
  app->Step(FRAME);
  app->Touch("up", first, 0);
  app->Step(FRAME);
  app->Touch("up", second, 1);
  app->Step(FRAME);
  Arrive("JALevelScene");
  EXPECT_TRUE(app->See().Shows("Fase 1"));
  EXPECT_FALSE(app->See().Shows("Fase 2"));
}

TEST_F(JumpJourney, TheMapStartsAtTheNodeNearestToAStoredLevelThatHasNone) {
  for (const auto& [stored, node] : {std::pair{40, "Level13"}, {-3, "Level1"}}) {
    SCOPED_TRACE(stored);
    Open("JAMapScene", stored);
    app->WaitFor(node);
    EXPECT_EQ(Saved().currentLevelIndex, stored);
  }
}

TEST_F(JumpJourney, TheMapOpensWithItsNodesClearOfTheCoinCounterOnEveryScreen) {
  // From the counter's figure to the middle of a node beside it, far enough for the node to be whole.
  constexpr float CLEARANCE = 110;
  for (const std::string size : {"1280x720", "1024x768", "1600x720"}) {
    for (const int level : {0, 3, 6}) {
      SCOPED_TRACE(size + " at level " + std::to_string(level + 1));
      Open("JAMapScene", level, size);
      app->WaitFor(fmt::format("Level{}", level + 1));
      const Look look = app->See();
      const auto counter = std::ranges::find(look.texts, std::to_string(START_COINS), &Look::Text::text);
      ASSERT_NE(counter, look.texts.end());
      for (const Look::Target& node : look.targets) {
        if (!node.name.starts_with("Shaft/Level")) continue;
        const Vec2 nearest = glm::clamp(node.position, counter->box.min, counter->box.max);
        EXPECT_GT(glm::distance(node.position, nearest), CLEARANCE) << node.name;
      }
    }
  }
}

TEST_F(JumpJourney, TheMapKeepsPaceWithTheFingerOnEveryScreen) {
  constexpr int STEPS = 12, BEGUN = 4;
  constexpr float STEP = 20;
  for (const auto& [size, x] : {std::pair{"1280x720", 640.0f}, {"1024x768", 512.0f}, {"1600x720", 800.0f}}) {
    SCOPED_TRACE(size);
    Open("JAMapScene", 0, size);
    app->WaitFor("Level2");
    // Down the screen, which brings the levels ahead into view. The map follows once the finger has moved a little.
    std::optional<Vec2> begun;
    app->Touch("down", {x, 300});
    for (int step = 1; step <= STEPS; ++step) {
      app->Touch("move", {x, 300 + STEP * step});
      app->Step(FRAME);
      if (step == BEGUN) begun = app->See().Find("Level2").value().position;
    }
    const Vec2 moved = app->See().Find("Level2").value().position - *begun;
    app->Touch("up", {x, 300 + STEP * STEPS});
    EXPECT_NEAR(moved.y, STEP * (STEPS - BEGUN), 2);
  }
}

TEST_F(JumpJourney, TheBackKeyLeadsFromTheLevelToTheMapToTheIntroAndHome) {
  Open("JALevelScene");
  Rest();
  app->Press("back");
  app->WaitForText("Seu progresso será perdido.");
  app->Tap("Sair");
  Arrive("JAMapScene");
  app->Press("back");
  Arrive("JAIntroScene");
  app->Press("back");
  app->WaitForText("Tem certeza que deseja sair do jogo?");
  app->Tap("Sair");
  Arrive("HomeScene");
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
