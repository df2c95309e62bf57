// What the display shows of errands: the card that slides in while a quest runs and ticks off each task, the arrow
// over the avatar that points the way, the list of achievements, and the seal counter.
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "world/quests/Achievements.h"

namespace Vantor::Kelvaro::Metaverse {

/// Points the arrow over the child's avatar at `target`, replacing the last arrow; off removes it.
void SetArrowActive(bool active, Node target = {});
/// The arrow that points now, or none.
Ref<QuestArrow> CurrentArrow();

class QuestTaskUI : public Component {
 public:
  void Show(const std::string& text);
  void Reset();
  void Complete();
  void Fail();

  Ref<Label> _title;
  Node _checkmark;
  Node _failObject;
};

/// One card for each quest made current; it goes by itself a while after the quest has ended.
class QuestSystemUI : public Component, public IQuestEvent {
 public:
  static constexpr float DelayTime = 0.5f;
  static constexpr float IN_X = 80;
  static constexpr float OUT_X = -1000;
  static constexpr char TEMPLATE[] = "World/QuestCard";
  static constexpr char TASK_TEMPLATE[] = "World/QuestTask";

  void AnimateIn() { Animate(OUT_X, IN_X, 0.2f); }
  void AnimateOut();
  void Animate(float from, float to, float time);
  void OnTaskComplete(bool success) override;
  void OnQuestComplete(bool success) override;
  void CompleteQuest();
  void FailQuest();
  Ref<QuestTaskUI> Task() const { return _taskUI; }

  Ref<Label> _title;
  Node _quest;
  Node _content;
  Node _checkMark;
  Node _failObject;
  Node _tasksParent;

 protected:
  void OnStart() override;

 private:
  void End(bool success);

  /// The quest that this card follows: the one current as it started.
  std::shared_ptr<Quest> _followed;
  Ref<QuestTaskUI> _taskUI;
  RoutineHandle _nextTask;
};

class QuestUI : public Component {
 public:
  void SetQuest(const std::string& title, bool done);

  Ref<Label> _title;
  Ref<Image> _background;
  Node _checkmark;
  Color _backgroundDone = WHITE;
  Color _titleDone = WHITE;
};

/// The list of achievements, with a tick on those unlocked: filled as it shows, emptied as it hides.
class QuestsUI : public Component {
 public:
  static constexpr char ROW_TEMPLATE[] = "World/QuestRow";

  const AchievementListSO* _achievementList = nullptr;
  Node _questsParent;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class SealsUI : public Component {
 public:
  void UpdateCount();

  UniqueCollectableQuestSO* _seals = nullptr;
  Ref<Label> _text;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

/// The quest pieces of the world's display: its card's place, the arrow, the seal counter and the achievement list.
void BuildQuestHud(Node root, Node canvas);
/// The achievement list, for whichever screen shows it.
void BuildAchievementList(Node parent);
void RegisterQuestScreens();

}  // namespace Vantor::Kelvaro::Metaverse
