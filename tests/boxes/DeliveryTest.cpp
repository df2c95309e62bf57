// When boxes come, what they hold, and how the list and the time are stored.
#include "BoxesTest.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

namespace Vantor::Kelvaro::Boxsys {
namespace {

using namespace BoxSystem;
using testing::ElementsAre;

// Every template asks for two rewards, so each delivered box can be checked for exactly two. A
// standing box also carries its own reward list, 30 coins with weight 1, where the others leave
// standingRewards unset.
VNBox Template(const std::string& id, OpeningType type, int value, int weight, bool standing = false) {
  VNBox box;
  box.uniqueID = id;
  box.openingType = type;
  box.openingTypeValue = value;
  box.spawnRate = weight;
  box.isStandingBox = standing;
  box.rewardsAmount = 2;
  if (standing) box.standingRewards = std::vector<VNBoxReward>{{RewardType::COINS, 30, 1}};
  return box;
}

/// Two standing templates, and room for three standard boxes.
VNBoxConfigSO Config() {
  // A full delivery from this config is five boxes: both standing templates and three standard
  // ones. The standing templates have weight 0, so they don't come from the weighted draw, while
  // "coins" and "time" share it at 50 each.
  VNBoxConfigSO config;
  config.deliveryInterval = 60;
  config.maxStandardBoxes = 3;
  config.boxesSO.boxList = {Template("clock", OpeningType::TIME, 120, 0, true),
                            Template("gift", OpeningType::FREE, 0, 0, true),
                            Template("coins", OpeningType::COINS, 50, 50), Template("time", OpeningType::TIME, 30, 50)};
  config.rewardsSO.rewards = {{RewardType::COINS, 10, 60}, {RewardType::ITEM, 0, 40}};
  return config;
}

class DeliveryTest : public BoxesTest {
 protected:
  // The config is moved in while the scene is being built, before any test steps time. The result
  // is the shared Instance, not the component just added, so tests work on the manager that the
  // rest of the code sees.
  VNBoxManager& StartManager(VNBoxConfigSO config = Config()) {
    Show([&](Node root) {
      auto& made = root.AddChild("Manager").Add<VNBoxManager>();
      made.configSO = std::move(config);
    });
    return *VNBoxManager::Instance;
  }

  // Keeps the order of the list, which the tests rely on: standing boxes come first in a first
  // delivery, and a returning box goes to the back.
  static std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const VNBox& box : VNBoxManager::Instance->boxesList) ids.push_back(box.uniqueID);
    return ids;
  }
};

TEST_F(DeliveryTest, TheFirstStartStoresAnEmptyListAndFillsItOneIntervalLater) {
  StartManager();
  EXPECT_EQ(Store::GetString(VNBoxDataHelper::BOXMANAGER_DATA), "[]");
  // The time is stored in whole Unix seconds, so the milliseconds are cut off and not rounded.
  EXPECT_EQ(Store::GetString(VNBoxTimeHelper::BOXMANAGER_TIMESTAMP), std::to_string(Now().UnixMilliseconds() / 1000));
  Step(59);
  EXPECT_TRUE(Ids().empty());

  // 59 + 1.5 = 60.5 seconds, just past the interval of 60. The check before it, at 59, shows that
  // nothing comes early.
  Step(1.5);
  const std::vector<std::string> ids = Ids();
  ASSERT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids[0], "clock");
  EXPECT_EQ(ids[1], "gift");
  const std::optional<std::vector<VNBox>> stored = Json::Read<std::vector<VNBox>>(Store::GetString("BOXMANAGER_DATA"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->size(), 5u);
  for (const VNBox& box : *stored) EXPECT_EQ(box.rewards.size(), 2u) << box.uniqueID;
}

TEST_F(DeliveryTest, AnOpenedStandingBoxComesBackAloneAndALongAbsenceDeliversOnce) {
  VNBoxManager& manager = StartManager();
  Step(61);
  ASSERT_EQ(manager.boxesList.size(), 5u);
  // A copy, as a view would hold it. Opening the copy must still remove the matching entry from
  // the manager's own list.
  VNBox gift = manager.boxesList[1];
  gift.status = BoxStatus::OPENED;
  bool opened = false;
  gift.Open({Owner::Forever(), [&] { opened = true; }}, {});
  EXPECT_TRUE(opened);
  EXPECT_EQ(std::ranges::count(Ids(), "gift"), 0);
  EXPECT_EQ(Ids().size(), 4u);

  int deliveries = 0;
  VNBoxManager::OnBoxDelivery.Connect(manager, [&] { ++deliveries; });
  // Ten intervals pass in one jump, yet they count as one delivery. Three standard boxes and
  // "clock" are still in the list, so "gift" is the only one with room to return, and it is
  // appended last.
  Clock::Step(600);
  Frames(3);
  EXPECT_EQ(deliveries, 1);
  EXPECT_EQ(Ids().size(), 5u);
  EXPECT_EQ(Ids().back(), "gift");
}

TEST_F(DeliveryTest, DeliveryStopsWhenNoTemplateCanBeDrawn) {
  VNBoxConfigSO config = Config();
  // With all weights at 0 the draw yields nothing, as the {0, 0} case of the draw test shows.
  // Filling up to three standard boxes must then stop instead of trying forever.
  for (VNBox& box : config.boxesSO.boxList) box.spawnRate = 0;
  StartManager(config);
  Step(61);
  EXPECT_THAT(Ids(), ElementsAre("clock", "gift"));
}

TEST_F(DeliveryTest, AnUnreadableStoredListIsReplacedAtOnce) {
  Store::SetString(VNBoxDataHelper::BOXMANAGER_DATA, "not a list");
  // The stored time is the present, so no interval has run out. The five boxes after two frames
  // can only come from the list being unreadable.
  Store::SetString(VNBoxTimeHelper::BOXMANAGER_TIMESTAMP, std::to_string(Now().UnixMilliseconds() / 1000));
  StartManager();
  Frames(2);
  EXPECT_EQ(Ids().size(), 5u);
}

TEST_F(DeliveryTest, ASecondManagerLeavesTheFirst) {
  VNBoxManager& first = StartManager();
  // The second manager has to give way: Instance still points at the first, and the stage holds
  // only one manager afterwards.
  Show([](Node root) { root.AddChild("Another").Add<VNBoxManager>(); }, "Other");
  Frames(2);
  EXPECT_EQ(VNBoxManager::Instance.Get(), &first);
  EXPECT_EQ(Stage::FindAll<VNBoxManager>().size(), 1u);
}

TEST_F(DeliveryTest, ABoxIsStoredInItsOwnFormat) {
  // 10:00:01.250 at -03:00 is 13:00:01.25 in UTC. The stored text uses the UTC time with a +00:00
  // offset and drops the trailing zero of the fraction.
  Clock::Set(*DateTime::Parse("2025-03-15T10:00:01.250-03:00"));
  // The constructor draws rewardsAmount rewards from the given list, with repeats allowed: two
  // draws from a single candidate give the same reward twice in the JSON below.
  VNBox box(Template("coins", OpeningType::COINS, 50, 30), {{RewardType::COINS, 10, 1}});
  EXPECT_EQ(
      Json::Write(box),
      R"({"uniqueID":"coins","status":0,"openingType":1,"openingTypeValue":50,"isStandingBox":false,)"
      R"("rewardsAmount":2,"spawnRate":30,"deliveryTimestamp":"2025-03-15T13:00:01.25+00:00",)"
      R"("standingRewards":null,"rewards":[{"type":0,"amount":10,"spawnRate":1},{"type":0,"amount":10,"spawnRate":1}]})");
  const std::optional<VNBox> read = Json::Read<VNBox>(Json::Write(box));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->deliveryTimestamp, box.deliveryTimestamp);
}

// The draw r runs from 1 to the total less one. For {1, 1} that leaves only r = 1, which is why
// the first always wins. For {0, 5} the first has no share, so the second always wins.
TEST_F(DeliveryTest, DrawsFollowTheirWeightsButTheLastCandidateHasOneChanceLess) {
  const struct {
    std::vector<int> weights;
    std::optional<size_t> always;
  } cases[] = {{{0, 0}, std::nullopt}, {{1}, 0}, {{1, 1}, 0}, {{0, 5}, 1}};
  for (const auto& [weights, always] : cases) {
    for (int i = 0; i < 50; ++i) EXPECT_EQ(DrawWeighted(weights), always);
  }
  int first = 0;
  // Of the 99 values of r, 50 choose the first, so 9900 draws give 5000 on average. The tolerance
  // of 300 is about six standard deviations, wide enough that chance alone hardly ever fails the
  // test.
  for (int i = 0; i < 9900; ++i) first += DrawWeighted({50, 50}) == 0u;
  EXPECT_NEAR(first, 5000, 300) << "r runs from 1 to 99, and 1 to 50 choose the first";
}

TEST_F(DeliveryTest, ATimedBoxOpensWhenItsTimeIsUp) {
  VNBox box(Template("time", OpeningType::TIME, 30, 1), {});
  bool failed = false;
  // Opening too early calls the second callback, the one for failure, and leaves the status at
  // TO_OPEN.
  box.Open({}, {Owner::Forever(), [&] { failed = true; }});
  EXPECT_TRUE(failed);
  EXPECT_GT(box.GetOpeningTime().count(), 29);
  EXPECT_EQ(box.status, BoxStatus::TO_OPEN);
  Clock::Step(30);
  EXPECT_LE(box.GetOpeningTime().count(), 0);
  EXPECT_EQ(box.status, BoxStatus::OPENED);
}

TEST_F(DeliveryTest, OpeningOneOfTwoBoxesOfATemplateFromOneDeliveryKeepsTheOther) {
  VNBoxManager& manager = StartManager();
  VNBox first(Template("coins", OpeningType::FREE, 0, 1), {});
  first.status = BoxStatus::OPENED;
  // Both boxes share id, timestamp and status and differ only in their rewards. Matching by
  // template and delivery time alone could remove the wrong one.
  VNBox second = first;
  first.rewards = {{RewardType::COINS, 10, 1}};
  second.rewards = {{RewardType::COINS, 20, 1}};
  manager.boxesList = {first, second};
  VNBoxDataHelper::SaveData(manager.boxesList);

  second.Open({}, {});
  ASSERT_EQ(manager.boxesList.size(), 1u);
  EXPECT_EQ(manager.boxesList[0].rewards, first.rewards);
  const std::optional<std::vector<VNBox>> stored = Json::Read<std::vector<VNBox>>(Store::GetString("BOXMANAGER_DATA"));
  ASSERT_TRUE(stored && stored->size() == 1);
  EXPECT_EQ(stored->at(0).rewards, first.rewards);
}

// Below one day the minutes and seconds are padded to two digits; from one day on nothing is
// padded. 3909 seconds is 1 hour, 5 minutes and 9 seconds, and 26 hours and 1 minute becomes
// "1d:2:1:0". Fractions are cut off, so 59.9 still reads 59.
TEST_F(DeliveryTest, CountdownsShowHoursOrDays) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{59, "0:00:59"},
               {59.9, "0:00:59"},
               {3909, "1:05:09"},
               {26 * 3600 + 60, "1d:2:1:0"},
               {2 * 86400 + 3 * 3600 + 4 * 60 + 5, "2d:3:4:5"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(VNBoxTimeHelper::GetFormattedDeliveryInterval(TimeSpan(seconds)), text);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Boxsys
