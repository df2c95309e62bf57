/*
 * Gives the level's pieces their behaviour, mostly as a trigger or collision that starts a chain
 * of tweens and delays. Hazards and platforms keep themselves going by having the end of one tween
 * start the next, with flags that block a second start meanwhile. The fallen platforms are tied to
 * the player through its respawn signal, and the secret area freezes, moves and releases the
 * player through its public methods. Effects are spawned at the scene's root, apart from the
 * object that asked for them.
 */
#include "games/lavafloor/parkour/props/Props.h"

#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/render/Billboard.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "framework/platform/Extensions.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/covers/FadeScreenView.h"
#include "games/lavafloor/parkour/level/ParkourLevel.h"
#include "games/lavafloor/parkour/player/PlayerParkour.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {
namespace {

using Marrek::Extensions::IsPlayer;
using Marrek::Sound::SoundManager;

constexpr float GEM_START_SPEED = 8, GEM_SPEED_GAIN = 0.05f, GEM_PULL = 0.8f;
constexpr float SPARKLES_AFTER = 0.2f, GEM_GONE_AFTER = 0.25f;
constexpr float SWING_ANGLE = 80;
constexpr float TELEPORT_TIME = 1;
constexpr float TURN_CLOSE = 0.1f;
constexpr float SCORE_HEIGHT = 6, SCORE_RISE = 2.5f, SCORE_TIME = 1.2f;

}  // namespace

// Returns an empty node when there is no template or no object to find the scene by, so optional
// effects need no test at the call. Hanging from the root, an effect outlives its maker, as the
// gem's sparkles must.
Node Spawn(const Template& make, Node near, Vec3 position, Vec3 rotation) {
  if (!make || !near) return {};
  const Node made = make(near.GetScene().Root());
  if (made) made.SetWorldPosition(position).SetRotation(rotation);
  return made;
}

void ShowScoreWorldView(Node above, const std::string& text, float size) {
  if (!above) return;
  const Node view = above.GetScene().Root().AddChild("PointsWorldView");
  view.SetWorldPosition(above.WorldPosition() + Vec3(0, SCORE_HEIGHT, 0));
  auto& canvas = view.Add<Canvas>();
  canvas.mode = CanvasMode::World;
  // Canvas units are far too large for the world: at 0.03 the label's box of 600 by 200 covers 18
  // by 6 units.
  view.SetScale(0.03f);
  view.Add<Billboard>().upright = true;
  const auto label =
      Ui::Text(view, "+" + text, {.size = size * 4, .color = Color::Hex(0xFFD23F), .outline = Color::Hex(0x6B3A00)});
  label.Place(Anchor::CENTER, {0, 0}, {600, 200});
  Tween::MoveY(view, view.Position().y + SCORE_RISE, SCORE_TIME).Ease(Ease::OutSine).OnComplete({view, [view] {
                                                                                                   Destroy(view);
                                                                                                 }});
}

void Portal::SpawnEffect() { Spawn(spawnEffect, Object(), Object().WorldPosition(), Object().Rotation()); }

void Gem::OnTriggerEnter(Collider3D& other) {
  // The flag stays set, so that a gem touched again in flight does not start a second routine and
  // count twice.
  if (colided || !IsPlayer(other.Object())) return;
  colided = true;
  StartRoutine(Fly(other.Object()));
}

// Each frame covers a share of the remaining distance, so the gem rushes in and then eases. At
// distance 10 and 60 frames a second, the first step is 10 * 0.8 * 8.05 / 60, about 1.07 units;
// speed grows by 0.05 every frame.
Routine Gem::Fly(Node player) {
  float speed = GEM_START_SPEED;
  for (;;) {
    // If the player goes away in mid-flight, the routine ends and the gem is not counted.
    if (!player) co_return;
    // The goal is 4 units above the player's position, but `distance` is measured to the position
    // itself. At the goal it is therefore about 4, which is why the loop ends at 4.1 and not near
    // zero.
    const Vec3 target = player.WorldPosition() + Vec3(0, FOLLOW_DISTANCE, 0);
    const Vec3 at = Object().WorldPosition();
    const float distance = glm::distance(at, player.WorldPosition());
    speed += GEM_SPEED_GAIN;
    const float reach = distance * GEM_PULL * Time::Delta() * speed;
    const Vec3 way = target - at;
    // Stops at the goal when the step would pass it, so a long frame cannot throw the gem beyond.
    Object().SetWorldPosition(glm::length(way) <= reach ? target : at + Normalized(way) * reach);
    co_await NextFrame();
    // Tests the distance taken before this frame's move, so the gem makes at least one step even
    // when touched from close by.
    if (distance <= FOLLOW_DISTANCE + 0.1f) break;
  }
  OnReachPlayer();
}

void Gem::OnReachPlayer() {
  if (ParkourInfoController::Instance) ParkourInfoController::Instance->AddGemCollected();
  SoundManager::Instance().PlaySound("GemCollectedEffect", gemEffect, SoundManager::soundEffect, false, {}, 0.3f);
  if (animatedGem) animatedGem->SetBool("get", true);
  // The sparkles need the gem's position, so they must come before it is destroyed 0.05 seconds
  // later.
  Tween::Delay(this, SPARKLES_AFTER, [this] { Sparkles(); });
  Tween::Delay(this, GEM_GONE_AFTER, [this] { Destroy(Object()); });
}

void Gem::Sparkles() { Spawn(sparklesEffect, Object(), Object().WorldPosition(), Object().Rotation()); }

// One round swings to 80 degrees, then to -80, and calls itself again, so it lasts twice `time`.
// Only X is driven; Y and Z are read afresh each round and kept, so the axe may be placed at any
// heading.
void PendulumAxe::Animate() {
  if (!active) return;
  const Vec3 turn = Object().Rotation();
  const auto swingSound = [this] {
    // Half of the swing's time is where the eased turn from one side to the other passes the
    // lowest point, so the whoosh is heard there.
    Tween::Delay(this, time * 0.5f, [this] {
      if (!mySource) return;
      mySource->pitch = Random::Range(0.9f, 1.0f);
      mySource->Play();
    });
  };
  sequence = Tween::Sequence(Tween::Delay(this, 0, swingSound),
                             Tween::Rotate(Object(), Vec3(SWING_ANGLE, turn.y, turn.z), time).Ease(Ease::InOutCubic),
                             Tween::Delay(this, 0, swingSound),
                             Tween::Rotate(Object(), Vec3(-SWING_ANGLE, turn.y, turn.z), time).Ease(Ease::InOutCubic),
                             Tween::Delay(this, 0, [this] { Animate(); }));
}

void PendulumAxe::OnDestroy() {
  // Cancelling ends the round under way, and the cleared flag keeps Animate from starting another.
  sequence.Cancel();
  active = false;
}

void PlatformFallsOnExit::OnStart() {
  if (!animateObject) animateObject = Object();
  boxCollider = Object().Get<BoxCollider3D>();
  startRotation = animateObject.Rotation();
  startPosition = animateObject.Position();
  // The player sets Instance in its OnWake, so it has to be awake before this runs; a platform
  // that finds none is never reset.
  if (PlayerParkour::Instance) PlayerParkour::Instance->onRespawn().Connect(this, &PlatformFallsOnExit::Reset);
}

void PlatformFallsOnExit::OnTriggerExit(Ref<Collider3D> other) {
  if (!other || !IsPlayer(other->Object())) return;
  // Off at once, so the falling platform neither carries the player nor reports another exit.
  if (boxCollider) boxCollider->SetEnabled(false);
  Fall();
}

// Tilts by up to 10 degrees on each axis during the first 2.45 of 3.5 seconds. downMax is a height
// in the parent's space, not a distance to drop.
void PlatformFallsOnExit::Fall() {
  const Vec3 tilt(Random::Range(-10, 10), Random::Range(-10, 10), Random::Range(-10, 10));
  animations.push_back(Tween::Rotate(animateObject, tilt, animTime * 0.7f).Ease(Ease::InSine));
  animations.push_back(Tween::MoveY(animateObject, downMax, animTime).Ease(Ease::InSine));
}

void PlatformFallsOnExit::StopAnimations() {
  for (const TweenHandle& animation : animations) animation.Cancel();
  animations.clear();
}

void PlatformFallsOnExit::Reset() {
  // Must come before the pose is restored, or a tween still running would pull the platform down
  // again.
  StopAnimations();
  animateObject.SetPosition(startPosition).SetRotation(startRotation);
  if (boxCollider) boxCollider->SetEnabled(true);
}

void FallingPlatform::OnCollisionEnter(const Collision3D& collision) {
  // Stays blocked through shake, fall and rise, about 1 + 0.7 + 4 seconds by default, until MoveUp
  // has ended.
  if (collided || !collision.other || collision.other->Object().Tag() != "Player") return;
  collided = true;
  Shake();
}

void FallingPlatform::Shake() {
  const int p = Random::Range(3, 15), q = Random::Range(3, 15);
  const Vec3 at = Object().Position();
  // All three axes share one span, 0.1 * 10 = 1 second by default. With p = 4, X takes legs of
  // 0.25 seconds; differing counts make the shake irregular. Z's completion alone starts the fall.
  const float span = shakeTime * static_cast<float>(shakeLoops);
  Tween::MoveX(Object(), at.x - 0.3f, span / p).PingPong(p);
  Tween::MoveY(Object(), at.y - 0.1f, span / q).PingPong(q);
  Tween::MoveZ(Object(), at.z - 0.5f, shakeTime).PingPong(shakeLoops).OnComplete({this, &FallingPlatform::Fall});
}

void FallingPlatform::Fall() {
  Tween::MoveY(Object(), downY, 0.7f).Ease(Ease::InQuad).OnComplete({this, &FallingPlatform::MoveUp});
}

void FallingPlatform::MoveUp() {
  // Rises to upY and not to the height it left, so upY has to be set to the resting height.
  Tween::MoveY(Object(), upY, 4).Ease(Ease::OutSine).OnComplete({this, [this] { collided = false; }});
}

void MovementVertical::OnFixedStep() {
  if (rb3D) {
    rb3D->MovePosition(rb3D->Position() + direction * Time::Delta() * speed);
  } else {
    Object().SetPosition(Object().Position() + direction * Time::Delta() * speed);
  }
  const float y = Object().Position().y;
  const auto same = [](Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; };
  // Turns within 0.1 of a limit, on either side, so one step must stay under 0.2 units to land in
  // that window. Testing the direction too keeps it from flipping back on the next step, while
  // still near the same limit.
  if (same(direction, UP) && std::abs(upY - y) < TURN_CLOSE) {
    direction = DOWN;
  } else if (same(direction, DOWN) && std::abs(downY - y) < TURN_CLOSE) {
    direction = UP;
  }
}

void SecretArea::OnTriggerEnter(Collider3D& other) {
  if (!IsPlayer(other.Object()) || !PlayerParkour::Instance) return;
  PlayerParkour& player = *PlayerParkour::Instance;
  Spawn(teleportEffect, Object(), player.Object().WorldPosition(), player.Object().Rotation());
  player.SetKinematic(true);
  if (const Node model = player.Model()) model.SetActive(false);
  if (Marrek::FadeScreenView::Instance) Marrek::FadeScreenView::Instance->FadeIn();
  // The player is hidden and frozen for this second. Instance is looked up again afterwards, since
  // the player may be gone by then.
  Tween::Delay(this, TELEPORT_TIME, [this] {
    if (!PlayerParkour::Instance) return;
    PlayerParkour& arrived = *PlayerParkour::Instance;
    if (spawnPoint) arrived.Object().SetWorldPosition(spawnPoint.WorldPosition());
    if (secrectCam) secrectCam->SetEnabled(true);
    if (playerCam) playerCam->SetEnabled(false);
    if (const Node model = arrived.Model()) model.SetActive(true);
    if (Marrek::FadeScreenView::Instance) Marrek::FadeScreenView::Instance->FadeOut();
    // Last of all, so that physics resumes only at the new place.
    arrived.SetKinematic(false);
  });
}

void CamZone::OnStart() {
  if (virtualCamera) virtualCamera->SetEnabled(false);
}

void CamZone::OnTriggerEnter(Collider3D& other) {
  if (other.Object().Tag() == "Player" && virtualCamera) virtualCamera->SetEnabled(true);
}

void CamZone::OnTriggerExit(Ref<Collider3D> other) {
  // Without changeOnExit the zone's camera keeps the view after the player has left.
  if (changeOnExit && other && other->Object().Tag() == "Player" && virtualCamera) virtualCamera->SetEnabled(false);
}

void AutoDestroyLF::OnStart() {
  Tween::Delay(this, seconds, [this] { Destroy(Object()); });
}

void Fireball::OnUpdate() {
  Object().SetPosition(Object().Position() + Object().Orientation() * Vec3(0, 0, speed * Time::Delta()));
}

void Music::OnWake() {
  const Ref<AudioSource> mine = Object().Get<AudioSource>();
  // The newcomer gives its clip and volume to the first player only when the tune differs, then
  // removes itself. It never becomes `instance`, so its own OnDestroy leaves the survivor
  // registered.
  if (instance && instance != this) {
    const Ref<AudioSource> playing = instance->Object().Get<AudioSource>();
    if (playing && mine && playing->clip != mine->clip) {
      playing->clip = mine->clip;
      playing->volume = mine->volume;
      playing->Stop();
      playing->Play();
    }
    Destroy(Object());
    return;
  }
  instance = this;
  if (mine) mine->Play();
  Object().MakePersistent();
}

void RandomInstantiate::OnStart() {
  if (objects.empty()) return;
  // The upper bound is exclusive, so the size itself is never drawn. Each entry must hold a
  // function, since calling an empty std::function throws.
  const Template& chosen = objects[Random::Range(0, static_cast<int>(objects.size()))];
  if (const Node made = chosen(Object().GetScene().Root())) made.SetWorldPosition(Object().WorldPosition());
}

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
