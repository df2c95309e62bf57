/*
 * Implements the saved records of the games, which live inside the profile. Most setters change
 * the member in place and then save the whole document, so they must be called on the record in
 * the loaded profile, not on a copy. The Init methods create absent containers and report whether
 * they did; the other methods dereference those containers without a check and rely on that
 * repair.
 */
#include "app/profile/ApplicationData.h"
#include "engine/core/Log.h"

namespace Vantor::Kelvaro {
namespace {

// Assigns first, because the save writes whatever the loaded document holds at that moment.
template <class T>
void SetAndSave(T& member, const T& value) {
  member = value;
  ApplicationData::Save();
}

// An equal score is no record and causes no save: with a best of 50, 50 answers false and 51 is
// stored.
bool KeepIfHigher(int& best, int score) {
  if (score <= best) return false;
  SetAndSave(best, score);
  return true;
}

/// 0 for text that is no number.
int ParseCount(const std::string& text) {
  // The starting 0 is also the answer on failure, since from_chars leaves the variable alone when
  // it finds no number or one too large for int. Text such as "12a" gives 12.
  int count = 0;
  std::from_chars(text.data(), text.data() + text.size(), count);
  return count;
}

}  // namespace

void Match3Data::InitBoosters() {
  int index = 0;
  // Appends without clearing, so it expects an empty list. Lollipop gets index 0 and ColorBomb
  // index 3, each with an amount of 0.
  for (const char* id : {"Lollipop", "Bomb", "Swap", "ColorBomb"}) boosters.push_back({id, index++, 0});
}

// The pointer leads into the vector, so adding boosters can invalidate it.
Booster* Match3Data::GetBoosterData(const std::string& id) {
  Booster* booster = FindBy(boosters, &Booster::id, id);
  if (!booster) Log::Warning("No booster found for id {}", id);
  return booster;
}

Booster* Match3Data::GetBoosterData(int index) {
  Booster* booster = FindBy(boosters, &Booster::index, index);
  if (!booster) Log::Warning("No booster found for index {}", index);
  return booster;
}

void Match3Data::UpdateBooster(int index, int amount) {
  // Changes only the amount in memory; saving is left to the caller. An unknown index is logged
  // and otherwise ignored.
  if (Booster* booster = GetBoosterData(index)) booster->amount = amount;
}

bool SlimeBubbleData::Init(bool changed) {
  // Makes one repair in a call and leaves the multiplier for the next. ApplicationData::Init
  // repeats the profile's Init until it reports no change.
  if (CreateIfAbsent(purchasedCharacterIDs)) return true;
  // All income is multiplied by this, so a stored 0 would turn every gain into nothing.
  if (coinsMultiplier != 0) return changed;
  coinsMultiplier = 1;
  return true;
}

bool SlimeBubbleData::UpdateHighScore(int score) { return KeepIfHigher(highScore, score); }

bool SlimeBubbleData::IsCharacterPurchased(const std::string& id) const {
  return std::ranges::find(*purchasedCharacterIDs, id) != purchasedCharacterIDs->end();
}

void SlimeBubbleData::AddCharacterPurchased(const std::string& id) {
  purchasedCharacterIDs->push_back(id);
  ApplicationData::Save();
}

bool JumpAdventureData::Init(bool changed) {
  // The operators stop at the first repair. If both containers are absent, one call creates
  // levelDatas and the next chestsUnlocked, so a single call may not be enough.
  return CreateIfAbsent(levelDatas) || CreateIfAbsent(chestsUnlocked) || changed;
}

bool JumpAdventureData::IsChestUnlocked(int chestIndex) const {
  // Chests are stored as decimal text, so chest 7 is looked up as "7".
  return chestsUnlocked->contains(std::to_string(chestIndex));
}

void JumpAdventureData::SaveChestUnlocked(int chestIndex) {
  chestsUnlocked->insert(std::to_string(chestIndex));
  ApplicationData::Save();
}

// Returns a copy, so changes to it reach the record only through SaveLevelData.
std::optional<LevelData> JumpAdventureData::GetLevelData(int levelIndex) const {
  const LevelData* level = FindBy(*levelDatas, &LevelData::levelIndex, levelIndex);
  return level ? std::optional(*level) : std::nullopt;
}

void JumpAdventureData::SaveLevelData(LevelData level) {
  // Entries with the same index go first, so the new result replaces the old one even if it is
  // worse.
  RemoveLevelData(level);
  AddLevelData(level);
  ApplicationData::Save();
}

void JumpAdventureData::RemoveLevelData(LevelData level) {
  std::erase_if(*levelDatas, [&](const LevelData& old) { return old.levelIndex == level.levelIndex; });
}

bool SlitherData::IsRecord(int score) { return KeepIfHigher(recordScore, score); }

void SlitherData::SetAccessory(const std::string& id, CustomizeCategories type) {
  // Set before the id, so that the one save inside SetAndSave carries both.
  accessoryType = type;
  SetAndSave(accessoryID, id);
}

void SlitherData::SetArena(const std::string& id) { SetAndSave(arenaID, id); }

void SlitherData::SetSkin(const std::string& id) { SetAndSave(skinID, id); }

void SlitherData::SetName(const std::string& newName) { SetAndSave(name, newName); }

bool LavaFloorData::Init(bool changed) {
  // Unlike a chain of ||, these assignments always evaluate the right side, so one call creates
  // all three containers.
  changed |= CreateIfAbsent(unlockedCharacters);
  changed |= CreateIfAbsent(timeRecords);
  changed |= CreateIfAbsent(parkourLevels);
  return changed;
}

void LavaFloorData::SetCharacterSelected(int index) { SetAndSave(characterSelected, index); }

bool LavaFloorData::CheckCharacterIsUnlocked(int index) const {
  return unlockedCharacters->contains(std::to_string(index));
}

void LavaFloorData::UnlockCharacter(int index) {
  // The insertion tells whether the character is new; a repeated unlock writes nothing.
  if (unlockedCharacters->insert(std::to_string(index)).second) ApplicationData::Save();
}

int LavaFloorData::CheckTimeRecordIndex(const std::string& key) const {
  const TimeRecord* record = FindBy(*timeRecords, &TimeRecord::key, key);
  // The distance from the vector's start is the index, and -1 stands for a missing key.
  return record ? static_cast<int>(record - timeRecords->data()) : -1;
}

std::string LavaFloorData::GetTimeRecord(const std::string& key) const {
  const TimeRecord* record = FindBy(*timeRecords, &TimeRecord::key, key);
  return record ? record->value : "";
}

void LavaFloorData::SetTimeRecord(const std::string& key, const std::string& value) {
  if (TimeRecord* record = FindBy(*timeRecords, &TimeRecord::key, key)) {
    record->value = value;
  } else {
    timeRecords->push_back({key, value});
  }
  ApplicationData::Save();
}

int LavaFloorData::GetLevelGems(int level) const {
  const ParkourLevel* record = FindBy(*parkourLevels, &ParkourLevel::level, std::to_string(level));
  return record ? ParseCount(record->collectedGems) : 0;
}

void LavaFloorData::SetParkourLevel(int level, int collectedGems) {
  ParkourLevel* record = FindBy(*parkourLevels, &ParkourLevel::level, std::to_string(level));
  if (!record) {
    // A first visit is recorded even with 0 gems. Later only a higher count replaces the old one:
    // after 5, a result of 3 leaves 5.
    parkourLevels->push_back({std::to_string(level), std::to_string(collectedGems)});
  } else if (ParseCount(record->collectedGems) < collectedGems) {
    record->collectedGems = std::to_string(collectedGems);
  }
  ApplicationData::Save();
}

void LavaFloorData::SetParkourCurrentLevel(int level) { SetAndSave(parkourCurrentLevel, level); }

// Finishing level 4 raises the progress to 5; replaying level 2 offers 3, which changes and saves
// nothing.
void LavaFloorData::SetParkourProgressLevel() { KeepIfHigher(parkourProgressLevel, parkourCurrentLevel + 1); }

}  // namespace Vantor::Kelvaro
