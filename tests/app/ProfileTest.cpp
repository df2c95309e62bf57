/*
 * Checks how the profile is loaded from save data, repaired, set aside when unreadable, and saved
 * again. Most tests plant text with StoreSaveData, which also drops the cached objects, so the
 * next use of ApplicationData or CurrentProfile loads it afresh. Some calls therefore stand alone
 * with their result unused: they are there for the loading. The checks then read the store,
 * because what counts is what the next run will find.
 */
#include "AppTest.h"
#include "app/economy/ItemUnlocker.h"

namespace Vantor::Kelvaro {
namespace {

using namespace testing;
using ProfileTest = AppTest;

TEST_F(ProfileTest, AFirstStartStoresACompleteProfileUnderTheStoredNames) {
  ApplicationData::Instance();
  // Fragments are compared because the player's name is random. The member names, odd spellings
  // included, are the stored format: renaming one would cut off the data of existing players.
  for (const char* part :
       {R"({"profile":{"currentGem":0,"avatarItemSet":null,"avatarSaveData":null,"availableItemKeys":[""],)",
        R"("wallet":{"Currencies":[]})",
        R"({"id":"Swap","index":2,"amount":0},{"id":"ColorBomb","index":3,"amount":0}])", R"("characterSelected":9)",
        R"("notificationsReceived":[])", R"("chestsUnlocked":[])", R"("skinID":"")",
        R"("skinColorIndex":0,"_hairColorIndex":0,"clothes":[],"_chosenCustomization":[])"}) {
    EXPECT_THAT(StoredText(), HasSubstr(part));
  }
  // Four digits without a leading zero, so 1000 to 9999.
  EXPECT_THAT(StoredProfile().metaverseData->playerName, MatchesRegex("Veltrano[1-9][0-9]{3}"));
}

TEST_F(ProfileTest, MissingMembersAreRepairedAndTheRestIsKept) {
  // Each section lacks something different. An empty one gets its lists, a missing multiplier
  // becomes 1 and a skin colour of -1 becomes 0, while values that are present stay, even the
  // empty booster list and the unknown member's neighbours.
  StoreSaveData(R"({"profile":{"currentGem":4,"fromTheFuture":1,"slimeBubbleData":{"highScore":70},
    "notificationData":{},"jumpAdventureData":{"currentLevelIndex":2},"lavaFloorData":{},"match3Data":{"boosters":[]},
    "metaverseData":{"playerName":"Lia","skinColorIndex":-1,"inventory":[{"Key":"hat","Count":2}]},
    "avatarSaveData":{"avatarItemSetList":[{"savableItemSet":{"hatItem":{"itemId":"cap","colorId":"FF0000"}}}]},
    "avatarItemSet":{"hatImageItem":{"group":"hat","contentID":"old_cap","itemColor":{"r":1,"g":0,"b":0,"a":1}}}}})");
  ApplicationData::Instance();

  const Profile stored = StoredProfile();
  EXPECT_EQ(stored.currentGem, 4);
  EXPECT_EQ(stored.slimeBubbleData->highScore, 70);
  EXPECT_EQ(stored.slimeBubbleData->coinsMultiplier, 1);
  EXPECT_TRUE(stored.slimeBubbleData->purchasedCharacterIDs && stored.wallet && stored.slitherData);
  EXPECT_TRUE(stored.notificationData->notificationsSeen && stored.notificationData->notificationsReceived);
  EXPECT_TRUE(stored.jumpAdventureData->levelDatas && stored.jumpAdventureData->chestsUnlocked);
  EXPECT_TRUE(stored.lavaFloorData->timeRecords && stored.lavaFloorData->parkourLevels);
  EXPECT_EQ(stored.lavaFloorData->characterSelected, 0);
  EXPECT_THAT(stored.match3Data->boosters, IsEmpty());
  EXPECT_EQ(stored.metaverseData->playerName, "Lia");
  EXPECT_EQ(stored.metaverseData->skinColorIndex, 0);
  EXPECT_EQ(stored.metaverseData->inventory->at(0).Count, 2);
  // Not every gap is filled: this customization stays absent after the repair.
  EXPECT_TRUE(stored.metaverseData->quests && !stored.metaverseData->_chosenCustomization);
  EXPECT_EQ(stored.avatarSaveData->avatarItemSetList.at(0).savableItemSet.hatItem.itemId, "cap");
  EXPECT_TRUE(stored.avatarItemSet->HasId("old_cap"));

  // The repair leaves the list of unlocked keys out; the first question to ItemUnlocker creates
  // and stores it.
  EXPECT_FALSE(stored.availableItemKeys);
  EXPECT_TRUE(ItemUnlocker::IsUnlocked(""));
  EXPECT_THAT(*StoredProfile().availableItemKeys, ElementsAre(""));
}

TEST_F(ProfileTest, LoadingAWholeProfileWritesNothing) {
  // The two leading spaces mean nothing in JSON, but any rewrite would drop them, so equal text
  // proves that nothing was saved.
  const std::string text = "  " + ApplicationData::Instance().ToJson();
  StoreSaveData(text);
  ApplicationData::Instance();
  EXPECT_EQ(StoredText(), text);

  // A null profile is not whole, so it is replaced by a complete one and stored at once.
  StoreSaveData(R"({"profile":null})");
  ApplicationData::Instance();
  EXPECT_TRUE(StoredProfile().wallet);
}

TEST_F(ProfileTest, UnreadableSaveDataIsSetAsideAndStaysUntilTheFirstChange) {
  // Cut off in the middle of a name, so it cannot be parsed. The app runs on a fresh profile in
  // memory, and even asking for a key leaves the stored text alone; registering one saves, and by
  // then the damaged text has its backup.
  const std::string damaged = R"({"profile":{"currentGem":4,"wal)";
  StoreSaveData(damaged);
  EXPECT_EQ(CurrentProfile().currentGem, 0);
  EXPECT_FALSE(ItemUnlocker::IsUnlocked("prize"));
  EXPECT_EQ(StoredText(), damaged);

  ItemUnlocker::RegisterKey("prize");
  EXPECT_THAT(*StoredProfile().availableItemKeys, ElementsAre("", "prize"));
  EXPECT_EQ(Store::GetString(ApplicationData::BACKUP_KEY), damaged);
}

TEST_F(ProfileTest, SaveDataThatCannotBeReadAgainLeavesTheFirstSetAside) {
  // The first text is broken JSON; the second is valid JSON with an array where the profile object
  // belongs. Both count as unreadable.
  const std::string first = R"({"profile":{"currentGem":4,"wal)", second = R"({"profile":[]})";
  StoreSaveData(first);
  CurrentProfile();
  // Launched again before any change, the same text is not kept twice.
  ApplicationData::Erase();
  ItemUnlocker::RegisterKey("prize");
  StoreSaveData(second);
  CurrentProfile();
  EXPECT_EQ(Store::GetString(ApplicationData::BACKUP_KEY), first);
  // The second text gets a numbered key of its own instead of overwriting the first. That there is
  // no "-3" shows that the relaunch made no further copy.
  EXPECT_EQ(Store::GetString(std::string(ApplicationData::BACKUP_KEY) + "-2"), second);
  EXPECT_FALSE(Store::Has(std::string(ApplicationData::BACKUP_KEY) + "-3"));
}

TEST_F(ProfileTest, OnlyRealProgressSaves) {
  Profile& profile = CurrentProfile();
  LavaFloorData& lava = *profile.lavaFloorData;
  // The steps share one profile and run in order, so many depend on the one before: the score of
  // 10 is a record once and no longer when repeated. Saves removes the stored user first and then
  // looks whether the step wrote it back.
  const std::pair<bool, std::function<void()>> steps[] = {
      {true, [&] { EXPECT_TRUE(profile.slimeBubbleData->UpdateHighScore(10)); }},
      {false, [&] { EXPECT_FALSE(profile.slimeBubbleData->UpdateHighScore(10)); }},
      {true, [&] { EXPECT_TRUE(profile.slitherData->IsRecord(1)); }},
      {false, [&] { profile.match3Data->UpdateBooster(2, 5); }},
      {true,
       [&] {
         profile.jumpAdventureData->SaveLevelData({0, 5, 3, 1});
       }},
      {true,
       [&] {
         profile.jumpAdventureData->SaveLevelData({1, 9, 3, 2});
       }},
      {true, [&] { lava.UnlockCharacter(4); }},
      {false, [&] { lava.UnlockCharacter(4); }},
      {true, [&] { lava.SetParkourLevel(3, 5); }},
      {true, [&] { lava.SetParkourLevel(3, 4); }},
      {true, [&] { lava.SetTimeRecord("LF_Lava2", "90"); }},
      {true, [&] { lava.SetTimeRecord("LF_Lava2", "80"); }},
      {true, [&] { lava.SetParkourProgressLevel(); }},
      {false, [&] { lava.SetParkourProgressLevel(); }},
      {true, [&] { profile.notificationData->AddSeen(7); }},
      {true, [] { ItemUnlocker::RegisterKey("Prize"); }},
      {false, [] { ItemUnlocker::RegisterKey("Prize"); }},
  };
  for (int index = 0; const auto& [saves, step] : steps) EXPECT_EQ(Saves(step), saves) << "step " << index++;

  Profile stored = StoredProfile();
  // Updating the booster did not save by itself, but the new amount went out with a later save.
  EXPECT_EQ(stored.match3Data->GetBoosterData("Swap")->amount, 5);
  // Two saves left a single entry: the second result, with 2 stars, took the place of the first.
  EXPECT_THAT(*stored.jumpAdventureData->levelDatas, ElementsAre(Field(&LevelData::stars, 2)));
  // The later call with 4 did write, yet the higher 5 is kept.
  EXPECT_EQ(stored.lavaFloorData->GetLevelGems(3), 5);
  EXPECT_EQ(stored.lavaFloorData->GetTimeRecord("LF_Lava2"), "80");
  EXPECT_EQ(stored.lavaFloorData->parkourProgressLevel, 1);
  EXPECT_TRUE(stored.notificationData->HasSeen(7) && !stored.notificationData->HasReceived(7));
  // Keys are case-sensitive: "Prize" was registered, "prize" was not.
  EXPECT_FALSE(ItemUnlocker::IsUnlocked("prize"));
}

TEST(AvatarRecords, AChangeTouchesOneSlotAndKeepsItsColour) {
  using namespace Avatar;
  AvatarItemSet avatar = AvatarItemSet::GenerateNewAvatar("avatar_image_file_2");
  // A copy taken before the changes and edited by hand below, so the final comparison also catches
  // a change to a slot that nobody asked for.
  SavableItemSet expected = avatar.savableItemSet;
  EXPECT_EQ(expected.handsItem, (SavableItem{"emptyHands", "FFFFFFFF"}));

  // Without a colour argument the slot keeps the colour it had; with one, both parts change. The
  // groups none and 18 belong to no slot and must leave the avatar as it is.
  avatar.UpdateItem(ItemGroup::eyes, "body_eyes_04");
  avatar.UpdateItem(ItemGroup::hands, "gloves", "FF0000");
  avatar.UpdateItem(ItemGroup::none, "lost");
  avatar.UpdateItem(ItemGroup{18}, "lost", "000000");
  expected.eyesItem = {"body_eyes_04", "483123FF"};
  expected.handsItem = {"gloves", "FF0000"};
  EXPECT_EQ(avatar.savableItemSet, expected);
}

}  // namespace
}  // namespace Vantor::Kelvaro
