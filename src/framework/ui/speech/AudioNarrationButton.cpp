/*
 * Plays a narration clip under one fixed key, after stopping whatever that key was playing.
 */
#include "framework/ui/speech/AudioNarrationButton.h"

#include "framework/sound/SoundManager.h"
#include "framework/storage/User.h"

namespace Vantor::Kelvaro::Application::UI {

using Marrek::Sound::SoundManager;

void AudioNarrationButton::Narrate(const AudioClip& clip) {
  // Muting by volume, in place of returning early, still starts the clip, so its end can be
  // reported to those waiting on `onNarrationEnd`.
  const float volume = Marrek::Entities::Settings::Instance().soundEffectsEnable() ? 1 : 0;
  StopNarration();
  SoundManager::Instance().PlaySound(AudioDescriptionKey, clip, SoundManager::narration, false,
                                     {this, &AudioNarrationButton::OnNarrationEnd}, volume);
}

void AudioNarrationButton::StopNarration() { SoundManager::Instance().StopSound(AudioDescriptionKey); }

}  // namespace Vantor::Kelvaro::Application::UI
