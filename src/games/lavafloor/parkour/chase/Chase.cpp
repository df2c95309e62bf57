/*
 * Plays the dragon's chase and the ending as chains of timed steps. WallBreakTrigger wakes the
 * dragon, and IntroSequence leads through Roar to Chase, which sets canMove and so lets OnUpdate
 * fly it forward. A respawn calls Reset, which puts the dragon back to wait for the next touch.
 * FinalGem stops that flight, runs the ending on delays of its own and loads the next scene.
 */
#include "games/lavafloor/parkour/chase/Chase.h"

#include "engine/core/Time.h"
#include "engine/physics3d/Body3D.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/Navigator.h"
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

/// The strength that the scenes give a shake, to one of the engine's thumps.
constexpr float SHAKE_SCALE = 1.0f / 20;

// The group's object stays active and is hidden by its alpha; interactable goes with it, so that
// unseen controls take no input.
void Show(const Ref<CanvasGroup>& group, bool shown) {
  if (!group) return;
  group->alpha = shown ? 1 : 0;
  group->interactable = shown;
}

void Switch(const Ref<VirtualCamera>& off, const Ref<VirtualCamera>& on) {
  if (off) off->SetEnabled(false);
  if (on) on->SetEnabled(true);
}

}  // namespace

// The dragon's default shakeValue of 20 becomes an impulse of 1.
void ShakeScreen(float strength) { CameraRig::Impulse(strength * SHAKE_SCALE); }

void Dragon::OnStart() {
  started_ = true;
  startPosition = Object().Position();
  if (PlayerParkour::Instance) PlayerParkour::Instance->onRespawn().Connect(this, &Dragon::Reset);
}

// Flies along the dragon's own z axis, scaled by frame time: at speed 8, a frame of 0.05 s covers
// 0.4 units.
void Dragon::OnUpdate() {
  if (canMove) Object().SetPosition(Object().Position() + Object().Orientation() * Vec3(0, 0, speed * Time::Delta()));
}

void Dragon::IntroSequence() {
  // Each delayed step carries this number and runs only while it is current, so steps left over
  // from before a Reset do nothing. Uninterrupted, the rise ends at 2 s, the roar comes at 3 s,
  // the chase at 5 s and the HUD at 6 s.
  const int entrance = ++entrance_;
  SoundManager::Instance().KillAllSounds();
  SoundManager::Instance().PlaySound("DragonTheme", dragonTheme, SoundManager::backgroundMusic, true, {}, 0.6f);
  HideHud();
  if (animatedDragon) animatedDragon->SetBool("Fly Idle", true);
  Switch(playerCam, dragonCam);
  if (PlayerParkour::Instance) PlayerParkour::Instance->SetCanMove(false);
  rise_ = Tween::MoveY(Object(), RISE_Y, RISE_TIME).OnComplete({this, [this, entrance] {
                                                                  Tween::Delay(this, ROAR_AFTER, [this, entrance] {
                                                                    if (entrance == entrance_) Roar();
                                                                  });
                                                                }});
}

void Dragon::Roar() {
  const int entrance = entrance_;
  if (titleCanvas) titleCanvas.SetActive(true);
  ShakeScreen(shakeValue);
  if (animatedDragon) animatedDragon->SetTrigger("Fly Cast Spell");
  if (mySource) mySource->Play();
  Tween::Delay(this, CHASE_AFTER, [this, entrance] {
    if (entrance == entrance_) Chase();
  });
}

void Dragon::Chase() {
  const int entrance = entrance_;
  Switch(dragonCam, playerCam);
  if (PlayerParkour::Instance) PlayerParkour::Instance->SetCanMove(true);
  canMove = true;
  Tween::Delay(this, HUD_AFTER, [this, entrance] {
    if (entrance == entrance_) ShowHud();
  });
}

void Dragon::HideHud() { Show(controlCanvas, false); }

void Dragon::ShowHud() {
  if (titleCanvas) titleCanvas.SetActive(false);
  Show(controlCanvas, true);
}

void Dragon::Reset() {
  // An entrance cut short by a respawn leaves nothing behind: no rise, no title, no dragon's view, no hidden controls.
  ++entrance_;
  // The rise is stopped before the position is set, or the tween would go on lifting the dragon
  // from its starting place.
  rise_.Cancel();
  Object().SetPosition(startPosition);
  canMove = false;
  Switch(dragonCam, playerCam);
  ShowHud();
  // WallBreakTrigger checks this flag, so switching it off lets the next touch start a new
  // entrance.
  Object().SetActive(false);
  if (ParkourGameManager::Instance) ParkourGameManager::Instance->PlayGameSong();
}

void WallBreakTrigger::OnTriggerEnter(Collider3D& other) {
  // An active dragon means that an entrance or chase is under way, which a second touch must not
  // restart.
  if (!IsPlayer(other.Object()) || !dragon || dragon->Object().IsActiveSelf()) return;
  if (playerPostion) other.Object().SetWorldPosition(playerPostion.WorldPosition());
  dragon->Object().SetActive(true);
  dragon->IntroSequence();
}

void DragonStopTrigger::OnTriggerEnter(Collider3D& other) {
  // Goes by the node's name, so the dragon's object has to be called "Dragon" to be stopped here.
  if (other.Object().Name() == "Dragon" && dragon && dragon->canMove) dragon->canMove = false;
}

// The delays all count from the touch, not from one another: the shot at 5 s, as cam2 completes
// its turn, the hit at 6 s, the death at 6.25 s, the fade at 8.25 s and the next scene at 9.25 s.
// The flag colided keeps a second touch from starting them again.
void FinalGem::OnTriggerEnter(Collider3D& other) {
  if (colided || !IsPlayer(other.Object())) return;
  colided = true;
  if (const Ref<BoxCollider3D> box = Object().Get<BoxCollider3D>()) box->SetEnabled(false);
  PlayerParkour* parkour = PlayerParkour::Instance.Get();
  // From the touch on the game is won: nothing hurts any more.
  if (parkour) parkour->Finish();
  Switch(cam1, cam2);
  if (parkour) parkour->SetCanMove(false);
  HideHud();
  if (gem) Tween::MoveY(gem, GEM_Y, 3);
  if (dragon) {
    Tween::MoveX(dragon, DRAGON_X, 3);
    // Keeps Dragon::OnUpdate from adding its forward flight to the MoveX tween.
    if (const Ref<Dragon> flying = dragon.Get<Dragon>()) flying->canMove = false;
  }
  if (cam2) Tween::RotateBy(cam2->Object(), Vec3(0, 360, 0), 5);
  Tween::Delay(this, 5, [this] { GemShootFireBall(); });
  Tween::Delay(this, 6, [this] { DragonDead(); });
  Tween::Delay(this, 6.25f, [this] { DragonDeathAnimation(); });
  Tween::Delay(this, 8.25f, [this] { FadeIn(); });
}

void FinalGem::HideHud() {
  Show(controlCanvas, false);
  Show(infoCanvas, false);
}

void FinalGem::GemShootFireBall() {
  Switch(cam2, cam3);
  if (fireballSound) fireballSound->Play();
  if (explosion1) explosion1.SetActive(true);
  if (fireball) Tween::MoveX(fireball, FIREBALL_X, 1);
}

void FinalGem::DragonDead() {
  if (animatedDragon) animatedDragon->SetTrigger("Fly Take Damage");
  SoundManager::Instance().PlaySound("DragonDeath", dragonDeathSound, SoundManager::soundEffect, false, {}, 1);
  if (explosion2) explosion2.SetActive(true);
  if (player) {
    const Vec3 turn = player.Rotation();
    Tween::Rotate(player, Vec3(turn.x, 90, turn.z), 1);
    Tween::Move(player, PLAYER_POSE, 0.1f);
  }
  if (PlayerParkour::Instance) {
    if (PlayerParkour::Instance->animator) PlayerParkour::Instance->animator->SetBool("victory", true);
    // Kinematic, so that gravity and contacts do not pull the body out of the pose the tweens give
    // it.
    PlayerParkour::Instance->SetKinematic(true);
  }
  if (gemObject) gemObject.SetActive(false);
  if (gemShine) gemShine.SetActive(false);
}

void FinalGem::DragonDeathAnimation() {
  if (animatedDragon) animatedDragon->SetTrigger("Fly Die");
  Switch(cam3, cam4);
}

void FinalGem::FadeIn() {
  Fade(true);
  Tween::Delay(this, 1, [this] { LoadNextScene(); });
}

void FinalGem::Fade(bool cover) {
  // Without a fade view there is no cover, yet FadeIn still loads the next scene a second later.
  if (!Marrek::FadeScreenView::Instance) return;
  if (cover) {
    Marrek::FadeScreenView::Instance->FadeIn();
  } else {
    Marrek::FadeScreenView::Instance->FadeOut();
  }
}

void FinalGem::LoadNextScene() {
  // exchange hands back the old value, so the first call navigates and later ones return.
  if (std::exchange(loading_, true)) return;
  Marrek::Navigation::Navigator::Navigate(levelToLoad);
}

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
