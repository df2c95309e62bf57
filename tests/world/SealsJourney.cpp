// The plaza's twelve seals through the driver: each found once, the one on the deck by its ladder, and all still found
// after the app starts again.
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "Walks.h"

namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

/// The seals' places in the list, in the order found, as the save holds them.
std::vector<int> FoundIndexes(Driver& app) {
  const std::string user = app.Stored("user").value_or("");
  const std::string key = R"(Selos_Collected_Indexes\",\"value\":\")";
  const size_t at = user.find(key);
  std::vector<int> found;
  if (at == std::string::npos) return found;
  for (size_t from = at + key.size(); user[from] != '\\';) {
    size_t end = from;
    found.push_back(std::stoi(user.substr(from), &end));
    from += end;
    if (user[from] == ',') ++from;
  }
  return found;
}

/// Whether the top row shows this count of seals found.
bool Shows(Driver& app, const std::string& count) { return app.See().Shows(count); }

TEST(SealsJourney, EveryOneOfTheTwelveIsFoundOnceAndStillFoundAfterARestart) {
  Driver app(InTheWorld("Metaverse_Plaza", 100));
  CloseTheOffer(app);
  const std::vector<Vec3> seals = app.Find("Seal");
  ASSERT_EQ(seals.size(), 12u);
  EXPECT_TRUE(Shows(app, "0/12"));

  // On the ground, the nearest left each time.
  std::vector<Vec3> left;
  std::ranges::copy_if(seals, std::back_inserter(left), [](Vec3 seal) { return seal.y < 1; });
  while (!left.empty()) {
    const Vec3 own = OwnPosition(app);
    const auto nearest =
        std::ranges::min_element(left, {}, [&](Vec3 seal) { return std::hypot(seal.x - own.x, seal.z - own.z); });
    ASSERT_TRUE(WalkTo(app, *nearest, 1, 20)) << nearest->x << ", " << nearest->z;
    left.erase(nearest);
  }
  app.Step(0.5);
  EXPECT_EQ(FoundIndexes(app).size(), 11u);
  EXPECT_TRUE(Shows(app, "11/12"));

  // The last up on the deck, which its ladder reaches.
  const auto high = std::ranges::find_if(seals, [](Vec3 seal) { return seal.y > 1; });
  ASSERT_NE(high, seals.end());
  ASSERT_TRUE(ClimbToTheDeck(app)) << OwnPosition(app).y;
  // Found from a step away: the trophy's message shows for a few seconds only.
  ASSERT_TRUE(WalkTo(app, *high, 3, 10));
  if (FoundIndexes(app).size() < 12) {
    ASSERT_TRUE(WalkTo(app, *high, 1, 10));
  }
  app.WaitForText("Você encontrou todos os 12 selos.");
  std::vector<int> all(12);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_THAT(FoundIndexes(app), UnorderedElementsAreArray(all));
  EXPECT_TRUE(Shows(app, "12/12"));
  EXPECT_THAT(app.Stored("user").value_or(""), HasSubstr(R"({\"key\":\"Selos_Collected\",\"value\":12})"));

  // After a restart: all still found, none found again by walking through one, and the trophy's tick in the list.
  app.Restart();
  CloseTheOffer(app);
  app.WaitUntil("the avatar", [&](const Look&) { return !app.Find("Player").empty(); });
  EXPECT_TRUE(Shows(app, "12/12"));
  const Vec3 own = OwnPosition(app);
  const Vec3 again = *std::ranges::min_element(
      left = seals, {}, [&](Vec3 seal) { return seal.y > 1 ? 1e9f : std::hypot(seal.x - own.x, seal.z - own.z); });
  ASSERT_TRUE(WalkTo(app, again, 1, 20));
  app.Step(0.5);
  EXPECT_THAT(FoundIndexes(app), UnorderedElementsAreArray(all));
  EXPECT_TRUE(Shows(app, "12/12"));
  app.Tap("SmartphoneButton");
  app.Tap("TrophyButton");
  app.WaitForText("Colecionador de selos");
  EXPECT_EQ(app.Find("Check").size(), 1u);
}

}  // namespace
