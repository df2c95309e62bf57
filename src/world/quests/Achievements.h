// Achievements count steps towards a target and show a trophy message on the step that reaches it; unique
// collectables, such as the seals, are picked up once for good. Both keep their progress in the world record.
#pragma once

#include "world/quests/Quests.h"

namespace Vantor::Kelvaro::Metaverse {

enum class AchievementTier { Brass, Silver, Gold, Platinum };

class BaseAchievementSO {
 public:
  virtual ~BaseAchievementSO() = default;
  static constexpr char POPUP_TEMPLATE[] = "World/AchievementPopUp";

  virtual void CompleteStep();
  virtual int GetStepCount() const;
  virtual bool IsUnlocked() const { return GetStepCount() >= Target; }
  void ShowAchievementPopUp(const std::string& text);

  std::string Title;
  std::string Description;
  std::string TrophyMessage;
  int Target = 1;
  AchievementTier Tier = AchievementTier::Brass;
  std::string Icon;
  std::string AchievementID;
  std::string achievementsPopupTemplate = POPUP_TEMPLATE;

 protected:
  void PresentTrophy();
};

class CompleteSingleTaskAchievementoSO : public BaseAchievementSO {};
class PizzaDeliveryAchievementSO : public BaseAchievementSO {};

class UniqueCollectableQuestSO;

/// Counts the seals of its quest, and keeps no count of its own.
class CollectSealsAchievementSO : public BaseAchievementSO {
 public:
  void CompleteStep() override;
  int GetStepCount() const override;

  UniqueCollectableQuestSO* _sealQuest = nullptr;
};

struct AchievementListSO {
  const std::vector<BaseAchievementSO*>& GetAchievementsList() const { return _achievements; }
  std::vector<BaseAchievementSO*> _achievements;
};

struct AchievementTracker {
  static inline Signal<BaseAchievementSO*> OnUnlock;
  static void AddListener(Callback<BaseAchievementSO*> listener) { OnUnlock.Connect(std::move(listener)); }
  static void RemoveListener(const Owner& owner) { OnUnlock.Disconnect(owner); }
  static void PresentTrophy(BaseAchievementSO* achievement) { OnUnlock.Emit(achievement); }
};

/// The world record's achievement counts.
struct AchievementDataHelper {
  static int GetStepCount(const std::string& id);
  static void UpdateStepCount(const std::string& id, int count);
};

/// The trophy message: up, a while, down, and gone.
class AchievementPopUp : public Component {
 public:
  void SetAchievementText();
  void GoUp();
  void GoDown();

  Node _parentObject;
  Ref<Label> _achievementText;
  float _upPosition = -160;
  float _downPosition = 200;
  std::string achievementDataText;

 protected:
  void OnStart() override;
};

/// A collectable quest whose count lives in the world record.
class UniqueCollectableQuestSO : public CollectableQuestSO {
 public:
  std::string CollectedKey() const { return GetTitleNoSpaces() + "_Collected"; }
  std::string CollectedIndexesKey() const { return GetTitleNoSpaces() + "_Collected_Indexes"; }
  int Collected() const override;
  void SetCollected(int collected) override;
};

class UniqueCollectableItem;

/// The collectables of a scene, in an order that saved games rely on: an item's place here is its index.
class UniqueCollectableList : public Component {
 public:
  void Collect(Node item);
  void Save(int index);
  std::vector<std::string> GetCollectedList() const;
  /// Marks what earlier visits found; an index that names no item here is skipped, and stays saved.
  void SetItemsCollected();

  std::vector<Node> UniqueCollectables;
  UniqueCollectableQuestSO* Quest = nullptr;

 protected:
  void OnStart() override { SetItemsCollected(); }
};

class UniqueCollectableItem : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override {}
  virtual void OnCollected();

  UniqueCollectableQuestSO* _quest = nullptr;
  std::string collectedText;
  Ref<UniqueCollectableList> CollectableList;
  bool IsCollected = false;

 protected:
  void OnStart() override;
};

/// Found once, then shown see-through; finding it steps the seal achievements.
class SealUniqueCollectableItem : public UniqueCollectableItem {
 public:
  void OnCollected() override;

  std::shared_ptr<MeshMaterial> _transparentMaterial;
  std::vector<CollectSealsAchievementSO*> _sealsAchievements;
};

/// The count over a found item: "3/12", rising for a second.
class ItemCollectedText : public Component {
 public:
  Node fatherObject;
  Ref<Label> myText;
  int total = 0;
  int collected = 0;

 protected:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Metaverse
