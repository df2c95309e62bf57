// The dots that snakes swallow. The manager keeps the arena stocked and drops what snakes leave behind; each item fades
// in, cannot be eaten for its first seconds, and flies into its eater.
#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

inline namespace Scripts {

class Snake;

/// One item: a record of the manager, not an object of its own.
struct Food {
  static constexpr float timerToBeActiveStart = 2;
  static constexpr float timerToDestroyStart = 30;
  static constexpr float FADE_IN = 1, FLIGHT = 0.5f;
  /// Of the collider, and half the dot, for each unit of scale.
  static constexpr float RADIUS = 0.12f;
  /// How far from the camera old food is cleared away.
  static constexpr float CLEAR_DISTANCE = 100;

  void SetSize(float power) {
    foodValue = power;
    scale = power + 1;
  }
  float Radius() const { return RADIUS * scale; }
  bool CanBeEaten() const { return timerToBeActive < 0 && !beingEat; }

  int id = 0;
  /// The item's place, and where its dot is drawn: the same until it flies.
  Vec3 position, spritePosition;
  Color color;
  float fade = 0;
  float scale = 1;
  float foodValue = 0;
  float timerToBeActive = timerToBeActiveStart;
  float timerToDestroy = timerToDestroyStart;
  bool destruction = false;
  bool beingEat = false;
  /// What swallowed it: a snake and its entry, the head being 0.
  Ref<Snake> eater;
  int eaterEntry = 0;
  float flight = 0;
  bool doomed = false;
  /// The snakes' colliders that overlapped it at the last fixed step, so that only a new one eats.
  std::vector<uint64_t> touching;
};

class FoodManager : public Component {
 public:
  static constexpr float staticFoodMinSize = 2, staticFoodMaxSize = 6;
  static constexpr int ATTEMPTS = 101;
  static inline Ref<FoodManager> instance;

  /// Drops one item; `randomPosition` places it in the stocked disc in place of `position`.
  void SpawnFood(float power, Color color, Vec3 position, bool randomPosition);
  void SpawnAllFood();
  /// A random colour of `foodColorRandomList`.
  Color RandomColor() const;
  /// The collider `collider` of `snake` (0 its head) came into the item's. Answers whether it ate it.
  bool OnTriggerEnter(Food& food, Snake& snake, int collider);

  /// Every item that has started; those made in this frame join in the next.
  const std::vector<Food>& Items() const { return newFoodList; }
  std::vector<Food>& Items() { return newFoodList; }

  float spawnRange = 300;
  std::vector<Color> foodColorRandomList;
  int foodQuantity = 1500;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void RunSpawner();
  void SpawnRandomFood();

  std::vector<Food> newFoodList, starting_;
  int nextId_ = 1;
};

/// Twice the value, to the nearest whole number, a half going to the even one.
int PointsOf(float foodValue);

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::Slither
