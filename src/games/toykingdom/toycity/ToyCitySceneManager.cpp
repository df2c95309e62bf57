/*
 * Runs the screen on which the player slides between three buildings and enters the game of the
 * one in front. One static index drives everything: the arrow handlers change it, then move the
 * camera and refresh the arrows from it, and the open button looks up its scene. Start restores
 * the view from the same index and registers the back listener, whose callback also serves the
 * home button.
 */
#include "games/toykingdom/toycity/ToyCitySceneManager.h"

#include "app/tables/Scenes.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/animation/TransformAnimationExtensions.h"

namespace Vantor::Kelvaro::Minigames::ToyCity {

using Marrek::Sound::SoundManager;
using namespace Marrek::Navigation;

namespace {

constexpr float CAMERA_Z = -10;
constexpr float MOVE_TIME = 0.3f;
/// How far the backdrop drops on a tablet, whose view is narrower and so shows less of the sky.
constexpr float TABLET_DROP = 8;
constexpr float TABLET_BACKDROP_Z = 200;

Vec3 CameraPositionOf(ToyCityGame game) { return {CameraXOf(game), 0, CAMERA_Z}; }

}  // namespace

float CameraXOf(ToyCityGame game) {
  switch (game) {
    case ToyCityGame::MEMORY_GAME:
      return -60;
    case ToyCityGame::PAINTING_GAME:
      return 0;
    case ToyCityGame::PUZZLE_GAME:
      return 60;
  }
  // Reached only by a value outside the enum, which the switch lets through.
  return 0;
}

std::string SceneOf(ToyCityGame game) {
  switch (game) {
    case ToyCityGame::MEMORY_GAME:
      return Scenes::MEMORY_GAME;
    case ToyCityGame::PAINTING_GAME:
      return Scenes::PAINT_GAME;
    case ToyCityGame::PUZZLE_GAME:
      return Scenes::PUZZLE_GAME;
  }
  return {};
}

void ToyCitySceneManager::OnStart() {
  Navigator::SetBackScene(Scenes::HOME);
  SoundManager::Instance().StopSound("HomeBackgrooud");
  SoundManager::Instance().PlaySound(MUSIC_KEY, backgroundMusic, SoundManager::backgroundMusic, true);
  BackController::Instance().RegisterBackListener(BACK_KEY, {this, &ToyCitySceneManager::BackCallback});
  Navigator::Clear();
  if (Marrek::Devices::DeviceInfo::isTablet() && backgroundTransform) {
    const Vec3 at = backgroundTransform.WorldPosition();
    // Centres the backdrop at x = 0 and lowers it from its present height, so a y of 20 becomes
    // 12.
    backgroundTransform.SetWorldPosition({0, at.y - TABLET_DROP, TABLET_BACKDROP_Z});
  }
  // The index is static, so on a return the camera is placed at the last building at once, without
  // a slide.
  if (cam) cam->Object().SetPosition(CameraPositionOf(toyCityIndex));
  ToggleButtonsVisibility();
}

void ToyCitySceneManager::OnDestroy() { BackController::Instance().UnregisterBackListener(BACK_KEY); }

void ToyCitySceneManager::OnPreviousButtonPressed() {
  // This test keeps the cast below within the enum. From PUZZLE_GAME, 2 becomes 1 and the camera
  // target moves from x = 60 to x = 0.
  if (toyCityIndex == ToyCityGame::MEMORY_GAME) return;
  toyCityIndex = static_cast<ToyCityGame>(static_cast<int>(toyCityIndex) - 1);
  AnimateMoveToIndex(toyCityIndex);
  ToggleButtonsVisibility();
}

void ToyCitySceneManager::OnNexButtonPressed() {
  if (toyCityIndex == ToyCityGame::PUZZLE_GAME) return;
  toyCityIndex = static_cast<ToyCityGame>(static_cast<int>(toyCityIndex) + 1);
  AnimateMoveToIndex(toyCityIndex);
  ToggleButtonsVisibility();
}

void ToyCitySceneManager::OnOpenSectionButtonPressed() {
  const std::string scene = SceneOf(toyCityIndex);
  if (!scene.empty()) Navigator::NavigateWithTransition(scene, Navigator::LOADING_SCENE);
}

void ToyCitySceneManager::OnHomeButtonPressed() {
  // While the entry transition still runs the navigator would refuse the way out: then nothing changes.
  if (Navigator::IsBusy()) return;
  // Leaving by this button makes the next visit start at the middle building; the back listener
  // calls BackCallback directly and so keeps the index.
  toyCityIndex = ToyCityGame::PAINTING_GAME;
  BackCallback();
}

void ToyCitySceneManager::AnimateMoveToIndex(ToyCityGame gameIndex) {
  if (cam)
    Marrek::Extensions::TransformAnimationExtensions::AnimateMove(cam->Object(), CameraPositionOf(gameIndex), MOVE_TIME,
                                                                  Ease::Linear);
  // The callers return early at either end of the row, so a press that moves nothing makes no
  // click.
  SoundManager::Instance().PlaySound("clickAudio", clickAudio);
}

void ToyCitySceneManager::ToggleButtonsVisibility() {
  if (previousButton) previousButton.SetActive(toyCityIndex != ToyCityGame::MEMORY_GAME);
  if (nextButton) nextButton.SetActive(toyCityIndex != ToyCityGame::PUZZLE_GAME);
}

void ToyCitySceneManager::BackCallback() {
  // Tested here as well as in the home handler, because the back listener enters without passing
  // through that one.
  if (Navigator::IsBusy()) return;
  SoundManager::Instance().PlaySound("backAudio", backAudio);
  // Home is the end of this way out, whatever opened the city: the next game must not lead back into the world.
  SoundManager::Instance().StopSound(MUSIC_KEY);
  Navigator::ShouldReturnToMetaverse = false;
  Navigator::NavigateBackWithTransition();
  BackController::Instance().UnregisterBackListener(BACK_KEY);
}

}  // namespace Vantor::Kelvaro::Minigames::ToyCity
