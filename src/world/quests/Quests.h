// The world's errands: one quest runs at a time, for this child only, as an ordered list of task texts. Whoever gives
// it listens for each task done and for its end; a countdown may end it; items that the avatar touches count towards
// it; and only a definition's completion is kept, in the world record, under a key made from its title:
//
//   auto quest = std::make_shared<Quest>("Entregar pizza", std::vector<std::string>{"Leve até a fonte"});
//   QuestManager::Instance().SetCurrentQuest(*this, quest);   // this: an IQuestEvent
//   QuestManagerBehaviour::Instance->SetCallback(60, this);  // this: an IQuestTimeout
//   QuestManager::Instance().CompleteCurrentTask(true);       // the last task: OnQuestComplete(true)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "world/dialogue/DialogueBox.h"
#include "world/look/Catalogue.h"
#include "world/triggers/WorldTriggers.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

class CharacterBodyParts;

class Quest {
 public:
  Quest() = default;
  explicit Quest(std::string title) : _title(std::move(title)) {}
  Quest(std::string title, std::vector<std::string> tasks) : _title(std::move(title)), _tasks(std::move(tasks)) {}

  const std::string& GetTitle() const { return _title; }
  void SetTitle(std::string title) { _title = std::move(title); }
  void AddTask(std::string task) { _tasks.push_back(std::move(task)); }
  const std::vector<std::string>& GetTasks() const { return _tasks; }
  void SetTasks(const std::vector<std::string>& tasks) { _tasks = tasks; }
  /// Empty text once every task is done.
  std::string GetCurrentTask() const { return IsFinished() ? std::string() : _tasks[_currentTaskIndex]; }
  int GetCurrentTaskIndex() const { return _currentTaskIndex; }
  void CompleteCurrentTask() { ++_currentTaskIndex; }
  bool IsFinished() const { return _currentTaskIndex >= int(_tasks.size()); }

 private:
  std::string _title;
  std::vector<std::string> _tasks;
  int _currentTaskIndex = 0;
};

class IQuestEvent {
 public:
  virtual ~IQuestEvent() = default;
  virtual void OnTaskComplete(bool success) = 0;
  virtual void OnQuestComplete(bool success) = 0;
};

class IQuestTimeout {
 public:
  virtual ~IQuestTimeout() = default;
  virtual void Timeout() = 0;
};

class IStartSingleQuestHandler {
 public:
  virtual ~IStartSingleQuestHandler() = default;
  /// Whose head the conversation shows; may be none.
  virtual CharacterBodyParts* GetBodyParts() = 0;
  virtual void StartQuest(std::shared_ptr<Quest> quest) = 0;
};

class IEndSingleQuestHandler {
 public:
  virtual ~IEndSingleQuestHandler() = default;
  virtual CharacterBodyParts* GetBodyParts() = 0;
  virtual void EndQuest(bool success) = 0;
};

/// Whoever a customer reports the delivery to, and whom the litter's end reaches.
class IGoalHandle {
 public:
  virtual ~IGoalHandle() = default;
  virtual void PlayerInteract() = 0;
};

class IDialogue {
 public:
  virtual ~IDialogue() = default;
  virtual void Next() = 0;
  virtual void Finish() = 0;
  virtual void ShowDialogue(std::vector<Dialogue> lines, std::function<void()> onEnd, CharacterBodyParts* head) = 0;
};

/// The dialogue box, for quests.
class StandardIDialogue : public IDialogue {
 public:
  void Next() override;
  void Finish() override;
  void ShowDialogue(std::vector<Dialogue> lines, std::function<void()> onEnd, CharacterBodyParts* head) override;
};

/// The one running quest and its listeners. It lives for the whole run and belongs to no scene.
class QuestManager {
 public:
  static constexpr char BUSY_MESSAGE[] = "Você está ocupado.";

  static QuestManager& Instance();

  /// The running quest, or the last one until it has ended.
  const std::shared_ptr<Quest>& CurrentQuest() const { return _currentQuest; }
  bool HasActiveQuest() const { return _currentQuest && !_currentQuest->IsFinished(); }
  bool CanChangeQuest() const { return !HasActiveQuest(); }
  static std::string GetBusyMessage() { return BUSY_MESSAGE; }
  /// Heard until the quest ends; a listener that is a component is heard only while it lives.
  void AddHandle(IQuestEvent& handle);
  /// Shows its card when the display is there.
  void SetCurrentQuest(std::shared_ptr<Quest> quest);
  void SetCurrentQuest(IQuestEvent& handle, std::shared_ptr<Quest> quest);
  void CompleteCurrentTask(bool success);
  void CompleteQuest(bool success);
  /// Forgets the quest and its listeners, telling no one.
  void ResetQuest();
  size_t HandleCount() const { return _handles.size(); }

  /// What shows a quest made current: the display's card.
  static inline std::function<void()> showQuest;

 private:
  struct Handle {
    Owner owner;
    IQuestEvent* event;
  };
  std::vector<Handle> Live() const;

  std::shared_ptr<Quest> _currentQuest;
  std::vector<Handle> _handles;
};

// ---- Definitions ---------------------------------------------------------------------------------------------------

class QuestSO {
 public:
  virtual ~QuestSO() = default;

  std::string GetTitleNoSpaces() const;
  std::string CompletedKey() const { return GetTitleNoSpaces() + "_Completed"; }
  /// The flag in the world record.
  bool Completed() const;
  /// Stores the flag; true also raises `OnComplete`.
  void SetCompleted(bool completed);
  virtual std::string GetFormattedPresentingText() const { return PresentingText; }
  virtual void Reset() {}

  std::string Title;
  std::string Description;
  std::string PresentingText;
  bool haveSpawnable = false;
  std::string Spawnable;
  Signal<> OnComplete;
};

class CollectableQuestSO : public QuestSO {
 public:
  virtual int Total() const { return _total; }
  virtual void SetTotal(int total) { _total = total; }
  virtual int Collected() const { return _collected; }
  virtual void SetCollected(int collected) { _collected = collected; }
  virtual void Collect();
  void AddListener(Callback<> listener) { OnCollect.Connect(std::move(listener)); }
  void RemoveListener(const Owner& owner) { OnCollect.Disconnect(owner); }
  std::string GetFormattedPresentingText() const override;

  std::vector<std::string> Tasks;
  Signal<> OnCollect;
  AudioClip Clip;

 private:
  int _total = 0;
  int _collected = 0;
};

/// Items picked up are carried until they are handed in.
class DeliverQuestSO : public CollectableQuestSO {
 public:
  void Collect() override { SetCollected(Collected() + 1); }
  void Deliver();
  void Reset() override;
  std::string GetFormattedPresentingText() const override;

  int Delivered = 0;
};

class InteractionQuestSO : public QuestSO {
 public:
  void Interact() { SetCompleted(true); }
  std::string GetFormattedPresentingText() const override;
};

/// A quest that starts and ends with a conversation. Its lines' buttons call `StartQuest`, `NextDialogue` and
/// `FinishDialogue`.
class QuestDialogHandler : public QuestSO {
 public:
  /// Throws without a handler.
  void StartDialogue(IStartSingleQuestHandler* startHandle);
  /// Refused, with the busy notice, while another quest runs.
  void StartQuest();
  /// `EndQuest(success)` follows the last line.
  void EndDialogue(IEndSingleQuestHandler* endHandle, bool success);
  void NextDialogue();
  void FinishDialogue();
  std::shared_ptr<Quest> GetQuest() const { return _quest; }

  std::vector<Dialogue> _startDialogue;
  std::vector<Dialogue> _endDialogue;
  /// The dialogue box unless set.
  std::shared_ptr<IDialogue> _dialogue;

 private:
  IDialogue& Dialogues();

  IStartSingleQuestHandler* _startHandle = nullptr;
  Owner _startOwner = nullptr;
  IEndSingleQuestHandler* _endHandle = nullptr;
  std::shared_ptr<Quest> _quest;
};

struct QuestsListSO {
  const std::vector<QuestSO*>& GetAllQuests() const { return _allQuests; }
  std::vector<QuestSO*> GetCompletedQuests() const;
  std::vector<QuestSO*> GetNotCompletedQuests() const;

  std::vector<QuestSO*> _allQuests;
};

// ---- In the scenes -------------------------------------------------------------------------------------------------

/// The scene's quest countdown and the avatar's borrowed accessory.
class QuestManagerBehaviour : public Component {
 public:
  static inline Ref<QuestManagerBehaviour> Instance;

  /// Replaces a running countdown. The timeout comes at the end of the 59th one-second wait of 60, and never once the
  /// quest has ended; the held loading screen does not count.
  void SetCallback(int seconds, IQuestTimeout* callback);
  /// Stops the countdown of the scene's instance.
  static void ResetQuest();
  /// Dresses the avatar in `_emptyAccessory`, without saving.
  void SetAccessory();
  static void SetAccessory(BodyPartType part, int index);
  static void RemovePlayerBag();
  int SecondsLeft() const { return _questTimer; }

  BodyPartType _emptyAccessoryPart = BodyPartType::ACCESSORY_BODY;
  int _emptyAccessoryIndex = 0;

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override;

 private:
  Routine Countdown();

  int _questTimer = 0;
  IQuestTimeout* _timeOutCallback = nullptr;
  Owner _timeOutOwner = nullptr;
  RoutineHandle _countdown;
};

/// Collected by the own avatar's touch, which also completes the current task; then it goes.
class QuestItem : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override {}

  CollectableQuestSO* _quest = nullptr;
};

class InteractionQuestItem : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override {}

  InteractionQuestSO* questAsset = nullptr;
};

/// Shown, or hidden or removed, by whether its quest is done, once, on its first active frame.
class QuestDepentObject : public Component {
 public:
  QuestSO* _quest = nullptr;
  bool _enableWhenQuestIsDone = true;
  bool _destroyObject = false;

 protected:
  void OnStart() override;
};

/// Prepares the spawnables of its list's quests as the scene starts.
class CollectableQuestsController : public Component {
 public:
  QuestsListSO* _questsList = nullptr;

 protected:
  void OnStart() override;
};

/// Rides with the avatar and turns to face its target.
class QuestArrow : public Component {
 public:
  void Set(Node target, Node follow);
  void Destroy();
  Node Target() const { return _lookAt; }

 protected:
  void OnFixedStep() override;
  void OnLateUpdate() override;

 private:
  Node _lookAt;
  Node _follow;
};

/// The refusals of a busy child: the doors, the machines and the films ask this.
bool RefuseWhileBusy();

/// The quest hooks of the world's doors and display.
void RegisterQuests();

}  // namespace Vantor::Kelvaro::Metaverse
