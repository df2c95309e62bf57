// The rooms of the pyramid, and the camera rig that travels between them.
#pragma once

#include "engine/render/Light2D.h"
#include "framework/ui/animation/FadeAnimations.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

/// Moves the rig, blacks the scene out and switches the objects of each wing, for every way between two rooms.
class CameramanLeanAnimator : public Component {
 public:
  void AnimateToWarrior(Action onFinish);
  void AnimateToWarriorThroughDoor(Action onFinish);
  void AnimateToWarriorFromJewelBox(Action onFinish);
  void AnimateToSphynx(Action onFinish);
  void AnimateToSphynxFromSecret(Action onFinish);
  void AnimateToSunny(Action onFinish);
  void AnimateToSunnyThroughDoor(Action onFinish);
  void AnimateToFountain(Action onFinish);
  void AnimateToSecretRoom(Action onFinish);
  void AnimateToJewelBox(Action onFinish);
  void AnimateToJewel();
  /// The water's loop, at the music's volume times `volume`.
  void AnimateFountainVolume(float volume);

  Node cameraManObject;
  Node warriorCameraPosition, sphynxCameraPosition, sunnyCameraPosition, fountainPosition, secretRoomCameraPosition,
      jewelBoxCameraPosition, stairsCameraPosition, doorInPosition, doorOutPosition;
  Node sphynxObject, carpetObject, stairsObject, plantObject, fountainObject, shovelObject, backCanvasObject;
  Ref<SpriteRenderer> fountainSpriteRenderer, waterSpriteRenderer, fountainJewelSpriteRenderer;
  Ref<Marrek::CustomAnimations::MultiFadeInAnimator> stairsTopFadeInAnimator, stairsSideFadeInAnimator;
  Ref<Marrek::CustomAnimations::MultiFadeOutAnimator> stairsTopFadeOutAnimator, stairsSideFadeOutAnimator;
  Ref<Light2D> globalLight;
  float travelTime = 1.2f;
  float fullLightIntensity = 1, sunnySolvedLightIntensity = 1.1f, sunnyUnsolvedLightIntensity = 0.5f;

 protected:
  void OnStart() override { HideFountainWing(); }

 private:
  void MoveAndTurn(Node target, Action onEnd, bool finishOnTurn = true);
  void LightTo(float intensity, float seconds, Action onEnd = {});
  /// Dark, then on the target at once, then light again; `onDark` runs as the light starts to come back.
  void BlackOut(Node target, Action onDark, Action onLit = {});
  void Place(Node target);
  void HideFountainWing();
  void ShowFountainWing();
};

class PiramidNavigationController : public Component {
 public:
  enum class PiramidLocations : int32_t { warrior, sphynx, sunny, fountain, secretRoom, jewelBox };

  static inline Ref<PiramidNavigationController> Instance;

  void OnLeft();
  void OnRight();
  void OnDown();
  void OnUp() {}
  void OnSecrectClick();
  void OnJewelClick();
  void OnDToADoorClick();
  void OnBToCDoorClick();

  void GoToWarrior();
  void GoToSphynx();
  void GoToSunny();
  void GoToFountain();
  void GoToSecretRoom();
  void GoToJewelBox();

  Ref<CameramanLeanAnimator> cameraManAnimator;
  Node downButton, leftButton, rightButton, upButton;
  PiramidLocations currentLocation = PiramidLocations::warrior;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnDestroy() override { Instance = nullptr; }

 private:
  /// Hides the arrows and sets the water's volume; the arrival shows `arrow`.
  Action Begin(float volume, Node arrow);
};

/// Lets a light's reach breathe, at a pace drawn anew for each breath.
class BlinkAnimation : public Component {
 public:
  Ref<Light2D> light2D;
  float minLight = 2, highLight = 2.6f;
  float minTime = 0.3f, maxTime = 0.8f;

 protected:
  void OnStart() override;

 private:
  void Breathe();
};

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
