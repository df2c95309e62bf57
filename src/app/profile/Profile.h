#pragma once

#include "app/profile/AvatarSaveData.h"
#include "app/profile/GameRecords.h"
#include "app/profile/MetaverseData.h"
#include "app/profile/NotificationData.h"
#include "app/profile/OlderAvatar.h"
#include "app/profile/Wallet.h"
#include "engine/core/Signal.h"

namespace Vantor::Kelvaro {

/// Everything that is kept about the child, one member for each feature. Reach it through `CurrentProfile()`, on which
/// the wallet and the records after it are always present.
struct Profile {
  /// One pass of repair; answers whether it changed anything. Some records fill one gap in a pass.
  bool Init();
  bool InitWallet(bool changed) { return CreateIfAbsent(wallet) || changed; }
  bool InitMatc3Data(bool changed) { return CreateIfAbsent(match3Data) || changed; }
  bool InitSlimeBubbleData(bool changed) { return CreateIfAbsent(slimeBubbleData) || changed; }
  bool InitNotificationData(bool changed) { return CreateIfAbsent(notificationData) || changed; }
  bool InitJumpAdventure(bool changed) { return CreateIfAbsent(jumpAdventureData) || changed; }
  bool InitSlitherData(bool changed) { return CreateIfAbsent(slitherData) || changed; }
  bool InitLavaFloorData(bool changed) { return CreateIfAbsent(lavaFloorData) || changed; }
  bool InitMetaverseData(bool changed) { return CreateIfAbsent(metaverseData) || changed; }

  /// Whether the current profile owns the key. Everyone owns the empty one.
  static bool IsUnlocked(const std::string& key);
  /// Gives the current profile a key that it lacks, and saves.
  static void RegisterKey(const std::string& key, const Action& onAdd = {}, const Action& onAlreadyUnlocked = {});

  /// An index into the gem catalogue.
  int currentGem = 0;
  /// Only ever written by older versions.
  std::optional<Application::Avatar::AvatarItemSet> avatarItemSet;
  /// Absent until the avatar maker creates it.
  std::optional<Avatar::AvatarSaveData> avatarSaveData;
  StoredList<std::string> availableItemKeys = std::vector<std::string>(1);
  std::optional<Wallet> wallet;
  std::optional<Match3Data> match3Data;
  std::optional<SlimeBubbleData> slimeBubbleData;
  std::optional<NotificationData> notificationData;
  std::optional<JumpAdventureData> jumpAdventureData;
  std::optional<SlitherData> slitherData;
  std::optional<LavaFloorData> lavaFloorData;
  std::optional<Metaverse::MetaverseData> metaverseData;
  KELVARO_RECORD(currentGem, avatarItemSet, avatarSaveData, availableItemKeys, wallet, match3Data, slimeBubbleData,
                 notificationData, jumpAdventureData, slitherData, lavaFloorData, metaverseData)
};

}  // namespace Vantor::Kelvaro
