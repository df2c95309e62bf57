#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "games/runner/jump/player/PlayerAnimator.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Player {

class PlayerInputReceiver;

/// The character, launched like a slingshot: press on it, pull away from where it should go, and let go. A press on
/// its own small area counts in the air too.
class PlayerController : public Component, public PressHandler {
 public:
  static inline Ref<PlayerController> Instance;

  void MouseDownAction();
  void MouseUpAction();

  bool IsFocusOnPlayer() const { return isFocusOnPlayer_; }
  void SetFocusOnPlayer(bool focus);
  void SwitchCameraView() { SetFocusOnPlayer(!isFocusOnPlayer_); }
  void EnableCameraControl();
  void InitMapCamera(Vec3 position) { mapVirtualCamera->Object().SetWorldPosition(position); }

  void SetStartPosition(Vec3 position);
  void ResetPositionToStartPosition();
  /// Leaves physics behind and hangs on the rope.
  void OnWin(Node ropeTransform);
  void ShowTutorial() { tutorialObject.SetActive(true); }
  void SetFallNoBag(bool noBag) { playerAnimator->SetFallNoBag(noBag); }

  bool TakesPress() const override;
  void OnPress(const PointerEvent&) override { MouseDownAction(); }
  void OnRelease(const PointerEvent&) override { MouseUpAction(); }

  Ref<Camera> inputCamera;
  Ref<PlayerAnimator> playerAnimator;
  /// The sling's band, which hangs down from its object at full pull.
  Node lineRenderer;
  Node graphicTransform;
  Ref<Particles> aimParticles;
  Ref<VirtualCamera> playerVirtualCamera, mapVirtualCamera;
  Ref<PlayerCameraController> playerCameraController;
  Ref<PlayerInputReceiver> playerInputReceiver;
  Node switchCameraButton, tutorialObject;
  Sling sling;
  float minCameraZPosition = 0, maxCameraZPosition = 4.5f;
  AudioClip jumpSound, aimSound;

 private:
  void OnWake() override;
  void OnFixedStep() override;
  Routine Launch(Vec2 direction, float pull);

  /// Empty after the win.
  Ref<Body2D> body_;
  Vec3 lastArrowDirection_{0};
  float lastArrowMagnitude_ = 0;
  Vec3 startPosition_{0};
  bool isAiming_ = false;
  bool isFocusOnPlayer_ = true;
};

/// The generous area around the character, which takes touches only while it stands.
class PlayerInputReceiver : public Component, public PressHandler {
 public:
  bool TakesPress() const override { return playerAnimator->isGrounded() && playerController->TakesPress(); }
  void OnPress(const PointerEvent&) override {
    if (playerAnimator->isGrounded()) playerController->MouseDownAction();
  }
  void OnRelease(const PointerEvent&) override {
    if (playerAnimator->isGrounded()) playerController->MouseUpAction();
  }

  Ref<PlayerAnimator> playerAnimator;
  Ref<PlayerController> playerController;
};

}  // namespace Player
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
