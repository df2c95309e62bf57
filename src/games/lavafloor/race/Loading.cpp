/*
 * Covers the screen with a panel and swaps scenes behind it, and runs the zones and the lava
 * spring found in the island's scenes. The loading chain starts when the panel arrives: the caller
 * unloads, the target loads, then the transition scene removes itself. Both plaza zones work
 * alike: the trigger callbacks keep playerOn up to date, and the update acts on a Jump press while
 * it is set. The spring is a routine that loops for as long as it is run.
 */
#include "games/lavafloor/race/Loading.h"

#include "app/loading/HexagonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "framework/navigation/Navigator.h"
#include "framework/navigation/NavigatorData.h"
#include "framework/platform/Extensions.h"
#include "games/lavafloor/race/Racer.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
using Marrek::Extensions::IsPlayer;

/// The racer of a collider that entered a zone, if it is the child's.
Ref<PlayerRace> ChildsRacer(Collider3D& other) {
  if (!IsPlayer(other.Object())) return {};
  return other.Object().Get<PlayerRace>();
}

}  // namespace

// With the panel or its target position unset nothing moves, and the chain then starts from
// entryComplete through OnUpdate instead.
void LoadingSceneController::Show() {
  if (!transitionPanel || !showPositionTransform) return;
  Tween::MoveWorld(transitionPanel, showPositionTransform.WorldPosition(), animTime)
      .Ease(Ease::InOutCubic)
      .OnComplete({this, &LoadingSceneController::OnEnterAnimationCompleted});
}

void LoadingSceneController::OnEnterAnimationCompleted() {
  // Opened by itself, it has nowhere to lead, and stays.
  if (Marrek::Navigation::NavigatorData::Instance().TransitionScene.empty()) return;
  // Each step once the one before it is done: the target loads after the caller has gone, and the screen leaves
  // after the target has come.
  Navigator::UnloadCallerScene({this, [this] {
                                  Navigator::LoadTargetScene({this, &LoadingSceneController::OnSceneLoadCompleted});
                                }});
}

// The way out begins once the target scene has loaded; the unload is asked for right after
// AnimateOut and does not wait for it.
void LoadingSceneController::OnSceneLoadCompleted() {
  HexagonAnimation::AnimateOut();
  OnExitAnimationCompleted();
}

void LoadingSceneController::OnExitAnimationCompleted() { Navigator::UnloadTransitionScene(); }

void LoadingSceneController::OnUpdate() {
  // The flags stay true once raised, so hasEntry is set in the same test that reads it: the step
  // runs on the first frame that sees the flag and not on later ones.
  if (entryComplete && !std::exchange(hasEntry, true)) OnEnterAnimationCompleted();
  if (outComplete && !std::exchange(hasOut, true)) OnExitAnimationCompleted();
}

void LoadingSceneController::OnDestroy() {
  // As the app's own loader does: a raised flag would make the next loading screen play its exit with its entry.
  HexagonAnimation::LowerFlags();
}

void PlayerLoading::OnStart() {
  if (!playerOutfit) return;
  const PlayerOutfit::Dressed dressed = playerOutfit->SetOutfit(Object());
  if (!dressed.animator) return;
  dressed.animator->SetBool("walk", true);
  // No ground probe runs for this figure, so "ground" is set by hand beside "walk".
  dressed.animator->SetBool("ground", true);
}

void PlazaLevels::OnStart() {
  // An animator assigned by the scene wins; the search in the children is the fallback.
  if (!levelAnimated) levelAnimated = Object().GetInChildren<Animator3D>();
}

void PlazaLevels::OnTriggerEnter(Collider3D& other) {
  if (playerOn || !IsPlayer(other.Object())) return;
  playerOn = true;
  if (levelAnimated) levelAnimated->SetBool("playerOn", true);
}

void PlazaLevels::OnTriggerExit(Ref<Collider3D> other) {
  // The Ref can be empty, so it is tested before it is dereferenced.
  if (!playerOn || !other || !IsPlayer(other->Object())) return;
  playerOn = false;
  if (levelAnimated) levelAnimated->SetBool("playerOn", false);
}

void PlazaLevels::OnUpdate() {
  if (playerOn && VirtualInput::GetButtonDown("Jump")) LoadNextScene();
}

void PlazaLevels::LoadNextScene() { Stage::Load(levelToLoad); }

void CharacterSelect::OnStart() {
  if (!levelAnimated) levelAnimated = Object().Get<Animator3D>();
}

void CharacterSelect::OnTriggerEnter(Collider3D& other) {
  if (playerOn || !IsPlayer(other.Object())) return;
  playerOn = true;
  if (levelAnimated) levelAnimated->SetBool("playerOn", true);
  // The press that opens the picker is also the racer's jump button. With a force of 0 that jump
  // adds nothing to the upward speed.
  if (const Ref<PlayerRace> racer = ChildsRacer(other)) racer->SetJumpForce(0);
}

void CharacterSelect::OnTriggerExit(Ref<Collider3D> other) {
  if (!playerOn || !other || !IsPlayer(other->Object())) return;
  playerOn = false;
  if (levelAnimated) levelAnimated->SetBool("playerOn", false);
  // Restores the constant, not the force the racer had on entering, so the two must agree if the
  // racer's jump is retuned.
  if (const Ref<PlayerRace> racer = ChildsRacer(*other)) racer->SetJumpForce(JUMP_FORCE);
}

void CharacterSelect::OnUpdate() {
  if (playerOn && VirtualInput::GetButtonDown("Jump")) CharacterCanvasEnable();
}

void CharacterSelect::CharacterCanvasEnable() {
  characterCanvas.SetActive(true);
  controlCanvas.SetActive(false);
}

// Loads the active scene again by name, whichever choice was made; the argument is not read.
void CharacterSelect::CharacterChose(bool) { Stage::Load(Stage::Active().Name()); }

void CharacterSelect::BackButton() {
  characterCanvas.SetActive(false);
  controlCanvas.SetActive(true);
}

void LavaSplash::OnStart() {
  // Stopped first, so that the first splash also comes after a delay.
  if (lavaParticle) lavaParticle->Stop();
  StartRoutine(Splash());
}

Routine LavaSplash::Splash() {
  for (;;) {
    // The upper bound is excluded for whole numbers, so the wait is 5 to 9 whole seconds, drawn
    // anew for each splash.
    splashDelay = static_cast<float>(Random::Range(5, 10));
    co_await Seconds(splashDelay);
    if (lavaParticle) lavaParticle->Play();
  }
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
