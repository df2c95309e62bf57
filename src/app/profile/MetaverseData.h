// What the shared world keeps about the child, as a member of the profile.
#pragma once

#include "app/profile/Repair.h"

namespace Vantor::Kelvaro::Metaverse {

/// The clothing slots of the world's avatar.
enum class BodyPartType {
  NONE,
  ARM,
  BODY,
  HAND,
  HAT,
  FACE,
  LEG,
  SHOES,
  HAIR,
  ACCESSORY,
  ACCESSORY_BODY,
  ACCESSORY_BODY_INF
};

/// An entry of one of the record's keyed lists, which hold each key at most once.
template <class Value>
struct KeyedValue {
  std::string key;
  Value value{};
  KELVARO_RECORD(key, value)
};

using MetaverseQuestData = KeyedValue<bool>;
/// The value is the collected indexes, joined by commas.
using MetaverseUniqueCollectableLists = KeyedValue<std::string>;
using MetaverseUniqueCollectableQuests = KeyedValue<int>;
using MetaverseClothesData = KeyedValue<int>;

struct MetaverseAchievementData {
  std::string AchievementID;
  int Count = 0;
  KELVARO_RECORD(AchievementID, Count)
};

struct MetaverseInventoryItem {
  std::string Key;
  int Count = 0;
  KELVARO_RECORD(Key, Count)
};

struct MetaverseChosenClothesData {
  BodyPartType key = BodyPartType::NONE;
  int value = -1;
  KELVARO_RECORD(key, value)
};

/// The keys under which older versions kept the first values of the record in the key-value store.
struct MetaverseDataLegacyConstants {
  static constexpr char INTRO_KEY[] = "Metaverse_Intro";
  static constexpr char CUSTOMIZATION_KEY[] = "Metaverse_Customization";
  static constexpr char NAME_KEY[] = "Player_Name";
  static constexpr char SKIN_COLOR_KEY[] = "Player_SkinColor";
};

struct MetaverseData {
  static constexpr int hairColorDefault = 0;
  static constexpr int NO_SKIN_COLOR = -1;

  /// Fills every gap but `_chosenCustomization`, which is made when it is first used.
  bool Init(bool changed);
  /// "Veltrano" and four digits.
  static std::string GetRandomName();

  // Progress of the world's errands. Getters first move a value that older versions kept in the store under the same
  // key; updates save.
  bool HasFinishedIntro();
  void UpdateHasFinishedIntro(bool finished);
  bool IsQuestCompleted(const std::string& key);
  void UpdateQuestCompletion(const std::string& key, bool completed);
  /// The collected indexes joined by commas, or empty text.
  std::string GetUniqueCollectableList(const std::string& key);
  void UpdateUniqueCollectableList(const std::string& key, const std::string& indexes);
  int GetUniqueCollectableQuestCompletion(const std::string& key);
  void UpdateUniqueCollectableQuestCompletion(const std::string& key, int collected);
  /// No older keys for achievements.
  int GetStepCountForMetaverseAchievement(const std::string& id);
  void UpdateStepCountForMetaverseAchievement(const std::string& id, int count);
  /// A title with its blanks taken out, and only its blanks: the stem of every key of a quest.
  static std::string TitleNoSpaces(std::string_view title);

  // The look. Getters first move a value that older versions kept in the key-value store; updates save, but for the
  // first-run choices, which are saved with the end of the first visit.
  bool HasFinishedCustomization();
  void UpdateHasFinishedCustomization(bool finished);
  std::string GetPlayerName();
  /// An empty name becomes a random one.
  void UpdatePlayerName(const std::string& name);
  int GetSkinColorIndex();
  void UpdateSkinColorIndex(int index);
  int GetHairColorIndex() const { return _hairColorIndex; }
  void UpdateHairColorIndex(int index);
  /// 0 when nothing is saved.
  int GetClothingIndexForBodyPart(BodyPartType part);
  void UpdateClothingIndexForBodyPart(BodyPartType part, int index);
  /// -1 when there is none.
  int GetChosenCustomization(BodyPartType part);
  void UpdateChosenCustomization(BodyPartType part, int index);
  static std::string ClothesKey(BodyPartType part);

  // World items. Both changes save.
  /// The entries with a count above 0, in stored order.
  std::vector<MetaverseInventoryItem> GetInventoryData();
  bool IsInInventory(const std::string& key);
  /// One more of the item, or a first one. Without `save`, the next save of the profile stores it, such as the one
  /// that spends the coins paid for it.
  void AddItemToInventory(const std::string& key, bool save = true);
  /// One fewer, or none when `removeAll`; an entry that reaches 0 goes. Without an entry nothing happens.
  void RemoveItemFromInvenory(const std::string& key, bool removeAll);

  /// 1 or 0.
  int hasFinishedIntro = 0;
  int hasFinishedCustomization = 0;
  std::string playerName;
  StoredList<MetaverseQuestData> quests{std::in_place};
  StoredList<MetaverseUniqueCollectableLists> uniqueCollectableLists{std::in_place};
  StoredList<MetaverseUniqueCollectableQuests> uniqueCollectableQuests{std::in_place};
  StoredList<MetaverseAchievementData> achievements{std::in_place};
  StoredList<MetaverseInventoryItem> inventory{std::in_place};
  int skinColorIndex = NO_SKIN_COLOR;
  int _hairColorIndex = hairColorDefault;
  StoredList<MetaverseClothesData> clothes{std::in_place};
  /// The clothes chosen on the first visit.
  StoredList<MetaverseChosenClothesData> _chosenCustomization{std::in_place};
  KELVARO_RECORD(hasFinishedIntro, hasFinishedCustomization, playerName, quests, uniqueCollectableLists,
                 uniqueCollectableQuests, achievements, inventory, skinColorIndex, _hairColorIndex, clothes,
                 _chosenCustomization)
};

}  // namespace Vantor::Kelvaro::Metaverse
