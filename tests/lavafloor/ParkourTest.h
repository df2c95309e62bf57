#pragma once

#include "app/Register.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider3D.h"
#include "framework/Register.h"
#include "framework/storage/User.h"
#include "games/lavafloor/Register.h"
#include "games/lavafloor/parkour/ParkourData.h"
#include "games/lavafloor/parkour/level/ParkourLevel.h"
#include "games/lavafloor/parkour/player/PlayerParkour.h"
#include "games/lavafloor/parkour/scenes/Levels.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

/// The app's core with the lava-floor scenes, over the real content.
class ParkourTest : public Testing::EngineTest {
 protected:
  ParkourTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    // Each test starts from a child who has never played: the save data loaded by an earlier test goes.
    Marrek::Entities::User::Erase();
    ApplicationData::Erase();
    Marrek::Register();
    Kelvaro::Register();
    Kelvaro::LavaFloor::Register();
    // The characters and the lava are the island's package's.
    Packages::InstallAllLocally();
  }

  /// Opens a level as the menu would, and lets the player come out of its portal.
  void OpenLevel(int index, double settle = 2.5) {
    Stage::Load(LEVEL_SCENES[index]);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(PlayerParkour::Instance); }, 5));
    Step(settle);
  }

  static PlayerParkour& player() { return *PlayerParkour::Instance; }
  static ParkourInfoController& hud() { return *ParkourInfoController::Instance; }
  static Collider3D& PlayerCollider() { return *player().Object().Get<CapsuleCollider3D>(); }
  static std::string ActiveScene() { return Stage::Active() ? Stage::Active().Name() : ""; }
};

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
