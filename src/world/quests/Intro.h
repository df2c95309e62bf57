// The first visit's seaside park and its one errand, "Consertar o farol": the guide asks for help, the keeper sends the
// child with a lamp to the lighthouse, the lighthouse is mended and lights up, and the park gate opens in a short
// camera scene. Reaching the gate stores that the intro is done, so that later visits go straight to the plaza.
#pragma once

#include "engine/render/VirtualCamera.h"
#include "world/people/NPC.h"
#include "world/session/MultiplayerSceneManager.h"

namespace Vantor::Kelvaro::Metaverse {

namespace IntroQuest {
inline constexpr char TITLE[] = "Consertar o farol";
inline constexpr char TALK_TASK[] = "Fale com o faroleiro";
inline constexpr char LAMP_TASK[] = "Leve a lâmpada até o farol para consertá-lo";
inline constexpr char GATE_TASK[] = "Vá até o portão para entrar no parque";
/// Whether the intro's quest runs and waits for `task`.
bool IsAt(const char* task);
}  // namespace IntroQuest

/// The intro's session: the child alone, at the park's entrance.
class IntroSceneManager : public MultiplayerSceneManager {
 public:
  MultiplayerMapID GetMapID() const override { return MultiplayerMapID::INTRO; }
  GameMode GetGameMode() const override { return GameMode::Single; }

  Node _spawn;
  /// The way back to the world's entry, which the intro offers until the child has the phone.
  Node _exitButton;

  /// Gives the child the phone, whose home button is then the way out, and takes the exit button away.
  void ShowSmartphoneUI();

 protected:
  void OnStart() override;
  void OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) override;
};

/// The guide: greets the child at once the first time, then offers a talk button.
class IntroNPC : public NPC, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override;
  /// Bound to the end of the guide's talk. A talk while the errand runs leaves it as it is.
  void StartQuestFixLighthouse();
  void Talk();

  Ref<DialogueNPC> _dialogue;
  Node _talkButton;
  Node _lighthouseKeeper;
  Ref<OutlineObject> _outlineScript;
  bool _autoTrigger = true;

 protected:
  void OnStart() override;
};

/// The keeper, who talks once a visit: his talk button shows while the child is near, until then.
class IntroLighthouseNPC : public NPC, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override;
  void Talk();
  /// Bound to the end of the keeper's talk: only the talk task, and only once.
  void CompleteTaskTalkToLighthouseKeeper();

  Ref<DialogueNPC> _dialogue;
  Node _lighthouse;
  Node _talkButton;

 protected:
  void OnStart() override;

 private:
  bool _hasTalked = false;
};

/// The lighthouse's repair: the lamp, the lights, the reward, and the way to the gate.
class IntroFixLighthouse : public Component {
 public:
  /// Only while the errand waits for the lamp, and only once.
  void FixLighthouse();
  void ShowLighthouseLamp();
  void ShowLights();
  void HideLighthouseCamera();

  float _delayShowLamp = 1.3f;
  float _delayShowLights = 1.2f;
  float _delayFinish = 1.8f;
  Node _lamp;
  Node _lighthouseCamera;
  Node _lights;
  Node _npcGate;
  Node _triggerGates;
  Ref<class GiveReward> _giveReward;
  Ref<OutlineObject> _outlineScript;

 private:
  Routine Repair();
  bool _started = false;
};

/// The lighthouse's area: its repair button shows while the child stands there with the lamp.
class IntroLighthouseArea : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override { _button.SetActive(false); }

  Node _button;

 protected:
  void OnStart() override { _button.SetActive(false); }
};

/// The park gate: once, it stores the intro as done and opens in a short camera scene.
class IntroPortal : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;
  void OpenGates();
  void EndAnimation();

  Node _invisibleWall;
  Node _closedGates;
  Node _openedGates;
  Ref<VirtualCamera> _gatesCam;
  Ref<Collider3D> _collider;
  /// Shown as the scene ends: the phone's button and the door beyond.
  Node _afterGate;
};

class LighthouseLightsAnimation : public Component {
 public:
  void RotateLighthouseLights();

  float _time = 2;
  float _addDegrees = 360;

 protected:
  void OnStart() override { RotateLighthouseLights(); }
  void OnUpdate() override;

 private:
  bool _turning = false;
};

class GiveReward : public Component {
 public:
  void ShowReward();

  Sprite _icon;
};

class IntroUI : public Component {
 public:
  void OnClickExit();
};

}  // namespace Vantor::Kelvaro::Metaverse
