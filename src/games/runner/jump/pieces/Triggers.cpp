/*
 * Lets the pieces of a level react to the character. The base trigger filters out everything else,
 * marks itself used, emits its signal and then calls the piece's own reaction. The pieces pass the
 * effect on to the player, its camera controller or the level's scene manager, and some then
 * destroy themselves.
 */
#include "games/runner/jump/pieces/Triggers.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "games/runner/jump/flow/GameManager.h"
#include "games/runner/jump/level/LevelSceneManager.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Triggers {

void PlayerTrigger::OnTriggerEnter(Collider2D& other) {
  const Ref<PlayerController> player = other.Object().Get<PlayerController>();
  // The player is tested first, so that another object passing through does not use the trigger
  // up.
  if (!player || std::exchange(used_, true)) return;
  onTouched.Emit();
  OnPlayerEnter(*player);
}

void Hole::OnPlayerEnter(PlayerController& player) {
  player.ResetPositionToStartPosition();
  // Waiting for the next fixed step keeps further enter events of this one from resetting the
  // character again.
  After(NextFixedStep(), [this] { Rearm(); });
}

void Bagpile::OnStart() {
  // The pile exists only in the level of index 0; elsewhere it removes itself before it touches
  // the player.
  if (GameManager::Instance().currentLevelInfo.value().levelIndex != 0) return Destroy(Object());
  PlayerController::Instance->SetFallNoBag(true);
  Object().Get<SpriteRenderer>()->sortingOrder = sortingOrder;
  Object().SetParent({}, true);
}

void Bagpile::OnPlayerEnter(PlayerController& player) {
  player.SetFallNoBag(false);
  // Only the collider goes, so the pile itself stays in the scene.
  Destroy(Object().Get<Collider2D>());
}

void LevelShowDownTrigger::OnPlayerEnter(PlayerController& player) {
  player.playerCameraController->PresentLevel();
  Destroy(Object());
}

void TutorialTrigger::OnPlayerEnter(PlayerController& player) {
  constexpr float SPEECH_DELAY = 0.3f;
  if (tutorialIndex != 0 && tutorialIndex != 1) return;
  // The camera controller owns this action, since the trigger is gone by the time that the speech closes.
  const Ref<PlayerCameraController> camera = player.playerCameraController;
  // For index 0 the actions are chained: the speech closes, the level is presented, then the hand
  // is shown. Index 1 passes an empty action and stops after the speech.
  const Action showHand{player, &PlayerController::ShowTutorial};
  const Action present{camera, [camera, showHand] { camera->PresentLevel(showHand); }};
  After(Seconds(SPEECH_DELAY), [this, present] {
    speechController->DisplaySpeech(tutorial1Speech, tutorialIndex == 0 ? present : Action());
    // The trigger has to live through the delay, since the callback reads its speech and
    // controller.
    Destroy(Object());
  });
}

void Chest::OnPickUp() {
  LevelSceneManager::Instance->UpdateCoins(chestValue);
  Object().Get<Animator>()->SetTrigger(COLLECT);
}

void Rope::OnPlayerEnter(PlayerController& player) {
  // This only starts the animation. The win is reported by OnWinAnimationFinish, so the level does
  // not end before the rope's animation does.
  FinishGame();
  player.OnWin(graphicTransform);
}

void Rope::FinishGame() { Object().Get<Animator>()->SetTrigger(FINISH); }

void Rope::OnWinAnimationFinish() { LevelSceneManager::Instance->Win(); }

}  // namespace Triggers
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
