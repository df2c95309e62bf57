/*
 * Two endless routines set a roaming heading and a sprint wish, and the sensor's callbacks
 * overwrite them in between until the next draw.
 */
#include "games/slither/arena/AI.h"

#include "engine/core/Random.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

Vec3 InsideUnitSphere() {
  // Redraws until the point falls inside the ball, as about half of the tries do, which keeps the
  // spread even.
  for (;;) {
    const Vec3 point(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace

void AI::OnStart() {
  startHeight_ = Object().WorldPosition().y;
  StartRoutine(Roam());
  StartRoutine(ChooseSprint());
}

Routine AI::Roam() {
  for (;;) {
    const Vec3 goal = InsideUnitSphere() * ROAM_RANGE;
    const Vec3 at = Object().WorldPosition();
    direction = {goal.x - at.x, startHeight_ - at.y, goal.z - at.z};
    co_await Seconds(ROAM_INTERVAL);
  }
}

Routine AI::ChooseSprint() {
  for (;;) {
    sprint = Random::Range(0, 4) == 0;
    co_await Seconds(SPRINT_INTERVAL);
  }
}

void AI::OnFoodEnter(Vec3 food) {
  const Vec3 at = Object().WorldPosition();
  direction = {food.x - at.x, at.y, food.z - at.z};
}

void AI::OnSnakeStay(Vec3 other) {
  const Vec3 at = Object().WorldPosition();
  direction = {at.x - other.x, at.y, at.z - other.z};
  // Drawn anew at each call, so a sprint here has a one in seven chance.
  sprint = Random::Range(0, 7) == 0;
}

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
