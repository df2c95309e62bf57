/*
 * Runs a ringing call scene and looks after the back button in it and in the gem selection scene.
 * The call can be answered or dismissed once, whichever comes first, as both paths test and set
 * callOver_. Answering plays the video, whose end or a timer then leads to Leave, while dismissing
 * goes there at once. OnStart must run first, since it picks the scene that Leave opens.
 */
#include "home/onboarding/OnboardingSceneManager.h"

#include "app/tables/Scenes.h"
#include "engine/video/VideoPlayer.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/storage/User.h"
#include "home/screen/HomeSceneManager.h"
#include "home/screen/HomeSounds.h"

namespace Vantor::Kelvaro::Onboarding {

using namespace Marrek::Navigation;
using Marrek::Sound::SoundManager;

namespace Call {
namespace {

constexpr char RING_KEY[] = "callRingtone";
/// Seconds after which the app moves on, should the video never end.
constexpr float LONGEST_CALL = 70;
constexpr int PRESSES_TO_DISMISS = 10;
// Quarters are exact in binary, so four steps down from 1 land on 0 and a fifth does nothing.
// Upwards, 0.75 is below 0.9 and rises to 1, where it stops.
constexpr float VOLUME_STEP = 0.25f, NEARLY_FULL_VOLUME = 0.9f;

}  // namespace

void OnboardingSceneManager::OnStart() {
  SoundManager::Instance().StopSound(Home::HOME_MUSIC_KEY);
  SoundManager::Instance().PlaySound(RING_KEY, ringTone, SoundManager::narration, true);
  BackController::Instance().RegisterBackListener(backKey, {this, &Navigator::QuitApp});
  const bool isReplay = Marrek::Entities::User::Instance().hasSeenOnboarding();
  targetScene_ = isReplay ? Scenes::HOME : Scenes::ONBOARDING_GEM_SELECTION;
}

void OnboardingSceneManager::OnDestroy() { BackController::Instance().UnregisterBackListener(backKey); }

void OnboardingSceneManager::StartCall() {
  if (std::exchange(callOver_, true)) return;
  SoundManager::Instance().StopSound(RING_KEY);
  const Ref<VideoPlayer> videoPlayer = Object().Get<VideoPlayer>();
  videoPlayer->Play();
  // The timer keeps running when the video ends, so videoOver_ stops it from navigating a second
  // time.
  After(Seconds(LONGEST_CALL), [this] {
    if (!videoOver_) Leave();
  });
  videoPlayer->onEnd.Connect(this, [this] {
    videoOver_ = true;
    Leave();
  });
  for (const Ref<Animator>& animator : {callAnimator, callAnimatorSmartphone}) {
    if (animator) animator->SetTrigger(ANSWER_TRIGGER);
  }
}

void OnboardingSceneManager::DismissCall() {
  // Tested before callOver_ is set, so a press that meets a busy navigator leaves the call open.
  // The press count is kept, and the next press tries again.
  if (callOver_ || Navigator::IsBusy()) return;
  callOver_ = true;
  SoundManager::Instance().StopSound(RING_KEY);
  Leave();
}

void OnboardingSceneManager::OnHiddenDismissClick() {
  if (++counter_ >= PRESSES_TO_DISMISS) DismissCall();
}

void OnboardingSceneManager::Leave() const { Navigator::NavigateWithTransition(targetScene_); }

void OnboardingSceneManager::RiseVolume() {
  if (volume_ < NEARLY_FULL_VOLUME) ChangeVolume(VOLUME_STEP);
}

void OnboardingSceneManager::DecreaseVolume() {
  if (volume_ > 0) ChangeVolume(-VOLUME_STEP);
}

void OnboardingSceneManager::ChangeVolume(float step) {
  volume_ += step;
  SoundManager::Instance().EditVolume(RING_KEY, volume_);
}

}  // namespace Call
namespace Gem {

void GemSelectionSceneManager::OnStart() {
  Home::HomeSceneManager::shouldDisplayAd = false;
  BackController::Instance().RegisterBackListener(backKey, {this, &Navigator::QuitApp});
}

void GemSelectionSceneManager::OnDestroy() { BackController::Instance().UnregisterBackListener(backKey); }

}  // namespace Gem
}  // namespace Vantor::Kelvaro::Onboarding
