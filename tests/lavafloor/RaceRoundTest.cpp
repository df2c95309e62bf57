// Whole rounds on the real courses: bots alone reach the goal, three rounds lead to the podium with the best times
// stored, and the ways out of a race leave nothing behind.
#include <set>
#include "RaceTest.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider3D.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "games/lavafloor/Markers.h"
#include "games/lavafloor/race/RaceManager.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

using Marrek::BaseUI::AlertDialog;

class Round : public RaceTest {
 protected:
  void TearDown() override {
    Forget();
    Time::SetScale(1);
    RaceTest::TearDown();
  }

  /// Lets go of the racers and the race that the last course left.
  static void Forget() {
    if (PlayerManager::Instance) PlayerManager::Instance->DestroyAll();
    LavaGameManager::Reset();
  }

  /// Opens a course afresh, as after a first one in the same test.
  void OpenAfresh(const std::string& scene) {
    Forget();
    Open(scene);
  }

  /// Opens a course and runs until its round has begun.
  void Open(const std::string& scene) {
    const Ref<LavaGameManager> old = LavaGameManager::Instance;
    Stage::Load(scene);
    ASSERT_TRUE(StepUntil([&] { return LavaGameManager::Instance && LavaGameManager::Instance != old; }));
  }

  /// Runs until the countdown has released the racers.
  void UntilStarted() {
    ASSERT_TRUE(StepUntil(
        [] {
          return PlayerManager::Instance && PlayerManager::Instance->playerOne &&
                 PlayerManager::Instance->playerOne->canMove;
        },
        15));
  }

  static BasePlayer& child() { return *PlayerManager::Instance->playerOne; }
  static std::vector<Ref<BasePlayer>>& racers() { return PlayerManager::Instance->players; }

  /// Carries the child's racer over the line.
  void Cross() {
    child().Object().SetWorldPosition(LavaGameManager::Instance->finishLine.WorldPosition() + Vec3(0, 0.2f, -0.1f));
    ASSERT_TRUE(StepUntil([] { return LavaGameManager::Instance->finished; }, 3));
  }
};

TEST_F(Round, BotsAloneReachTheGoalOfEveryCourseWithinNinetySecondsAndNoneFallsIntoTheLava) {
  for (const std::string& scene : Scenes::GetLavaFloorGameScenes()) {
    // The last three are seeds on which a bot once came down on another's head, and then, still falling, met a jump
    // marker that could no longer lift it over the gap.
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 32, 44, 45}) {
      Random::Seed(seed);
      OpenAfresh(scene);
      UntilStarted();
      bool rode = false;
      std::map<const BasePlayer*, bool> down;
      int deaths = 0;
      const auto allFinished = [&] {
        for (const Ref<BasePlayer>& racer : racers()) {
          if (const auto* bot = dynamic_cast<const Bot*>(racer.Get()); bot && bot->IsRiding()) rode = true;
          const bool dead = racer->animator && racer->animator->GetBool("dead");
          if (dead && !std::exchange(down[racer.Get()], dead)) ++deaths;
          down[racer.Get()] = dead;
        }
        return std::ranges::all_of(
            racers(), [](const Ref<BasePlayer>& racer) { return racer->GetIsPlayer() || racer->finished; });
      };
      EXPECT_TRUE(StepUntil(allFinished, 90)) << scene << " seed " << seed;
      EXPECT_EQ(deaths, 0) << scene << " seed " << seed;
      const bool turns = scene == Scenes::LAVA_FLOOR_LAVA2 || scene == Scenes::LAVA_FLOOR_LAVA4;
      EXPECT_EQ(rode, turns) << scene << ": the bots ride where a platform turns";
      EXPECT_EQ(racers().size(), 5u);
    }
  }
}

TEST_F(Round, EveryWayFromASpawnToAPointOfTheFirstPlatformMeetsAJumpMarkerAtTheStartsEdge) {
  for (const std::string& scene : Scenes::GetLavaFloorGameScenes()) {
    OpenAfresh(scene);
    LavaGameManager& manager = *LavaGameManager::Instance;
    std::vector<std::pair<Vec3, Vec3>> markers;
    for (const Ref<TriggerReference>& marker : Stage::Active().Root().GetAllInChildren<TriggerReference>()) {
      if (marker->trigger != TriggerReference::Triggers::JUMP) continue;
      const Vec3 half = marker->Object().Get<BoxCollider3D>()->size / 2.0f;
      markers.emplace_back(marker->Object().WorldPosition() - half, marker->Object().WorldPosition() + half);
    }
    // The start platform's top, 4.1 across its model, at the middle of the scene.
    const float edge = 4.1f * 2.2f;
    const WaypointGroup& first = *manager.waypoints.at(0);
    for (const Node& spawn : manager.spawnPositions) {
      for (const WaypointItem& point : first.waypoints) {
        const Vec3 from = spawn.WorldPosition(), to = point.gameobject.WorldPosition();
        std::optional<float> met;
        for (float t = 0; t <= 1 && !met; t += 0.005f) {
          const Vec3 at = glm::mix(from, to, t);
          for (const auto& [low, high] : markers) {
            if (at.x >= low.x && at.x <= high.x && at.z >= low.z && at.z <= high.z) met = glm::length(Vec2(at.x, at.z));
          }
        }
        ASSERT_TRUE(met) << scene << ": from x " << from.x << " to x " << to.x << " no marker";
        // A bot runs on for a moment past the edge before it falls far.
        EXPECT_LT(*met, edge + 1) << scene << ": from x " << from.x << " to x " << to.x;
      }
    }
  }
}

TEST_F(Round, ATurningPlatformsExitReachesARiderThatStandsOnAnothersHead) {
  for (const char* scene : {Scenes::LAVA_FLOOR_LAVA2, Scenes::LAVA_FLOOR_LAVA4}) {
    OpenAfresh(scene);
    const Ref<CapsuleCollider3D> body = racers().at(1)->Object().Get<CapsuleCollider3D>();
    ASSERT_TRUE(body);
    int exits = 0;
    for (const Ref<TriggerReference>& marker : Stage::Active().Root().GetAllInChildren<TriggerReference>()) {
      if (marker->trigger != TriggerReference::Triggers::ROTATORY_EXIT) continue;
      ++exits;
      const BoxCollider3D& box = *marker->Object().Get<BoxCollider3D>();
      const float top = marker->Object().WorldPosition().y + box.center.y + box.size.y / 2;
      // Left riding on the one below, it would come down in the way of that one's jump off the platform.
      EXPECT_GT(top, body->height + 0.5f) << scene;
    }
    EXPECT_EQ(exits, 1) << scene;
  }
}

TEST_F(Round, ASeedReplaysARoundHoweverLongTheWayToItTookAndWhateverDrewOnChanceMeanwhile) {
  const auto run = [&](int framesBefore, int drawsBefore) {
    Random::Seed(7);
    Frames(framesBefore);
    for (int i = 0; i < drawsBefore; ++i) Random::Value();
    OpenAfresh(Scenes::LAVA_FLOOR_LAVA2);
    UntilStarted();
    Step(12);
    std::vector<Vec3> where;
    for (const Ref<BasePlayer>& racer : racers()) where.push_back(racer->Object().WorldPosition());
    return where;
  };
  // The first course loaded in a process is left out: it is the later ones that meet what came before.
  run(0, 0);
  const std::vector<Vec3> first = run(1, 0);
  for (const auto& [frames, draws] : {std::pair{2, 3}, std::pair{5, 1}}) {
    const std::vector<Vec3> again = run(frames, draws);
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(again[i], first[i]) << "racer " << i << " after " << frames << " frames and " << draws << " draws";
    }
  }
}

TEST_F(Round, ThreeRoundsOnDifferentCoursesLeadToThePodiumWithTheBestTimesStoredAndHomeGoesBackToTheIsland) {
  Random::Seed(5);
  Open(Scenes::LAVA_FLOOR_LAVA2);
  std::set<std::string> played;
  for (const char* titled : {"Fase 1", "Fase 2", "Fase final"}) {
    EXPECT_EQ(LavaGameManager::Instance->titleText->text, titled);
    const std::string scene = Stage::Active().Name();
    played.insert(scene);
    EXPECT_EQ(LavaGameManager::Instance->timerRecordText->text, "0:00:000") << "no best time yet on " << scene;
    UntilStarted();
    Step(2);
    Cross();
    Step(0.2);
    EXPECT_FALSE(Saved().GetTimeRecord(scene).empty());
    if (std::string(titled) != "Fase final") {
      const Ref<LavaGameManager> old = LavaGameManager::Instance;
      ASSERT_TRUE(StepUntil([&] { return LavaGameManager::Instance && LavaGameManager::Instance != old; }, 10));
      EXPECT_EQ(Time::Scale(), 1);
    }
  }
  EXPECT_EQ(played.size(), 3u);
  ASSERT_TRUE(StepUntil([] { return Stage::Active().Name() == Scenes::LAVA_FLOOR_PODIUM; }, 10));
  Frames(3);
  const Ref<Podium> podium = Stage::FindFirst<Podium>();
  ASSERT_TRUE(podium);
  EXPECT_THAT(podium->placingText->text, testing::EndsWith(" LUGAR"));
  EXPECT_THAT(podium->totalPointsText->text, testing::StartsWith("PONTUAÇÃO: "));
  EXPECT_EQ(LavaGameManager::currentRound, 0);
  podium->HomeButton();
  podium->HomeButton();
  ASSERT_TRUE(StepUntil([] { return Stage::Active().Name() == Scenes::LAVA_FLOOR_SPLASH; }, 5));
  Frames(2);
  EXPECT_FALSE(PlayerManager::Instance) << "the racers and the roster are gone";
}

TEST_F(Round, ThePodiumStandsTheRacersByTotalWithATieGoingToTheOneEarlierInTheRoster) {
  // Totals by roster order (the child first, then the bots as made), and the places they lead to.
  struct Case {
    std::vector<float> totals;
    std::vector<int> places;
    const char* childsPlace;
  };
  const Case cases[] = {
      {{7, 9, 7, 3, 7}, {1, 0, 2, 4, 3}, "SEGUNDO LUGAR"},
      {{2, 2, 5, 2, 8}, {2, 3, 1, 4, 0}, "TERCEIRO LUGAR"},
      {{1, 4, 4, 4, 1}, {3, 0, 1, 2, 4}, "QUARTO LUGAR"},
  };
  for (const Case& c : cases) {
    Open(Scenes::LAVA_FLOOR_LAVA1);
    ASSERT_EQ(racers().size(), 5u);
    for (size_t i = 0; i < racers().size(); ++i) {
      racers()[i]->totalScore = c.totals[i];
      // Each crossed the last round's line, cheering.
      racers()[i]->SetVictoryAnimationActive(true);
    }
    Stage::Load(Scenes::LAVA_FLOOR_PODIUM);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<Podium>()); }, 5));
    Frames(2);
    const Ref<Podium> podium = Stage::FindFirst<Podium>();
    for (size_t i = 0; i < racers().size(); ++i) {
      BasePlayer& racer = *racers()[i];
      const int place = c.places[i];
      EXPECT_NEAR(glm::distance(racer.Object().WorldPosition(), podium->positions[place].WorldPosition()), 0, 0.01f)
          << "racer " << i << " on step " << place;
      const Ref<Animator3D> animator = racer.animator;
      ASSERT_TRUE(animator);
      const bool cheering =
          animator->GetBool("victory") || animator->GetBool("victory2") || animator->GetBool("victory3");
      EXPECT_EQ(cheering, place < 3) << "racer " << i;
      EXPECT_EQ(animator->GetBool("defeat"), place > 2) << "racer " << i;
    }
    EXPECT_EQ(podium->placingText->text, c.childsPlace);
    EXPECT_EQ(podium->totalPointsText->text, fmt::format("PONTUAÇÃO: {}", c.totals[0]));
    Forget();
    Frames(1);
  }
}

TEST_F(Round, EveryRaceDressesItsBotsAfreshInFourCharactersOtherThanTheChilds) {
  // More races than the catalogue could dress from one list of characters already given.
  for (int race = 0; race < 5; ++race) {
    OpenAfresh(Scenes::LAVA_FLOOR_LAVA1);
    std::set<Characters> worn;
    for (const Ref<BasePlayer>& racer : racers()) {
      if (!racer->GetIsPlayer()) worn.insert(racer->type);
    }
    EXPECT_EQ(worn.size(), 4u) << "race " << race;
    EXPECT_FALSE(worn.contains(child().type)) << "race " << race;
    EXPECT_EQ(Bot::outfitsSelected.size(), 4u) << "race " << race;
  }
}

TEST_F(Round, TheLiveRankingNumbersTheRowsByCurrentScoreWithTiesInRosterOrderAndOutlinesTheChild) {
  Open(Scenes::LAVA_FLOOR_LAVA3);
  UntilStarted();
  Step(0.3);
  const Ref<RankingView> view = Stage::FindFirst<RankingView>();
  ASSERT_TRUE(view && view->isPlayersReady);
  ASSERT_EQ(view->items.size(), 5u);
  for (const RankingItem& item : view->items) {
    EXPECT_EQ(item.playerOutline.IsActiveSelf(), item.player->GetIsPlayer()) << "only the child's row is outlined";
  }
  // Scores by roster order (the child first), and the place each racer's row then shows. Ties keep the roster's
  // order; the rows are bound in the first order, and the second reorders them in a way that moving each row in
  // turn to its place would get wrong.
  const auto rank = [&view](const std::vector<float>& scores) {
    for (size_t i = 0; i < racers().size(); ++i) racers()[i]->SetCurrentScore(scores[i]);
    view->players = LavaGameManager::Instance->GetPlayersSortedByCurrentScore();
    if (!view->isPlayersReady) view->SetPlayers();
    view->UpdateRank();
  };
  view->isPlayersReady = false;
  struct Case {
    std::vector<float> scores;
    std::vector<int> places;
  };
  for (const Case& c : {Case{{5, 5, 3, 3, 1}, {1, 2, 3, 4, 5}}, Case{{9, 2, 2, 3, 5}, {1, 4, 5, 3, 2}}}) {
    rank(c.scores);
    for (const RankingItem& item : view->items) {
      const auto at = std::ranges::find(racers(), item.player.Get(), &Ref<BasePlayer>::Get) - racers().begin();
      EXPECT_EQ(item.rankingText->text, std::to_string(c.places[at])) << "racer " << at;
      EXPECT_EQ(item.rankingItem.SiblingIndex(), c.places[at] - 1) << "racer " << at << "'s row stands out of place";
    }
  }
}

TEST_F(Round, ABestTimeIsReplacedOnlyByAFasterOneAndOneThatIsNoWholeNumberCountsAsNone) {
  struct Case {
    std::string stored;
    bool replaced;
  };
  for (const Case& test : {Case{"1", false}, Case{"999999999999", true}, Case{"12.5", true}, Case{"abc", true}}) {
    Saved().SetTimeRecord(Scenes::LAVA_FLOOR_LAVA3, test.stored);
    Open(Scenes::LAVA_FLOOR_LAVA3);
    UntilStarted();
    Step(0.5);
    Cross();
    Frames(10);
    EXPECT_EQ(Saved().GetTimeRecord(Scenes::LAVA_FLOOR_LAVA3) != test.stored, test.replaced) << test.stored;
    Forget();
    Frames();
  }
}

TEST_F(Round, ARoundTimeShowsAsMinutesSecondsAndMilliseconds) {
  Saved().SetTimeRecord(Scenes::LAVA_FLOOR_LAVA1, std::to_string(650420000));
  Open(Scenes::LAVA_FLOOR_LAVA1);
  EXPECT_EQ(LavaGameManager::Instance->timerRecordText->text, "1:05:042");
}

TEST_F(Round, ScoresGoByFinishingOrderThenByDistanceWhenTheChildCrosses) {
  Open(Scenes::LAVA_FLOOR_LAVA1);
  UntilStarted();
  LavaGameManager& manager = *LavaGameManager::Instance;
  // One bot over the line first, the others parked at different distances.
  std::vector<BasePlayer*> bots;
  for (const Ref<BasePlayer>& racer : racers()) {
    if (!racer->GetIsPlayer()) bots.push_back(racer.Get());
  }
  const Vec3 line = manager.finishLine.WorldPosition();
  bots[0]->Finish();
  for (int i = 1; i < 4; ++i) {
    bots[i]->SetEnabled(false);
    bots[i]->Object().SetWorldPosition(line + Vec3(0, 0.2f, -10.0f * i));
  }
  Cross();
  EXPECT_EQ(bots[0]->GetCurrentScore(), 5);
  EXPECT_EQ(child().GetCurrentScore(), 4);
  EXPECT_EQ(bots[1]->GetCurrentScore(), 3);
  EXPECT_EQ(bots[2]->GetCurrentScore(), 2);
  EXPECT_EQ(bots[3]->GetCurrentScore(), 1);
}

TEST_F(Round, BackAndPauseAtEveryStageEndAtTheIslandWithTimeRunning) {
  // Where in a round the child presses: the countdown, the race, just after the finish, and with the pause open.
  enum class When { Countdown, Racing, AfterFinish, Paused, PausedThenBackKey };
  for (const When when : {When::Countdown, When::Racing, When::AfterFinish, When::Paused, When::PausedThenBackKey}) {
    Open(Scenes::LAVA_FLOOR_LAVA4);
    Step(1);
    if (when != When::Countdown) UntilStarted();
    if (when == When::AfterFinish) Cross();
    LavaGameManager& manager = *LavaGameManager::Instance;
    if (when == When::Paused || when == When::PausedThenBackKey) {
      manager.PauseButton();
      EXPECT_EQ(Time::Scale(), 0);
      if (when == When::Paused) {
        Stage::FindFirst<AlertDialog>()->OnNegativeClick();
      } else {
        Press(Key::Back);
      }
    } else {
      Press(Key::Back);
      manager.PauseButton();
      EXPECT_EQ(Time::Scale(), 1) << "once leaving has begun, pause does nothing";
      EXPECT_FALSE(Stage::FindFirst<AlertDialog>());
      Press(Key::Back);
      manager.NextScene();
    }
    ASSERT_TRUE(StepUntil([] { return Stage::Active().Name() == Scenes::LAVA_FLOOR_SPLASH; }, 10)) << int(when);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(PlayerManager::Instance);
    EXPECT_EQ(LavaGameManager::currentRound, 0);
  }
}

TEST_F(Round, WhileThePodiumLoadsBackAndPauseDoNothingAndThePodiumStandsTheRacers) {
  LavaGameManager::currentRound = 2;
  Open(Scenes::LAVA_FLOOR_LAVA3);
  UntilStarted();
  Cross();
  // The screen closes a second after the last finish, and the podium is asked for a second later; the course's manager
  // may already have gone with its scene.
  ASSERT_TRUE(StepUntil([] { return Stage::Active().Name() != Scenes::LAVA_FLOOR_LAVA3; }, 2.5));
  for (int press = 0; press < 2; ++press) {
    Press(Key::Back);
    if (const Ref<LavaGameManager> manager = LavaGameManager::Instance) manager->PauseButton();
    EXPECT_EQ(Time::Scale(), 1) << press;
    EXPECT_FALSE(Stage::FindFirst<AlertDialog>()) << press;
  }
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<Podium>()); }, 10));
  Frames(3);
  EXPECT_EQ(Stage::Active().Name(), Scenes::LAVA_FLOOR_PODIUM);
  EXPECT_EQ(Time::Scale(), 1);
  ASSERT_TRUE(PlayerManager::Instance) << "the roster lives on to stand on the podium";
  EXPECT_EQ(PlayerManager::Instance->players.size(), 5u);
}

TEST_F(Round, ACourseThatGoesWhilePausedLeavesTheAppRunning) {
  Open(Scenes::LAVA_FLOOR_LAVA5);
  UntilStarted();
  LavaGameManager::Instance->PauseButton();
  ASSERT_EQ(Time::Scale(), 0);
  Stage::Load(Scenes::LAVA_FLOOR_SPLASH);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(SplashScreenView::Instance); }, 5));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
