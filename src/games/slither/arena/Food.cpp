/*
 * New items wait in `starting_`, join `newFoodList` at the next update and are aged there. A
 * snake's touch, reported through `OnTriggerEnter`, marks an item as eaten, and the update flies
 * its dot to the eater. Items are not removed on the spot but marked `doomed` and erased together
 * at the end of the update. The spawner tops up the stock at the start and in every late update.
 */
#include "games/slither/arena/Food.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "games/slither/arena/Snake.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

// For example, 1.25 doubles to 2.5 and gives 2, while 1.75 doubles to 3.5 and gives 4.
int Scripts::PointsOf(float foodValue) {
  const float doubled = 2 * foodValue;
  const float below = std::floor(doubled);
  const float rest = doubled - below;
  if (rest > 0.5f) return static_cast<int>(below) + 1;
  if (rest < 0.5f) return static_cast<int>(below);
  return static_cast<int>(below) + static_cast<int>(below) % 2;
}

void FoodManager::OnWake() { instance = this; }

void FoodManager::OnDestroy() {
  if (instance == this) instance = {};
}

void FoodManager::OnStart() { RunSpawner(); }

Color FoodManager::RandomColor() const {
  return foodColorRandomList.empty() ? WHITE : Random::Pick(foodColorRandomList);
}

void FoodManager::SpawnFood(float power, Color color, Vec3 position, bool randomPosition) {
  Food food;
  food.id = nextId_++;
  food.SetSize(power);
  food.color = color.WithAlpha(1);
  if (randomPosition) {
    // A point on the sphere, seen from above: the disc, thicker towards its rim.
    const float z = Random::Range(-1.0f, 1.0f), angle = Random::Range(0.0f, 2 * PI);
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    position = {across * std::cos(angle) * spawnRange, 0, z * spawnRange};
  }
  food.position = food.spritePosition = position;
  // A snake that dies during `Overlaps::Step` drops food, so the list indexed there must not grow
  // meanwhile.
  starting_.push_back(std::move(food));
}

void FoodManager::SpawnRandomFood() {
  SpawnFood(Random::Range(staticFoodMinSize, std::nextafter(staticFoodMaxSize, 7.0f)), RandomColor(), {}, true);
}

void FoodManager::SpawnAllFood() {
  for (int i = 0; i < foodQuantity; ++i) SpawnRandomFood();
}

void FoodManager::RunSpawner() {
  // The test reads `newFoodList`, which this loop does not fill, so a call adds all 101 items or
  // none: 1499 becomes 1600.
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    if (std::ssize(newFoodList) < foodQuantity) SpawnRandomFood();
  }
}

bool FoodManager::OnTriggerEnter(Food& food, Snake& snake, int collider) {
  if (!food.CanBeEaten() || food.doomed || snake.dieing) return false;
  // A computer's snake above `maxPoints` still swallows the item but gains nothing.
  if (snake.isPlayer || snake.points <= snake.maxPoints) snake.points += PointsOf(food.foodValue);
  food.beingEat = true;
  food.eater = &snake;
  food.eaterEntry = collider;
  food.flight = 0;
  return true;
}

void FoodManager::OnUpdate() {
  // What was made since the last frame starts now.
  for (Food& food : starting_) newFoodList.push_back(std::move(food));
  starting_.clear();

  const float dt = Time::Delta();
  const Ref<Camera> camera = Camera::Main();
  const Vec3 eye = camera ? camera->Object().WorldPosition() : Vec3(0);
  for (Food& food : newFoodList) {
    if (food.fade < 1) food.fade = std::min(1.0f, food.fade + dt / Food::FADE_IN);
    if (food.timerToBeActive >= 0) food.timerToBeActive -= dt;
    if (food.timerToDestroy >= 0) {
      food.timerToDestroy -= dt;
      if (food.timerToDestroy <= 0) food.destruction = true;
    }
    // Old food stays until the camera is far off, so that it does not vanish close by.
    if (food.destruction && glm::distance(food.position, eye) > Food::CLEAR_DISTANCE) food.doomed = true;
    if (!food.beingEat) continue;
    const Snake* eater = food.eater ? &*food.eater : nullptr;
    // The goal is lost once the snake is gone, has shed that piece, or has lost its head by dying.
    if (!eater || food.eaterEntry >= eater->EntryCount() || (eater->dieing && food.eaterEntry == 0)) {
      food.doomed = true;
      continue;
    }
    food.flight += dt / Food::FLIGHT;
    const Vec3 goal = eater->EntryPosition(food.eaterEntry) - Vec3(0, 1, 0);
    // The share of the gap covered grows to 1 over half a second, so the dot lands even on a
    // moving eater.
    food.spritePosition += (goal - food.spritePosition) * Clamp01(food.flight);
    if (food.flight > 1) {
      food.beingEat = false;
      food.doomed = true;
    }
  }
  std::erase_if(newFoodList, [](const Food& food) { return food.doomed; });
}

void FoodManager::OnLateUpdate() { RunSpawner(); }

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
