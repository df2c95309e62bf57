/*
 * Carries a parkour level from its first fade to its exit. Back and OnFinishLevel both end in
 * Leave, whose flag lets only the first scene change through, and an open pause dialog is cleared
 * before either goes on. The heart display follows one count, lives, which changes at once while
 * routines and tweens catch up with it. Checkpoints sign up with the manager as they start, so
 * that one call can reset them together. The panel after the last heart turns the advert, the
 * coins and the restart button into two signals, one to continue and one to restart.
 */
#include "games/lavafloor/parkour/level/ParkourLevel.h"

#include <fmt/format.h>

#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/tables/Constants.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/platform/Extensions.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/covers/FadeScreenView.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/dialogs/Toast.h"
#include "games/lavafloor/parkour/ParkourData.h"
#include "games/lavafloor/parkour/player/PlayerParkour.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {
namespace {

using Marrek::FadeScreenView;
using Marrek::BaseUI::AlertDialog;
using Marrek::Sound::SoundManager;
namespace Navigator = Marrek::Navigation::Navigator;

constexpr float HEARTS_WAIT = 1.5f, HEART_STEP = 0.3f, HEART_POP = 1.2f;
constexpr float RESTORE_WAIT = 2.5f;
constexpr float HEART_DROP = 200, HEART_DROP_TIME = 0.3f;
constexpr float HEART_BEAT = 1.1f, HEART_BEAT_TIME = 0.55f;
constexpr float GEM_PULSE = 1.1f, GEM_PULSE_TIME = 0.2f;
constexpr char REWARDED_KEY[] = "LavaFloorParkourRewarded";

void SetAlpha(const Ref<Image>& image, float alpha) {
  if (image) image->color.a = alpha;
}

}  // namespace

void ParkourGameManager::OnStart() {
  Marrek::Navigation::BackController::Instance().RegisterBackListener(BACK_PARKOUR_LEVEL,
                                                                      {this, &ParkourGameManager::Back});
  Fade(false);
  PlayGameSong();
}

void ParkourGameManager::OnDestroy() {
  // Another manager may have taken Instance by now, so only its own entry is cleared.
  if (Instance == this) Instance = nullptr;
  Marrek::Navigation::BackController::Instance().UnregisterBackListener(BACK_PARKOUR_LEVEL);
  // A level left while paused must not leave the app standing still.
  if (pause_) Destroy(pause_->Object());
  Time::SetScale(1);
}

void ParkourGameManager::PlayGameSong() {
  SoundManager::Instance().KillAllSounds();
  SoundManager::Instance().PlaySound("ParkourTheme", parkourTheme, SoundManager::backgroundMusic, true, {}, 0.6f);
}

void ParkourGameManager::Back() {
  if (pause_) {
    // The back key over the pause dialog answers "Sair".
    Destroy(pause_->Object());
    Unpause();
  }
  Leave(LEVEL_MENU);
}

// The flag is not lowered again, so a second back press or a finish during the fade changes
// nothing. The scene name is captured by copy because the fade calls back after this method has
// returned.
void ParkourGameManager::Leave(const std::string& scene) {
  if (leaving_) return;
  leaving_ = true;
  if (FadeScreenView::Instance) {
    FadeScreenView::Instance->FadeIn({this, [scene] { Navigator::Navigate(scene); }});
  } else {
    Navigator::Navigate(scene);
  }
}

void ParkourGameManager::Unpause() {
  pause_ = nullptr;
  Time::SetScale(1);
}

void ParkourGameManager::PauseButton() {
  if (leaving_ || pause_) return;
  Time::SetScale(0);
  pause_ = AlertDialog::ShowRed("Sair", "Você quer mesmo sair do jogo?\nSeu progresso será perdido.", "Ficar",
                                {this, &ParkourGameManager::Unpause}, "Sair",
                                {this,
                                 [this] {
                                   // Unpause comes first: it empties pause_, so Back does not
                                   // destroy the dialog whose answer is still being handled.
                                   Unpause();
                                   Back();
                                 }},
                                Marrek::BaseUI::DialogType::ConfirmCancel, {this, &ParkourGameManager::Unpause});
}

void ParkourGameManager::Fade(bool cover) {
  if (!FadeScreenView::Instance) return;
  if (cover) {
    FadeScreenView::Instance->FadeIn();
  } else {
    FadeScreenView::Instance->FadeOut();
  }
}

void ParkourGameManager::OnFinishLevel() {
  // Once leaving has begun, reaching the finish saves nothing.
  if (leaving_) return;
  LavaFloorData& data = LavaData();
  data.SetParkourProgressLevel();
  data.SetParkourLevel(data.GetParkourCurrentLevel(), ParkourInfoController::gemsCollected);
  if (pause_) {
    Destroy(pause_->Object());
    Unpause();
  }
  Leave(RESULTS);
}

void ParkourGameManager::AddCheckpoint(ParkourCheckpoint& checkpoint) { checkpoints.emplace_back(checkpoint); }

void ParkourGameManager::ResetCheckpoints() {
  for (const Ref<ParkourCheckpoint>& checkpoint : checkpoints) {
    // Entries are not taken off the list during the level, so each is tested before use.
    if (checkpoint) checkpoint->Reset();
  }
}

void ParkourInfoController::OnStart() {
  lives = static_cast<int>(hearts.size());
  // The tallies are static and still hold the previous level's numbers until this call.
  Reset();
  for (size_t i = 0; i < hearts.size(); ++i) {
    // The hearts start invisible so that Present can bring them in one by one.
    SetAlpha(hearts[i], 0);
    if (i < heartsOutline.size()) SetAlpha(heartsOutline[i], 0);
  }
  PresentHearts();
}

void ParkourInfoController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ParkourInfoController::PresentHearts() {
  // Stopping the earlier run keeps two presentations from working on the same hearts.
  presenting_.Stop();
  presenting_ = StartRoutine(Present());
}

// With three lives the hearts pop at 1.5, 1.8 and 2.1 seconds. The count is read again at each
// step, not once at the start, because a hit can come between two hearts.
Routine ParkourInfoController::Present() {
  co_await Seconds(HEARTS_WAIT);
  for (int i = 0; i < std::ssize(hearts); ++i) {
    // A heart lost before its turn stays away.
    if (i >= lives) break;
    SetAlpha(hearts[i], 1);
    if (i < std::ssize(heartsOutline)) SetAlpha(heartsOutline[i], 1);
    // An old beat would pull at the same scale as the pop below. On the first showing beats_ is
    // still empty, hence the size check.
    if (i < std::ssize(beats_)) beats_[i].Cancel();
    Tween::Scale(hearts[i]->Object(), HEART_POP, HEART_STEP).From(0.0f).Ease(Ease::OutBack);
    // The beat waits as long as the pop lasts, so the two do not overlap.
    Beat(i, HEART_STEP);
    co_await Seconds(HEART_STEP);
  }
}

void ParkourInfoController::Beat(size_t heart, float after) {
  if (beats_.size() < hearts.size()) beats_.resize(hearts.size());
  // The target builds on the popped size, not on 1: 1.2 times 1.1 gives 1.32.
  beats_[heart] = Tween::Scale(hearts[heart]->Object(), HEART_POP * HEART_BEAT, HEART_BEAT_TIME)
                      .Delay(after)
                      .Ease(Ease::InOutSine)
                      .PingPong();
}

// Hearts go from the last to the first: with three lives, index 2 drops and lives becomes 2.
void ParkourInfoController::LoseHeart() {
  if (lives <= 0) return;
  const int index = lives - 1;
  --lives;
  // RestoreAllLives sets the count without looking at the number of images, so a life may have no
  // heart to drop.
  if (index >= std::ssize(hearts)) return;
  if (index < std::ssize(beats_)) beats_[index].Cancel();
  const Ref<Image> heart = hearts[index];
  Tween::Alpha(Ref<Component>(heart), 0, HEART_DROP_TIME).From(1.0f);
  if (index < std::ssize(heartsOutline))
    Tween::Alpha(Ref<Component>(heartsOutline[index]), 0, HEART_DROP_TIME).From(1.0f);
  const Node node = heart->Object();
  // Taken before the drop begins. The faded heart is put back here at the end, otherwise a later
  // PresentHearts would show it 200 lower.
  const Vec3 was = node.Position();
  Tween::MoveY(node, was.y - HEART_DROP, HEART_DROP_TIME).Ease(Ease::OutSine).OnComplete({node, [node, was] {
                                                                                            node.SetPosition(was);
                                                                                          }});
}

void ParkourInfoController::RestoreAllLives() {
  lives = 3;
  Tween::Delay(this, RESTORE_WAIT, [this] { PresentHearts(); });
}

void ParkourInfoController::AddGemCollected() {
  ++gemsCollected;
  if (gemsText) gemsText->text = fmt::format("{}/{}", gemsCollected, LEVEL_GEMS);
  // The cast keeps the fraction: 7 gems fill 0.7, where integer division would give 0 until the
  // tenth.
  if (gemFillImage) gemFillImage->fillAmount = static_cast<float>(gemsCollected) / LEVEL_GEMS;
  AnimateGems();
}

void ParkourInfoController::AnimateGems() {
  for (const Node& gem : gemsImages) {
    // The second tween aims at 1 itself rather than at the size it started from, so pulses in
    // quick succession do not add up.
    Tween::Sequence(Tween::Scale(gem, GEM_PULSE, GEM_PULSE_TIME).Ease(Ease::OutQuint),
                    Tween::Scale(gem, 1, GEM_PULSE_TIME).Ease(Ease::OutBack));
  }
}

void ParkourCheckpoint::OnStart() {
  // Without a manager the checkpoint still works when touched, but ResetCheckpoints cannot reach
  // it.
  if (ParkourGameManager::Instance) ParkourGameManager::Instance->AddCheckpoint(*this);
  if (auraEffect) auraEffect.SetActive(false);
  if (fireworks) fireworks.SetActive(false);
}

void ParkourCheckpoint::OnTriggerEnter(Collider3D& other) {
  // An active checkpoint ignores further touches until Reset, so walking back over it neither
  // replays the effects nor sets the return point again.
  if (!Marrek::Extensions::IsPlayer(other.Object()) || active) return;
  active = true;
  if (auraEffect) auraEffect.SetActive(true);
  // Fireworks burst each time that they become active.
  if (fireworks) fireworks.SetActive(false).SetActive(true);
  if (PlayerParkour::Instance) PlayerParkour::Instance->SetCheckpoint(Object().WorldPosition());
  SoundManager::Instance().PlaySound("CheckpointSound", checkpointSound, SoundManager::soundEffect, false, {}, 1);
}

void ParkourCheckpoint::Reset() {
  active = false;
  if (auraEffect) auraEffect.SetActive(false);
  if (fireworks) fireworks.SetActive(false);
}

// The panel is shown and hidden through its canvas group, whose interactable flag is also what
// IsShown reads. Whether an advert is ready is asked once per showing.
void ParkourADController::Show(Action onContinue, Action onRestart) {
  AddListeners(std::move(onContinue), std::move(onRestart));
  if (canvasGroup) {
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    canvasGroup->blocksPointer = true;
  }
  SetupButtons();
}

void ParkourADController::Hide() {
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksPointer = false;
  }
  // With no listeners left, an advert callback that arrives after hiding has no effect.
  RemoveListeners();
}

void ParkourADController::AddListeners(Action onContinue, Action onRestart) {
  // Actions from an earlier Show would otherwise run along with the new ones.
  onShowAD.Clear();
  onNotShowAD.Clear();
  // Connected ahead of the caller's action, so the panel is closed before that action runs. If the
  // action calls Show again, the new listeners are kept, since the clearing is already done.
  const Action close{this, [this] {
                       RemoveListeners();
                       Hide();
                     }};
  onShowAD.Connect(close);
  onShowAD.Connect(std::move(onContinue));
  onNotShowAD.Connect(close);
  onNotShowAD.Connect(std::move(onRestart));
}

void ParkourADController::RemoveListeners() {
  onShowAD.Clear();
  onNotShowAD.Clear();
}

void ParkourADController::SetupButtons() {
  const bool ready = AdmobController::Instance().IsAdUnitReady(REWARDED_KEY);
  if (adButton) adButton.SetActive(ready);
  if (continueButton) continueButton.SetActive(!ready);
}

void ParkourADController::ShowAD() {
  // Handed to RunAndroid for its other two cases, which continue straight away without an advert.
  const auto continued = [this] { onShowAD.Emit(); };
  Marrek::Extensions::RunAndroid(
      [this] {
        // The second callback takes the same way as the restart button.
        AdmobController::Instance().ShowRewarded(REWARDED_KEY, {this, [this] { onShowAD.Emit(); }},
                                                 {this, [this] { onNotShowAD.Emit(); }});
      },
      continued, continued);
}

void ParkourADController::OnClickCoins() {
  // When the coins do not suffice, the panel stays open with its listeners, and the player can
  // still choose. A paid continue fires the same signal as a watched advert.
  if (!MoneySystem::Instance().SpendCoins(CONTINUE_PRICE)) {
    Marrek::BaseUI::Toast::Show("Moedas insuficientes!");
    return;
  }
  onShowAD.Emit();
}

void ParkourADController::OnClickRestart() { onNotShowAD.Emit(); }

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
