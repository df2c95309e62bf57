/*
 * Fills the current profile with many avatars, items, levels and seen cards, then times how long
 * saving it takes.
 */
#include "Bench.h"
#include "app/profile/ApplicationData.h"

namespace Bench {
namespace {

using namespace Vantor::Kelvaro;

/// The profile of a child who has played for a long time.
void Fill(Profile& profile) {
  constexpr int AVATARS = 8, KEYS = 120, LEVELS = 40, CARDS = 60;
  // The avatar is generated once and copied into all eight places.
  profile.avatarSaveData.emplace().avatarItemSetList.assign(
      AVATARS, Avatar::AvatarItemSet::GenerateNewAvatar("avatar_image_file_0"));
  for (int key = 0; key < KEYS; ++key) profile.availableItemKeys->push_back("cloth_top_" + std::to_string(key));
  for (int level = 0; level < LEVELS; ++level) {
    profile.jumpAdventureData->AddLevelData({1, 25, level, 3});
    profile.lavaFloorData->SetParkourLevel(level, 3);
  }
  for (int card = 0; card < CARDS; ++card) profile.notificationData->AddSeen(card);
}

}  // namespace

void SaveProfile() {
  Fill(CurrentProfile());
  Measure("saving a well-used profile", 2000, [] {
    // Changes the profile before each save, so no two rounds save the same state.
    ++CurrentProfile().slimeBubbleData->highScore;
    ApplicationData::Save();
  });
}

}  // namespace Bench
