#pragma once

#include "app/Register.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "engine/storage/Store.h"
#include "framework/Register.h"
#include "framework/storage/User.h"
#include "games/lavafloor/Register.h"
#include "games/lavafloor/race/SplashScreen.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Scripts {

/// The real scenes and content of the volcano island in this process.
class RaceTest : public Testing::EngineTest {
 protected:
  RaceTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Kelvaro::LavaFloor::Register();
  }

  static LavaFloorData& Saved() { return *CurrentProfile().lavaFloorData; }

  /// The profile as the store has it now.
  static Profile StoredProfile() {
    const auto user = Marrek::Entities::User::FromJson(Store::GetString("user"));
    return ApplicationData::FromJson(user->applicationSpecificDataJson()).value().profile.value();
  }

  void OpenSplash() {
    Stage::Load(Scenes::LAVA_FLOOR_SPLASH);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(SplashScreenView::Instance); }));
    Frames(2);
  }
};

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Scripts
