/*
 * Turns a press, a pull and a release into an impulse on the character's body. A press starts the
 * aim, each fixed step measures the pull while the aim lasts, and the release hands the last
 * measurement to a routine that waits out the crouch before it pushes. The body's presence doubles
 * as the sign that the level is still being played: winning empties it, and presses and pending
 * launches check it.
 */
#include "games/runner/jump/player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "games/runner/jump/level/LevelSceneManager.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Player {
namespace {

/// The crouch between the release and the push.
constexpr float LAUNCH_DELAY = 0.1f;
constexpr float SETTLE_TIME = 0.3f;
constexpr float BUTTON_FADE_TIME = 0.3f;
constexpr float GRAB_TIME = 0.1f;
// Below this the pull has no usable direction, and dividing by its length could divide by zero.
constexpr float SHORTEST_PULL = 0.00001f;

}  // namespace

// The helpers get copies, so what is set on this component has to be in place by now. A later
// change to these fields would not reach them.
void PlayerController::OnWake() {
  Instance = this;
  body_ = Object().Get<Body2D>();
  switchCameraButton.SetActive(false);

  playerAnimator->playerCameraController = playerCameraController;
  playerAnimator->rigidbodyComponent = body_;
  playerAnimator->playerAnimator = Object().Get<Animator>();
  playerAnimator->lineRenderer = lineRenderer;
  playerAnimator->graphicTransform = graphicTransform;
  playerAnimator->aimParticles = aimParticles;
  playerAnimator->sling = sling;
  playerAnimator->HideArrow();
  playerAnimator->LookRight();

  playerCameraController->playerVirtualCamera = playerVirtualCamera;
  playerCameraController->mapVirtualCamera = mapVirtualCamera;
  playerCameraController->minCameraZPosition = minCameraZPosition;
  playerCameraController->maxCameraZPosition = maxCameraZPosition;

  playerInputReceiver->playerAnimator = playerAnimator;
  playerInputReceiver->playerController = this;
}

bool PlayerController::TakesPress() const {
  return body_ && Marrek::Interactions::ClickableGameElement::dialogsInFront == 0;
}

void PlayerController::MouseDownAction() {
  if (!TakesPress()) return;
  // This press just brings the close view back. No aim begins, so its release does nothing.
  if (!isFocusOnPlayer_) return SetFocusOnPlayer(true);
  isAiming_ = true;
  // A release can come before the next fixed step, and must not launch with the previous pull.
  lastArrowDirection_ = Vec3(0);
  lastArrowMagnitude_ = 0;
  playerAnimator->SetLoadingJump(true);
  tutorialObject.SetActive(false);
  PlayEffect("JAPlayerAim", aimSound);
}

void PlayerController::OnFixedStep() {
  if (!isAiming_) return;
  const Vec3 position = Object().WorldPosition();
  const Vec3 toFinger = Vec3(Vec2(inputCamera->ScreenToWorld(Input::PointerPosition(), position.z)), 0) - position;
  const float length = glm::length(toFinger);
  // The length is capped but the direction is not affected. A finger 3 left and 4 below gives
  // length 5 and direction (0.6, 0.8), away from the finger.
  lastArrowMagnitude_ = std::min(length, sling.maxArrowMagnitude);
  lastArrowDirection_ = length > SHORTEST_PULL ? -toFinger / length : Vec3(0);
  playerAnimator->DrawArrow(-lastArrowDirection_, lastArrowDirection_, lastArrowMagnitude_);
}

void PlayerController::MouseUpAction() {
  if (!isAiming_ || !TakesPress()) return;
  isAiming_ = false;
  playerAnimator->HideArrow();
  LevelSceneManager::Instance->Jump();
  StartRoutine(Launch(lastArrowDirection_, lastArrowMagnitude_));
}

// Direction and pull come by value, since a new press during the crouch resets the fields.
Routine PlayerController::Launch(Vec2 direction, float pull) {
  if (!sling.IsWeak(pull)) playerAnimator->PerformJump();
  co_await Seconds(LAUNCH_DELAY);
  // Not simply false: the child may have begun another aim during the crouch, and its pose must
  // stay.
  playerAnimator->SetLoadingJump(isAiming_);
  if (sling.IsWeak(pull)) {
    co_await NextFrame();
  } else if (body_) {
    // The body is tested after the wait, as a win in the meantime removes it.
    body_->AddImpulse(direction * sling.Impulse(pull));
    PlayEffect("JAPlayerJump", jumpSound);
  }
  co_await Seconds(SETTLE_TIME);
  if (playerAnimator->isGrounded()) playerCameraController->CloseCamera();
}

void PlayerController::SetFocusOnPlayer(bool focus) {
  isFocusOnPlayer_ = focus;
  focus ? playerCameraController->CapturePlayer() : playerCameraController->CaptureMap();
}

void PlayerController::EnableCameraControl() { Tween::Alpha(switchCameraButton.SetActive(true), 1, BUTTON_FADE_TIME); }

void PlayerController::SetStartPosition(Vec3 position) {
  startPosition_ = position;
  ResetPositionToStartPosition();
}

void PlayerController::ResetPositionToStartPosition() {
  // Otherwise the speed of the fall would carry on from the start position.
  if (body_) body_->velocity = {0, 0};
  Object().SetWorldPosition(startPosition_);
}

void PlayerController::OnWin(Node ropeTransform) {
  if (!body_) return;
  isAiming_ = false;
  playerAnimator->HideArrow();
  playerAnimator->HangOnRope();
  StartRoutine(playerCameraController->CloseCameraAndStopFollow());

  body_->simulated = false;
  // Emptying the reference here makes TakesPress refuse from now on, and a second call of OnWin
  // return at once.
  Destroy(std::exchange(body_, {}));
  for (const Ref<Collider2D>& collider : Object().GetAll<Collider2D>()) Destroy(collider);
  Object().GetInChildren<PlayerFeet>()->Object().SetActive(false);

  Tween::MoveX(Object().SetParent(ropeTransform, true), 0, GRAB_TIME);
}

}  // namespace Player
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
