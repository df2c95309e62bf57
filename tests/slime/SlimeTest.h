#pragma once

#include "app/Register.h"
#include "app/economy/MoneySystem.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Packages.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/Register.h"
#include "games/runner/Register.h"
#include "games/runner/slime/obstacles/Obstacle.h"
#include "games/runner/slime/obstacles/ObstacleSpawner.h"
#include "games/runner/slime/run/Game.h"
#include "games/runner/slime/run/Player.h"
#include "games/runner/slime/screen/CanvasManager.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// The real scenes in this process, with no device behind them and so no adverts.
class SlimeTest : public Testing::EngineTest {
 protected:
  SlimeTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Runner::Register();
  }

  /// Opens the run, and waits out the countdown. `prepare` may change the scene before that.
  void StartRun(const std::function<void()>& prepare = [] {}) {
    const Ref<Game> old = Game::Instance;
    Stage::Load(Scenes::BUBBLE_SLIME_GAME);
    ASSERT_TRUE(StepUntil([&] { return !old && Game::Instance && game().player; }));
    prepare();
    ASSERT_TRUE(StepUntil([] { return game().IsGameRunning(); }));
  }

  /// A run in which no row ever comes.
  void StartEmptyRun() {
    StartRun([] { game().onStartGameEvent.Disconnect(spawner()); });
  }

  static Game& game() { return *Game::Instance; }
  static CanvasManager& screen() { return *CanvasManager::Instance; }
  static ObstacleSpawner& spawner() { return *Stage::FindFirst<ObstacleSpawner>(); }
  static MoneySystem& money() { return MoneySystem::Instance(); }
  static Vec2 BubblePosition() { return game().player->Object().WorldPosition(); }
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
