/*
 * Runs the errands that mend soda machines and the trampoline. A tap on a broken thing asks its
 * controller for the dialogue; StartQuest then sets the tasks and spawns the tool, and taking the
 * tool completes the first task. OnTaskComplete puts the broken things into WaitingInteraction,
 * after which a tap mends one, completes a task and moves the arrow on. The completed quest leads
 * to the closing dialogue, and EndQuest stores the completion that each behaviour reads in OnStart
 * to appear mended at once. BehaviourState decides what a tap does, so it has to change before a
 * task is completed.
 */
#include "world/quests/FixIt.h"

#include "engine/core/Stage.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialogs/Toast.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "world/avatar/Player.h"
#include "world/quests/QuestScreens.h"

namespace Vantor::Kelvaro::Metaverse {

using Marrek::BaseUI::Toast;
using Marrek::Interactions::ClickableGameElement;

std::string SmartString::GetString(int value) const {
  // An empty tag would be found at every position and never run out, so the text is returned as it
  // is.
  if (_tag.empty() || _string.find(_tag) == std::string::npos) return _string;
  std::string text = _string;
  const std::string number = std::to_string(value);
  // The search resumes behind the inserted number, so digits that match the tag are not replaced
  // again: tag "1" with value 11 would otherwise never end.
  for (size_t at = text.find(_tag); at != std::string::npos; at = text.find(_tag, at + number.size())) {
    text.replace(at, _tag.size(), number);
  }
  return text;
}

void QuestHelper::PointToObject(Node target) { SetArrowActive(true, target); }

Node QuestHelper::SpawnAndPointObject(const std::string& templateName) {
  const Node made = Instantiate(templateName);
  PointToObject(made);
  return made;
}

// ---- Looks ---------------------------------------------------------------------------------------------------------

void InteractionDoneFeedback::ShowFeedback() {
  if (_icon) _icon.SetActive(false);
  if (_doneIcon) _doneIcon.SetActive(true);
  if (_colorRenderer) _colorRenderer->values.SetColor("_Color", _color);
  if (_interactionIcon) _interactionIcon->PlayerOff();
}

void SMMachinesControll::EmptyMode() {
  if (_machineEmpty) _machineEmpty.SetActive(true);
  if (_machineNormal) _machineNormal.SetActive(false);
  SetupLed();
}

void SMMachinesControll::NormalMode() {
  if (_machineNormal) _machineNormal.SetActive(true);
  // The empty model is destroyed rather than hidden, and its handle cleared, so switching to
  // normal is final.
  if (_machineEmpty) Engine::Destroy(_machineEmpty);
  _machineEmpty = {};
  SetupLed();
}

void SMMachinesControll::SetupLed() {
  // Reads the normal model's own active flag, so both modes must switch the models before calling
  // this.
  const bool lit = _machineNormal && _machineNormal.IsActiveSelf();
  if (_led) _led.SetActive(lit);
  if (_ledRays) _ledRays.SetActive(lit);
}

// ---- Broken things -------------------------------------------------------------------------------------------------

void FixItemQuestBehaviour::OnStart() {
  BehaviourState = FixableItemState::StartQuest;
  // Without a dialogue handler the thing counts as broken, since the stored completion is read
  // through it.
  if (QuestDialogHandler && QuestDialogHandler->Completed()) {
    SetupFixedItemState();
  } else {
    SetupDefaultFixableItemState();
  }
}

void FixItemQuestBehaviour::OnFixableItemClick() {
  switch (BehaviourState) {
    case FixableItemState::StartQuest:
      if (Controller) Controller->StartDialog();
      break;
    case FixableItemState::WaitingInteraction:
      OnWaitingForInteractionItemClicked();
      break;
    case FixableItemState::Done:
      break;
  }
}

void QuestSMBehaviour::SetupDefaultFixableItemState() {
  if (_machineController) _machineController->EmptyMode();
}

// Machines are tapped through here: their OnWaitingForInteractionItemClicked is empty, so
// OnFixableItemClick would do nothing while they wait.
void QuestSMBehaviour::EmptyMachineBehaviour() {
  switch (BehaviourState) {
    case FixableItemState::StartQuest:
      if (Controller) Controller->StartDialog();
      break;
    case FixableItemState::WaitingInteraction:
      MachineHasBeenClicked();
      break;
    case FixableItemState::Done:
      break;
  }
}

void QuestSMBehaviour::MachineHasBeenClicked() {
  BehaviourState = FixableItemState::Done;
  if (DoneFeedback) DoneFeedback->ShowFeedback();
  // EnableNormalMachine destroys this behaviour, so the controller is copied first and no member
  // is read after that call.
  const Ref<FixItemQuestController> controller = Controller;
  EnableNormalMachine();
  if (controller) controller->PlayFixItemSFX();
  QuestManager::Instance().CompleteCurrentTask(true);
}

void QuestSMBehaviour::EnableNormalMachine() {
  if (_machineController) _machineController->NormalMode();
  // Removes this behaviour, not the machine's node. The controller's list then holds an empty
  // reference, which its loops check for.
  Engine::Destroy(Ref<Component>(this));
}

void FixJumpQuestBehaviour::OnStart() {
  FixItemQuestBehaviour::OnStart();
  // Mended in an earlier run: nothing more to offer.
  if (QuestDialogHandler && QuestDialogHandler->Completed()) BehaviourState = FixableItemState::Done;
}

void FixJumpQuestBehaviour::SetupDefaultFixableItemState() {
  if (_jumpPlatform) _jumpPlatform->SetFixed(false);
}

void FixJumpQuestBehaviour::SetupFixedItemState() {
  if (_jumpPlatform) _jumpPlatform->SetFixed(true);
}

void FixJumpQuestBehaviour::OnWaitingForInteractionItemClicked() {
  BehaviourState = FixableItemState::Done;
  // Must precede SetupFixedItemState: SetFixed reads the flag to switch the outline off before
  // destroying its object. A trampoline already mended at the start leaves it false.
  if (_jumpPlatform) _jumpPlatform->isFirstTime = true;
  SetupFixedItemState();
  if (DoneFeedback) DoneFeedback->ShowFeedback();
  if (Controller) Controller->PlayFixItemSFX();
  // Comes after the state is Done, so that the arrow's search for the nearest waiting thing passes
  // over this one.
  QuestManager::Instance().CompleteCurrentTask(true);
}

// ---- The errand ----------------------------------------------------------------------------------------------------

void FixItemQuestController::StartDialog() {
  // Only one quest runs at a time; a tap during another one shows the busy message and starts no
  // dialogue.
  if (QuestManager::Instance().HasActiveQuest()) {
    Toast::Show(QuestManager::GetBusyMessage());
    return;
  }
  if (QuestDialogHandler) QuestDialogHandler->StartDialogue(this);
}

std::vector<std::string> FixItemQuestController::GetTasks() const {
  std::vector<std::string> tasks{_startTask};
  // Two broken things give three tasks: the tool at index 0, then the generic text filled with 0
  // and with 1.
  for (size_t i = 0; i < FixableItemBehaviours.size(); ++i) tasks.push_back(_genericTask.GetString(int(i)));
  return tasks;
}

void FixItemQuestController::StartQuest(std::shared_ptr<Quest> quest) {
  if (!quest) return;
  quest->SetTasks(GetTasks());
  QuestManager::Instance().SetCurrentQuest(*this, quest);
  if (SpawnableQuestItemTemplate.empty()) return;
  _tool = QuestHelper::SpawnAndPointObject(SpawnableQuestItemTemplate);
  if (const Ref<ClickableGameElement> tap = _tool.GetInChildren<ClickableGameElement>()) {
    tap->onClick.Connect(*this, &FixItemQuestController::TakeTool);
  }
}

void FixItemQuestController::TakeTool() {
  // A further tap finds the handle cleared and cannot complete a second task.
  if (!_tool) return;
  QuestManager::Instance().CompleteCurrentTask(true);
  Engine::Destroy(_tool);
  _tool = {};
  OnStartQuestFingerSelected();
}

void FixItemQuestController::OnTaskComplete(bool) {
  const std::shared_ptr<Quest>& quest = QuestManager::Instance().CurrentQuest();
  if (!quest) return;
  const int index = quest->GetCurrentTaskIndex();
  // Index 1 means that the tool's task is done, so the things start accepting their mending tap
  // only now.
  if (index == 1) {
    for (const Ref<FixItemQuestBehaviour>& item : FixableItemBehaviours) {
      if (item) item->SetupWaitingForInteraction();
    }
    PointToNearestFixableItem();
    // With two things, index 2 points at the one still waiting, while index 3 is past the last
    // task and leaves the arrow alone.
    if (BagAccessory) QuestManagerBehaviour::SetAccessory(BagAccessory->first, BagAccessory->second);
  } else if (index < int(FixableItemBehaviours.size()) + 1) {
    PointToNearestFixableItem();
  }
}

Ref<FixItemQuestBehaviour> FixItemQuestController::NearestFixableItem() const {
  // Measured from the local avatar's body, or from this controller while there is none.
  const Vec3 from =
      Player::Local && Player::Local->Body ? Player::Local->Body.WorldPosition() : Object().WorldPosition();
  Ref<FixItemQuestBehaviour> nearest;
  float best = 0;
  for (const Ref<FixItemQuestBehaviour>& item : FixableItemBehaviours) {
    // A machine mended during the errand has removed its behaviour.
    if (!item || item->BehaviourState != FixableItemState::WaitingInteraction) continue;
    const float distance = DistanceHelper::Distance(item->Object().WorldPosition(), from);
    // The first waiting thing is taken whatever its distance, because best holds no real value
    // until then.
    if (!nearest || distance < best) {
      nearest = item;
      best = distance;
    }
  }
  if (nearest) return nearest;
  // With nothing waiting, the first thing that still exists is returned in whatever state; null
  // means that all are gone.
  for (const Ref<FixItemQuestBehaviour>& item : FixableItemBehaviours) {
    if (item) return item;
  }
  return nullptr;
}

void FixItemQuestController::PointToNearestFixableItem() {
  if (const Ref<FixItemQuestBehaviour> nearest = NearestFixableItem()) QuestHelper::PointToObject(nearest->Object());
}

void FixItemQuestController::OnQuestComplete(bool) {
  // The errand is not stored yet: this controller goes along to the closing dialogue as the
  // handler whose EndQuest does that.
  if (QuestDialogHandler) QuestDialogHandler->EndDialogue(this, true);
}

void FixItemQuestController::EndQuest(bool) {
  QuestManagerBehaviour::RemovePlayerBag();
  SetArrowActive(false);
  if (AchievementoSO) AchievementoSO->CompleteStep();
  if (QuestDialogHandler) QuestDialogHandler->SetCompleted(true);
  OnQuestEndAction();
}

void FixItemQuestController::PlayFixItemSFX() {
  if (FixItemSFX) Marrek::Sound::SoundManager::Instance().PlaySound(FixItemSFX.Name(), FixItemSFX);
}

void FixJumpQuestController::OnStartQuestFingerSelected() {
  // The can is only for show, so without a template or a hand to hold it the errand goes on
  // without one.
  if (_oilCanTemplate.empty() || !Player::Local || !Player::Local->RightHandPoint) return;
  _oilCan = Instantiate(_oilCanTemplate, Player::Local->RightHandPoint);
}

void FixJumpQuestController::OnQuestEndAction() {
  if (_oilCan) Engine::Destroy(_oilCan);
  _oilCan = {};
}

// ---- The trampoline ------------------------------------------------------------------------------------------------

void JumpPlatform::OnTriggerEnter(Collider3D& other) {
  const Ref<Player> player = Player::GetByCollider(other);
  // Other players' avatars are ignored, and _playerOn keeps a second contact from pressing the
  // jump again.
  if (!player || !player->IsMine() || _playerOn || !_isFixed) return;
  _player = player;
  if (const Ref<NetworkCharacterControllerCustom> cc = player->CharacterController()) {
    cc->JumpImpulse = BounceImpulse;
    cc->JumpHeight = BounceHeight;
  }
  if (_animatedObject) _animatedObject->SetBool("PlayerOn", true);
  // Pressed after the impulse and height are set, so that this jump already uses them. It stays
  // pressed until OnTriggerExit releases it.
  PlayerMovementInput::Shared().JumpInput(true);
  if (_source && _jumpSound) _source->PlayOneShot(_jumpSound);
  _playerOn = true;
}

void JumpPlatform::OnTriggerExit(Ref<Collider3D> other) {
  // When the collider itself is gone, the remembered player is taken as the one leaving, so that
  // the jump is still released.
  const Ref<Player> player = other ? Player::GetByCollider(*other) : _player;
  if (player != _player || !_playerOn || !_isFixed) return;
  if (_animatedObject) _animatedObject->SetBool("PlayerOn", false);
  // A bought super jump keeps its values until its own time runs out.
  if (player && !superJumpRunning()) {
    if (const Ref<NetworkCharacterControllerCustom> cc = player->CharacterController()) {
      cc->JumpImpulse = RestImpulse;
      cc->JumpHeight = RestHeight;
    }
  }
  PlayerMovementInput::Shared().JumpInput(false);
  _playerOn = false;
  _player = nullptr;
}

void JumpPlatform::SetFixed(bool fixed) {
  _isFixed = fixed;
  // Marking it broken only clears the flag, which makes both trigger handlers return early; the
  // animation and outline stay as they are.
  if (!fixed) return;
  if (_animatedObject) _animatedObject->SetBool("Fixed", true);
  if (_outlineObject) {
    if (isFirstTime) _outlineObject->OulineOff();
    Engine::Destroy(_outlineObject->Object());
    _outlineObject = nullptr;
  }
}

}  // namespace Vantor::Kelvaro::Metaverse
