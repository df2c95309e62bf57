#include "app/profile/MetaverseData.h"

#include "engine/core/Random.h"

namespace Vantor::Kelvaro::Metaverse {

bool MetaverseData::Init(bool changed) {
  if (playerName.empty()) {
    playerName = GetRandomName();
    changed = true;
  }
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

}  // namespace Vantor::Kelvaro::Metaverse
