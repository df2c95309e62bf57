#include "world/scenes/SplashScreen.h"

#include <optional>
#include <utility>

#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render3d/Model.h"
#include "framework/navigation/Navigator.h"
#include "framework/navigation/WorldFlags.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialogs/AlertDialog.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
using Marrek::BaseUI::AlertDialog;
using Marrek::Sound::SoundManager;

/// The music's volume that the app had before the child came into the world, given back as the child leaves it.
std::optional<float> musicVolumeOutside;

}  // namespace

void SplashScreen::OnWake() {
  SoundManager& sound = SoundManager::Instance();
  if (!musicVolumeOutside) musicVolumeOutside = sound.musicVolume;
  sound.musicVolume = MUSIC_VOLUME;
  Marrek::Navigation::WorldFlags::isLoadScreenLocked = false;
}

void SplashScreen::OnStart() {
  // Every scene of the world is peopled with figures of one rig, dressed from the shipped wardrobe: they are read while
  // the child looks at this screen, rather than in the frame that builds the first scene after it.
  std::vector<std::string> figures = Assets::KeysUnder("World/Wardrobe");
  std::ranges::copy(Assets::KeysUnder("Stage3D/Avatar"), std::back_inserter(figures));
  figures.emplace_back("Humanoid/Rig");
  Model::ReadAhead(figures, *this);
  Navigator::SetBackScene(Scenes::HOME);
  SoundManager::Instance().PlayMusic("worldTheme", AudioClip("World/world_theme"));
}

void SplashScreen::OnUpdate() {
  // 0 to 1 and back, 2 s each way, eased along a sine.
  pulse_ += Time::Delta();
  const float phase = std::fmod(pulse_, 2 * PULSE_SECONDS) / PULSE_SECONDS;
  const float along = phase <= 1 ? phase : 2 - phase;
  const float alpha = 0.5f - 0.5f * std::cos(along * PI);
  for (const Ref<Label>& label : {_touchScreen, _touchScreenBackground}) {
    if (label) label->color = label->color.WithAlpha(alpha);
  }
}

void SplashScreen::OnClickContinue() {
  Profile& profile = CurrentProfile();
  profile.InitMetaverseData(false);
  MetaverseData& world = *profile.metaverseData;
  // The getters move what an older version kept in the store.
  if (!world.HasFinishedCustomization()) {
    Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_CUSTOMIZATION, false, false);
  } else if (!world.HasFinishedIntro()) {
    Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_INTRO, false, false);
  } else {
    Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_PLAZA, true, true);
  }
}

void SplashScreen::BackCallback() {
  AlertDialog::ShowRed("Sair do jogo", "Tem certeza que deseja sair do jogo?", "Ficar", {}, "Sair", [] {
    SoundManager& sound = SoundManager::Instance();
    sound.KillAllSounds();
    // The world's quieter music stays in the world.
    if (musicVolumeOutside) sound.musicVolume = *std::exchange(musicVolumeOutside, std::nullopt);
    Navigator::NavigateBackWithTransition();
  });
}

}  // namespace Vantor::Kelvaro::Metaverse
