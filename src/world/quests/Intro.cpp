/*
 * Runs the first errand from the guide's talk to the opened gate. The guide makes a quest of three
 * tasks current, and the keeper, the lighthouse and the gate each complete their own task in
 * QuestManager, after IntroQuest::IsAt has confirmed that the quest waits for it. That quest is
 * the state they share; the arrow is moved on as one step hands over to the next. The repair runs
 * as a routine and the gate scene as two nested timers, and both stop the local player at the
 * start and set him moving at the end.
 */
#include "world/quests/Intro.h"

#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "framework/navigation/Navigator.h"
#include "world/avatar/Player.h"
#include "world/hud/UISceneManager.h"
#include "world/quests/QuestScreens.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// Does nothing without a local player, so the repair and the gate scene can call it after their
// waits, when the player may be gone.
void SetLocalState(PlayerState state) {
  if (Player::Local) Player::Local->SetPlayerState(state);
}

}  // namespace

// Compares by text, so `task` has to be one of the constants from which StartQuestFixLighthouse
// builds the quest. No quest, a finished one or one with another title gives false, and the
// current task is read only after those checks.
bool IntroQuest::IsAt(const char* task) {
  const std::shared_ptr<Quest>& quest = QuestManager::Instance().CurrentQuest();
  return quest && !quest->IsFinished() && quest->GetTitle() == TITLE && quest->GetCurrentTask() == task;
}

void IntroSceneManager::OnStart() {
  MultiplayerSceneManager::OnStart();
  // Hidden until OnSpawnPlayer shows it, once there is a player.
  if (_exitButton) _exitButton.SetActive(false);
}

void IntroSceneManager::OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) {
  // Without a spawn node the player appears at the manager's own place.
  const Node at = _spawn ? _spawn : Object();
  SpawnAvatar(runner, localPlayer, at.WorldPosition(), at.Rotation());
  // The display shows, without its phone until the gate has been passed; until then the exit button is the way out.
  UISceneManager::SaveSetup([](UISceneManager& hud) {
    hud.ShowScreens();
    hud.SetActiveSmartphone(false);
  });
  if (_exitButton) _exitButton.SetActive(true);
}

void IntroSceneManager::ShowSmartphoneUI() {
  if (UISceneManager::Instance) UISceneManager::Instance->SetActiveSmartphone(true);
  if (_exitButton) _exitButton.SetActive(false);
}

// ---- The guide -----------------------------------------------------------------------------------------------------

void IntroNPC::OnStart() {
  if (_talkButton) _talkButton.SetActive(false);
}

void IntroNPC::OnPlayerEnter(Player&) {
  if (_autoTrigger) {
    // Cleared before the talk, so only the first entry starts it unasked. That entry also returns
    // before the button is shown: the button first appears when the player leaves and comes back.
    _autoTrigger = false;
    Talk();
    return;
  }
  if (_talkButton) _talkButton.SetActive(true);
}

void IntroNPC::OnPlayerExit(Player&) {
  if (_talkButton) _talkButton.SetActive(false);
}

void IntroNPC::Talk() {
  if (_dialogue) _dialogue->ShowDialogue(GetBodyParts());
}

void IntroNPC::StartQuestFixLighthouse() {
  const std::shared_ptr<Quest>& current = QuestManager::Instance().CurrentQuest();
  // A new Quest would start again at its first task, so repeating the talk must not replace the
  // running one.
  if (current && !current->IsFinished() && current->GetTitle() == IntroQuest::TITLE) return;
  if (QuestManager::Instance().HasActiveQuest()) Log::Error("Intro should not be busy");
  // The order of the list is the order of the errand: each completed task makes the next one
  // current, so keeper, lamp and gate must stay in this sequence.
  QuestManager::Instance().SetCurrentQuest(std::make_shared<Quest>(
      IntroQuest::TITLE,
      std::vector<std::string>{IntroQuest::TALK_TASK, IntroQuest::LAMP_TASK, IntroQuest::GATE_TASK}));
  SetArrowActive(true, _lighthouseKeeper);
  if (_outlineScript) _outlineScript->OulineOff();
}

// ---- The keeper ----------------------------------------------------------------------------------------------------

void IntroLighthouseNPC::OnStart() {
  if (_talkButton) _talkButton.SetActive(false);
}

void IntroLighthouseNPC::OnPlayerEnter(Player&) {
  if (_talkButton) _talkButton.SetActive(!_hasTalked);
}

void IntroLighthouseNPC::OnPlayerExit(Player&) {
  if (_talkButton) _talkButton.SetActive(false);
}

void IntroLighthouseNPC::Talk() {
  // _hasTalked is set when the task completes, not here. A talk held before the guide has given
  // the errand therefore leaves the keeper ready to talk again.
  if (_hasTalked || !_dialogue) return;
  _dialogue->ShowDialogue(GetBodyParts());
  SetArrowActive(false);
}

void IntroLighthouseNPC::CompleteTaskTalkToLighthouseKeeper() {
  if (_hasTalked || !IntroQuest::IsAt(IntroQuest::TALK_TASK)) return;
  _hasTalked = true;
  if (_talkButton) _talkButton.SetActive(false);
  QuestManager::Instance().CompleteCurrentTask(true);
  SetArrowActive(true, _lighthouse);
}

// ---- The lighthouse ------------------------------------------------------------------------------------------------

void IntroLighthouseArea::OnPlayerEnter(Player&) { _button.SetActive(IntroQuest::IsAt(IntroQuest::LAMP_TASK)); }

// The lamp task stays current until the end of the repair, so IsAt alone would let a second press
// start another one; _started closes that gap.
void IntroFixLighthouse::FixLighthouse() {
  if (_started || !IntroQuest::IsAt(IntroQuest::LAMP_TASK)) return;
  _started = true;
  StartRoutine(Repair());
}

// With the default delays the lamp shows after 1.3 seconds, the lights after 2.5, and the player
// gets control back after 4.3.
Routine IntroFixLighthouse::Repair() {
  if (_outlineScript) _outlineScript->OulineOff();
  SetLocalState(PlayerState::STOP);
  if (_triggerGates) _triggerGates.SetActive(true);
  if (_lighthouseCamera) _lighthouseCamera.SetActive(true);
  SetArrowActive(false);
  if (_npcGate) Engine::Destroy(_npcGate);
  co_await Seconds(_delayShowLamp);
  ShowLighthouseLamp();
  co_await Seconds(_delayShowLights);
  ShowLights();
  co_await Seconds(_delayFinish);
  HideLighthouseCamera();
  SetLocalState(PlayerState::MOVING);
  // Asked again because the quest may have changed during the waits; otherwise a task of some
  // other quest could be ticked off.
  if (IntroQuest::IsAt(IntroQuest::LAMP_TASK)) QuestManager::Instance().CompleteCurrentTask(true);
  SetArrowActive(true, _triggerGates);
  if (_giveReward) _giveReward->ShowReward();
  // Comes last, as it destroys the node to which this component belongs.
  Engine::Destroy(Object());
}

void IntroFixLighthouse::ShowLighthouseLamp() {
  if (_lamp) _lamp.SetActive(true);
}

void IntroFixLighthouse::ShowLights() {
  if (_lights) _lights.SetActive(true);
}

void IntroFixLighthouse::HideLighthouseCamera() {
  if (_lighthouseCamera) _lighthouseCamera.SetActive(false);
}

void LighthouseLightsAnimation::RotateLighthouseLights() { _turning = true; }

void LighthouseLightsAnimation::OnUpdate() {
  if (!_turning || _time <= 0) return;
  const Vec3 turn = Object().Rotation();
  // Turns _addDegrees in every _time seconds about the vertical axis. With 360 and 2 that is 180
  // degrees a second, or 3.6 in a frame of 0.02 seconds; from 358 the angle wraps to 1.6. The
  // check above keeps a _time of zero out of the division.
  Object().SetRotation({turn.x, Wrap(turn.y + _addDegrees / _time * Time::Delta(), 360), turn.z});
}

void GiveReward::ShowReward() {
  if (UISceneManager::Instance) UISceneManager::Instance->ShowReward(_icon);
}

// ---- The gate ------------------------------------------------------------------------------------------------------

void IntroPortal::OnTriggerEnter(Collider3D& other) {
  const Ref<Player> player = Player::GetByCollider(other);
  if (!player || !player->IsMine()) return;
  // The disabled collider doubles as the mark that the scene has begun, so a second entry does not
  // play it again.
  if (_collider && !_collider->IsEnabled()) return;
  player->SetPlayerState(PlayerState::STOP);
  SetArrowActive(false);
  if (UISceneManager::Instance) UISceneManager::Instance->HideScreens();
  if (_gatesCam) _gatesCam->Object().SetActive(true);
  if (_collider) _collider->SetEnabled(false);
  Profile& profile = CurrentProfile();
  // Has to come before metaverseData is used. The intro is marked as done here, five seconds
  // before EndAnimation, so the mark does not depend on the scene reaching its end.
  profile.InitMetaverseData(false);
  profile.metaverseData->UpdateHasFinishedIntro(true);
  // The gates open after one second and the scene ends four seconds later, five after the player
  // stepped in.
  After(Seconds(1), [this] {
    OpenGates();
    After(Seconds(4), [this] { EndAnimation(); });
  });
}

void IntroPortal::OpenGates() {
  if (_invisibleWall) _invisibleWall.SetActive(false);
  if (_closedGates) _closedGates.SetActive(false);
  if (_openedGates) _openedGates.SetActive(true);
}

// Takes back what OnTriggerEnter did: the camera, the stopped player and the hidden screens.
// Completing the gate task ends the quest, which the quest card hears through QuestManager.
void IntroPortal::EndAnimation() {
  if (_gatesCam) _gatesCam->Object().SetActive(false);
  SetLocalState(PlayerState::MOVING);
  if (UISceneManager::Instance) UISceneManager::Instance->ShowScreens();
  if (const Ref<IntroSceneManager> manager = Stage::FindFirst<IntroSceneManager>()) manager->ShowSmartphoneUI();
  if (_afterGate) _afterGate.SetActive(true);
  if (IntroQuest::IsAt(IntroQuest::GATE_TASK)) QuestManager::Instance().CompleteCurrentTask(true);
  Engine::Destroy(Object());
}

void IntroUI::OnClickExit() {
  Marrek::Navigation::Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_SPLASH, true, false);
}

}  // namespace Vantor::Kelvaro::Metaverse
