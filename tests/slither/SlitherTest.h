#pragma once

#include "app/Register.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Packages.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "framework/Register.h"
#include "games/slither/Register.h"
#include "games/slither/arena/AI.h"
#include "games/slither/arena/Food.h"
#include "games/slither/arena/Overlaps.h"
#include "games/slither/arena/Painting.h"
#include "games/slither/arena/Snake.h"
#include "games/slither/game/GameManager.h"
#include "games/slither/scenes/SlitherScenes.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

/// The real scenes and content in this process.
class SlitherTest : public Testing::EngineTest {
 protected:
  SlitherTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Kelvaro::Slither::Register();
    GameManager::autoStart = false;
  }

  static SlitherData& Saved() { return *CurrentProfile().slitherData; }

  /// Opens the game's scene and runs until it has started.
  void OpenGame() {
    const Ref<GameManager> old = GameManager::Instance;
    Stage::Load(Scenes::SLITHER_GAME);
    ASSERT_TRUE(StepUntil([&] { return GameManager::Instance && GameManager::Instance != old; }));
    Frames(2);
  }

  /// A bare arena: the overlaps, a food manager with no stock, and no population.
  void ShowArena() {
    Show([this](Node root) {
      root.AddChild("Overlaps").Add<Overlaps>();
      auto& food = root.AddChild("Food").Add<FoodManager>();
      food.foodQuantity = 0;
      food.foodColorRandomList = {WHITE};
      arena = root;
    });
  }

  /// A computer's snake in the bare arena that never moves nor sprints, its head at `position`.
  Snake& AddSnake(int points, Vec2 position, float heading = 90) {
    const Node node = Build(arena, "Snake", [](Node root) { BuildSnake(root, false, {}); });
    auto& snake = *node.Get<Snake>();
    snake.points = points;
    // Sprinting would drop food.
    snake.speedMultiplier = 1;
    snake.speed = 0;
    snake.SnakeHead->Object().SetPosition({position.x, 0, position.y});
    snake.SnakeHead->SetHeading(heading);
    return snake;
  }

  static Overlaps& overlaps() { return *Stage::FindFirst<Overlaps>(); }
  static FoodManager& food() { return *FoodManager::instance; }

  Node arena;
};

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
