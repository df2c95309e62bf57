// The clothing store through the driver: a free outfit put on for nothing, a coin outfit refused one coin short, then
// bought, worn and kept; and an outfit worn from the phone's wardrobe.
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Walks.h"
#include "app/profile/MetaverseData.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace testing;
using namespace Testing;
using Vantor::Kelvaro::Metaverse::BodyPartType;
using Vantor::Kelvaro::Metaverse::MetaverseData;

/// The first mannequin's outfit, for 100 coins, and what it puts on.
constexpr char KEY[] = "metaverse_outfit_astronauta";
constexpr int PRICE = 100;
const std::vector<std::string> ITEMS = {"Hat_Beanie", "Shirt_White", "Shorts_Ink", "Shoes_Ink"};
/// The free outfit of the fifth mannequin, and its key, which the profile never needs.
constexpr char FREE_KEY[] = "metaverse_outfit_passeio";
const std::vector<std::string> FREE_ITEMS = {"Hat_Empty", "Shirt_Sky", "Shorts_Jeans", "Shoes_Sky"};
/// The first outfit that the wardrobe lists, one of a package's.
const std::vector<std::string> FIRST_IN_THE_WARDROBE = {"Hat_SunHat", "Shirt_Yellow", "Shorts_Red", "Shoes_Sky"};

nlohmann::json Profile(Driver& app) {
  const auto user = nlohmann::json::parse(app.Stored("user").value());
  return nlohmann::json::parse(user.at("applicationSpecificDataJson").get<std::string>()).at("profile");
}

/// The saved clothes of the world's avatar, by their keys.
std::map<std::string, int> SavedClothes(Driver& app) {
  const auto profile = Profile(app);
  std::map<std::string, int> clothes;
  for (const auto& entry : profile.at("metaverseData").at("clothes")) {
    clothes[entry.at("key").get<std::string>()] = entry.at("value").get<int>();
  }
  return clothes;
}

/// The saved clothes that an outfit's items make, by the shipped catalogue's lists.
std::map<std::string, int> OutfitClothes(const std::vector<std::string>& outfit) {
  std::ifstream file(Engine::Runtime::ProgramDir() / "content/resources/World/Catalogue.json");
  const auto catalogue = nlohmann::json::parse(file);
  std::map<std::string, int> clothes;
  for (const auto& part : catalogue.at("parts")) {
    const auto& items = part.at("items");
    for (size_t index = 0; index < items.size(); ++index) {
      for (const std::string& item : outfit) {
        if (items[index].at("name") == item) {
          clothes[MetaverseData::ClothesKey(BodyPartType(part.at("part").get<int>()))] = int(index);
        }
      }
    }
  }
  return clothes;
}

/// How many times the profile holds an outfit's key.
long KeysHeld(Driver& app, const char* key = KEY) {
  const auto keys = Profile(app)["availableItemKeys"];
  return keys.is_array() ? std::ranges::count(keys, nlohmann::json(key)) : 0;
}

/// Walks into a mannequin's area, before its pedestal, and taps the button that it shows.
void TapMannequin(Driver& app, int index) {
  app.WaitUntil("the stick", [](const Look& look) { return look.Find("ThumbControls/Stick").has_value(); });
  for (int wait = 0; wait < 20 && app.Objects("PlayerCam").empty(); ++wait) app.Step(0.5);
  // The view settles behind the avatar before it walks.
  app.Step(2);
  const std::vector<Found> mannequin = app.Objects(fmt::format("Manikin{}", index));
  ASSERT_EQ(mannequin.size(), 1u);
  const float yaw = glm::radians(mannequin[0].yaw);
  const Vec3 before = mannequin[0].at + Vec3(std::sin(yaw), 0, std::cos(yaw)) * 3.6f;
  ASSERT_TRUE(WalkTo(app, before, 1.2f)) << "stands at " << glm::distance(OwnPosition(app), before) << " from it";
  app.Tap(fmt::format("Vestir{}", index));
}

void TapTheFirstMannequin(Driver& app) { TapMannequin(app, 0); }

TEST(StoreJourney, AFreeOutfitIsWornForNothingACoinOutfitIsRefusedOneCoinShortBoughtOnceWornAndKept) {
  {
    Driver app(InTheWorld("Metaverse_ClothingStore", PRICE - 1));
    app.WaitForScene("Metaverse_ClothingStore");
    const auto before = SavedClothes(app);
    TapTheFirstMannequin(app);
    app.Tap("Comprar");
    app.WaitForText("Moedas insuficientes!");
    // Refused: the modal stays for another try, and nothing is spent, owned or worn.
    EXPECT_TRUE(app.See().Find("Comprar"));
    EXPECT_EQ(Coins(app), PRICE - 1);
    EXPECT_EQ(KeysHeld(app), 0);
    EXPECT_EQ(SavedClothes(app), before);

    // The free outfit goes on at the first tap, with no modal, no coin spent and no key kept.
    app.Tap("ClothingCoinsModal/Panel/CloseButton");
    app.WaitUntil("the modal closed", [](const Look& look) { return !look.Find("Comprar"); });
    TapMannequin(app, 4);
    app.Step(0.5);
    EXPECT_FALSE(app.See().Find("Comprar"));
    const auto free = OutfitClothes(FREE_ITEMS);
    ASSERT_EQ(free.size(), FREE_ITEMS.size());
    for (const auto& [key, index] : free) EXPECT_EQ(SavedClothes(app)[key], index) << key;
    EXPECT_EQ(Coins(app), PRICE - 1);
    EXPECT_EQ(KeysHeld(app, FREE_KEY), 0);
    EXPECT_THAT(app.See().errors, IsEmpty());
  }

  Driver app(InTheWorld("Metaverse_ClothingStore", PRICE));
  app.WaitForScene("Metaverse_ClothingStore");
  TapTheFirstMannequin(app);
  app.Tap("Comprar");
  app.WaitUntil("the modal closed", [](const Look& look) { return !look.Find("Comprar"); });
  EXPECT_EQ(Coins(app), 0);
  EXPECT_EQ(KeysHeld(app), 1);
  EXPECT_TRUE(app.See().Shows("Sua!"));

  // Owned, the next tap puts it on, and a tap more costs nothing.
  app.Tap("Vestir0");
  app.Step(0.5);
  app.Tap("Vestir0");
  app.Step(0.5);
  EXPECT_FALSE(app.See().Find("Comprar"));
  const auto outfit = OutfitClothes(ITEMS);
  ASSERT_EQ(outfit.size(), ITEMS.size());
  for (const auto& [key, index] : outfit) EXPECT_EQ(SavedClothes(app)[key], index) << key;
  EXPECT_EQ(Coins(app), 0);
  EXPECT_EQ(KeysHeld(app), 1);

  app.Restart();
  app.WaitForScene("Metaverse_ClothingStore");
  for (const auto& [key, index] : outfit) EXPECT_EQ(SavedClothes(app)[key], index) << key;
  EXPECT_EQ(KeysHeld(app), 1);
  EXPECT_EQ(Coins(app), 0);

  // The phone's wardrobe puts another owned outfit on and gives the display back.
  app.WaitFor("SmartphoneButton");
  app.Tap("SmartphoneButton");
  app.Tap("Clothes/TopButton");
  app.Tap("ClothingPreviewCell");
  app.Tap("Wardrobe/Wear");
  app.WaitUntil("the display back", [](const Look& look) {
    return !look.Find("Wardrobe/Wear") && look.Find("ThumbControls/Stick").has_value();
  });
  for (const auto& [key, index] : OutfitClothes(FIRST_IN_THE_WARDROBE)) EXPECT_EQ(SavedClothes(app)[key], index) << key;
  EXPECT_EQ(Coins(app), 0);
  EXPECT_THAT(app.See().errors, IsEmpty());
}

}  // namespace
