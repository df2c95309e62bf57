/*
 * Gives the bubble its looks and sounds during a run, and reports obstacles that touch it. Init
 * dresses it for a character and subscribes it to the events of the `Game`, which from then on
 * trigger its animations, music and effects; Destroy takes the subscriptions back. An
 * invincibility is kept in two places that end at different times: `isUnkillable` in the `Game`,
 * and the physics layer here, which lasts through the grace time.
 */
#include "games/runner/slime/run/Player.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/platform/Extensions.h"
#include "framework/sound/SoundManager.h"
#include "games/runner/slime/data/Tags.h"
#include "games/runner/slime/run/Game.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

using Marrek::Sound::SoundManager;

constexpr char RAINBOW[] = "_ShowRainbowFX";
constexpr float RISE_DELAY = 0.1f;
constexpr float CONTINUE_RISE_DELAY = Marrek::Extensions::FramesToFloatTime(5);
/// After an invincibility, hazards still let the bubble through for this long; it blinks meanwhile.
constexpr float GRACE_TIME = 2;
constexpr int GRACE_BLINKS = 6;
constexpr float BLINK_ALPHA = 0.25f;
constexpr float SHRUNK_SCALE = 0.3f, REGROWN_SCALE = 0.9f, RESIZE_TIME = 1;
/// How far the rider leans into a move, in degrees for each unit of speed.
constexpr float LEAN = 3, MOST_LEAN = 28;

void Player::Init(const CharacterData& characterData) {
  playerSprite->sprite = characterData.PlayerSprite();
  Bubble->color = deathParticlesColor = characterData.SlimeColor;
  EntranceParticles->settings.colors = {characterData.SlimeColor};

  // Init can run again on a living bubble when the scene is prepared anew. Without this, each
  // event would be answered twice.
  Unsubscribe();
  Game& game = *Game::Instance;
  game.onContinueGameEvent.Connect(this, [this] { StartRoutine(OnContinue()); });
  game.onGameOverEvent.Connect(this, &Player::OnGameOver);
  game.onLoseEvent.Connect(this, &Player::OnLose);
  game.onPlayerBecomeUnkillable.Connect(this, &Player::OnBecomeUnkillable);
  game.onPlayerBecomeKillable.Connect(this, [this] { StartRoutine(OnBecomeKillable()); });
  game.onPlayerShrink.Connect(this, &Player::OnPlayerShrink);
  game.onFinishShrinkPowerUp.Connect(this, &Player::onFinishShrinkPowerUp);

  After(Seconds(RISE_DELAY), [this] { ShowPlayer(); });
  animator->SetTrigger("Intro");
}

void Player::Unsubscribe() {
  Game& game = *Game::Instance;
  // Has to name each event that Init connects; one left out would still call a bubble that is
  // gone.
  for (Signal<>* event :
       {&game.onContinueGameEvent, &game.onGameOverEvent, &game.onLoseEvent, &game.onPlayerBecomeUnkillable,
        &game.onPlayerBecomeKillable, &game.onPlayerShrink, &game.onFinishShrinkPowerUp}) {
    event->Disconnect(this);
  }
}

void Player::Destroy() {
  // The `Game` outlives the bubble, so its events let go of it first.
  Unsubscribe();
  Engine::Destroy(Object());
}

void Player::OnUpdate() {
  // The lean goes against the sign of the speed: 5 to the right gives -15 degrees, while 10 would
  // give -30 and is held at -28.
  playerSprite->Object().SetAngle(std::clamp(-rb2D->velocity.x * LEAN, -MOST_LEAN, MOST_LEAN));
  // Runs from 0 up to 1 each second, which keeps the number small however long the app has been
  // open.
  Bubble->material.values["clock"] = Vec4(std::fmod(Time::Now(), 1));
}

void Player::ShowPlayer() {
  animator->SetTrigger("Rise");
  SoundManager::Instance().PlaySound(ADK_RISE, rise);
  Bubble->material.values[RAINBOW] = Vec4(0);
}

void Player::OnLose() {
  // From here on, KillPlayer has no effect on this bubble.
  Game::Instance->isAlive = false;
  SoundManager::Instance().PlaySound(ADK_BUBBLE_POP, bubblePop);
  animator->SetTrigger("Falling");
}

void Player::OnGameOver() {
  animator->SetTrigger("Death");
  Game::Instance->PlayGameoverSFX();
}

void Player::PlaceDeathParticlesOnWorld() {
  const Ref<Particles> particles = DeathParticles.MakeAt({}, rb2D->Object().WorldPosition()).Get<Particles>();
  particles->settings.colors = {deathParticlesColor};
  particles->Play();
}

Routine Player::OnContinue() {
  animator->SetTrigger("Intro");
  co_await Seconds(CONTINUE_RISE_DELAY);
  animator->SetTrigger("Rise");
}

void Player::OnBecomeUnkillable() {
  ShowInvincible(true);
  UpdateLayer(Layers::INVINCIBLE, Object());
  Game::Instance->PlayUnkillableBGM();
}

// The `Game` has already cleared `isUnkillable` when this starts. The layer stays INVINCIBLE until
// the wait is over, and that is what makes the grace time.
Routine Player::OnBecomeKillable() {
  Game::Instance->PlayGameplayBGM();
  ShowInvincible(false);
  // One way takes 2 / 6 / 2, about 0.17 seconds, so six blinks there and back fill the grace time.
  Tween::Alpha(playerSprite, BLINK_ALPHA, GRACE_TIME / GRACE_BLINKS / 2).From(1).PingPong(GRACE_BLINKS);
  co_await Seconds(GRACE_TIME);
  UpdateLayer(Layers::PLAYER, rb2D->Object());
}

void Player::ShowInvincible(bool invincible) {
  for (const Ref<Particles>& particles : unkillablePowerupParticles) invincible ? particles->Play() : particles->Stop();
  // The flag becomes 1 or 0 for the shader.
  Bubble->material.values[RAINBOW] = Vec4(invincible);
  animator->SetBool("IsUnkillable", invincible);
}

void Player::OnPlayerShrink() {
  Tween::Scale(Object(), SHRUNK_SCALE, RESIZE_TIME);
  Game::Instance->PlayShrinkBGM();
}

void Player::onFinishShrinkPowerUp() {
  Tween::Scale(Object(), REGROWN_SCALE, RESIZE_TIME);
  Game::Instance->StopShrinkBGM();
}

// Reports the touch and leaves the verdict to the `Game`, which ignores it during an invincibility
// or a pause.
void PlayerKiller::OnTriggerEnter(Collider2D& other) {
  if (other.HasTag(Tags::PLAYER)) Game::Instance->OnObstacleHit();
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
