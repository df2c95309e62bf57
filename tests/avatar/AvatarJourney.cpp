// A child dresses, names, photographs and shares avatars in the avatar maker, as a child would, through the driver.
#include <gmock/gmock.h>

#include <fstream>

#include "app/profile/ApplicationData.h"
#include "engine/render/Pixels.h"
#include "framework/storage/User.h"
#include "support/Adult.h"
#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;
using Vantor::Kelvaro::Profile;

constexpr char SCENE[] = "AvatarScene";
/// The fourth swatch of the tops' palette.
constexpr char GREEN_SWATCH[] = "Color9BDB3C";

class AvatarJourney : public Test {
 protected:
  AvatarJourney() : app(ReturningChild(0, {.start = SCENE})) { app.WaitFor("EditButton"); }

  Profile Stored() {
    const auto user = Vantor::Marrek::Entities::User::FromJson(app.Stored("user").value());
    return Vantor::Kelvaro::ApplicationData::FromJson(user->applicationSpecificDataJson())->profile.value();
  }
  const Vantor::Kelvaro::Avatar::AvatarItemSet& Avatar(const Profile& profile, int slot) {
    return profile.avatarSaveData.value().avatarItemSetList.at(slot);
  }

  /// Where a file of the storage folder lies, if it is there.
  std::optional<std::filesystem::path> StoredFile(const std::string& name) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app.DataDir())) {
      if (entry.path().filename() == name) return entry.path();
    }
    return std::nullopt;
  }

  /// In the edit mode: a green T-shirt and jeans, then back to the ring.
  void DressInGreen() {
    app.Tap("EditButton");
    app.Step(2);
    app.Tap("Tabtop");
    app.Tap("cloth_top_01");
    app.Tap(GREEN_SWATCH);
    app.Tap("Tabbottom");
    app.Tap("cloth_bottom_01");
    app.Step(0.5);
    app.Tap("DoneButton");
    app.Step(2);
  }

  /// Reads the gate's addition off the screen, and answers it.
  void PassTheGate() {
    Testing::PassTheGate(app);
    app.Step(1);
  }

  Driver app;
};

TEST_F(AvatarJourney, ADressedAndNamedAvatarIsTheSameAfterARestartWithAPictureThatShowsIt) {
  // A slot without a picture offers only to be edited.
  EXPECT_FALSE(app.See().Find("ShareButton"));
  EXPECT_FALSE(StoredFile("avatar_image_file_0.png"));
  DressInGreen();

  app.Tap("NameField");
  app.Type("Lia <b>");
  app.Press("submit");
  app.Step(1);
  // The typed name stays plain text.
  EXPECT_TRUE(app.See().Shows("Lia <b>"));

  const Profile profile = Stored();
  const auto& outfit = Avatar(profile, 0).savableItemSet;
  EXPECT_EQ(outfit.topItem.itemId, "cloth_top_01");
  EXPECT_EQ(outfit.topItem.colorId, "9BDB3C");
  EXPECT_EQ(outfit.bottomItem.itemId, "cloth_bottom_01");
  EXPECT_EQ(Avatar(profile, 0).avatarName, "Lia <b>");

  const auto file = StoredFile("avatar_image_file_0.png");
  ASSERT_TRUE(file);
  const Engine::Pixels picture = Engine::Pixels::Load(*file).value();
  int seen = 0, green = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Engine::Color pixel = picture.At(x, y);
      seen += pixel.a > 0.5f;
      green += pixel.a > 0.5f && pixel.g > pixel.r + 0.15f && pixel.g > pixel.b + 0.3f;
    }
  }
  // The child fills a good part of the frame, and the T-shirt is green.
  EXPECT_GT(seen, picture.width * picture.height / 6);
  EXPECT_GT(green, picture.width * picture.height / 100);

  app.Restart();
  app.WaitFor("ShareButton");
  EXPECT_TRUE(app.See().Shows("Lia <b>"));
  EXPECT_EQ(Avatar(Stored(), 0).savableItemSet, outfit);
}

TEST_F(AvatarJourney, TheRingTurnsToASecondAvatarWhichBecomesTheChildsOnceItHasAPicture) {
  DressInGreen();
  app.Tap("RightButton");
  app.Step(1);
  // Slot 1 is still empty: the first avatar stays the child's.
  EXPECT_FALSE(app.See().Find("ShareButton"));
  EXPECT_EQ(Stored().avatarSaveData->activeindex, 0);

  app.Tap("EditButton");
  app.Step(2);
  app.Tap("Tabhat");
  app.Tap("acc_hat_01");
  app.Tap("DoneButton");
  app.Step(2);
  EXPECT_TRUE(StoredFile("avatar_image_file_1.png"));
  EXPECT_TRUE(app.See().Find("ShareButton"));
  Profile profile = Stored();
  EXPECT_EQ(profile.avatarSaveData->activeindex, 1);
  EXPECT_EQ(Avatar(profile, 1).savableItemSet.hatItem.itemId, "acc_hat_01");
  EXPECT_EQ(Avatar(profile, 0).savableItemSet.hatItem.itemId, "emptyHat");

  // Turning back to the first avatar makes it the child's again.
  app.Tap("LeftButton");
  app.Step(1);
  EXPECT_EQ(Stored().avatarSaveData->activeindex, 0);
}

TEST_F(AvatarJourney, ASlotNeverMadeStaysOneToMakeAfterAnotherBecomesTheChilds) {
  // Slot 0 is the child's to begin with, but has no picture.
  app.Tap("LeftButton");
  app.Step(1);
  app.Tap("EditButton");
  app.Step(2);
  app.Tap("DoneButton");
  app.Step(2);
  ASSERT_TRUE(StoredFile("avatar_image_file_4.png"));
  EXPECT_EQ(Stored().avatarSaveData->activeindex, 4);

  app.Tap("RightButton");
  app.Step(1);
  EXPECT_FALSE(StoredFile("avatar_image_file_0.png"));
  EXPECT_TRUE(app.See().Find("EditButton"));
  EXPECT_FALSE(app.See().Find("ShareButton"));
  EXPECT_FALSE(app.See().Find("NameField"));
  EXPECT_EQ(Stored().avatarSaveData->activeindex, 4);
}

TEST_F(AvatarJourney, AnAvatarIsSharedOnlyThroughTheParentalGate) {
  DressInGreen();
  const auto shares = [&] { return std::ranges::count(app.Calls(), "shareImage", &Call::method); };
  app.Tap("ShareButton");
  app.WaitFor("Alternative1");
  app.Tap("CloseButton");
  app.Step(1);
  EXPECT_EQ(shares(), 0);
  EXPECT_FALSE(StoredFile("Avatar.png"));

  app.Tap("ShareButton");
  PassTheGate();
  app.WaitUntil("the share sheet", [](const Look& look) { return look.overlay == "share"; });
  EXPECT_EQ(shares(), 1);
  const auto file = StoredFile("Avatar.png");
  ASSERT_TRUE(file);
  // An RGB picture, 8 bits a channel, as the header says.
  std::ifstream png(*file, std::ios::binary);
  std::string header(26, '\0');
  png.read(header.data(), header.size());
  constexpr size_t BIT_DEPTH = 24, COLOR_TYPE = 25;
  EXPECT_EQ(header[BIT_DEPTH], 8);
  EXPECT_EQ(header[COLOR_TYPE], 2) << "truecolour without alpha";
}

TEST_F(AvatarJourney, TheShopButtonOpensTheShopOnItsAvatarPacks) {
  app.Tap("ShopButton");
  app.WaitForText("Loja");
  app.WaitForText("Dia de Praia");
}

TEST_F(AvatarJourney, TheBackKeyLeavesForTheHomeScreenWithAPictureOfWhatWasWorn) {
  app.Tap("EditButton");
  app.Step(2);
  app.Tap("Tabhat");
  app.Tap("acc_hat_01");
  app.Step(0.5);
  app.Press("back");
  app.WaitForScene("HomeScene");
  EXPECT_TRUE(StoredFile("avatar_image_file_0.png"));
  app.Press("back");
  app.Step(1);
  EXPECT_FALSE(app.See().HasScene(SCENE));
}

}  // namespace

namespace {

TEST(AvatarMakerFromTheHub, TheIslandOfHappinessOpensTheAvatarMakerAndTheBackButtonReturns) {
  Testing::Driver app(Testing::ReturningChild(0, {.start = "HomeScene"}));
  app.Tap("Jogos");
  app.Tap("HappinessIsland");
  app.WaitForScene("AvatarScene");
  app.Tap("BackButton");
  app.WaitForScene("HomeScene");
}

}  // namespace
