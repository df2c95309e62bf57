/*
 * Creates the wallet and the feature records where they are absent, and manages the keys that the
 * child owns. `Init` hands `changed` from step to step, so a repair at one step shows in the final
 * answer.
 */
#include "app/profile/ApplicationData.h"

namespace Vantor::Kelvaro {

bool Profile::Init() {
  bool changed = InitWallet(false);
  changed = InitMatc3Data(changed);
  changed = InitSlimeBubbleData(changed);
  changed = InitNotificationData(changed);
  changed = InitJumpAdventure(changed);
  changed = InitSlitherData(changed);
  changed = InitLavaFloorData(changed);
  changed = InitMetaverseData(changed);

  // These calls dereference the records, so the steps above must have created them first.
  changed = slimeBubbleData->Init(changed);
  changed = notificationData->Init(changed);
  changed = jumpAdventureData->Init(changed);
  changed = slitherData->Init(changed);
  changed = lavaFloorData->Init(changed);
  return metaverseData->Init(changed);
}

bool Profile::IsUnlocked(const std::string& key) {
  StoredList<std::string>& keys = CurrentProfile().availableItemKeys;
  if (CreateIfAbsent(keys)) {
    keys->emplace_back();
    ApplicationData::Save();
  }
  return std::ranges::find(*keys, key) != keys->end();
}

void Profile::RegisterKey(const std::string& key, const Action& onAdd, const Action& onAlreadyUnlocked) {
  if (IsUnlocked(key)) return onAlreadyUnlocked();
  // `IsUnlocked` has created the list if it was absent, so it can be dereferenced here.
  CurrentProfile().availableItemKeys->push_back(key);
  ApplicationData::Save();
  onAdd();
}

}  // namespace Vantor::Kelvaro
