/*
 * Starts the services, loads the next scene in a held state and lets it go once the conditions are
 * met. Control passes from the intro's end to the terms, from there to the age gate and then to
 * `AllowNextScene`; a user who has already agreed to the terms skips both dialogs.
 */
#include "app/startup/SplashScreenManager.h"

#include "app/bridges/AdmobController.h"
#include "app/bridges/CloudMessaging.h"
#include "app/economy/ClubeDoQuenloManager.h"
#include "app/loading/LoadingSceneController.h"
#include "app/tables/Constants.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "framework/content/DownloadQueue.h"
#include "framework/storage/User.h"
#include "framework/ui/gates/MathParentalControl.h"
#include "framework/ui/gates/TermsDialog.h"

namespace Vantor::Kelvaro {
namespace {

using Marrek::Entities::User;
using namespace Marrek::ParentalControl;

constexpr int FRAME_RATE = 30;
constexpr float LONGEST_INTRO = 10;

}  // namespace

void SplashScreenManager::OnWake() {
  ClubeDoQuenloManager::Instance().Init();
  for (Node particles : Particles) particles.SetActive(false);
}

void SplashScreenManager::OnStart() {
  CloudMessaging::Instance().Init();
  for (Node particles : Particles) particles.SetActive(true);
  Time::SetFrameRate(FRAME_RATE);
  Screen::KeepAwake(true);
  LoadNextScene();
  AdmobController::Instance().Initalize();
  Marrek::Downloaders::MarrekFileDownloader::Instance().StartDownload({.url = Constants::NOTIFICATIONS_JSON_LINK(),
                                                                       .fileName = Constants::NOTIFICATIONS_FILE,
                                                                       .key = Constants::NOTIFICATIONS_FILE,
                                                                       .shouldRedownload = true});
  // `SplashIntro` reports after 2.5 seconds; this timer steps in if that signal never comes, so
  // the splash does not wait for it forever.
  After(Seconds(LONGEST_INTRO), [this] { OnIntroAnimationEnd(); });
}

void SplashScreenManager::LoadNextScene() {
  const bool hasSeenOnboarding = User::Instance().hasSeenOnboarding();
  if (hasSeenOnboarding) Loadings::LoadingSceneController::shouldDisplayWheel = false;
  // The handle is kept because the scene stays held until `AllowNextScene` releases it.
  asyncLoad_ = Stage::Load(hasSeenOnboarding ? Scenes::HOME : Scenes::ONBOARDING_CALL, {.held = true});
}

void SplashScreenManager::ShowTermsOfUse() {
  // Both the intro and the timer arrive here; the flag lets the first through, so the terms are
  // not shown twice.
  if (std::exchange(hasIntro_, true)) return;
  // Returning here also skips the signal below, so no waiting music starts.
  if (User::Instance().hasAgreedToTermsOfUser()) return AllowNextScene();
  TermsDialog::Show(Assets::LoadText("Txt/terms"), {}, {}, {this, &SplashScreenManager::ShowAgePermission});
  onTermsShown.Emit();
}

void SplashScreenManager::ShowAgePermission() {
  MathParentalControl::ShowNoExit({this, [this] {
                                     // Saved after the gate, not on acceptance: quitting in
                                     // between brings the terms up again on the next run.
                                     TermsDialog::SaveHasAgreedToTermsOfUser();
                                     AllowNextScene();
                                   }});
}

void SplashScreenManager::AllowNextScene() const {
  if (asyncLoad_) asyncLoad_->Release();
}

}  // namespace Vantor::Kelvaro
