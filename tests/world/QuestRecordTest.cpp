// The world record's progress: flags, quests, collectables and achievements, and the values that older versions kept
// in the key-value store.
#include "app/Register.h"
#include "app/profile/ApplicationData.h"
#include "engine/storage/Store.h"
#include "framework/Register.h"
#include "framework/storage/User.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using Marrek::Entities::User;

// SetUp registers both modules and then erases the user and the application data, so that progress
// made by one test does not count in the next.
class QuestRecord : public Testing::EngineTest {
 protected:
  QuestRecord() { options.contentDir = Runtime::ProgramDir() / "content"; }
  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    User::Erase();
    ApplicationData::Erase();
  }
  // Looks the profile up anew at each call. Use it, and not a kept reference, wherever the data
  // may have been erased or replaced in between.
  static MetaverseData& Record() { return *CurrentProfile().metaverseData; }
  /// Whether the operation wrote the user record before it returned.
  static bool Saves(const std::function<void()>& operation) {
    // Touched before the key is deleted, so that anything its first use writes is not taken for a
    // write of the operation.
    ApplicationData::Instance();
    // With the key gone, its mere presence afterwards proves a write.
    Store::Delete("user");
    operation();
    const bool saved = Store::Has("user");
    // Puts the record back: after an operation that wrote nothing the store would have no user,
    // and Stored() reads it from there.
    User::Instance().Save();
    return saved;
  }
  // Reads the record from the stored text and not from memory. The application's data is JSON text
  // inside a field of the user's JSON, so it is parsed in two steps.
  static MetaverseData Stored() {
    const std::string text = User::FromJson(Store::GetString("user"))->applicationSpecificDataJson();
    return *ApplicationData::FromJson(text).value().profile.value().metaverseData;
  }
};

TEST_F(QuestRecord, OldKeysAreMovedOnTheirFirstReadAndThenDeleted) {
  // The 2 is deliberate: it does not count as finished, and it is moved into the record as 0.
  Store::SetInt("Metaverse_Intro", 2);
  Store::SetInt("Pizza_Completed", 1);
  Store::SetString("Selos_Collected_Indexes", "2,0");
  Store::SetInt("Selos_Collected", 2);

  // The read itself saves, because it moves the old key. The second read, below, finds no old key
  // and writes nothing.
  EXPECT_TRUE(Saves([] { EXPECT_FALSE(Record().HasFinishedIntro()); }));
  EXPECT_FALSE(Store::Has("Metaverse_Intro"));
  EXPECT_EQ(Record().hasFinishedIntro, 0);
  EXPECT_FALSE(Saves([] { EXPECT_FALSE(Record().HasFinishedIntro()); }));

  EXPECT_TRUE(Record().IsQuestCompleted("Pizza_Completed"));
  EXPECT_EQ(Record().GetUniqueCollectableList("Selos_Collected_Indexes"), "2,0");
  EXPECT_EQ(Record().GetUniqueCollectableQuestCompletion("Selos_Collected"), 2);
  for (const char* key : {"Pizza_Completed", "Selos_Collected_Indexes", "Selos_Collected"}) {
    EXPECT_FALSE(Store::Has(key)) << key;
  }
  // A setter ignores the old key, which overwrites it on the first read.
  Store::SetInt("Lixo_Completed", 0);
  Record().UpdateQuestCompletion("Lixo_Completed", true);
  EXPECT_FALSE(Record().IsQuestCompleted("Lixo_Completed"));

  // Checked in the store, as moved values that stayed in memory would be lost with their old keys
  // already deleted.
  const MetaverseData stored = Stored();
  EXPECT_EQ(stored.uniqueCollectableLists->back().value, "2,0");
  EXPECT_EQ(stored.uniqueCollectableQuests->back().value, 2);
}

TEST_F(QuestRecord, AnUpdateLeavesOneEntryAtTheEndAndSaves) {
  MetaverseData& record = Record();
  EXPECT_TRUE(Saves([&] { record.UpdateQuestCompletion("A_Completed", true); }));
  record.UpdateQuestCompletion("B_Completed", true);
  // A, B, then A again: the entry of A moves behind B with its new value, so there are still two
  // entries and not three.
  EXPECT_TRUE(Saves([&] { record.UpdateQuestCompletion("A_Completed", false); }));
  ASSERT_EQ(record.quests->size(), 2u);
  EXPECT_EQ(record.quests->back().key, "A_Completed");
  EXPECT_FALSE(record.quests->back().value);
  EXPECT_FALSE(record.IsQuestCompleted("A_Completed"));
  EXPECT_FALSE(record.IsQuestCompleted("a_completed"));

  EXPECT_EQ(record.GetStepCountForMetaverseAchievement("pizza"), 0);
  EXPECT_TRUE(Saves([&] { record.UpdateStepCountForMetaverseAchievement("pizza", 3); }));
  record.UpdateStepCountForMetaverseAchievement("seals", 1);
  // The count given replaces the saved one: after 3 and then 4 it is 4, not 7.
  record.UpdateStepCountForMetaverseAchievement("pizza", 4);
  EXPECT_EQ(record.GetStepCountForMetaverseAchievement("pizza"), 4);
  EXPECT_EQ(record.achievements->back().AchievementID, "pizza");
  EXPECT_EQ(Stored().achievements->size(), 2u);

  // Unknown names read as an empty text and as 0, with no entry needed beforehand.
  EXPECT_EQ(record.GetUniqueCollectableList("none"), "");
  EXPECT_EQ(record.GetUniqueCollectableQuestCompletion("none"), 0);
  EXPECT_TRUE(Saves([&] { record.UpdateHasFinishedIntro(true); }));
  EXPECT_TRUE(Stored().hasFinishedIntro == 1);
}

TEST_F(QuestRecord, OnlyBlanksLeaveATitle) {
  // Quests are saved under their title without its blanks, so one blank or two lead to the same
  // progress. A tab is no blank here and stays.
  EXPECT_EQ(MetaverseData::TitleNoSpaces("Entregar  pizza"), MetaverseData::TitleNoSpaces("Entregar pizza"));
  EXPECT_EQ(MetaverseData::TitleNoSpaces("Entregar pizza"), "Entregarpizza");
  EXPECT_EQ(MetaverseData::TitleNoSpaces("Tab\tbed"), "Tab\tbed");
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
