// The errands and achievements that the world ships: their titles, texts, conversations and targets.
#pragma once

#include "world/quests/Achievements.h"

namespace Vantor::Kelvaro::Metaverse {

struct ShippedQuests {
  static constexpr int SEALS = 12;
  static constexpr int LITTER = 5;

  QuestDialogHandler pizza;
  CollectableQuestSO litter;
  QuestDialogHandler sodaMachines;
  QuestDialogHandler trampoline;
  UniqueCollectableQuestSO seals;

  PizzaDeliveryAchievementSO pizzaAchievement;
  CompleteSingleTaskAchievementoSO litterAchievement;
  CompleteSingleTaskAchievementoSO sodaAchievement;
  CompleteSingleTaskAchievementoSO trampolineAchievement;
  CollectSealsAchievementSO sealsAchievement;
  AchievementListSO achievements;

  /// Made once, and kept for the run, as loaded assets are.
  static ShippedQuests& Get();
};

}  // namespace Vantor::Kelvaro::Metaverse
