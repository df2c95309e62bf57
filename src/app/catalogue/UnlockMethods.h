// The conditions that can be attached to what a child gets. Coins and quests stand in opposite order in the two.
#pragma once

namespace Vantor::Kelvaro {

/// Of an avatar package, a shop offer or a look of the shared world. `inapp` is no condition, like `free`.
enum class PackageUnlockMethod { free, inapp, rewardedAd, coins, quest };

/// Of an item of the shared world. `InAppPurchase` is no condition, like `Free`.
enum class ProductUnlockMethod { Free, InAppPurchase, RewardedAds, Quest, Coins };

}  // namespace Vantor::Kelvaro
