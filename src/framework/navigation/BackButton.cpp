#include "framework/navigation/BackButton.h"

#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Marrek::Navigation {

constexpr char SOUND_KEY[] = "backAudio";

void BackButton::OnStart() {
  if (!backScene.empty()) Navigator::SetBackScene(backScene);
}

void BackButton::OnBackButtonPressed() {
  Sound::SoundManager::Instance().PlaySound(SOUND_KEY, backAudio);
  Navigator::NavigateBack();
}

void BackButton::BackWithTransition() {
  Sound::SoundManager::Instance().PlaySound(SOUND_KEY, backAudio);
  Navigator::NavigateBackWithTransition();
}

}  // namespace Vantor::Marrek::Navigation
