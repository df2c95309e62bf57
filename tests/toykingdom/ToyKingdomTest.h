#pragma once

#include "app/Register.h"
#include "avatar/Register.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "framework/Register.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/kit/Look.h"
#include "games/toykingdom/Register.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Minigames {

/// The real scenes of the toy kingdom in this process, with every package installed.
class ToyKingdomTest : public Testing::EngineTest {
 protected:
  ToyKingdomTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Avatar::Register();
    ToyKingdom::Register();
  }

  void TearDown() override {
    // The navigator lives for the process: a way out still under way would refuse the next test's.
    (void)StepUntil([] { return !Marrek::Navigation::Navigator::IsBusy(); }, 10);
    EngineTest::TearDown();
  }

  /// Loads a scene and runs until its components have started.
  void Open(const std::string& scene) {
    Stage::Load(scene);
    ASSERT_TRUE(StepUntil([&] { return Stage::Active().Name() == scene; }));
    Frames(2);
  }

  static bool Plays(const std::string& key) { return Marrek::Sound::SoundManager::Instance().IsPlaying(key); }
  static void PlayMusic(const std::string& key) {
    Marrek::Sound::SoundManager::Instance().PlaySound(key, AudioClip(Kit::Sounds::FANFARE),
                                                      Marrek::Sound::SoundManager::backgroundMusic, true);
  }
};

}  // namespace Vantor::Kelvaro::Minigames
