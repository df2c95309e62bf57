// What each game keeps in the profile. An operation that changes a record saves at once, unless it says otherwise.
#pragma once

#include <set>

#include "app/profile/Repair.h"

namespace Vantor::Kelvaro {

struct Booster {
  std::string id;
  /// The candy game's booster type.
  int index = 0;
  int amount = 0;
  KELVARO_RECORD(id, index, amount)
};

/// The candy game's lives and boosters. Nothing here saves: it reaches the store with the next save of any record.
struct Match3Data {
  Match3Data() { InitBoosters(); }
  void InitBoosters();

  /// Null if there is no such booster.
  Booster* GetBoosterData(const std::string& id);
  Booster* GetBoosterData(int index);
  void UpdateBooster(int index, int amount);
  void SetCurrentAvatar(int index) { currentAvatar = index; }
  int GetCurrentAvatar() const { return currentAvatar; }

  int currentAvatar = 0;
  int currentLives = 0;
  std::vector<Booster> boosters;
  KELVARO_RECORD(currentAvatar, currentLives, boosters)
};

/// The slime runner's record, which also holds the multiplier of all coin income.
struct SlimeBubbleData {
  bool Init(bool changed);

  int GetHighScore() const { return highScore; }
  /// Keeps a score that beats the best, and answers whether it did.
  bool UpdateHighScore(int score);
  bool IsCharacterPurchased(const std::string& id) const;
  void AddCharacterPurchased(const std::string& id);
  float GetCoinsMultiplier() const { return coinsMultiplier; }
  /// Does not save.
  void SetCoinsMultiplier(float value) { coinsMultiplier = value; }

  int highScore = 0;
  StoredList<std::string> purchasedCharacterIDs{std::in_place};
  float coinsMultiplier = 1;
  KELVARO_RECORD(highScore, purchasedCharacterIDs, coinsMultiplier)
};

/// The result of one level of the jump adventure.
struct LevelData {
  int collectedChests = 0;
  int collectedCoins = 0;
  int levelIndex = 0;
  int stars = 0;
  KELVARO_RECORD(collectedChests, collectedCoins, levelIndex, stars)
};

struct JumpAdventureData {
  bool Init(bool changed);

  bool IsChestUnlocked(int chestIndex) const;
  void SaveChestUnlocked(int chestIndex);
  std::optional<LevelData> GetLevelData(int levelIndex) const;
  /// Replaces the level's result.
  void SaveLevelData(LevelData level);
  /// The two halves of `SaveLevelData`, which do not save.
  void RemoveLevelData(LevelData level);
  void AddLevelData(LevelData level) { levelDatas->push_back(level); }

  /// The level on which the map opens. Whoever writes it saves.
  int currentLevelIndex = 0;
  StoredList<LevelData> levelDatas{std::in_place};
  std::optional<std::set<std::string>> chestsUnlocked{std::in_place};
  KELVARO_RECORD(currentLevelIndex, levelDatas, chestsUnlocked)
};

/// The tabs of the snake's customisation, and the kinds of accessory.
enum class CustomizeCategories { NONE, HEAD, GLASSES, ARENAS, COLORS };

struct SlitherData {
  bool Init(bool changed) { return changed; }

  /// Keeps a score that beats the best, and answers whether it did.
  bool IsRecord(int score);
  std::pair<std::string, CustomizeCategories> GetAccessory() const { return {accessoryID, accessoryType}; }
  void SetAccessory(const std::string& id, CustomizeCategories type);
  void SetArena(const std::string& id);
  void SetSkin(const std::string& id);
  void SetName(const std::string& newName);

  int recordScore = 0;
  std::string accessoryID;
  CustomizeCategories accessoryType = CustomizeCategories::NONE;
  std::string arenaID;
  std::string skinID;
  std::string name;
  KELVARO_RECORD(recordScore, accessoryID, accessoryType, arenaID, skinID, name)
};

/// The best time of the race scene `key`, in ticks as decimal text.
struct TimeRecord {
  std::string key;
  std::string value;
  KELVARO_RECORD(key, value)
};

/// Both are decimal text.
struct ParkourLevel {
  std::string level;
  std::string collectedGems;
  KELVARO_RECORD(level, collectedGems)
};

struct LavaFloorData {
  static constexpr int FIRST_CHARACTER = 9;

  bool Init(bool changed);

  int GetCharacterSelected() const { return characterSelected; }
  void SetCharacterSelected(int index);
  bool CheckCharacterIsUnlocked(int index) const;
  void UnlockCharacter(int index);

  /// -1 if the race has no record.
  int CheckTimeRecordIndex(const std::string& key) const;
  /// Empty if the race has no record.
  std::string GetTimeRecord(const std::string& key) const;
  /// The caller decides whether the time is better.
  void SetTimeRecord(const std::string& key, const std::string& value);

  int GetLevelGems(int level) const;
  /// Keeps the larger count of gems.
  void SetParkourLevel(int level, int collectedGems);
  int GetParkourCurrentLevel() const { return parkourCurrentLevel; }
  void SetParkourCurrentLevel(int level);
  int GetParkourProgressLevel() const { return parkourProgressLevel; }
  /// Opens the level after the current one.
  void SetParkourProgressLevel();

  int characterSelected = FIRST_CHARACTER;
  std::optional<std::set<std::string>> unlockedCharacters{std::in_place};
  StoredList<TimeRecord> timeRecords{std::in_place};
  int parkourCurrentLevel = 0;
  /// The highest level reached, plus one.
  int parkourProgressLevel = 0;
  StoredList<ParkourLevel> parkourLevels{std::in_place};
  KELVARO_RECORD(characterSelected, unlockedCharacters, timeRecords, parkourCurrentLevel, parkourProgressLevel,
                 parkourLevels)
};

}  // namespace Vantor::Kelvaro
