#pragma once

#include "app/Register.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "framework/Register.h"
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
    ToyKingdom::Register();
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
