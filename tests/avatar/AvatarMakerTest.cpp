// The rules of the avatar maker, in its own scene over the real catalogue: what may be worn together, which slot is the
// child's avatar, and when a picture is taken.
#include <map>
#include <set>

#include "app/Register.h"
#include "app/catalogue/Gems.h"
#include "app/profile/ApplicationData.h"
#include "avatar/Register.h"
#include "avatar/carousel/AvatarCarousselController.h"
#include "avatar/carousel/AvatarCarousselManager.h"
#include "avatar/carousel/CarouselAnimations.h"
#include "avatar/data/AvatarProvider.h"
#include "avatar/data/ThemeColor.h"
#include "avatar/gems/GemSelectionScene.h"
#include "avatar/picker/ItemPicker.h"
#include "avatar/picker/ItemPickerController.h"
#include "avatar/view/AvatarSnapCamera.h"
#include "avatar/view/AvatarView.h"
#include "framework/Register.h"
#include "framework/storage/FileHelper.h"
#include "framework/storage/User.h"
#include "support/EngineTest.h"

using ::testing::ElementsAre;

namespace Vantor::Kelvaro::Avatar {
namespace {

namespace FileHelper = Marrek::Files::FileHelper;
using G = ItemGroup;

// Puts the real avatar scene on the stage, and lets the tests speak to the picker, the ring and
// the provider directly instead of through taps on the screen. Results are read from the stored
// outfit, from the nodes on the stage or from the files written.
class AvatarMakerTest : public Testing::EngineTest {
 protected:
  AvatarMakerTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    Avatar::Register();
  }
  // Not part of SetUp, because some tests first change the profile or bring a scene of their own.
  // The scene alone is not enough: the package provider must exist too, and the further second
  // lets the opening settle. A failed assertion here returns from Open, not from the test that
  // called it.
  void Open() {
    Stage::Load("AvatarScene");
    ASSERT_TRUE(StepUntil([] { return Stage::Find("AvatarScene") && AvatarPackageProvider::Instance; }));
    Step(1);
  }
  // Both controllers are singletons that the tests share. They are ended before the engine is torn
  // down, so that the next test does not start with the tab, the slot or the mode of this one.
  void TearDown() override {
    ItemPickerController::SelfDestruct();
    AvatarCarousselController::SelfDestruct();
    EngineTest::TearDown();
  }

  static ItemPickerController& Picker() { return ItemPickerController::Instance(); }
  // What the provider holds for slot 0, the slot that the tests hand to InitAvatarPicking. It
  // tells what is stored, not what the view draws.
  static const SavableItemSet& Outfit() { return AvatarProvider::Instance().GetItemSetByIndex(0).savableItemSet; }
  /// Taps a cell as the child would, and lets the answers come.
  void Wear(const std::string& itemId, ItemGroup group) {
    // A choice is not stored within the call, so a check straight after it would still see the old
    // outfit.
    Picker().NotifyItemButtonClick(itemId, group);
    Step(0.5);
  }
  /// The names of the sections on screen, in the list of the body and then in the full box.
  static std::vector<std::string> Sections() {
    std::vector<std::string> names;
    for (const Node& container :
         {ItemPicker::Instance->itemsPickerListContainer, ItemPicker::Instance->itemsPickerFullContainer}) {
      for (const Node& section : container.Children()) names.push_back(section.Name());
    }
    return names;
  }
  // Gives an empty Node if no section has the name, which is how a closed tab would look. The list
  // of the body is searched before the full box.
  static Node Section(const std::string& name) {
    for (const Node& container :
         {ItemPicker::Instance->itemsPickerListContainer, ItemPicker::Instance->itemsPickerFullContainer}) {
      for (const Node& section : container.Children()) {
        if (section.Name() == name) return section;
      }
    }
    return {};
  }
};

// Needs no stage and no catalogue: the new avatar is a plain record.
TEST(AvatarRecords, ANewAvatarWearsTheDefaultBodyAndNothingElse) {
  const AvatarItemSet avatar = AvatarItemSet::GenerateNewAvatar("avatar_image_file_2");
  EXPECT_EQ(avatar.avatarName, "");
  EXPECT_EQ(avatar.avatarImageFile, "avatar_image_file_2");
  EXPECT_EQ(avatar.gemIndex, 6);
  // The slots of the body start with real items, the clothes and accessories with the empty item
  // of their own group. An empty slot therefore still holds a record, with an id such as emptyTop.
  const std::pair<ItemGroup, SavableItem> table[] = {
      {G::skin, {"body_skin_13", "D3D3D3FF"}},
      {G::hairStyle, {"body_hairstyle_00", "282828FF"}},
      {G::eyebrows, {"body_eyebrows_01", "FFFFFFFF"}},
      {G::eyes, {"body_eyes_01", "483123FF"}},
      {G::nose, {"body_nose_01", "FFFFFFFF"}},
      {G::mouth, {"body_mouth_01", "FFFFFFFF"}},
      {G::top, {"emptyTop", "FFFFFFFF"}},
      {G::dress, {"emptyDress", "FFFFFFFF"}},
      {G::symbol, {"emptySymbol", "FFFFFFFF"}},
      {G::coat, {"emptyCoat", "FFFFFFFF"}},
      {G::bottom, {"emptyBottom", "FFFFFFFF"}},
      {G::shoes, {"emptyShoes", "FFFFFFFF"}},
      {G::hat, {"emptyHat", "FFFFFFFF"}},
      {G::eyeWear, {"emptyEyeWear", "FFFFFFFF"}},
      {G::ears, {"emptyEars", "FFFFFFFF"}},
      {G::neck, {"emptyNeck", "FFFFFFFF"}},
      {G::hands, {"emptyHands", "FFFFFFFF"}},
  };
  for (const auto& [group, worn] : table) {
    // Asserted, since the next line dereferences the result.
    ASSERT_TRUE(avatar.GetActiveItemOnGroup(group)) << static_cast<int>(group);
    EXPECT_EQ(*avatar.GetActiveItemOnGroup(group), worn) << static_cast<int>(group);
  }
  // G::none is a group without a slot, so there is nothing to give back.
  EXPECT_FALSE(avatar.GetActiveItemOnGroup(G::none));
  // The colour that the app writes has six digits, without the alpha.
  AvatarItemSet dressed = avatar;
  AvatarItem top;
  top.id = "cloth_top_02";
  top.group = G::top;
  dressed.UpdateItem(G::top, top.id, Color{1, 0, 0, 0.5f}.ToHex());
  // Red 1 is written as FF, green and blue 0 as 00, and the alpha of 0.5 leaves no trace. Colours
  // written by the app thus differ in length from the defaults in the table above.
  EXPECT_EQ(dressed.savableItemSet.topItem, (SavableItem{"cloth_top_02", "FF0000"}));
}

TEST_F(AvatarMakerTest, RequestsThatWaitForTheCatalogueAreAnsweredInTheOrderMadeOrAllFail) {
  Show([](Node root) { root.AddChild("Provider").Add<AvatarPackageProvider>(); });
  const Ref<AvatarPackageProvider> provider = AvatarPackageProvider::Instance;
  ASSERT_TRUE(provider);
  std::vector<ItemGroup> answered;
  int failed = 0;
  const auto ask = [&](ItemGroup group) {
    // The request carries the group, the answer and the failure. The callbacks write to locals of
    // this test, so time is stepped until the requests are settled.
    provider->GetAvatarPackagesAsync({group,
                                      {Owner::Forever(),
                                       [&](const std::vector<AvatarPackage>& packages, ItemGroup g) {
                                         EXPECT_FALSE(packages.empty());
                                         answered.push_back(g);
                                       }},
                                      {Owner::Forever(), [&] { ++failed; }}});
  };
  for (const ItemGroup group : {G::hat, G::skin, G::neck}) ask(group);
  // Nothing may be answered inside the call while the catalogue is still loading; the three
  // requests are queued.
  EXPECT_TRUE(answered.empty());
  Step(1);
  EXPECT_THAT(answered, ElementsAre(G::hat, G::skin, G::neck));
  // Once it is there, at once; and in the order in which the packages are shown.
  provider->GetAvatarPackagesAsync({G::top,
                                    {Owner::Forever(),
                                     [&](const std::vector<AvatarPackage>& packages, ItemGroup) {
                                       EXPECT_TRUE(
                                           std::ranges::is_sorted(packages, {}, &AvatarPackage::orderInSelection));
                                       answered.push_back(G::top);
                                     }},
                                    {}});
  // No time has passed since the request, so the answer came within the call itself.
  EXPECT_EQ(answered.back(), G::top);
  // An item is free exactly when its package is.
  std::map<std::string, bool> free;
  // One item of a free package, one of a package that is not free, and an id that is in no
  // package.
  for (const char* id : {"cloth_top_01", "cloth_top_07", "no_such_item"}) {
    provider->GetItemAsync(
        id, WHITE, {{Owner::Forever(), [&](const AvatarItem& item, Color) { free[item.id] = item.isFree; }}, {}});
  }
  // The map has two entries: the unknown id never reached the answering callback. The entries come
  // in the order of their keys.
  EXPECT_THAT(free, ElementsAre(std::pair{"cloth_top_01", true}, std::pair{"cloth_top_07", false}));
  EXPECT_EQ(failed, 0);

  // A second provider, in a scene of its own, is pointed at a package list that does not exist. It
  // has taken over as Instance by the time it is asked below.
  Show([](Node root) { root.AddChild("Provider").Add<AvatarPackageProvider>().availablePacksSO = "Avatar/Missing"; },
       "Broken");
  answered.clear();
  for (const ItemGroup group : {G::hat, G::skin})
    AvatarPackageProvider::Instance->GetAvatarPackagesAsync(
        {group, {Owner::Forever(), [&](const auto&, ItemGroup g) { answered.push_back(g); }}, {Owner::Forever(), [&] {
                                                                                                 ++failed;
                                                                                               }}});
  Step(1);
  Log::TakeErrors();
  EXPECT_TRUE(answered.empty());
  // The count was still 0 before this provider was asked, so both failures belong to the two
  // requests just made.
  EXPECT_EQ(failed, 2);
}

TEST_F(AvatarMakerTest, TheViewTintsAndShowsItsLayersAsTheItemAsks) {
  Open();
  const Ref<AvatarView> view = Stage::FindAll<AvatarView>(true).front();
  const auto tint = [](const AvatarView::Layer& layer) { return layer->Object().Get<SpriteRenderer>()->color; };
  const auto shown = [](const AvatarView::Layer& layer) { return layer->Object().Get<SpriteRenderer>()->sprite.key; };
  // Makes an item without the catalogue, with two layers named after its id: acc_ears_01 gets
  // Avatar/Items/acc_ears_01_0 and Avatar/Items/acc_ears_01_1.
  const auto item = [](const char* id, ItemGroup group) {
    AvatarItem made;
    made.id = id;
    made.group = group;
    made.layers = {std::string("Avatar/Items/") + id + "_0", std::string("Avatar/Items/") + id + "_1"};
    return made;
  };
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};

  // Only the first ear ring tints its base.
  view->SwitchItem(item("acc_ears_01", G::ears), red);
  // The second ring comes in another colour, so the red left on the base shows that this ring did
  // not touch it.
  view->SwitchItem(item("acc_ears_02", G::ears), blue);
  EXPECT_EQ(tint(view->earRingsImage), blue);
  EXPECT_EQ(tint(view->earRingsBase), red);

  // The frame of glasses is their first layer, and takes the colour; the lenses are the second.
  view->SwitchItem(item("acc_eyewear_01", G::eyeWear), blue);
  // Tints and active flags are checked straight after a switch, but sprites only after a wait,
  // which gives the layers time to load.
  Step(0.5);
  EXPECT_EQ(shown(view->eyeWearFrame), "Avatar/Items/acc_eyewear_01_0");
  EXPECT_EQ(shown(view->eyeWearImage), "Avatar/Items/acc_eyewear_01_1");
  EXPECT_EQ(tint(view->eyeWearFrame), blue);
  EXPECT_NE(tint(view->eyeWearImage), blue);

  // Two tops also colour over the trousers.
  const std::pair<const char*, bool> tops[] = {{"cloth_top_02", true}, {"cloth_top_01", false}, {"cloth_top_04", true}};
  for (const auto& [id, over] : tops) {
    view->SwitchItem(item(id, G::top), red);
    EXPECT_EQ(view->topColorOverBottomImage->Object().IsActiveSelf(), over) << id;
    // The picture of the top stays untinted; the chosen colour goes to a layer of its own.
    EXPECT_EQ(tint(view->topImage), WHITE);
    EXPECT_EQ(tint(view->topColorImage), red);
  }
  view->SwitchItem(item("cloth_top_01", G::top), red);
  // Show switches this layer on too, whatever the worn top last asked for: cloth_top_01 had just
  // hidden it.
  view->Show();
  EXPECT_TRUE(view->topColorOverBottomImage->Object().IsActiveSelf());

  // Something of no slot changes nothing.
  view->SwitchItem(item("lost", G::none), blue);
  EXPECT_EQ(tint(view->topColorImage), red);
}

TEST_F(AvatarMakerTest, TheBodyIsSixCompactSectionsWhoseSwatchesOpenOnlyForSeveralColours) {
  Open();
  Picker().InitAvatarPicking(0);
  Step(0.5);
  EXPECT_THAT(Sections(), ElementsAre("Sectionskin", "SectionhairStyle", "Sectioneyebrows", "Sectioneyes",
                                      "Sectionnose", "Sectionmouth"));
  // The new avatar's hair colour is a default of eight digits, which no swatch has.
  const Ref<ColorButtonInstantiator> hair = Section("SectionhairStyle").Get<ColorButtonInstantiator>();
  // With no swatches the loop below would check nothing and pass.
  ASSERT_GT(hair->paletteScrollView.ChildCount(), 1);
  for (const Node& swatch : hair->paletteScrollView.Children()) {
    EXPECT_EQ(swatch.Get<ColorButton>()->state(), ColorButtonState::unselected) << swatch.Name();
  }

  // Its eyebrows have one colour: the box is shut.
  const Node eyebrows = Section("Sectioneyebrows");
  const Ref<ColorButtonInstantiator> box = eyebrows.Get<ColorButtonInstantiator>();
  const float shut = ColorButtonInstantiator::PARENT_COLLAPSED_HEIGHT;
  EXPECT_EQ(eyebrows.Size().y, shut);
  EXPECT_EQ(box->paletteScrollView.ChildCount(), 0);

  // These eyebrows come in several colours, so the box has to open. It grows over time: after 0.15
  // seconds it is on its way, and after 0.45 it has its full height.
  Picker().NotifyItemButtonClick("body_eyebrows_02", G::eyebrows);
  Step(0.15);
  const float opening = eyebrows.Size().y;
  EXPECT_GT(opening, shut);
  Step(0.3);
  EXPECT_GT(eyebrows.Size().y, opening);
  // Open, the section is its shut height plus the height of the colour box, with nothing left over
  // from the animation.
  EXPECT_EQ(eyebrows.Size().y, shut + box->colorBox.Size().y);
  EXPECT_GT(box->paletteScrollView.ChildCount(), 1);
  // The section grew in place; no further one was built for the colours.
  EXPECT_EQ(Sections().size(), 6u);

  Picker().NotifyItemButtonClick("body_eyebrows_01", G::eyebrows);
  Step(0.15);
  // The swatches stay while the box closes and are removed once it is shut, so the child does not
  // see it empty itself first.
  EXPECT_GT(box->paletteScrollView.ChildCount(), 0);
  Step(0.3);
  EXPECT_EQ(eyebrows.Size().y, shut);
  EXPECT_EQ(box->paletteScrollView.ChildCount(), 0);
}

TEST_F(AvatarMakerTest, ATabIsBuiltOnceWithTheWornItemChosenAndEveryCellOpen) {
  Open();
  Picker().InitAvatarPicking(0);
  // The top is put on before its tab is opened, so the cell marked as chosen must come from the
  // stored outfit and not from a tap in this tab.
  Wear("cloth_top_02", G::top);
  Picker().SetTabSelected(PickerTabs::top);
  Step(0.5);
  EXPECT_THAT(Sections(), ElementsAre("Sectiontop"));
  const Node section = Section("Sectiontop");
  const Ref<ItemButtonInstantiator> cells = section.Get<ItemButtonInstantiator>();
  // Gathered in a list, so that a second cell left selected would be noticed as well as a missing
  // one.
  std::vector<std::string> chosen;
  std::set<LockType> kinds;
  for (const Node& cell : cells->buttonsScrollView.Children()) {
    const Ref<ItemButton> button = cell.Get<ItemButton>();
    if (button->state() == ItemButtonState::selected) chosen.push_back(button->data().id);
    // The kinds are gathered to show that packages for coins and for ads are among the cells.
    // Otherwise the two checks below could pass on free packages alone.
    kinds.insert(button->data().lockType);
    EXPECT_EQ(button->data().lockState, LockState::available);
    EXPECT_FALSE(button->lockIndicator->Object().IsActiveSelf());
  }
  EXPECT_THAT(chosen, ElementsAre("cloth_top_02"));
  // Packages of every kind are open.
  EXPECT_TRUE(kinds.contains(LockType::coin) && kinds.contains(LockType::ad));

  Picker().SetTabSelected(PickerTabs::top);
  Step(0.5);
  // The same node as before: choosing the open tab again must not build its section anew.
  EXPECT_EQ(Section("Sectiontop"), section);
  Picker().SetTabSelected(PickerTabs::none);
  // Closing takes effect within the call; no time is stepped before this check.
  EXPECT_TRUE(Sections().empty());
  EXPECT_EQ(Picker().ActiveTab(), PickerTabs::none);
}

TEST_F(AvatarMakerTest, OnlyTheActiveSlotOffersItsGemAndTheScreenFollowsANewOne) {
  Open();
  // Slot 0 has no picture yet and would stay merely available. Saving takes one, which makes the
  // slot active and lets it offer its gem.
  Picker().SaveCurrentAvatar();
  Step(0.5);
  const auto& items = AvatarCarousselController::Instance().Items();
  ASSERT_EQ(items[0]->State(), CarouselAvatarState::active);
  // The offer is shown and hidden by the alpha of the indicator: 1 is offered, 0 is not.
  EXPECT_EQ(items[0]->gemSwapIndicator->color.a, 1);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(items[i]->gemSwapIndicator->color.a, 0) << i;

  // The choice has to reach the texts, the glow and the name on the screen, the share card, the
  // record of the slot and the profile; the checks below go through them in turn.
  AvatarCarousselController::Instance().UpdateAvatarGem(3);
  Step(1);
  const GemEntity& gem = GemInstatiator::Instance().GetOrDefault(3);
  const Ref<AvatarCarousselManager> screen = Stage::FindAll<AvatarCarousselManager>(true).front();
  EXPECT_EQ(screen->powerText->text, gem.descriptionShort);
  EXPECT_EQ(screen->abilityText->text, gem.ability);
  EXPECT_EQ(screen->activeAvatarGlow->color, ThemeColor(gem.backgroundColor));
  EXPECT_EQ(screen->avatarNameTM->color, ThemeColor(gem.fontOnColor));
  EXPECT_EQ(ShareSection::Instance->powerTextTM->text, gem.descriptionShort);
  EXPECT_EQ(AvatarProvider::Instance().GetItemSetByIndex(0).gemIndex, 3);
  // The gem is kept in two places, with the avatar and as the profile's current gem, and the two
  // must agree.
  EXPECT_EQ(CurrentProfile().currentGem, 3);

  // Closed without a choice: only the tap comes back.
  CarouselAvatarItem::canSwitchGem = false;
  AvatarCarousselController::Instance().UpdateAvatarGem(GemSelectionScene::NO_GEM);
  EXPECT_TRUE(CarouselAvatarItem::canSwitchGem);
  EXPECT_EQ(AvatarProvider::Instance().GetItemSetByIndex(0).gemIndex, 3);

  // In the edit mode no slot offers it.
  AvatarCarousselController::Instance().SwitchToItemPickerMode();
  Step(0.2);
  // This includes slot 0, which is still the active one.
  for (const Ref<CarouselAvatarItem>& item : items) EXPECT_EQ(item->gemSwapIndicator->color.a, 0) << item->index;
}

TEST_F(AvatarMakerTest, TheRingWrapsRoundAndANameTypedWhileItTurnsIsNotStored) {
  Open();
  AvatarCarousselController& ring = AvatarCarousselController::Instance();
  const Ref<AvatarCarousselManager> screen = Stage::FindAll<AvatarCarousselManager>(true).front();
  screen->OnButtonLeftClick();
  // From slot 0 a turn to the left leads to slot 4, the last. The index changes at once, while the
  // ring on screen is still turning.
  EXPECT_EQ(ring.AvatarInFront(), 4);
  // No time has passed since the click, so the ring is still turning and the name must not be
  // stored, neither for the slot coming nor for the one leaving.
  screen->OnNameUpdate("Bia");
  EXPECT_EQ(AvatarProvider::Instance().GetItemSetByIndex(4).avatarName, "");
  // The turn is over after this second, and the same name is accepted.
  Step(1);
  screen->OnNameUpdate("Bia");
  EXPECT_EQ(AvatarProvider::Instance().GetItemSetByIndex(4).avatarName, "Bia");
  screen->OnButtonRightClick();
  EXPECT_EQ(ring.AvatarInFront(), 0);
  // Four clicks with no time between them, from 0 by way of 4, 3 and 2 to 1: a click during a turn
  // still counts.
  for (int i = 0; i < 4; ++i) screen->OnButtonLeftClick();
  EXPECT_EQ(ring.AvatarInFront(), 1);
  // A slot without a picture never becomes the child's avatar.
  EXPECT_EQ(AvatarProvider::Instance().ActiveIndex(), 0);
}

TEST_F(AvatarMakerTest, ADressTakesTheTopAndTheBottomOffAndTheOtherWayRound) {
  Open();
  Picker().InitAvatarPicking(0);
  Wear("cloth_top_01", G::top);
  Wear("cloth_bottom_01", G::bottom);
  Wear("cloth_dress_04", G::dress);
  // Top and bottom were both on before the dress, so one choice has to empty two slots.
  EXPECT_EQ(Outfit().dressItem.itemId, "cloth_dress_04");
  EXPECT_EQ(Outfit().topItem.itemId, EmptyItems::emptyTop);
  EXPECT_EQ(Outfit().bottomItem.itemId, EmptyItems::emptyBottom);

  Wear("cloth_top_02", G::top);
  EXPECT_EQ(Outfit().topItem.itemId, "cloth_top_02");
  EXPECT_EQ(Outfit().dressItem.itemId, EmptyItems::emptyDress);
  // The cleared slots were put on again with a colour of their own palettes.
  EXPECT_EQ(Outfit().dressItem.colorId, "FFFFFF");
}

TEST_F(AvatarMakerTest, TakingSomethingOffTakesNothingElseOff) {
  Open();
  Picker().InitAvatarPicking(0);
  Wear("cloth_top_01", G::top);
  Wear("cloth_bottom_01", G::bottom);
  // The empty dress belongs to the group of dresses, but it must not clear the top and the bottom
  // as a real dress does.
  Wear(EmptyItems::emptyDress, G::dress);
  EXPECT_EQ(Outfit().topItem.itemId, "cloth_top_01");
  EXPECT_EQ(Outfit().bottomItem.itemId, "cloth_bottom_01");

  Wear("cloth_dress_04", G::dress);
  // The same rule the other way round: an empty top leaves the dress on.
  Wear(EmptyItems::emptyTop, G::top);
  EXPECT_EQ(Outfit().dressItem.itemId, "cloth_dress_04");
}

TEST_F(AvatarMakerTest, APrintNeedsATopOrADressToGoOn) {
  Open();
  Picker().InitAvatarPicking(0);
  // The new avatar has neither top nor dress, so the print is refused and its slot stays empty.
  // Once a top is on, the same choice goes through.
  Wear("cloth_symbol_01", G::symbol);
  EXPECT_EQ(Outfit().symbolItem.itemId, EmptyItems::emptySymbol);
  Wear("cloth_top_01", G::top);
  Wear("cloth_symbol_01", G::symbol);
  EXPECT_EQ(Outfit().symbolItem.itemId, "cloth_symbol_01");
}

TEST_F(AvatarMakerTest, AColourOutsideTheNewItemsPaletteGivesWayToItsFirst) {
  Open();
  Picker().InitAvatarPicking(0);
  // The new avatar's grey skin is only in the palette of its own skin.
  Wear("body_skin_13", G::skin);
  // The stored D3D3D3FF still matches the grey of this palette, although that is written with six
  // digits; the alpha plays no part in the comparison.
  EXPECT_EQ(Outfit().skinItem.colorId, "D3D3D3");
  Wear("body_skin_02", G::skin);
  EXPECT_EQ(Outfit().skinItem.colorId, "D9A070");
  // This brown is in the palettes of both skins, so it survives the change back to the first skin,
  // where the grey was lost on the way out.
  Picker().NotifyColorButtonClick("6B3F2C", G::skin);
  Step(0.5);
  Wear("body_skin_13", G::skin);
  EXPECT_EQ(Outfit().skinItem.colorId, "6B3F2C");
}

TEST_F(AvatarMakerTest, OfChoicesThatOvertakeEachOtherTheLastIsWornAndSaved) {
  Open();
  Picker().InitAvatarPicking(0);
  // No time is stepped between the choices, so the three tops and then the two colours are under
  // way together. An earlier answer that comes late must not overwrite a later choice.
  for (const char* top : {"cloth_top_01", "cloth_top_02", "cloth_top_03"}) Picker().NotifyItemButtonClick(top, G::top);
  Picker().NotifyColorButtonClick("2494F2", G::top);
  Picker().NotifyColorButtonClick("EE3F57", G::top);
  Step(1);
  // The colours were chosen after the last top and so apply to cloth_top_03; of the two, the
  // second remains.
  EXPECT_EQ(Outfit().topItem, (SavableItem{"cloth_top_03", "EE3F57"}));
}

TEST_F(AvatarMakerTest, ASlotBecomesTheChildsAvatarOnlyWithAPicture) {
  Open();
  // The view has loaded all its layers, which asks for the front slot's picture to be shown; there is none yet.
  const auto& items = AvatarCarousselController::Instance().Items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0]->State(), CarouselAvatarState::available);
  // Asking directly changes nothing either: without a picture file the slot stays available.
  AvatarCarousselController::Instance().UpdateActiveAvatarCarrouselImage();
  EXPECT_EQ(items[0]->State(), CarouselAvatarState::available);

  // Saving writes the picture, and with it the slot goes from available to active.
  Picker().SaveCurrentAvatar();
  Step(0.5);
  EXPECT_TRUE(FileHelper::FileExists("avatar_image_file_0.png"));
  EXPECT_EQ(items[0]->State(), CarouselAvatarState::active);
  // The active slot is drawn by the main camera too, and never the share card.
  EXPECT_EQ(items[0]->Object().Layer(), CarouselAvatarItem::AVATAR_SHARE_LAYER);
  EXPECT_TRUE(Camera::Main()->Sees(CarouselAvatarItem::AVATAR_SHARE_LAYER));
  EXPECT_FALSE(Camera::Main()->Sees(CarouselAvatarItem::AVATAR_SHARE_LAYER + 1));
}

TEST_F(AvatarMakerTest, APictureThatStillWaitsWhenItsCameraIsSwitchedOffIsDropped) {
  Open();
  const Ref<AvatarSnapCamera> camera = Stage::FindAll<AvatarSnapCamera>(true).front();
  bool finished = false;
  camera->TakeSnap("avatar_image_file_3", {Owner::Forever(), [&] { finished = true; }}, 0.2f);
  // The picture was to be taken after 0.2 seconds. The camera goes off before that, and both the
  // picture and its callback are given up.
  camera->Object().SetActive(false);
  Step(0.5);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(FileHelper::FileExists("avatar_image_file_3.png"));

  // The camera is still switched off here and nothing in the test switches it on, so TakeSnap has
  // to do that itself. Once the picture is taken the camera is off again.
  camera->TakeSnap("avatar_image_file_3", {Owner::Forever(), [&] { finished = true; }}, 0.2f);
  Step(0.5);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(FileHelper::FileExists("avatar_image_file_3.png"));
  EXPECT_FALSE(camera->Object().IsActiveSelf());
}

TEST_F(AvatarMakerTest, TheProviderFollowsTheProfileAndGivesANewOneItsAvatars) {
  // No scene is opened: the provider works on the profile alone.
  AvatarProvider::Instance().UpdateAvatarName(0, "Lia");
  EXPECT_EQ(CurrentProfile().avatarSaveData->avatarItemSetList.at(0).avatarName, "Lia");

  // The data are cleared, as the testers' panel does.
  Marrek::Entities::User::Instance().SetApplicationSpecificDataJson("{}");
  // The user's record is emptied first and then the loaded data are dropped, so the next access
  // finds a profile without avatars. A provider that held on to the old list would still answer
  // Lia.
  ApplicationData::Erase();
  EXPECT_EQ(AvatarProvider::Instance().GetItemSetByIndex(0).avatarName, "");
  AvatarProvider::Instance().UpdateAvatarName(0, "Tito");
  // Naming one avatar gives the new profile its full list of five, not just the slot that was
  // named.
  EXPECT_EQ(CurrentProfile().avatarSaveData->avatarItemSetList.size(), 5u);
  EXPECT_EQ(CurrentProfile().avatarSaveData->avatarItemSetList.at(0).avatarName, "Tito");
}

TEST_F(AvatarMakerTest, TheRingOpensTurnedToTheChildsAvatar) {
  // Set before the scene is opened, because the ring takes its first position from it.
  AvatarProvider::Instance().SetActiveIndex(2);
  Open();
  const Ref<PositionSwap> ring = PositionSwap::Instance;
  ASSERT_TRUE(ring);
  EXPECT_EQ(AvatarCarousselController::Instance().AvatarInFront(), 2);
  EXPECT_EQ(ring->carrouselItems[2]->Object().WorldPosition(), ring->avatarFrontPosition.WorldPosition());
  // The slots follow each other round the ring: with 2 in front, 3 stands next to it on the right.
  EXPECT_EQ(ring->carrouselItems[3]->Object().WorldPosition(), ring->avatarRightMiddlePosition.WorldPosition());
}

}  // namespace
}  // namespace Vantor::Kelvaro::Avatar
