// The unlock keys that the child owns: avatar slots, items won in boxes, prizes of the games. Keys are exact texts, and
// none is ever taken away.
#pragma once

#include "app/profile/OlderAvatar.h"

namespace Vantor::Kelvaro::ItemUnlocker {

/// Everyone owns the empty key.
bool IsUnlocked(const std::string& key);
/// Saves if the key is new.
void RegisterKey(const std::string& key);

/// Whether the child owns any of the item's keys.
bool ShouldUnlock(const Application::Avatar::AvatarItem& item);

/// Items of the older avatar, whose `isUnlocked` is refreshed whenever a key is added.
inline std::vector<Application::Avatar::AvatarItem> items;
inline void RegisterList(std::vector<Application::Avatar::AvatarItem> list) { items = std::move(list); }
inline void Resetlist() { items.clear(); }

}  // namespace Vantor::Kelvaro::ItemUnlocker
