/*
 * Draws the next kind of row by weight, makes it and gives it its speed. The game's events ask for
 * the first row and the trigger for the later ones, while lastIndex and speed carry over between
 * them.
 */
#include "games/runner/slime/obstacles/ObstacleSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/runner/slime/data/Tags.h"
#include "games/runner/slime/obstacles/Obstacle.h"
#include "games/runner/slime/run/Game.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

void ObstacleSpawner::OnStart() {
  SetTotalOdds();
  Game::Instance->onStartGameEvent.Connect(this, [this] {
    // Only a new start resets the speed; a continued run keeps the one it had reached.
    speed.Reset();
    NextObstacle();
  });
  Game::Instance->onContinueGameEvent.Connect(this, &ObstacleSpawner::NextObstacle);
}

void ObstacleSpawner::SetTotalOdds() {
  totalOdds = 0;
  for (const ObstacleTemplate& entry : obstacles) totalOdds += entry.oddsRatio;
}

void ObstacleSpawner::NextObstacle() {
  const ObjectTemplate* row = GetObstacle();
  if (!row) return Log::Error("A run needs at least two kinds of row with odds above zero");
  SetObstacleSpeed(row->MakeAt(parent, Object().WorldPosition()));
}

const ObjectTemplate* ObstacleSpawner::GetObstacle() {
  // With weights 5, 3 and 2 and index 0 drawn last, the range is 1 to 5: 1 to 3 give index 1, and
  // 4 and 5 give index 2.
  const int currentTotalOdds = totalOdds - (lastIndex < 0 ? 0 : obstacles[lastIndex].oddsRatio);
  int drawn = Random::Range(1, currentTotalOdds + 1);
  for (int index = 0; index < std::ssize(obstacles); ++index) {
    if (index == lastIndex) continue;
    drawn -= obstacles[index].oddsRatio;
    if (drawn > 0) continue;
    lastIndex = index;
    return &obstacles[index].obstacle;
  }
  return nullptr;
}

void ObstacleSpawner::SetObstacleSpeed(Node row) {
  row.Get<Obstacle>()->SetSpeed(speed.current);
  // Raised after use, so the first row of a new run falls at the initial speed.
  speed.Increase();
}

void ObstacleSpawnTrigger::OnTriggerEnter(Collider2D& other) {
  if (other.HasTag(Tags::OBSTACLE)) obstacleSpawner->NextObstacle();
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
