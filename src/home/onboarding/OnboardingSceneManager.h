#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Onboarding {
namespace Call {

/// The incoming video call that greets a child. It rings until it is answered or dismissed, and then leads a new child
/// to the gem choice, and any other back home. Its object also carries the engine's `VideoPlayer`.
class OnboardingSceneManager : public Component {
 public:
  static constexpr char backKey[] = "onboardingBack";
  /// Fired on the animators when the call is answered.
  static constexpr char ANSWER_TRIGGER[] = "StartCall";
  static inline Ref<OnboardingSceneManager> Instance;

  void StartCall();
  /// Leaves without the video. While the navigator is busy it changes nothing.
  void DismissCall();
  /// The tenth press dismisses the call.
  void OnHiddenDismissClick();

  void RiseVolume();
  void DecreaseVolume();

  /// Either may be empty.
  Ref<Animator> callAnimator, callAnimatorSmartphone;
  AudioClip ringTone;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ChangeVolume(float step);
  void Leave() const;

  std::string targetScene_;
  float volume_ = 1;
  int counter_ = 0;
  bool callOver_ = false;
  bool videoOver_ = false;
};

}  // namespace Call
namespace Gem {

/// Stands beside the gem selection screen where that is the last step of onboarding.
class GemSelectionSceneManager : public Component {
 public:
  static constexpr char backKey[] = "onboardingGemSelectorBack";

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace Gem
}  // namespace Vantor::Kelvaro::Onboarding
