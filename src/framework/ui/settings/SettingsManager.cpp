/*
 * Ties the controls of the settings dialog to the stored settings. `OnStart` fills the controls
 * from the store, and each handler writes its change straight back, so there is no separate step
 * to save. The pages and the outside links share one pattern each, `TurnPage` and the parental
 * gate.
 */
#include "framework/ui/settings/SettingsManager.h"

#include <fmt/format.h>

#include "engine/runtime/Device.h"
#include "framework/sound/SoundManager.h"
#include "framework/storage/MarrekConstants.h"
#include "framework/storage/User.h"
#include "framework/ui/gates/MathParentalControl.h"

namespace Vantor::Marrek::Settings {
namespace {

using ParentalControl::MathParentalControl;
using Sound::SoundManager;

// `OnDestroy` starts the music under this key and `OnMusicSliderChange` addresses it by the same
// one, so the two have to agree.
constexpr char HOME_MUSIC[] = "HomeBackgrooud";
constexpr float PERCENT = 100;

Entities::Settings& Stored() { return Entities::Settings::Instance(); }

}  // namespace

float SettingsManager::Volume::Read() const {
  // Only the label is rounded: at 49.6 it shows 50%, while the answer is 0.496.
  percentageText->text = fmt::format("({}%)", std::lround(slider->Value()));
  return slider->Value() / PERCENT;
}

void SettingsManager::Volume::Show(float volume) const {
  // Set silently so that filling the dialog does not run the change handlers. `Read` is then
  // called just for the label, its answer unused: 0.5 puts the slider at 50 and shows "(50%)".
  slider->SetValueSilently(volume * PERCENT);
  Read();
}

void SettingsManager::OnStart() {
  soundToggle->SetOnSilently(Stored().soundEffectsEnable());
  musicToggle->SetOnSilently(Stored().musicEnable());
  soundEffects.Show(Stored().soundEffectsVolume());
  music.Show(Stored().musicVolume());
  narration.Show(Stored().narrationVolume());
  appVersionText->text = "v " + Device::AppVersion();
}

void SettingsManager::OnDestroy() {
  // Closing the dialog starts the home music, but shutting down the app does not, because
  // `OnAppQuit` has set the flag.
  if (!quitting_) SoundManager::Instance().PlayMusic(HOME_MUSIC, backgroundMusic);
}

void SettingsManager::OnSoundEffectsSwitch(bool on) {
  Stored().SetSoundEffectsEnable(on);
  SoundManager::Instance().PlaySound("toggleAudio", toggleAudio);
}

void SettingsManager::OnMusicSwitch(bool on) {
  Stored().SetMusicEnable(on);
  SoundManager& sound = SoundManager::Instance();
  if (on) {
    sound.ResumeAllBackgroundMusic();
  } else {
    sound.PauseAllBackgroundMusic();
  }
  sound.PlaySound("toggleAudio", toggleAudio);
}

void SettingsManager::OnSoundEffectsSliderChange() { Stored().SetSoundEffectsVolume(soundEffects.Read()); }

void SettingsManager::OnMusicSliderChange() {
  Stored().SetMusicVolume(music.Read());
  // The slider's value reaches the sound code through the settings, stored just before; the 1
  // passed here does not depend on it.
  SoundManager::Instance().EditVolume(HOME_MUSIC, 1);
}

void SettingsManager::OnNarrationSliderChange() { Stored().SetNarrationVolume(narration.Read()); }

void SettingsManager::OnSupportClick() {
  // The page opens from the callback, so the gate decides whether that happens.
  MathParentalControl::Show([] { Device::OpenUrl(MarrekConstants::HELP_URL()); });
}

void SettingsManager::OnPrivacyClick() {
  MathParentalControl::Show([] { Device::OpenUrl(MarrekConstants::PRIVACY_URL()); });
}

void SettingsManager::SetCardsActive(bool active) {
  for (const Node& card : firstPageCards) card.SetActive(active);
}

void SettingsManager::TurnPage(const std::vector<Node>& page, bool open) {
  SoundManager::Instance().PlaySound(open ? "clickAudio" : "backAudio", open ? clickAudio : backAudio);
  // The first page shows exactly when the other is closed, so going back needs the same parts that
  // were opened.
  SetCardsActive(!open);
  for (const Node& part : page) part.SetActive(open);
}

}  // namespace Vantor::Marrek::Settings
