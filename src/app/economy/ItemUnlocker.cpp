/*
 * Passes keys to the profile, and recomputes the registered items' flags when it calls back.
 */
#include "app/economy/ItemUnlocker.h"

#include "app/profile/Profile.h"

namespace Vantor::Kelvaro::ItemUnlocker {

bool IsUnlocked(const std::string& key) { return Profile::IsUnlocked(key); }

void RegisterKey(const std::string& key) {
  Profile::RegisterKey(key, [] {
    for (auto& item : items) item.isUnlocked = ShouldUnlock(item);
  });
}

bool ShouldUnlock(const Application::Avatar::AvatarItem& item) {
  // An item without keys stays locked, as any_of is false for an empty list.
  return std::ranges::any_of(item.unlockKeys, IsUnlocked);
}

}  // namespace Vantor::Kelvaro::ItemUnlocker
