// The catalogue of characters, the dressing of racers, and the opening scene's picker.
#include "RaceTest.h"
#include "engine/core/Random.h"
#include "framework/ui/dialogs/Toast.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

using namespace testing;

using Characters_ = RaceTest;
using Picker = RaceTest;

// Needs the opening scene to be loaded, since the view is reached through that scene's instance.
CharacterSelectView& picker() { return *SplashScreenView::Instance->characterSelectView; }

/// Which of the three state buttons shows.
std::string Showing() {
  // The names are joined, so two buttons showing at once give a text such as "buyselect" that
  // matches no expectation, and none showing gives an empty one.
  const CharacterSelectView& view = picker();
  std::string shown;
  if (view.buyButton.IsActive()) shown += "buy";
  if (view.selectButton.IsActive()) shown += "select";
  if (view.selectedButton.IsActive()) shown += "selected";
  return shown;
}

TEST_F(Characters_, TheCatalogueHoldsEachCharacterOnceInValueOrderAndMissesNone) {
  const CharacterDataset& catalogue = CharacterDataset::Catalogue();
  ASSERT_EQ(catalogue.characters.size(), 19u);
  for (int value = 0; value < 19; ++value) {
    EXPECT_EQ(static_cast<int>(catalogue.characters[value].type), value);
    EXPECT_TRUE(Templates::IsRegistered(catalogue.characters[value].templateName));
  }
  EXPECT_TRUE(catalogue.GetCharacterData(Characters::EXPLORER)->free) << "the first character of a new profile";
  // The values run from 0 to 18, so 19 is the first one past the end and yields null.
  EXPECT_EQ(catalogue.GetCharacterData(static_cast<Characters>(19)), nullptr);
  const std::vector<int> female = {0, 5, 10, 12, 13, 14, 17};
  // Goes through every character, so one wrongly counted as female fails as surely as one left
  // out.
  for (int value = 0; value < 19; ++value) {
    EXPECT_EQ(IsFemale(static_cast<Characters>(value)), std::ranges::count(female, value) == 1) << value;
  }
}

TEST_F(Characters_, BotsOfOneRaceWearFourDifferentCharactersNeverTheChildsAndANewRaceStartsAfresh) {
  Show([](Node) {});
  Saved().characterSelected = 9;
  // Several seeds try different draws, and fixing them lets a failure be repeated.
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    Random::Seed(seed);
    // This list is what keeps the bots of one race apart: each call adds the character it chose. A
    // new list for each seed makes all the others available again, though the earlier bots are
    // still in the scene.
    std::vector<int> outfitsSelected;
    std::set<Characters> worn;
    for (int bot = 0; bot < 4; ++bot) {
      auto& outfit = Stage::Active().Root().AddChild("Bot").Add<PlayerOutfit>();
      const PlayerOutfit::Dressed dressed = outfit.SetOutfitBOT(outfitsSelected);
      EXPECT_TRUE(dressed.animator) << "the figure's animator is handed back";
      EXPECT_EQ(outfit.characterGO.Parent(), outfit.Object());
      EXPECT_NE(dressed.type, Characters::EXPLORER);
      worn.insert(dressed.type);
    }
    EXPECT_EQ(worn.size(), 4u) << "seed " << seed;
    EXPECT_EQ(outfitsSelected.size(), 4u);
  }
}

TEST_F(Characters_, AStoredCharacterThatTheCatalogueLacksDressesAsTheFirstOne) {
  Show([](Node) {});
  // One past the last catalogued value, as a stored profile might hold. Dressing must still
  // produce a figure and its animator.
  Saved().characterSelected = 19;
  auto& outfit = Stage::Active().Root().AddChild("Racer").Add<PlayerOutfit>();
  const PlayerOutfit::Dressed dressed = outfit.SetOutfit();
  EXPECT_EQ(dressed.type, Characters::EXPLORER);
  EXPECT_TRUE(dressed.animator);
}

TEST_F(Picker, AFreshProfileShowsItsCharacterChosenAndTheArrowsWrapAndTellFreeFromForSale) {
  OpenSplash();
  SplashScreenView::Instance->CharacterSelect();
  Frames();
  EXPECT_EQ(picker().currentCharacter, Characters::EXPLORER);
  EXPECT_EQ(Showing(), "selected");
  ASSERT_TRUE(picker().playerOutfit->characterGO);
  EXPECT_EQ(picker().playerOutfit->characterGO.Layer(), LAYER_3DUI);

  picker().ClickRight();  // 10, for sale
  EXPECT_EQ(picker().currentCharacter, Characters::ASTRONAUT);
  EXPECT_EQ(Showing(), "buy");
  // Six steps from 10 lead to 16. The three after that pass 17 and 18 and wrap round to 0, from
  // which one step left returns to 18.
  for (int i = 0; i < 6; ++i) picker().ClickRight();  // 16, free
  EXPECT_EQ(picker().currentCharacter, Characters::FARMER);
  EXPECT_EQ(Showing(), "select");
  for (int i = 0; i < 3; ++i) picker().ClickRight();
  EXPECT_EQ(picker().currentCharacter, Characters::HOUSE_WIFE) << "right on the last shows the first";
  picker().ClickLeft();
  EXPECT_EQ(picker().currentCharacter, Characters::MAGICIAN) << "left on the first shows the last";

  // Leaving after browsing shows the chosen one again, at rest.
  SplashScreenView::Instance->playerOutfitObject->OnTouch(-300);
  SplashScreenView::Instance->BackCharacterSelect();
  EXPECT_EQ(picker().currentCharacter, Characters::EXPLORER);
  EXPECT_EQ(SplashScreenView::Instance->playerOutfitObject->yaw, 0);
  EXPECT_FALSE(SplashScreenView::Instance->playerOutfitObject->canRotate);
  // The replaced figures are gone after a frame, and the single animator left in the scene belongs
  // to the one on show.
  Frames();
  EXPECT_EQ(Stage::Active().Root().GetAllInChildren<Animator3D>().size(), 1u) << "the old figures are gone";
}

TEST_F(Picker, BuyingNeedsTenThousandCoinsAndStoresTheCoinsTheCharacterAndTheChoiceInOneSave) {
  OpenSplash();
  SplashScreenView::Instance->CharacterSelect();
  picker().ClickRight();  // 10, for sale
  // One coin short of the price: a toast appears, and neither the coins nor the button change.
  MoneySystem::Instance().SetCoins(9999);
  picker().ClickBuy();
  EXPECT_TRUE(Stage::FindFirst<Marrek::BaseUI::Toast>());
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 9999);
  EXPECT_EQ(Showing(), "buy");

  MoneySystem::Instance().SetCoins(10000);
  // The balance was set directly, so the picker's label has to be refreshed before it is read.
  picker().SetCoins();
  EXPECT_EQ(picker().coins->text, "10.000");
  // The first save after the purchase must already hold all of it: an app ended then keeps the character it paid for.
  std::optional<Profile> firstSave;
  // With the stored user removed, whatever is read back next was written by the purchase itself.
  Store::Delete("user");
  MoneySystem::Instance().AddCallback({&picker(), [&](float) {
                                         // Keeps the first profile seen when the coins change and
                                         // ignores later ones, since a later save could hide a
                                         // first one that was incomplete.
                                         if (!firstSave) firstSave = StoredProfile();
                                       }});
  picker().ClickBuy();
  ASSERT_TRUE(firstSave);
  EXPECT_TRUE(firstSave->lavaFloorData->CheckCharacterIsUnlocked(10));
  EXPECT_EQ(firstSave->lavaFloorData->characterSelected, 10);
  EXPECT_EQ(firstSave->wallet->GetCurrency("standardCoin").Funds, 0);
  EXPECT_EQ(picker().coins->text, "0");
  EXPECT_EQ(Showing(), "selected");
  // Going away and back makes the picker work out the button afresh, so the purchase must be
  // recorded and not merely shown.
  picker().ClickLeft();
  picker().ClickRight();
  EXPECT_EQ(Showing(), "selected");
  picker().ClickLeft();
  EXPECT_EQ(Showing(), "select") << "the character of old is free";
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
