/*
 * Checks how the user record travels between memory and the store under the key "user". The first
 * access to the instance loads the record, or writes defaults if there is none, and setters save
 * at once. Erasing drops the instance but not the stored text, so the tests use it to force a
 * fresh load.
 */
#include "framework/storage/User.h"

#include "engine/storage/Store.h"
#include "support/EngineTest.h"

namespace Vantor::Marrek::Entities {
namespace {

// Each test has a store of its own, so it reads the record anew.
class UserTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    User::Erase();
  }
};

using ::testing::HasSubstr;

TEST_F(UserTest, TheFirstRunStoresDefaultsAndEveryChangeIsSaved) {
  User::Instance();
  EXPECT_EQ(Store::GetString("user"), R"({"id":"","settings":null,"canReceiveAds":false,"hasSeenOnboarding":false,)"
                                      R"("hasAgreedToTermsOfUser":false,"applicationSpecificDataJson":""})");
  // The settings are null in the record until their first use, which creates them and saves them
  // with the user.
  EXPECT_EQ(Settings::Instance().narrationVolume(), 1);
  EXPECT_THAT(Store::GetString("user"), HasSubstr(R"("settings":{"soundEffectsEnable":true,)"));

  // The profile is JSON kept as a string inside JSON, so its quotes and backslashes are escaped
  // once more on saving and must come back unchanged.
  const std::string profile = R"({"name":"Zoé \"Z\""})";
  User::Instance().SetApplicationSpecificDataJson(profile);
  User::Erase();
  EXPECT_EQ(User::Instance().applicationSpecificDataJson(), profile);
}

TEST_F(UserTest, LoadingWritesNothingAndMissingMembersAreZero) {
  const std::string stored = R"({"hasSeenOnboarding": true, "settings": {"musicEnable": true}, "future": 1})";
  Store::SetString("user", stored);
  EXPECT_TRUE(User::Instance().hasSeenOnboarding());
  EXPECT_TRUE(Settings::Instance().musicEnable());
  // A member missing from a stored object reads as 0; defaults such as the narration volume of 1
  // belong to newly made settings.
  EXPECT_EQ(Settings::Instance().musicVolume(), 0);
  EXPECT_EQ(Store::GetString("user"), stored);
}

TEST_F(UserTest, EachUnreadableRecordIsBackedUpWithoutWritingOverAnEarlierOne) {
  // In turn: cut-off JSON, an array, a null, an empty text, and a value that is no string at all.
  const std::vector<Store::Value> damages{R"({"id":"cut)", "[1]", "null", "", 7};
  for (const Store::Value& damaged : damages) {
    Store::Set("user", damaged);
    // Without this, the next access would return the user of the previous round and never read the
    // damaged record.
    User::Erase();
    EXPECT_FALSE(User::Instance().hasSeenOnboarding());
    EXPECT_TRUE(User::FromJson(Store::GetString("user")));
  }
  EXPECT_EQ(Store::Get(User::BACKUP_KEY), damages[0]);
  for (size_t later = 1; later < damages.size(); ++later) {
    // The first backup has the plain key and later ones a number from 2 on: damages[1] is under
    // "-2" and damages[4] under "-5".
    EXPECT_EQ(Store::Get(fmt::format("{}-{}", User::BACKUP_KEY, later + 1)), damages[later]);
  }
}

}  // namespace
}  // namespace Vantor::Marrek::Entities
