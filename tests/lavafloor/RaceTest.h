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
#include "games/lavafloor/race/Bot.h"
#include "games/lavafloor/race/SplashScreen.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

/// A race that hands out its scores from the back of a list, keeps a course, and counts what racers ask of it.
struct Rules : RaceRules {
  float GetScore() override {
    if (scores.empty()) return 0;
    const float score = scores.back();
    scores.pop_back();
    return score;
  }
  void Finish() override { ++finishes; }
  void Fade(bool close) override { fades.push_back(close); }
  Ref<WaypointGroup> GetWaypoint(int index) override {
    return index >= 0 && index < int(course.size()) ? course[index] : Ref<WaypointGroup>();
  }

  std::vector<float> scores;
  int finishes = 0;
  std::vector<bool> fades;
  std::vector<Ref<WaypointGroup>> course;
};

/// The real scenes and content of the volcano island in this process.
class RaceTest : public Testing::EngineTest {
 protected:
  RaceTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    // Each test starts from a child who has never played: the save data loaded by an earlier test goes.
    Marrek::Entities::User::Erase();
    ApplicationData::Erase();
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

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
