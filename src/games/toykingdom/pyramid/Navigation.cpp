/*
 * Moves the player between the places of the pyramid by flying or cutting the camera from one to
 * the next. A click is checked against currentLocation, and the matching Go method then hides the
 * arrows, sets the fountain's volume and starts a camera animation. That animation receives an
 * action that shows the arrow of the new place. currentLocation changes as soon as the animation
 * is started, not when it ends, so later clicks are judged by the destination. The animations also
 * switch scenery on and off, which makes the way out of a place depend on what the way in has
 * hidden.
 */
#include "games/toykingdom/pyramid/Navigation.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/toykingdom/pyramid/PiramidGame.h"
#include "games/toykingdom/pyramid/Scenery.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {
namespace {

using Location = PiramidNavigationController::PiramidLocations;

/// The drawing orders of the fountain wing, and where it goes while hidden.
constexpr int FOUNTAIN_ORDER = 119, JEWEL_ORDER = 120, WATER_ORDER = 121, HIDDEN_ORDER = -1000;

// Decides how bright the sunny place becomes: solving the rope puzzle selects the solved
// intensity.
bool SunIsBack() { return PiramidGame::Instance->gameState.IsSolved(PiramidGameState::Puzzle::ropePuzzle); }

}  // namespace

// The move and the turn take equally long, and onEnd hangs on just one of them so that it runs
// once.
void CameramanLeanAnimator::MoveAndTurn(Node target, Action onEnd, bool finishOnTurn) {
  const float time = travelTime;
  auto move = Tween::MoveWorld(cameraManObject, target.WorldPosition(), time).Ease(Ease::InOutCubic);
  auto turn = Tween::Rotate(cameraManObject, target.Rotation(), time).Ease(Ease::InOutCubic);
  (finishOnTurn ? turn : move).OnComplete(std::move(onEnd));
}

void CameramanLeanAnimator::LightTo(float intensity, float seconds, Action onEnd) {
  // Starts from the present intensity, so a caller that wants another starting point must set it
  // beforehand.
  const float from = globalLight->intensity;
  Tween::Value(globalLight, from, intensity, seconds, [light = globalLight](float value) {
    light->intensity = value;
  }).OnComplete(std::move(onEnd));
}

void CameramanLeanAnimator::Place(Node target) {
  cameraManObject.SetWorldPosition(target.WorldPosition());
  cameraManObject.SetRotation(target.Rotation());
}

// A cut hidden by darkness: half the travel time down to 0, the jump, then half back up to 1. With
// a travelTime of 2 the camera jumps at 1 and the light is back at 2. onDark runs right after the
// jump, onLit once the light has returned. The fade starts from 1 whatever the intensity was, and
// leaves it at 1.
void CameramanLeanAnimator::BlackOut(Node target, Action onDark, Action onLit) {
  const float half = travelTime / 2;
  Tween::Value(globalLight, 1.0f, 0.0f, half, [light = globalLight](float value) {
    light->intensity = value;
  }).OnComplete({this, [this, target, half, onDark, onLit] {
                   Place(target);
                   Tween::Value(globalLight, 0.0f, 1.0f, half, [light = globalLight](float value) {
                     light->intensity = value;
                   }).OnComplete(onLit);
                   onDark();
                 }});
}

// The three renderers are sent behind the scene by their drawing order, while the nodes are
// deactivated. Each reference may be unset and is tested first. ShowFountainWing must undo all of
// it.
void CameramanLeanAnimator::HideFountainWing() {
  for (const auto& renderer : {fountainSpriteRenderer, waterSpriteRenderer, fountainJewelSpriteRenderer}) {
    if (renderer) renderer->sortingOrder = HIDDEN_ORDER;
  }
  for (const Node node : {plantObject, fountainObject, shovelObject}) {
    if (node) node.SetActive(false);
  }
}

void CameramanLeanAnimator::ShowFountainWing() {
  // Restores the layering: the jewel at 120 lies over the fountain at 119 and under the water at
  // 121.
  if (fountainSpriteRenderer) fountainSpriteRenderer->sortingOrder = FOUNTAIN_ORDER;
  if (waterSpriteRenderer) waterSpriteRenderer->sortingOrder = WATER_ORDER;
  if (fountainJewelSpriteRenderer) fountainJewelSpriteRenderer->sortingOrder = JEWEL_ORDER;
  for (const Node node : {plantObject, fountainObject, shovelObject}) {
    if (node) node.SetActive(true);
  }
}

void CameramanLeanAnimator::AnimateToWarrior(Action onFinish) {
  Tween::Rotate(cameraManObject, warriorCameraPosition.Rotation(), travelTime).Ease(Ease::InOutCubic);
  Tween::MoveWorld(cameraManObject, warriorCameraPosition.WorldPosition(), travelTime)
      .Ease(Ease::InOutCubic)
      .OnComplete({this, [this, onFinish] {
                     // Done on arrival, so the wing does not vanish while the camera is still
                     // travelling.
                     HideFountainWing();
                     onFinish();
                   }});
}

// The way passes through the door in two legs of half the time each, while one turn and one change
// of light span both. The end of the turn finishes the journey.
void CameramanLeanAnimator::AnimateToWarriorThroughDoor(Action onFinish) {
  const float half = travelTime / 2;
  Tween::MoveWorld(cameraManObject, doorOutPosition.WorldPosition(), half)
      .OnComplete({this, [this, half] {
                     Tween::MoveWorld(cameraManObject, warriorCameraPosition.WorldPosition(), half);
                     // Switched on at the door, so it is there for the second leg;
                     // AnimateToSunnyThroughDoor had switched it off.
                     sphynxObject.SetActive(true);
                   }});
  LightTo(fullLightIntensity, travelTime);
  Tween::Rotate(cameraManObject, warriorCameraPosition.Rotation(), travelTime)
      .Ease(Ease::InOutCubic)
      .OnComplete({this, [this, onFinish] {
                     HideFountainWing();
                     carpetObject.SetActive(true);
                     stairsObject.SetActive(true);
                     onFinish();
                   }});
}

void CameramanLeanAnimator::AnimateToWarriorFromJewelBox(Action onFinish) {
  // AnimateToJewelBox switched this canvas off. It must return before the warrior's place is seen
  // again.
  backCanvasObject.SetActive(true);
  BlackOut(warriorCameraPosition, std::move(onFinish));
}

void CameramanLeanAnimator::AnimateToSphynx(Action onFinish) { MoveAndTurn(sphynxCameraPosition, std::move(onFinish)); }

// Two stages: a blackout that puts the camera on the stairs, then the normal flight to the sphynx.
// The whole way takes twice travelTime, and onFinish waits for the end of the second stage.
void CameramanLeanAnimator::AnimateToSphynxFromSecret(Action onFinish) {
  BlackOut(stairsCameraPosition, {}, {this, [this, onFinish] {
                                        backCanvasObject.SetActive(true);
                                        // Reverses the fades of AnimateToSecretRoom. The top is
                                        // gone after 0.8 of the flight, so 1.6 for a travelTime of
                                        // 2, before the side has fully appeared.
                                        stairsSideFadeInAnimator->Animate(travelTime);
                                        stairsTopFadeOutAnimator->Animate(0.8f * travelTime);
                                        AnimateToSphynx(onFinish);
                                      }});
}

void CameramanLeanAnimator::AnimateToSunny(Action onFinish) {
  MoveAndTurn(sunnyCameraPosition, {});
  // Called at once, not on arrival, so the arrow is back while the camera is still moving.
  onFinish();
}

void CameramanLeanAnimator::AnimateToSunnyThroughDoor(Action onFinish) {
  const float half = travelTime / 2;
  Tween::MoveWorld(cameraManObject, doorInPosition.WorldPosition(), half)
      .OnComplete({this, [this, half, onFinish] {
                     Tween::MoveWorld(cameraManObject, sunnyCameraPosition.WorldPosition(), half)
                         .OnComplete({this, [this, onFinish] {
                                        // The scenery of the side just left is swapped for the
                                        // fountain wing only when the second leg ends.
                                        // AnimateToWarriorThroughDoor makes the opposite exchange.
                                        sphynxObject.SetActive(false);
                                        ShowFountainWing();
                                        carpetObject.SetActive(false);
                                        stairsObject.SetActive(false);
                                        onFinish();
                                      }});
                   }});
  Tween::Rotate(cameraManObject, sunnyCameraPosition.Rotation(), travelTime).Ease(Ease::InOutCubic);
  // LightTo begins from the current intensity, so this makes the change always start from full
  // light.
  globalLight->intensity = fullLightIntensity;
  LightTo(SunIsBack() ? sunnySolvedLightIntensity : sunnyUnsolvedLightIntensity, travelTime);
}

void CameramanLeanAnimator::AnimateToFountain(Action onFinish) { MoveAndTurn(fountainPosition, std::move(onFinish)); }

// The flight to the stairs comes first, and the end of its turn starts the blackout into the room.
// onFinish is passed as the blackout's onDark: with a travelTime of 2 the stairs are reached at 2,
// onFinish runs at 3 and the light is back at 4.
void CameramanLeanAnimator::AnimateToSecretRoom(Action onFinish) {
  Tween::MoveWorld(cameraManObject, stairsCameraPosition.WorldPosition(), travelTime).Ease(Ease::InOutCubic);
  backCanvasObject.SetActive(false);
  stairsTopFadeInAnimator->Animate(travelTime);
  stairsSideFadeOutAnimator->Animate(0.8f * travelTime);
  Tween::Rotate(cameraManObject, stairsCameraPosition.Rotation(), travelTime)
      .Ease(Ease::InOutCubic)
      .OnComplete({this, [this, onFinish] { BlackOut(secretRoomCameraPosition, onFinish); }});
}

void CameramanLeanAnimator::AnimateToJewelBox(Action onFinish) {
  // Switched off before the blackout begins; AnimateToWarriorFromJewelBox switches it on again.
  backCanvasObject.SetActive(false);
  BlackOut(jewelBoxCameraPosition, std::move(onFinish));
}

void CameramanLeanAnimator::AnimateToJewel() { MoveAndTurn(jewelBoxCameraPosition, {}); }

void CameramanLeanAnimator::AnimateFountainVolume(float volume) {
  Marrek::Sound::SoundManager::Instance().EditVolume("watherClip", volume);
}

void PiramidNavigationController::OnStart() {
  // Set before the call so that GoToWarrior takes its early exit, which only arranges the arrows
  // and moves no camera.
  currentLocation = Location::warrior;
  GoToWarrior();
}

// Hides every arrow so that none can be pressed on the way, and hands back the action that shows
// the one given. When it appears is up to the animation that receives the action. The volumes
// passed in run from 0 in the secret room to 1 at the fountain.
Action PiramidNavigationController::Begin(float volume, Node arrow) {
  for (const Node button : {downButton, leftButton, rightButton, upButton}) button.SetActive(false);
  cameraManAnimator->AnimateFountainVolume(volume);
  return {this, [arrow] { arrow.SetActive(true); }};
}

// Places without a way to the left ignore the press. From the sunny place both left and right lead
// to the fountain.
void PiramidNavigationController::OnLeft() {
  if (currentLocation == Location::sphynx) return GoToWarrior();
  if (currentLocation == Location::sunny) return GoToFountain();
  if (currentLocation == Location::fountain) return GoToSunny();
}

void PiramidNavigationController::OnRight() {
  if (currentLocation == Location::warrior) return GoToSphynx();
  if (currentLocation == Location::sunny) return GoToFountain();
}

void PiramidNavigationController::OnDown() {
  if (currentLocation == Location::jewelBox) return GoToWarrior();
  if (currentLocation == Location::secretRoom) {
    // Cleared before the secret room is left; the other way down, from the jewel box, does not
    // touch it.
    PiramidChestClick::isPlaying = false;
    GoToSphynx();
  }
}

// The clicks on the scenery count only in the place they belong to. A second click during the
// journey finds currentLocation already changed and does nothing.
void PiramidNavigationController::OnSecrectClick() {
  if (currentLocation == Location::sphynx) GoToSecretRoom();
}

void PiramidNavigationController::OnJewelClick() {
  if (currentLocation == Location::warrior) GoToJewelBox();
}

void PiramidNavigationController::OnDToADoorClick() {
  if (currentLocation == Location::fountain) GoToWarrior();
}

void PiramidNavigationController::OnBToCDoorClick() {
  if (currentLocation == Location::sphynx) GoToSunny();
}

// Reached from the sphynx, the fountain or the jewel box, each with its own camera path. When
// already here, only the right arrow is shown, without travel or a change of volume.
void PiramidNavigationController::GoToWarrior() {
  if (currentLocation == Location::warrior) {
    for (const Node button : {downButton, leftButton, rightButton, upButton}) button.SetActive(false);
    rightButton.SetActive(true);
    return;
  }
  const Action arrive = Begin(0.2f, rightButton);
  CameramanLeanAnimator& camera = *cameraManAnimator;
  if (currentLocation == Location::sphynx) camera.AnimateToWarrior(arrive);
  if (currentLocation == Location::fountain) camera.AnimateToWarriorThroughDoor(arrive);
  if (currentLocation == Location::jewelBox) camera.AnimateToWarriorFromJewelBox(arrive);
  // Must come last, because the tests above choose the path by the place being left.
  currentLocation = Location::warrior;
}

void PiramidNavigationController::GoToSphynx() {
  const Action arrive = Begin(0.5f, leftButton);
  if (currentLocation == Location::secretRoom) {
    cameraManAnimator->AnimateToSphynxFromSecret(arrive);
  } else {
    // The plain flight serves the way from the warrior; only the secret room needs the detour over
    // the stairs.
    cameraManAnimator->AnimateToSphynx(arrive);
  }
  currentLocation = Location::sphynx;
}

// From the fountain it is a short flight within the wing, from the sphynx a passage through the
// door that also changes scenery and light.
void PiramidNavigationController::GoToSunny() {
  const Action arrive = Begin(0.8f, rightButton);
  if (currentLocation == Location::fountain) cameraManAnimator->AnimateToSunny(arrive);
  if (currentLocation == Location::sphynx) cameraManAnimator->AnimateToSunnyThroughDoor(arrive);
  currentLocation = Location::sunny;
}

void PiramidNavigationController::GoToFountain() {
  cameraManAnimator->AnimateToFountain(Begin(1, leftButton));
  currentLocation = Location::fountain;
}

void PiramidNavigationController::GoToSecretRoom() {
  const Action arrive = Begin(0, downButton);
  // The only way in is from the sphynx, as OnSecrectClick ensures.
  if (currentLocation == Location::sphynx) cameraManAnimator->AnimateToSecretRoom(arrive);
  currentLocation = Location::secretRoom;
}

void PiramidNavigationController::GoToJewelBox() {
  cameraManAnimator->AnimateToJewelBox(Begin(0.1f, downButton));
  currentLocation = Location::jewelBox;
}

void BlinkAnimation::OnStart() { Breathe(); }

// One breath grows the radius from minLight to highLight and back, each half lasting the same
// random time; a draw of 2 makes a breath of 4. It ends at minLight, where the next one starts, so
// there is no jump. Completion calls this method again with a fresh time, so the breathing goes on
// and lights with the same settings drift apart.
void BlinkAnimation::Breathe() {
  const float time = Random::Range(minTime, maxTime);
  Tween::Sequence(
      Tween::Value(light2D, minLight, highLight, time, [light = light2D](float value) { light->radius = value; }),
      Tween::Value(light2D, highLight, minLight, time, [light = light2D](float value) { light->radius = value; }))
      .OnComplete({this, &BlinkAnimation::Breathe});
}

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
