/*
 * Reads and changes what the profile keeps about the shared world: progress, look and inventory. A
 * getter whose value may still sit in the key-value store begins with `MoveOldKey`, which takes
 * the value out of the store. The getter then hands it to its own updater, so that it is in the
 * record before it is read back. Updaters save the whole profile, except
 * `UpdateChosenCustomization` and an item added with `save` off. A list can be absent, so
 * `CreateIfAbsent` has to come before it is dereferenced.
 */
#include "app/profile/MetaverseData.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/profile/ApplicationData.h"
#include "engine/core/Random.h"
#include "engine/storage/Store.h"

namespace Vantor::Kelvaro::Metaverse {

// `|=` runs its right side even when `changed` is already true, so one pass creates every absent
// list named here; a short-circuiting `||` could skip some. Saving the result is left to the
// caller.
bool MetaverseData::Init(bool changed) {
  // The random name is a stopgap: a name still waiting under the older key replaces it at the
  // first `GetPlayerName`.
  if (playerName.empty()) {
    playerName = GetRandomName();
    changed = true;
  }
  // Writing 0 keeps the next pass from counting this as a gap again. A colour under the older key
  // still overrides it in `GetSkinColorIndex`.
  if (skinColorIndex == NO_SKIN_COLOR) {
    skinColorIndex = 0;
    changed = true;
  }
  changed |= CreateIfAbsent(clothes);
  changed |= CreateIfAbsent(quests);
  changed |= CreateIfAbsent(uniqueCollectableLists);
  changed |= CreateIfAbsent(uniqueCollectableQuests);
  changed |= CreateIfAbsent(achievements);
  changed |= CreateIfAbsent(inventory);
  return changed;
}

std::string MetaverseData::GetRandomName() { return "Veltrano" + std::to_string(Random::Range(1000, 10000)); }

namespace {

// Indexed by the number of a `BodyPartType`, so the order must match the enum. The names become
// part of stored keys: renaming one would leave clothes saved under the former name unfound.
constexpr const char* PART_NAMES[] = {"NONE",
                                      "ARM",
                                      "BODY",
                                      "HAND",
                                      "HAT",
                                      "FACE",
                                      "LEG",
                                      "SHOES",
                                      "HAIR",
                                      "ACCESSORY",
                                      "ACCESSORY_BODY",
                                      "ACCESSORY_BODY_INF"};

/// Takes a value that an older version kept under `key` out of the store.
template <class T>
std::optional<T> MoveOldKey(const std::string& key) {
  // Holds its own copy, which outlives the deletion below. The key goes even if its value is not a
  // `T`; the caller then gets nothing and keeps what the record has. Later calls find no key, so a
  // value is moved once.
  const std::optional<Store::Value> old = Store::Get(key);
  if (!old) return std::nullopt;
  Store::Delete(key);
  if (const T* value = std::get_if<T>(&*old)) return *value;
  return std::nullopt;
}

// Gives a pointer into the list, through which a caller can change the entry in place, or null. It
// must not be used after the list grows or shrinks.
template <class List>
auto* FindKey(List& list, const auto& key) {
  for (auto& entry : list) {
    if (entry.key == key) return &entry;
  }
  // All returns need one pointer type for `auto*` to be deduced, which a bare `nullptr` does not
  // give.
  return static_cast<std::remove_reference_t<decltype(*list.begin())>*>(nullptr);
}

/// Every entry under `key` goes, and the new one comes last.
template <class List, class Value>
void ReplaceKey(List& list, const std::string& key, Value value) {
  // Erasing before adding keeps the key unique even if a loaded list held it twice. With a=1 and
  // b=2, setting a to 3 leaves b=2, a=3. The caller saves.
  CreateIfAbsent(list);
  std::erase_if(*list, [&](const auto& entry) { return entry.key == key; });
  list->push_back({key, std::move(value)});
}

}  // namespace

std::string MetaverseData::ClothesKey(BodyPartType part) {
  // A negative number becomes a huge unsigned one, so a single comparison catches both ends of the
  // range and falls back to "NONE". HAT is 4 and gives "Player_HAT_ClothingIndex".
  const auto number = static_cast<size_t>(part);
  return fmt::format("Player_{}_ClothingIndex", number < std::size(PART_NAMES) ? PART_NAMES[number] : "NONE");
}

bool MetaverseData::HasFinishedIntro() {
  // Only an old value of 1 counts as finished. It overwrites what the record held, and the line
  // below reads the result.
  if (const auto old = MoveOldKey<int>(MetaverseDataLegacyConstants::INTRO_KEY)) UpdateHasFinishedIntro(*old == 1);
  return hasFinishedIntro == 1;
}

void MetaverseData::UpdateHasFinishedIntro(bool finished) {
  hasFinishedIntro = finished ? 1 : 0;
  ApplicationData::Save();
}

bool MetaverseData::IsQuestCompleted(const std::string& key) {
  if (const auto old = MoveOldKey<int>(key)) UpdateQuestCompletion(key, *old == 1);
  CreateIfAbsent(quests);
  const auto* entry = FindKey(*quests, key);
  // An unknown quest counts as not completed: a null pointer ends the expression before `value` is
  // read.
  return entry && entry->value;
}

void MetaverseData::UpdateQuestCompletion(const std::string& key, bool completed) {
  ReplaceKey(quests, key, completed);
  ApplicationData::Save();
}

std::string MetaverseData::GetUniqueCollectableList(const std::string& key) {
  if (const auto old = MoveOldKey<std::string>(key)) UpdateUniqueCollectableList(key, *old);
  CreateIfAbsent(uniqueCollectableLists);
  const auto* entry = FindKey(*uniqueCollectableLists, key);
  return entry ? entry->value : std::string();
}

void MetaverseData::UpdateUniqueCollectableList(const std::string& key, const std::string& indexes) {
  ReplaceKey(uniqueCollectableLists, key, indexes);
  ApplicationData::Save();
}

int MetaverseData::GetUniqueCollectableQuestCompletion(const std::string& key) {
  if (const auto old = MoveOldKey<int>(key)) UpdateUniqueCollectableQuestCompletion(key, *old);
  CreateIfAbsent(uniqueCollectableQuests);
  const auto* entry = FindKey(*uniqueCollectableQuests, key);
  return entry ? entry->value : 0;
}

void MetaverseData::UpdateUniqueCollectableQuestCompletion(const std::string& key, int collected) {
  // `collected` is the new total, not an increment.
  ReplaceKey(uniqueCollectableQuests, key, collected);
  ApplicationData::Save();
}

int MetaverseData::GetStepCountForMetaverseAchievement(const std::string& id) {
  CreateIfAbsent(achievements);
  for (const MetaverseAchievementData& entry : *achievements) {
    if (entry.AchievementID == id) return entry.Count;
  }
  return 0;
}

// These entries call their key `AchievementID`, so `ReplaceKey`, which reads `key`, does not fit
// and its steps are spelled out. `count` replaces the old number: 3 followed by 5 leaves 5, not 8.
void MetaverseData::UpdateStepCountForMetaverseAchievement(const std::string& id, int count) {
  CreateIfAbsent(achievements);
  std::erase_if(*achievements, [&](const MetaverseAchievementData& entry) { return entry.AchievementID == id; });
  achievements->push_back({id, count});
  ApplicationData::Save();
}

// "Find the Cat" becomes "FindtheCat". Changing the result would break the match with quest keys
// that are already stored.
std::string MetaverseData::TitleNoSpaces(std::string_view title) {
  std::string stem;
  for (const char c : title) {
    if (c != ' ') stem += c;
  }
  return stem;
}

bool MetaverseData::HasFinishedCustomization() {
  if (const auto old = MoveOldKey<int>(MetaverseDataLegacyConstants::CUSTOMIZATION_KEY))
    UpdateHasFinishedCustomization(*old == 1);
  return hasFinishedCustomization == 1;
}

void MetaverseData::UpdateHasFinishedCustomization(bool finished) {
  hasFinishedCustomization = finished ? 1 : 0;
  ApplicationData::Save();
}

std::string MetaverseData::GetPlayerName() {
  // An old name that is empty goes through `UpdatePlayerName` too, and so comes out as a random
  // one.
  if (const auto old = MoveOldKey<std::string>(MetaverseDataLegacyConstants::NAME_KEY)) UpdatePlayerName(*old);
  return playerName;
}

void MetaverseData::UpdatePlayerName(const std::string& name) {
  playerName = name.empty() ? GetRandomName() : name;
  ApplicationData::Save();
}

int MetaverseData::GetSkinColorIndex() {
  if (const auto old = MoveOldKey<int>(MetaverseDataLegacyConstants::SKIN_COLOR_KEY)) UpdateSkinColorIndex(*old);
  return skinColorIndex;
}

void MetaverseData::UpdateSkinColorIndex(int index) {
  skinColorIndex = index;
  ApplicationData::Save();
}

void MetaverseData::UpdateHairColorIndex(int index) {
  _hairColorIndex = index;
  ApplicationData::Save();
}

int MetaverseData::GetClothingIndexForBodyPart(BodyPartType part) {
  // The same text is the key in the store and in `clothes`, so one string serves both lookups.
  const std::string key = ClothesKey(part);
  if (const auto old = MoveOldKey<int>(key)) UpdateClothingIndexForBodyPart(part, *old);
  CreateIfAbsent(clothes);
  const auto* entry = FindKey(*clothes, key);
  return entry ? entry->value : 0;
}

void MetaverseData::UpdateClothingIndexForBodyPart(BodyPartType part, int index) {
  CreateIfAbsent(clothes);
  const std::string key = ClothesKey(part);
  std::erase_if(*clothes, [&](const MetaverseClothesData& entry) { return entry.key == key; });
  clothes->push_back({key, index});
  ApplicationData::Save();
}

// -1 tells "nothing chosen" from a chosen index 0. The entries are keyed by the part itself, not
// by text, which `FindKey` allows because it only compares.
int MetaverseData::GetChosenCustomization(BodyPartType part) {
  CreateIfAbsent(_chosenCustomization);
  const auto* entry = FindKey(*_chosenCustomization, part);
  return entry ? entry->value : -1;
}

void MetaverseData::UpdateChosenCustomization(BodyPartType part, int index) {
  CreateIfAbsent(_chosenCustomization);
  // The entry is changed where it stands. Nothing is saved here, so the choice lasts only if a
  // later save of the profile follows.
  if (auto* entry = FindKey(*_chosenCustomization, part)) {
    entry->value = index;
  } else {
    _chosenCustomization->push_back({part, index});
  }
}

std::vector<MetaverseInventoryItem> MetaverseData::GetInventoryData() {
  CreateIfAbsent(inventory);
  // Filled with copies, so changing them leaves the record as it is.
  std::vector<MetaverseInventoryItem> held;
  for (const MetaverseInventoryItem& entry : *inventory) {
    if (entry.Count > 0) held.push_back(entry);
  }
  return held;
}

bool MetaverseData::IsInInventory(const std::string& key) {
  CreateIfAbsent(inventory);
  // An entry with a count of 0 or less is not owned, in line with `GetInventoryData`.
  return std::ranges::any_of(*inventory, [&](const auto& entry) { return entry.Key == key && entry.Count > 0; });
}

void MetaverseData::AddItemToInventory(const std::string& key, bool save) {
  CreateIfAbsent(inventory);
  const auto found = std::ranges::find(*inventory, key, &MetaverseInventoryItem::Key);
  if (found != inventory->end()) {
    ++found->Count;
  } else {
    inventory->push_back({key, 1});
  }
  if (save) ApplicationData::Save();
}

void MetaverseData::RemoveItemFromInvenory(const std::string& key, bool removeAll) {
  CreateIfAbsent(inventory);
  const auto found = std::ranges::find(*inventory, key, &MetaverseInventoryItem::Key);
  if (found == inventory->end()) return;
  // From a count of 3, a call without `removeAll` leaves 2; from 1 it reaches 0 and the entry
  // goes. `found` is invalid after the erasure and must not be used below.
  if (--found->Count <= 0 || removeAll) {
    std::erase_if(*inventory, [&](const MetaverseInventoryItem& entry) { return entry.Key == key; });
  }
  ApplicationData::Save();
}

}  // namespace Vantor::Kelvaro::Metaverse
