#pragma once

#include "Solutions.h"
#include "app/economy/MoneySystem.h"
#include "games/runner/jump/level/LevelSceneManager.h"
#include "games/runner/jump/level/WinDialog.h"
#include "games/runner/jump/player/PlayerController.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

/// The real level scene in this process, played with a finger as the solver plays it.
class JumpTest : public Testing::EngineTest {
 protected:
  JumpTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    game.emplace(*runtime);
  }

  /// Plays the drags to the rope, and waits for the win dialog.
  void Replay(const std::vector<SlingDrag>& drags) {
    for (const SlingDrag& drag : drags) {
      ASSERT_FALSE(game->HasReachedRope());
      ASSERT_TRUE(game->Play(drag));
    }
    ASSERT_TRUE(game->HasReachedRope());
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<WinDialog>()); }));
  }

  static LevelSceneManager& manager() { return *LevelSceneManager::Instance; }
  static PlayerController& player() { return *PlayerController::Instance; }
  static int Coins() { return MoneySystem::Instance().GetPlayerCoinsInt(); }

  std::optional<Playthrough> game;
};

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
