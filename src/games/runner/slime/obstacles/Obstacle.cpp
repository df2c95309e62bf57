/*
 * Lets the rows of a run fall past the bubble with the pick-ups they carry. On waking, a row
 * connects to the game's events; on starting, it draws its x and may then hang pick-ups on itself.
 * OnUpdate lowers it, switches its colliders off behind the bubble and destroys it outside the
 * limits. The frog row builds on this with a side, a pushing zone and a sound of its own.
 */
#include "games/runner/slime/obstacles/Obstacle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/runner/slime/data/Tags.h"
#include "games/runner/slime/powerups/PowerUpProvider.h"
#include "games/runner/slime/run/Game.h"
#include "games/runner/slime/run/GameTime.h"
#include "games/runner/slime/run/Player.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

using Marrek::Sound::SoundManager;

constexpr float LOWEST = -6, HIGHEST = 10;
constexpr float BEHIND_THE_BUBBLE = -3.5f;
constexpr float DROP_TO = -11, DROP_TIME = 2;
constexpr float FROG_JITTER_DOWN = -1, FROG_JITTER_UP = 0.5f;

void Obstacle::OnWake() {
  Game& game = *Game::Instance;
  // Already now, since the run may be lost before a new row has started.
  for (Signal<>* event : {&game.onStartGameEvent, &game.onContinueGameEvent, &game.onRestartGameEvent}) {
    event->Connect(this, &Obstacle::DestroyMyself);
  }
  game.onLoseEvent.Connect(this, &Obstacle::OnGameLose);

  if (!levelUpSprites) return;
  for (const Ref<SpriteRenderer>& picture : Object().GetAllInChildren<SpriteRenderer>()) {
    if (picture->Object().Tag() == Tags::CHANGEABLE_SPRITE) picture->sprite = game.GetCurrentRegionObstacleSprite();
  }
}

void Obstacle::OnStart() {
  // The x is settled before the pick-ups are made. They are children of the row but placed at the
  // lanes in the world, so a later shift would drag them off their lanes.
  Object().SetPosition(Vec3(Random::Range(maxLeft, maxRight), Object().Position().y, 0));

  PowerUpProvider& provider = *PowerUpProvider::Instance;
  // A festival comes first: while it lasts, a row gets festival coins and shouldSpawnPowerUp is
  // not asked.
  if (Game::Instance->isCoinFestActive) {
    PlaceFestivalCoins(provider.GetRandomCoinCluster());
  } else if (Game::Instance->shouldSpawnPowerUp()) {
    const ObjectTemplate& pickUp = provider.GetPowerUp();
    const auto lanes = provider.Lanes();
    const Node lane = Random::Pick(lanes);
    Carry(pickUp, lane, Jitter());
  }
}

void Obstacle::OnUpdate() {
  Vec3 position = Object().Position();
  if (Game::Instance->IsGameRunning()) position.y -= speed * Time::Delta() * GameTime::Instance->time;
  Object().SetPosition(position);
  if (position.y < LOWEST || position.y > HIGHEST) DestroyMyself();
  // From -3.5 down to -6 the row still exists but can no longer hit the bubble.
  if (position.y < BEHIND_THE_BUBBLE) DisableColliders();
}

void Obstacle::OnGameLose() {
  DisableColliders();
  // The flag is set as it is read, so a second loss starts no second tween. The target of -11 lies
  // below LOWEST, so OnUpdate destroys the row on its way down.
  if (!std::exchange(movingDownAnimated, true)) Tween::MoveY(Object(), DROP_TO, DROP_TIME).Ease(Ease::InQuad);
}

void Obstacle::DisableColliders() {
  for (const Ref<Collider2D>& collider : colliders) {
    if (collider) collider->SetEnabled(false);
  }
}

Vec2 Obstacle::Jitter() const { return {Random::Range(-LANE_SPREAD, LANE_SPREAD), 0}; }

void Obstacle::PlaceFestivalCoins(const ObjectTemplate& cluster) {
  const PowerUpProvider& provider = *PowerUpProvider::Instance;
  // This one cluster is made once, in the middle lane, where the others are made once for each
  // lane.
  if (cluster.name == "SuperCoinCluster") {
    Carry(cluster, provider.middle, {});
    return;
  }
  // Each lane gets a different height. Shuffled to 4, 0, 2, the left cluster lies 4 above its
  // lane's point, the middle one on it and the right one 2 above.
  std::array<float, 3> heights{0, 2, 4};
  Random::Shuffle(heights);
  for (size_t lane = 0; lane < heights.size(); ++lane) Carry(cluster, provider.Lanes()[lane], {0, heights[lane]});
}

Node Obstacle::Carry(const ObjectTemplate& pickUp, Node lane, Vec2 offset) const {
  return pickUp.MakeAt(Object(), lane.WorldPosition() + Vec3(offset, 0));
}

void PushingZone::OnTriggerStay(Collider2D& other) {
  if (!other.HasTag(Tags::PLAYER)) return;
  // The tagged collider may sit on a child, so the Player is looked for upwards from it.
  const Ref<Player> player = other.Object().GetInParents<Player>();
  pushingRight ? player->MoveRight() : player->MoveLeft();
}

void ObstacleFrog::OnStart() {
  const bool onTheLeft = Random::Value() < 0.5f;
  leftSide.SetActive(onTheLeft);
  rightSide.SetActive(!onTheLeft);
  // The push goes away from the frog: with the frog on the left it goes right, and with the frog
  // on the right it goes left.
  pushingZone->pushingRight = onTheLeft;
  pushingZone->Object().SetScale(Vec2(onTheLeft ? 1 : -1, 1));

  Game::Instance->onPauseGameEvent.Connect(this, &ObstacleFrog::OnGamePause);
  Game::Instance->onResumeGameEvent.Connect(this, &ObstacleFrog::OnGameResume);
  // The base draws the x and places the pick-ups, using the Jitter and PlaceFestivalCoins of this
  // class.
  Obstacle::OnStart();
  SoundManager::Instance().PlaySound(ADK_FROG_ENEMY, frogEnemy, SoundManager::soundEffect, true);
}

void ObstacleFrog::OnDestroy() { SoundManager::Instance().StopSound(ADK_FROG_ENEMY); }

void ObstacleFrog::OnGamePause() {
  for (const Ref<Particles>& particles : particleSystems) {
    if (particles) particles->Pause();
  }
}

void ObstacleFrog::OnGameResume() {
  for (const Ref<Particles>& particles : particleSystems) {
    if (particles) particles->Play();
  }
}

Vec2 ObstacleFrog::Jitter() const { return {Obstacle::Jitter().x, Random::Range(FROG_JITTER_DOWN, FROG_JITTER_UP)}; }

// Fills all three lanes whatever the cluster is, each with its own jitter in place of the shuffled
// heights.
void ObstacleFrog::PlaceFestivalCoins(const ObjectTemplate& cluster) {
  for (const Node lane : PowerUpProvider::Instance->Lanes()) Carry(cluster, lane, Jitter()).SetName("Coin");
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
