#pragma once

#include "engine/core/Json.h"
#include "engine/physics2d/Collider2D.h"
#include "games/runner/slime/data/ObjectTemplate.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

struct ObstacleTemplate {
  ObjectTemplate obstacle;
  /// Its weight in the draw.
  int oddsRatio = 0;
};

/// How fast the next row falls: a step faster each time, up to a limit.
struct ObstacleSpeed {
  void Increase() {
    if (current + step <= final) current += step;
  }
  void Reset() { current = initial; }

  float current = 0, initial = 0, final = 0, step = 0;
  KELVARO_RECORD(initial, final, step)
};

/// Makes the rows, at its own position: the first when a run starts or continues, and then one for each that passes
/// the `ObstacleSpawnTrigger`.
class ObstacleSpawner : public Component {
 public:
  void NextObstacle();
  /// A draw by weight that never repeats the one before. Null if nothing else has any weight.
  const ObjectTemplate* GetObstacle();
  void SetTotalOdds();

  std::vector<ObstacleTemplate> obstacles;
  Node parent;
  ObstacleSpeed speed;

 protected:
  void OnStart() override;

 private:
  void SetObstacleSpeed(Node row);

  int lastIndex = -1;
  int totalOdds = 0;
};

class ObstacleSpawnTrigger : public Component, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider2D& other) override;

  Ref<ObstacleSpawner> obstacleSpawner;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
