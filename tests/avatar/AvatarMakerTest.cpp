// The rules of the avatar maker, in its own scene over the real catalogue: what may be worn together, which slot is the
// child's avatar, and when a picture is taken.
#include "app/Register.h"
#include "app/profile/ApplicationData.h"
#include "avatar/Register.h"
#include "avatar/carousel/AvatarCarousselController.h"
#include "avatar/carousel/CarouselAnimations.h"
#include "avatar/data/AvatarProvider.h"
#include "avatar/picker/ItemPickerController.h"
#include "avatar/view/AvatarSnapCamera.h"
#include "avatar/view/AvatarView.h"
#include "framework/Register.h"
#include "framework/storage/FileHelper.h"
#include "framework/storage/User.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

namespace FileHelper = Marrek::Files::FileHelper;
using G = ItemGroup;

class AvatarMakerTest : public Testing::EngineTest {
 protected:
  AvatarMakerTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    Avatar::Register();
  }
  void Open() {
    Stage::Load("AvatarScene");
    ASSERT_TRUE(StepUntil([] { return Stage::Find("AvatarScene") && AvatarPackageProvider::Instance; }));
    Step(1);
  }
  void TearDown() override {
    ItemPickerController::SelfDestruct();
    AvatarCarousselController::SelfDestruct();
    EngineTest::TearDown();
  }

  static ItemPickerController& Picker() { return ItemPickerController::Instance(); }
  static const SavableItemSet& Outfit() { return AvatarProvider::Instance().GetItemSetByIndex(0).savableItemSet; }
  /// Taps a cell as the child would, and lets the answers come.
  void Wear(const std::string& itemId, ItemGroup group) {
    Picker().NotifyItemButtonClick(itemId, group);
    Step(0.5);
  }
};

TEST_F(AvatarMakerTest, ADressTakesTheTopAndTheBottomOffAndTheOtherWayRound) {
  Open();
  Picker().InitAvatarPicking(0);
  Wear("cloth_top_01", G::top);
  Wear("cloth_bottom_01", G::bottom);
  Wear("cloth_dress_04", G::dress);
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
  Wear(EmptyItems::emptyDress, G::dress);
  EXPECT_EQ(Outfit().topItem.itemId, "cloth_top_01");
  EXPECT_EQ(Outfit().bottomItem.itemId, "cloth_bottom_01");

  Wear("cloth_dress_04", G::dress);
  Wear(EmptyItems::emptyTop, G::top);
  EXPECT_EQ(Outfit().dressItem.itemId, "cloth_dress_04");
}

TEST_F(AvatarMakerTest, APrintNeedsATopOrADressToGoOn) {
  Open();
  Picker().InitAvatarPicking(0);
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
  EXPECT_EQ(Outfit().skinItem.colorId, "D3D3D3");
  Wear("body_skin_02", G::skin);
  EXPECT_EQ(Outfit().skinItem.colorId, "D9A070");
  Picker().NotifyColorButtonClick("6B3F2C", G::skin);
  Step(0.5);
  Wear("body_skin_13", G::skin);
  EXPECT_EQ(Outfit().skinItem.colorId, "6B3F2C");
}

TEST_F(AvatarMakerTest, OfChoicesThatOvertakeEachOtherTheLastIsWornAndSaved) {
  Open();
  Picker().InitAvatarPicking(0);
  for (const char* top : {"cloth_top_01", "cloth_top_02", "cloth_top_03"}) Picker().NotifyItemButtonClick(top, G::top);
  Picker().NotifyColorButtonClick("2494F2", G::top);
  Picker().NotifyColorButtonClick("EE3F57", G::top);
  Step(1);
  EXPECT_EQ(Outfit().topItem, (SavableItem{"cloth_top_03", "EE3F57"}));
}

TEST_F(AvatarMakerTest, ASlotBecomesTheChildsAvatarOnlyWithAPicture) {
  Open();
  // The view has loaded all its layers, which asks for the front slot's picture to be shown; there is none yet.
  const auto& items = AvatarCarousselController::Instance().Items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0]->State(), CarouselAvatarState::available);
  AvatarCarousselController::Instance().UpdateActiveAvatarCarrouselImage();
  EXPECT_EQ(items[0]->State(), CarouselAvatarState::available);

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
  camera->Object().SetActive(false);
  Step(0.5);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(FileHelper::FileExists("avatar_image_file_3.png"));

  camera->TakeSnap("avatar_image_file_3", {Owner::Forever(), [&] { finished = true; }}, 0.2f);
  Step(0.5);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(FileHelper::FileExists("avatar_image_file_3.png"));
  EXPECT_FALSE(camera->Object().IsActiveSelf());
}

TEST_F(AvatarMakerTest, TheProviderFollowsTheProfileAndGivesANewOneItsAvatars) {
  AvatarProvider::Instance().UpdateAvatarName(0, "Lia");
  EXPECT_EQ(CurrentProfile().avatarSaveData->avatarItemSetList.at(0).avatarName, "Lia");

  // The data are cleared, as the testers' panel does.
  Marrek::Entities::User::Instance().SetApplicationSpecificDataJson("{}");
  ApplicationData::Erase();
  EXPECT_EQ(AvatarProvider::Instance().GetItemSetByIndex(0).avatarName, "");
  AvatarProvider::Instance().UpdateAvatarName(0, "Tito");
  EXPECT_EQ(CurrentProfile().avatarSaveData->avatarItemSetList.size(), 5u);
  EXPECT_EQ(CurrentProfile().avatarSaveData->avatarItemSetList.at(0).avatarName, "Tito");
}

TEST_F(AvatarMakerTest, TheRingOpensTurnedToTheChildsAvatar) {
  AvatarProvider::Instance().SetActiveIndex(2);
  Open();
  const Ref<PositionSwap> ring = PositionSwap::Instance;
  ASSERT_TRUE(ring);
  EXPECT_EQ(AvatarCarousselController::Instance().AvatarInFront(), 2);
  EXPECT_EQ(ring->carrouselItems[2]->Object().WorldPosition(), ring->avatarFrontPosition.WorldPosition());
  EXPECT_EQ(ring->carrouselItems[3]->Object().WorldPosition(), ring->avatarRightMiddlePosition.WorldPosition());
}

}  // namespace
}  // namespace Vantor::Kelvaro::Avatar
