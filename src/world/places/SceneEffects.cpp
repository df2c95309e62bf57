/*
 * Small, mostly independent components that give scenes their life: events passed to listeners,
 * volumes taken from the sound settings, bobbing, billboards, confetti and outlines. Most act from
 * engine callbacks such as OnStart, OnEnable or OnLateUpdate. The firing and outline methods
 * instead wait for a caller, for example a trigger zone.
 */
#include "world/places/SceneEffects.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render3d/Draw3D.h"

namespace Vantor::Kelvaro::Metaverse {

using Marrek::Sound::SoundManager;

// Loops over a copy, so a listener may register or unregister from within OnEventRaised without
// breaking the iteration.
void GameEvent::Raise() {
  for (GameEventListener* listener : std::vector(eventListeners)) listener->OnEventRaised();
}

// A listener already in the list is not added again, so one Raise reaches it once.
void GameEvent::RegisterListener(GameEventListener* listener) {
  if (std::ranges::find(eventListeners, listener) == eventListeners.end()) eventListeners.push_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener* listener) { std::erase(eventListeners, listener); }

void GameEventListener::OnEnable() {
  if (Event) Event->RegisterListener(this);
}

// The event holds bare pointers, so a listener has to take itself out when it is disabled.
void GameEventListener::OnDisable() {
  if (Event) Event->UnregisterListener(this);
}

// The value is stored before the signal, so listeners that read the variable see the new one.
// Setting an equal value emits as well.
void FloatVariable::SetValue(float value) {
  _value = value;
  OnChange.Emit(value);
}

void OnBecameInvisibleEvent::OnWake() {
  if (const Ref<MeshRenderer> renderer = Object().Get<MeshRenderer>()) {
    renderer->onBecameInvisible.Connect(this, [this] { _onBecameInvisible.Emit(); });
  }
}

void AutoPlayFromSoundManager::OnStart() {
  // Each copy its own key, so that two of one clip play side by side.
  SoundManager::Instance().PlaySound(fmt::format("{}{}", _audioClip.Key(), TrackingHandle().index), _audioClip,
                                     SoundManager::backgroundMusic, true);
}

void SoundAutoBehaviour::OnStart() {
  if (!_audioSource) _audioSource = Object().Get<AudioSource>();
  if (!_audioSource) return;
  const SoundManager& sound = SoundManager::Instance();
  switch (_audioType) {
    case SoundManager::backgroundMusic:
      _audioSource->volume *= sound.isMusicEnabled() ? sound.musicVolume : 0;
      break;
    case SoundManager::soundEffect:
      _audioSource->volume *= sound.isSoundEffectsEnabled() ? sound.soundFXVolume : 0;
      break;
    case SoundManager::narration:
      _audioSource->volume *= sound.isNarrationEnabled() ? sound.narrationVolume : 0;
      break;
  }
}

// Shortens the first stroke to the distance left, so the speed matches later ones. From y 0 with
// limits 0.8 and -0.4 and a time of 1.6, it covers 0.8 of 1.2 in about 1.07 seconds. Equal limits
// would divide by zero, hence the test.
void UpAndDownAnimation::OnStart() {
  const float stroke = std::abs(_maxUP - _maxDown);
  const float left = std::abs(_maxUP - Object().Position().y);
  Move(_maxUP, stroke > 0 ? _time * left / stroke : 0, true);
}

// Each finished stroke starts the opposite one. _running is checked only here, so clearing it lets
// the current stroke reach its end first.
void UpAndDownAnimation::Move(float to, float seconds, bool up) {
  if (!_running) return;
  Tween::MoveY(Object(), to, seconds).Ease(Ease::InOutSine).OnComplete({this, [this, up] {
                                                                          Move(up ? _maxDown : _maxUP, _time, !up);
                                                                        }});
}

void BillboardByLookAt::OnEnable() {
  if (_camera) return;
  _camera = Camera::Main();
  Object().SetWorldOrientation(Quat(1, 0, 0, 0));
}

void BillboardByLookAt::OnLateUpdate() {
  if (!_camera) return;
  const Vec3 toward = _camera->Object().WorldPosition() - Object().WorldPosition();
  // With the camera at the same point there is no direction, and normalising a zero vector would
  // give invalid numbers.
  if (glm::length(toward) < 1e-4f) return;
  Object().SetWorldOrientation(glm::quatLookAtLH(glm::normalize(toward), Vec3(0, 1, 0)));
  // The full turn towards the camera is applied first, so that its z angle can be read back in
  // local terms; then x and y are dropped and only that roll remains.
  const float z = Wrap(Object().Rotation().z, 360);
  Object().SetRotation({0, 0, z});
}

// Copies the camera's orientation and looks up the main camera each frame, so a change of camera
// is followed; BillboardByLookAt keeps the one it has.
void BillboardByRotationConstraint::OnLateUpdate() {
  if (const Ref<Camera> camera = Camera::Main()) Object().SetWorldOrientation(camera->Object().WorldOrientation());
}

// Stops an earlier run first, so a child who steps out and in again does not get two series at
// once.
void CannonConfetti::StartFiring() {
  StopFiring();
  firing_ = StartRoutine(Fire());
}

Routine CannonConfetti::Fire() {
  for (int shot = 0; shot < _loopAmmount; ++shot) {
    if (_animator) _animator->SetTrigger(PlayTrigger);
    if (_confetti) _confetti->Play();
    co_await Seconds(static_cast<float>(_delay));
  }
}

void CannonConfetti::StopFiring() { firing_.Stop(); }

void InteractionIcon::PlayerOn() {
  if (_animatedIcon) _animatedIcon->SetBool(PLAYER_ON, true);
}

void InteractionIcon::PlayerOff() {
  if (_animatedIcon) _animatedIcon->SetBool(PLAYER_ON, false);
}

// The outlined parts are gathered once, here; parts added later are not reached by SetOutlineMode.
void OutlineObject::OnWake() {
  if (!_outlineFather) _outlineFather = Object();
  _outlinedDatas = _outlineFather.GetAllInChildren<IOutlineObject>(true);
  // The render setup draws this layer with an outline.
  Draw3D::outlineLayer = OUTLINE_LAYER;
}

void OutlineObject::SetLayer(int layer) {
  _outlineFather.SetLayer(layer);
  for (const Node& child : _outlineFather.Children()) child.SetLayer(layer);
}

void OutlineObject::OutlineOn() {
  SetLayer(OUTLINE_LAYER);
  if (_clickable) _clickable.SetActive(true);
}

// Puts the object on DEFAULT_LAYER, whatever layer it had before OutlineOn.
void OutlineObject::OulineOff() {
  SetLayer(DEFAULT_LAYER);
  if (_clickable) _clickable.SetActive(false);
}

void OutlineObject::SetOutlineMode(bool on) {
  for (const Ref<IOutlineObject>& outlined : _outlinedDatas) {
    // A part may have been destroyed since OnWake gathered it, so each reference is tested.
    if (outlined) outlined->SetOutline(on);
  }
}

}  // namespace Vantor::Kelvaro::Metaverse
