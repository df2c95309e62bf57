/*
 * Handles the ways out of the pyramid and the win dialog. The device's back key and the button on
 * the screen each ask through an alert and act only on "Sair". The key may lead to the game room
 * or back, depending on the navigator's ShouldReturnToMetaverse flag, while the button clears that
 * flag and goes back. The win dialog offers home or another play and first closes any reward
 * dialog it opened.
 */
#include "games/toykingdom/pyramid/SceneManager.h"

#include "app/economy/ItemUnlocker.h"
#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/kit/VNButton.h"
#include "games/toykingdom/pyramid/Scenery.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
using Achievements::ItemUnlockDialog;
using Achievements::UnlockableAvatarItem;
using Application::SlimeUI::ColoredColorEnum;
using Marrek::BaseUI::AlertDialog;
using Marrek::BaseUI::DialogType;
using Marrek::Navigation::BackController;
using Marrek::Sound::SoundManager;

constexpr char TITLE[] = "Sair do jogo";
constexpr char MESSAGE[] = "Tem certeza que deseja sair do jogo?";
constexpr float OVERLAY_TIME = 0.5f;

void Dress(Application::SlimeUI::VNButton& button, ColoredColorEnum color, const char* icon) {
  button.buttonColor = color;
  button.iconName = icon;
  // Comes last so that the layout is reset with the new colour and icon.
  button.ResetLayout();
}

}  // namespace

void LeaveToHome() {
  Navigator::ShouldReturnToMetaverse = false;
  Navigator::NavigateBackWithTransition();
}

void PiramidSceneManager::OnStart() {
  // Sets where NavigateBackWithTransition leads, for OnBack as well as LeaveToHome.
  Navigator::SetBackScene(Scenes::HOME);
  RegisterBackButton();
}

void PiramidSceneManager::RegisterBackButton() {
  // OnDestroy removes the listener by this same key, so the two calls must agree.
  BackController::Instance().RegisterBackListener(backKey, {this, &PiramidSceneManager::OnBack});
}

void PiramidSceneManager::UnRegisterBackButton() { BackController::Instance().UnregisterBackListener(backKey); }

// Staying takes the first button slot and leaving the second, the reverse of BackPressed, so the
// buttons are restyled after the alert is made.
void PiramidSceneManager::OnBack() {
  const Ref<AlertDialog> alert =
      AlertDialog::ShowRed(TITLE, MESSAGE, "Ficar", {}, "Sair",
                           {this,
                            [] {
                              // A leave that the navigator would refuse changes nothing.
                              if (Navigator::IsBusy()) return;
                              SoundManager::Instance().KillAllSounds();
                              if (Navigator::ShouldReturnToMetaverse) {
                                Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_GAMEROOM, true, false);
                              } else {
                                Navigator::NavigateBackWithTransition();
                              }
                            }},
                           DialogType::ConfirmCancel);
  // Staying looks like the answer that changes nothing, and leaving like the one that acts.
  const AlertDialog::AlertDialogComponents& parts = alert->dialogComponents;
  Dress(*parts.positiveButton, ColoredColorEnum::purple_3_alt, "close");
  Dress(*parts.negativeButton, ColoredColorEnum::pink_3, "check");
  // Puts the stay button first among its siblings.
  parts.positiveButton->Object().SetSiblingIndex(0);
}

void PiramidBackController::BackPressed() {
  AlertDialog::ShowRed(TITLE, MESSAGE, "Sair",
                       {this,
                        [] {
                          // Checked before anything is touched, so the flag and the sounds stay as
                          // they are while the navigator is busy.
                          if (Navigator::IsBusy()) return;
                          LeaveToHome();
                          // Only the water sounds are stopped here; the music ends in
                          // PiramidGame::OnDestroy.
                          SoundManager::Instance().StopSound("Fountain");
                          SoundManager::Instance().StopSound("watherClip");
                        }},
                       "Ficar", {}, DialogType::ConfirmCancel);
}

Ref<PiramidWinDialog> PiramidWinDialog::Show() { return Instantiate(TEMPLATE).Get<PiramidWinDialog>(); }

void PiramidWinDialog::OnWake() {
  // Fades the overlay in over half a second, changing only its alpha. The overlay is captured by
  // itself and tested on each step, so a dialog without one still works.
  Tween::Value(this, 0.0f, 1.0f, OVERLAY_TIME, [overlay = particlesOverlay](float alpha) {
    if (overlay) overlay->color = overlay->color.WithAlpha(alpha);
  });
}

void PiramidWinDialog::OnStart() {
  animator = Object().Get<Animator>();
  SoundManager::Instance().StopSound("watherClip");
  SoundManager::Instance().StopSound("piramidBackgroundSound");
  PlayEffect("winGameClip", winGameClip);
  // With the bracelet already unlocked no reward dialog opens, and itemUnlockDialog stays empty,
  // which CloseReward allows for.
  if (!ItemUnlocker::IsUnlocked(ItemUnlockDialog::PHARAOH_BRACELET_KEY)) DisplayPharaoBraceletUnlockDialog();
}

void PiramidWinDialog::DisplayPharaoBraceletUnlockDialog() {
  itemUnlockDialog = ItemUnlockDialog::Show(UnlockableAvatarItem::pharaoh_bracelet);
}

void PiramidWinDialog::CloseReward() {
  if (itemUnlockDialog) itemUnlockDialog->OnExitButton();
}

void PiramidWinDialog::OnHomeClick() {
  if (!isInteractable) return;
  CloseReward();
  PlayEffect("buttonClickAudio", buttonClickAudio);
  // Both buttons share this flag and nothing here sets it back, so the dialog takes one answer.
  isInteractable = false;
  Navigator::ShouldReturnToMetaverse = false;
  Navigator::NavigateWithTransition(Scenes::HOME, Navigator::LOADING_SCENE);
}

void PiramidWinDialog::OnPlayAgainClick() {
  if (!isInteractable) return;
  CloseReward();
  isInteractable = false;
  PlayEffect("buttonClickAudio", buttonClickAudio);
  // Only starts the animation; the scene is loaded by OnPlayAgainAnimationFinish.
  animator->SetTrigger("PlayAgain");
}

// The new start of the scene makes PiramidGame build a fresh play state.
void PiramidWinDialog::OnPlayAgainAnimationFinish() { Navigator::Navigate(Scenes::PIRAMID_KINGDOM); }

Ref<PapyrusDialog> PapyrusDialog::Show() { return Instantiate(TEMPLATE).Get<PapyrusDialog>(); }

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
