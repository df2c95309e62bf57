/*
 * Each tile draws a flip direction, hides edge-on, turns flat after a random wait and reports to
 * the controller. Static flags then ask the tiles to replay the entry or to leave, and each tile
 * remembers what it has already answered.
 */
#include "app/loading/HexagonAnimation.h"

#include "app/loading/LoadingSceneController.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro {
namespace {

using Direction = HexagonAnimation::RotationDirection;
using Loadings::LoadingSceneController;

constexpr float ANIM_TIME = 0.2f;
constexpr float EXIT_DELAY = 0.8f;
/// Gives the other tiles time to follow the first.
constexpr float SETTLE_TIME = 0.6f;
constexpr float EDGE_ON = 90;

Direction DrawDirection() {
  // The test for four comes first, so 12 gives XY; 9 gives YX, 7 gives Y and 10 gives X.
  const int roll = Random::Range(1, 100);
  if (roll % 4 == 0) return Direction::XY;
  if (roll % 3 == 0) return Direction::YX;
  return roll % 2 == 1 ? Direction::Y : Direction::X;
}

}  // namespace

void HexagonAnimation::OnStart() {
  rotation = DrawDirection();
  StartRoutine(Enter());
}

void HexagonAnimation::OnUpdate() {
  // The exchange runs only while the flag is up. The flag itself stays up for the other tiles.
  if (shouldAnimateIn && !std::exchange(hasReplayed_, true)) StartRoutine(Enter());
  if (shouldAnimateOut && !std::exchange(hasExited_, true)) StartRoutine(Exit());
}

Vec3 HexagonAnimation::HiddenPose() const {
  const float x = rotation == Direction::YX ? -EDGE_ON : EDGE_ON;
  return {rotation == Direction::Y ? 0 : x, rotation == Direction::X ? 0 : EDGE_ON, 0};
}

Routine HexagonAnimation::Enter() {
  // Set before the random wait, so that the tile is not seen flat until its turn.
  Object().SetRotation(HiddenPose());
  co_await Turn(rotateDelay, Vec3(0));
  if (LoadingSceneController::Instance) LoadingSceneController::Instance->NotifyEntryAnimationComplete();
}

Routine HexagonAnimation::Exit() {
  co_await Turn(EXIT_DELAY, HiddenPose());
  if (LoadingSceneController::Instance) LoadingSceneController::Instance->NotifyOutAnimationComplete();
}

Routine HexagonAnimation::Turn(float longestWait, Vec3 pose) {
  co_await Seconds(Random::Range(0.0f, longestWait));
  co_await Tween::Rotate(Object(), pose, ANIM_TIME);
  co_await Seconds(SETTLE_TIME);
}

}  // namespace Vantor::Kelvaro
