/*
 * Holds the one running quest and tells listeners of its progress, and keeps the completion of
 * defined quests in the profile's record. QuestManager stores each listener as a plain pointer
 * beside an Owner, which is checked before every call; the talk handler and the countdown guard
 * their callbacks in the same way. A talk handler creates a quest but leaves it to the start
 * handler to make it current. The components at the end react in the scene: items that count,
 * objects that depend on a quest, and the arrow.
 */
#include "world/quests/Quests.h"

#include "app/profile/ApplicationData.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "framework/navigation/WorldFlags.h"
#include "framework/ui/dialogs/Toast.h"
#include "world/avatar/Player.h"
#include "world/look/PlayerConfig.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using Marrek::BaseUI::Toast;

// Gives access to the stored record, which is created and initialised first if InitMetaverseData
// reports true, so the pointer can be followed.
MetaverseData& Record() {
  Profile& profile = CurrentProfile();
  if (profile.InitMetaverseData(false)) profile.metaverseData->Init(true);
  return *profile.metaverseData;
}

// Replaces each occurrence and goes on searching behind the inserted value, so a value that
// contains the tag is not replaced again. In "3/{Total}" the tag is found at 2; with "10" in its
// place the search resumes at 4. The tag must not be empty, as an empty one is found everywhere
// and the loop would not end.
std::string Replace(std::string text, std::string_view tag, const std::string& value) {
  for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
    text.replace(at, tag.size(), value);
  }
  return text;
}

// A Tracked listener counts as alive for as long as it exists. One that is not Tracked gets an
// owner that never expires, so whoever registers it must keep it alive while it can be called.
Owner OwnerOf(const void* listener, const Tracked* tracked) {
  return tracked ? Owner(tracked) : (listener ? Owner::Forever() : Owner(nullptr));
}

}  // namespace

// ---- The running quest ---------------------------------------------------------------------------------------------

QuestManager& QuestManager::Instance() {
  static QuestManager instance;
  return instance;
}

// Does not look for duplicates: a listener added twice is called twice for each event.
void QuestManager::AddHandle(IQuestEvent& handle) {
  _handles.push_back({OwnerOf(&handle, dynamic_cast<const Tracked*>(&handle)), &handle});
}

// The quest is stored before the display is told, because the new card reads it from here.
// Listeners already in the list stay and hear the new quest too.
void QuestManager::SetCurrentQuest(std::shared_ptr<Quest> quest) {
  _currentQuest = std::move(quest);
  if (showQuest) showQuest();
}

void QuestManager::SetCurrentQuest(IQuestEvent& handle, std::shared_ptr<Quest> quest) {
  AddHandle(handle);
  SetCurrentQuest(std::move(quest));
}

// Returns a copy, so a listener may add others or end the quest while the caller goes through the
// list.
std::vector<QuestManager::Handle> QuestManager::Live() const {
  std::vector<Handle> live;
  for (const Handle& handle : _handles) {
    if (handle.owner.IsAlive()) live.push_back(handle);
  }
  return live;
}

void QuestManager::CompleteCurrentTask(bool success) {
  if (!_currentQuest) return;
  // A copy of its own keeps the quest alive if a listener replaces it, and lets the loop notice
  // that.
  const std::shared_ptr<Quest> quest = _currentQuest;
  quest->CompleteCurrentTask();
  // After the last task listeners get OnQuestComplete instead of OnTaskComplete, not both.
  // `success` is only passed on; the quest advances either way.
  if (quest->IsFinished()) {
    CompleteQuest(success);
    return;
  }
  for (const Handle& handle : Live()) {
    // A listener may have ended the quest, or gone, in an earlier call.
    if (_currentQuest != quest) return;
    if (handle.owner.IsAlive()) Guarded(handle.owner, [&] { handle.event->OnTaskComplete(success); });
  }
}

// The ended quest remains current while listeners are called, so they can still look it up. If one
// of them starts another quest, that quest and the list are left untouched.
void QuestManager::CompleteQuest(bool success) {
  const std::vector<Handle> heard = Live();
  const std::shared_ptr<Quest> quest = _currentQuest;
  for (const Handle& handle : heard) {
    if (handle.owner.IsAlive()) Guarded(handle.owner, [&] { handle.event->OnQuestComplete(success); });
  }
  // A listener may have started the next quest: that one stays.
  if (_currentQuest != quest) return;
  _currentQuest = nullptr;
  _handles.clear();
}

// Drops the quest without telling the listeners.
void QuestManager::ResetQuest() {
  _currentQuest = nullptr;
  _handles.clear();
}

// ---- Definitions ---------------------------------------------------------------------------------------------------

std::string QuestSO::GetTitleNoSpaces() const { return MetaverseData::TitleNoSpaces(Title); }

bool QuestSO::Completed() const { return Record().IsQuestCompleted(CompletedKey()); }

void QuestSO::SetCompleted(bool completed) {
  Record().UpdateQuestCompletion(CompletedKey(), completed);
  // Emitted on each call with true, even if the quest was completed before.
  if (completed) OnComplete.Emit();
}

// Listeners of OnCollect see the new count, but run before the completion is stored. With a total
// of 3, the third call completes the quest.
void CollectableQuestSO::Collect() {
  SetCollected(Collected() + 1);
  OnCollect.Emit();
  SetCompleted(Total() == Collected());
}

std::string CollectableQuestSO::GetFormattedPresentingText() const {
  return Replace(Replace(PresentingText, "{Total}", std::to_string(Total())), "{Collected}",
                 std::to_string(Collected()));
}

// Moves what is carried over to what is delivered: with 2 delivered, 3 collected and a total of 5,
// Delivered becomes 5, the count returns to 0 and the quest is complete.
void DeliverQuestSO::Deliver() {
  Delivered += Collected();
  SetCollected(0);
  SetCompleted(Total() == Delivered);
}

void DeliverQuestSO::Reset() {
  Delivered = 0;
  SetCollected(0);
}

std::string DeliverQuestSO::GetFormattedPresentingText() const {
  return Replace(Replace(PresentingText, "{Delivered}", std::to_string(Delivered)), "{Total}", std::to_string(Total()));
}

std::string InteractionQuestSO::GetFormattedPresentingText() const {
  return Replace(PresentingText, "{Completed}", Completed() ? "Feito" : "Fazer");
}

std::vector<QuestSO*> QuestsListSO::GetCompletedQuests() const {
  std::vector<QuestSO*> done;
  for (QuestSO* quest : _allQuests) {
    if (quest->Completed()) done.push_back(quest);
  }
  return done;
}

std::vector<QuestSO*> QuestsListSO::GetNotCompletedQuests() const {
  std::vector<QuestSO*> open;
  for (QuestSO* quest : _allQuests) {
    if (!quest->Completed()) open.push_back(quest);
  }
  return open;
}

// ---- Conversations -------------------------------------------------------------------------------------------------

void StandardIDialogue::Next() {
  if (DialogueBox::Instance) DialogueBox::Instance->Next();
}

void StandardIDialogue::Finish() {
  if (DialogueBox::Instance) DialogueBox::Instance->Finish();
}

void StandardIDialogue::ShowDialogue(std::vector<Dialogue> lines, std::function<void()> onEnd,
                                     CharacterBodyParts* head) {
  // The end callback is connected inside the setup function, so it belongs to the box that shows
  // these lines; an empty one is left out.
  DialogueBox::ShowDialogue(std::move(lines), [onEnd = std::move(onEnd), head](DialogueBox& box) {
    if (onEnd) box.OnDialogueEnd.Connect(box, onEnd);
    box.SetHead(head);
  });
}

IDialogue& QuestDialogHandler::Dialogues() {
  // Made on first use, so a dialogue that was set beforehand is kept.
  if (!_dialogue) _dialogue = std::make_shared<StandardIDialogue>();
  return *_dialogue;
}

// Only opens the talk. The handler is remembered with its owner because StartQuest comes as a
// separate call, by which time the handler may be gone.
void QuestDialogHandler::StartDialogue(IStartSingleQuestHandler* startHandle) {
  if (!startHandle) throw std::invalid_argument("startHandle");
  _startHandle = startHandle;
  _startOwner = OwnerOf(startHandle, dynamic_cast<const Tracked*>(startHandle));
  Dialogues().ShowDialogue(_startDialogue, {}, startHandle->GetBodyParts());
}

void QuestDialogHandler::StartQuest() {
  if (QuestManager::Instance().HasActiveQuest()) {
    Toast::Show(QuestManager::GetBusyMessage());
    return;
  }
  _quest = std::make_shared<Quest>(Title);
  // The handler receives the quest and has to make it current; nothing is set in QuestManager
  // here.
  if (_startHandle && _startOwner.IsAlive()) _startHandle->StartQuest(_quest);
}

void QuestDialogHandler::EndDialogue(IEndSingleQuestHandler* endHandle, bool success) {
  if (!endHandle) throw std::invalid_argument("endHandle");
  _endHandle = endHandle;
  const Owner owner = OwnerOf(endHandle, dynamic_cast<const Tracked*>(endHandle));
  // The owner is copied into the callback, as the handler may disappear while the talk is open.
  // The same lines are shown for success and failure; only EndQuest learns which it was.
  Dialogues().ShowDialogue(
      _endDialogue,
      [endHandle, owner, success] {
        if (owner.IsAlive()) endHandle->EndQuest(success);
      },
      endHandle->GetBodyParts());
}

void QuestDialogHandler::NextDialogue() { Dialogues().Next(); }

void QuestDialogHandler::FinishDialogue() { Dialogues().Finish(); }

// ---- The scene's countdown -----------------------------------------------------------------------------------------

void QuestManagerBehaviour::SetCallback(int seconds, IQuestTimeout* callback) {
  _questTimer = seconds;
  _timeOutCallback = callback;
  _timeOutOwner = OwnerOf(callback, dynamic_cast<const Tracked*>(callback));
  // An earlier countdown has to stop first, or two routines would count down the same _questTimer.
  _countdown.Stop();
  _countdown = StartRoutine(Countdown());
}

// Counts first and waits afterwards: from 3 it waits one second at 2 and one at 1, then calls
// Timeout; from 1 or less it calls at once. While the load screen is locked no time is taken off.
// If no quest is active any more, it ends without a call.
Routine QuestManagerBehaviour::Countdown() {
  const auto ended = [] { return !QuestManager::Instance().HasActiveQuest(); };
  if (_questTimer > 1) {
    while (true) {
      if (Marrek::Navigation::WorldFlags::isLoadScreenLocked) {
        co_await NextFixedStep();
        continue;
      }
      --_questTimer;
      co_await Seconds(1);
      if (ended() || _questTimer <= 1) break;
    }
  }
  if (ended()) co_return;
  IQuestTimeout* callback = _timeOutCallback;
  const Owner owner = _timeOutOwner;
  // Cleared before the call, so a callback that sets a new one from within Timeout does not have
  // it wiped afterwards.
  _timeOutCallback = nullptr;
  _questTimer = 0;
  if (callback && owner.IsAlive()) callback->Timeout();
}

// Stops the countdown only; the quest in QuestManager is untouched. Without an instance in the
// scene there is nothing to stop.
void QuestManagerBehaviour::ResetQuest() {
  if (!Instance) return;
  Instance->_countdown.Stop();
  Instance->_timeOutCallback = nullptr;
}

void QuestManagerBehaviour::OnDestroy() {
  // If another instance has registered in the meantime, it must stay when this one goes.
  if (Instance.Get() == this) Instance = nullptr;
}

void QuestManagerBehaviour::SetAccessory() { SetAccessory(_emptyAccessoryPart, _emptyAccessoryIndex); }

void QuestManagerBehaviour::SetAccessory(BodyPartType part, int index) {
  PlayerConfig().SetClothingIndex(part, index, false);
}

void QuestManagerBehaviour::RemovePlayerBag() {
  if (Instance) Instance->SetAccessory();
}

// ---- Quest items and dependants ------------------------------------------------------------------------------------

void QuestItem::OnPlayerEnter(Player&) {
  if (!_quest) return;
  // The count goes up before the task completes, so listeners of the task already see the new
  // number.
  _quest->Collect();
  QuestManager::Instance().CompleteCurrentTask(true);
  Engine::Destroy(Object());
}

void InteractionQuestItem::OnPlayerEnter(Player&) {
  if (questAsset) questAsset->SetCompleted(true);
}

void QuestDepentObject::OnStart() {
  // No quest counts as done. With _enableWhenQuestIsDone true and the quest still open, the object
  // is inactive, and destroyed if _destroyObject is set.
  const bool done = !_quest || _quest->Completed();
  const bool active = done == _enableWhenQuestIsDone;
  if (!active && _destroyObject) {
    Engine::Destroy(Object());
    return;
  }
  // Removes just this component: the choice is made once at the start, and a quest completed later
  // does not change it.
  Engine::Destroy(Ref<Component>(this));
  Object().SetActive(active);
}

void CollectableQuestsController::OnStart() {
  if (!_questsList) return;
  for (QuestSO* quest : _questsList->GetAllQuests()) {
    if (!quest->haveSpawnable) continue;
    // Reset before the items appear, so that they are counted from the start; quests without a
    // spawnable keep their count.
    quest->Reset();
    Instantiate(quest->Spawnable, Object());
  }
}

void QuestArrow::Set(Node target, Node follow) {
  _lookAt = target;
  _follow = follow;
}

void QuestArrow::Destroy() { Engine::Destroy(Object()); }

void QuestArrow::OnLateUpdate() {
  if (_follow) Object().SetWorldPosition(_follow.WorldPosition() + Vec3(0, 0.4f, 0));
}

void QuestArrow::OnFixedStep() {
  if (!_lookAt) return;
  Vec3 toward = _lookAt.WorldPosition() - Object().WorldPosition();
  // Without height the arrow stays level: a target at (3, 5, 4) from it gives (3, 0, 4),
  // normalised (0.6, 0, 0.8). Almost directly above or below there is no direction to normalise,
  // so the arrow keeps its last one.
  toward.y = 0;
  if (glm::length(toward) < 1e-3f) return;
  Object().SetWorldOrientation(glm::quatLookAtLH(glm::normalize(toward), Vec3(0, 1, 0)));
}

// Returns true when the change is refused, and tells the player why. Installed below as the check
// for scene changes.
bool RefuseWhileBusy() {
  if (QuestManager::Instance().CanChangeQuest()) return false;
  Toast::Show(QuestManager::GetBusyMessage());
  return true;
}

void RegisterQuests() { LoadScene::ChangeSceneIsBlock = RefuseWhileBusy; }

}  // namespace Vantor::Kelvaro::Metaverse
