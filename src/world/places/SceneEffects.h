// Small pieces that world scenes are built from: events and values that connect objects without knowing each other,
// sounds that start by themselves, and behaviours that float, face the camera, fire confetti or light up an object
// while the child's avatar is near.
#pragma once

#include <vector>

#include "engine/animation/Animator3D.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

class Player;
class GameEventListener;

/// An event that scene objects raise and listen to through the asset alone.
class GameEvent {
 public:
  void Raise();
  /// Once, however often it is asked.
  void RegisterListener(GameEventListener* listener);
  void UnregisterListener(GameEventListener* listener);

  std::vector<GameEventListener*> eventListeners;
};

class GameEventListener : public Component {
 public:
  void OnEventRaised() { Response.Emit(); }

  GameEvent* Event = nullptr;
  Signal<> Response;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class FloatVariable {
 public:
  float Value() const { return _value; }
  /// Raises `OnChange` on every write, the same value too.
  void SetValue(float value);
  /// As the app quits: every listener goes.
  void Forget() { OnChange.Clear(); }

  Signal<float> OnChange;

 private:
  float _value = 0;
};

struct SimpleText {
  std::string Text;
};

/// Raises its event when no camera sees the renderer beside it any more.
class OnBecameInvisibleEvent : public Component {
 public:
  Signal<> _onBecameInvisible;

 protected:
  void OnWake() override;
};

/// Loops its clip as background music, on a source of its own.
class AutoPlayFromSoundManager : public Component {
 public:
  AudioClip _audioClip;

 protected:
  void OnStart() override;
};

/// Scales its source's volume once by the family's volume for the channel; a channel switched off is silent.
class SoundAutoBehaviour : public Component {
 public:
  Ref<AudioSource> _audioSource;
  Marrek::Sound::SoundManager::AudioType _audioType = Marrek::Sound::SoundManager::soundEffect;

 protected:
  void OnStart() override;
};

/// Floats between two local heights, a stroke every `_time` seconds, until it is first disabled.
class UpAndDownAnimation : public Component {
 public:
  float _maxUP = 0.5f;
  float _maxDown = 0;
  float _time = 1.5f;
  bool _running = true;

 protected:
  void OnStart() override;
  void OnDisable() override { _running = false; }

 private:
  void Move(float to, float seconds, bool up);
};

/// Faces the camera, keeping only its turn about its own forward axis.
class BillboardByLookAt : public Component {
 public:
  Ref<Camera> _camera;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
};

/// Turns as the main camera turns.
class BillboardByRotationConstraint : public Component {
 protected:
  void OnLateUpdate() override;
};

/// Fires its confetti while the child's avatar is near: "Play", then a wait, `_loopAmmount` times.
class CannonConfetti : public Component {
 public:
  static constexpr char PlayTrigger[] = "Play";

  void OnPlayerEnter(Player&) { StartFiring(); }
  void OnPlayerExit(Player&) { StopFiring(); }
  void StartFiring();
  void StopFiring();

  Ref<Animator3D> _animator;
  /// A cannon without an animator fires these.
  Ref<Particles> _confetti;
  int _loopAmmount = 1;
  int _delay = 10;

 private:
  Routine Fire();

  RoutineHandle firing_;
};

class InteractionIcon : public Component {
 public:
  static constexpr char PLAYER_ON[] = "PlayerOn";

  void PlayerOn();
  void PlayerOff();

  Ref<Animator3D> _animatedIcon;
};

/// What an outlined object may do besides changing layer.
class IOutlineObject {
 public:
  virtual ~IOutlineObject() = default;
  virtual void SetOutline(bool on) = 0;
};

/// Outlines its root and the root's children while the child's avatar is near.
class OutlineObject : public Component {
 public:
  static constexpr char OUTLINE[] = "Outline";
  static constexpr char DEFAULT[] = "Default";
  static constexpr int OUTLINE_LAYER = 20;
  static constexpr int DEFAULT_LAYER = 0;

  void OnPlayerEnter(Player&) { OutlineOn(); }
  void OnPlayerExit(Player&) { OulineOff(); }
  void OutlineOn();
  void OulineOff();
  void SetOutlineMode(bool on);

  Node _clickable;
  Node _outlineFather;

 protected:
  void OnWake() override;

 private:
  void SetLayer(int layer);

  std::vector<Ref<IOutlineObject>> _outlinedDatas;
};

}  // namespace Vantor::Kelvaro::Metaverse
