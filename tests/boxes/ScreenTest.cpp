// The reward-box screen: its slots, opening each kind of box, and the show.
#include <csignal>

#include "BoxesTest.h"
#include "app/economy/ItemUnlocker.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "avatar/boxes/BoxesController.h"
#include "avatar/boxes/BoxsysDialog.h"
#include "avatar/scenes/ShopScenes.h"
#include "engine/core/Json.h"
#include "framework/storage/User.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Kelvaro::Boxsys {
namespace {

using Marrek::BaseUI::AlertDialog;

VNBox Stored(const std::string& id, OpeningType type, int value, std::vector<VNBoxReward> rewards) {
  VNBox box;
  box.uniqueID = id;
  box.openingType = type;
  box.openingTypeValue = value;
  // A free box opens on a tap only when it is already OPENED; in TO_OPEN it asks to try again. The
  // other kinds start closed and are opened by time or payment.
  box.status = type == OpeningType::FREE ? BoxStatus::OPENED : BoxStatus::TO_OPEN;
  box.deliveryTimestamp = VNBoxTimeHelper::GetCurrentTimestamp();
  box.rewardsAmount = static_cast<int>(rewards.size());
  box.rewards = std::move(rewards);
  return box;
}

class ScreenTest : public BoxesTest {
 protected:
  /// Opens the screen over these boxes, with the next delivery far away.
  void Open(const std::vector<VNBox>& boxes, int coins = 500) {
    // Both keys are written before the scene loads, because the manager takes its list and its
    // last delivery time from the store when it starts. A stored time of now puts the next
    // delivery a whole interval away.
    Store::SetString(VNBoxDataHelper::BOXMANAGER_DATA, Json::Write(boxes));
    Store::SetString(VNBoxTimeHelper::BOXMANAGER_TIMESTAMP, std::to_string(Now().UnixMilliseconds() / 1000));
    Stage::Load(Scenes::BOXSYS);
    ASSERT_TRUE(StepUntil([] { return BoxesController::Instance && BoxsysDialog::Instance; }));
    // Set after the scene is up, so each test starts from exactly this amount.
    MoneySystem::Instance().SetCoins(coins);
    Step(0.5);
  }

  // The children's order is the order of the slots on screen, empty ones included.
  static std::vector<Node> Slots() { return BoxesController::Instance->container.Children(); }
  static Ref<BoxView> ViewOf(const std::string& id) {
    for (const Ref<BoxView>& view : Stage::FindAll<BoxView>()) {
      if (view->box.uniqueID == id) return view;
    }
    // An empty Ref means that no view shows this box, which a test can use to prove that the box
    // has gone.
    return {};
  }
  // This name hides the base fixture's Show, so a test here that builds its own scene has to write
  // EngineTest::Show.
  static BoxesOpenView& Show() { return *BoxsysDialog::Instance->boxesOpenView; }
  static int Coins() { return MoneySystem::Instance().GetPlayerCoinsInt(); }
  static Ref<AlertDialog> Alert() { return Stage::FindFirst<AlertDialog>(); }

  /// Taps the box in the show, and waits for the end buttons.
  void OpenInShow() {
    // The box can't be tapped until its entrance has ended, so a call to BoxPresent before that is
    // not what a child could do. The close button appears last, after all rewards are revealed.
    ASSERT_TRUE(StepUntil([] { return Show().boxButton->interactable; }, 3));
    Show().BoxPresent();
    ASSERT_TRUE(StepUntil([] { return Show().closeButton.IsActive(); }, 8));
  }
};

TEST_F(ScreenTest, FreePlacesStandBeforeTheBoxes) {
  Open({Stored("coins", OpeningType::COINS, 60, {{RewardType::COINS, 10, 1}})});
  const std::vector<Node> slots = Slots();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_TRUE(slots[0].Get<BoxViewEmpty>());
  EXPECT_TRUE(slots[1].Get<BoxViewEmpty>());
  EXPECT_TRUE(slots[2].Get<BoxView>());
  // The interval is 15 minutes, and Open lets half a second pass, so the countdown may already
  // show one second less.
  EXPECT_TRUE(Shows("0:15:00") || Shows("0:14:59"));
}

TEST_F(ScreenTest, ACoinBoxNeedsItsPriceAndTakesItOnce) {
  // 59 coins are one short of the price, which must bring the message and no question.
  Open({Stored("coins", OpeningType::COINS, 60, {{RewardType::COINS, 10, 1}, {RewardType::COINS, 25, 1}})}, 59);
  ViewOf("coins")->OnClickBox();
  Step(0.2);
  EXPECT_TRUE(Shows("Moedas insuficientes!"));
  EXPECT_FALSE(Alert());

  MoneySystem::Instance().SetCoins(100);
  ViewOf("coins")->OnClickBox();
  Step(0.5);
  ASSERT_TRUE(Alert());
  // Saying no leaves all 100 coins and never opens the show.
  Alert()->OnNegativeClick();
  Step(1);
  EXPECT_EQ(Coins(), 100);
  EXPECT_FALSE(Show().Object().IsActive());

  // Two questions at once: only the first answer pays.
  ViewOf("coins")->OnClickBox();
  ViewOf("coins")->OnClickBox();
  Step(0.5);
  std::vector<Ref<AlertDialog>> alerts = Stage::FindAll<AlertDialog>();
  ASSERT_EQ(alerts.size(), 2u);
  alerts[0]->OnPositiveClick();
  alerts[1]->OnPositiveClick();
  Step(0.5);
  // The price of 60 is taken once and the rewards of 10 + 25 = 35 are added, giving 75. A second
  // payment would show here. The rewards are in the wallet while the show is still running, so
  // closing the app early doesn't lose them.
  EXPECT_EQ(Coins(), 100 - 60 + 35);
  EXPECT_TRUE(Show().Object().IsActive());
  EXPECT_FALSE(ViewOf("coins"));
  EXPECT_EQ(Slots().size(), 3u) << "an empty slot took its place";
  EXPECT_TRUE(VNBoxManager::Instance->boxesList.empty());
}

// Price, reward and removal of the box must reach the store together. A process that dies between
// them has to leave the old state behind: 100 coins and an unopened box.
TEST_F(ScreenTest, AKillWhileABoxIsPaidForKeepsTheCoinsAndTheBox) {
  Open({Stored("coins", OpeningType::COINS, 60, {{RewardType::COINS, 10, 1}})}, 100);
  Step(0.5);
  const auto buyAndDie = [this] {
    ViewOf("coins")->OnClickBox();
    Step(0.5);
    // Dies as the box's coins are paid out, after its price is taken and the box is gone from the list.
    MoneySystem::Instance().AddCallback([](float coins) {
      // Paying the price brings the coins from 100 to 40, which doesn't pass this test. The reward
      // then makes 50, so the process dies exactly between payment and completion.
      if (coins > 40) std::raise(SIGKILL);
    });
    Alert()->OnPositiveClick();
  };
  // The statement runs in a child process, so the kill ends only that one. The parent's memory
  // doesn't see the purchase; just the files on disk are shared.
  EXPECT_EXIT(buyAndDie(), ::testing::KilledBySignal(SIGKILL), "");
  // Reopening makes the parent read what the child left on disk instead of its own loaded values.
  Store::Close();
  Store::Open(dataDir.Path());
  const auto stored = ApplicationData::FromJson(
      Marrek::Entities::User::FromJson(Store::GetString("user"))->applicationSpecificDataJson());
  ASSERT_TRUE(stored && stored->profile);
  Wallet wallet = *stored->profile->wallet;
  EXPECT_EQ(wallet.GetCurrency("standardCoin").Funds, 100);
  const auto boxes = Json::Read<std::vector<VNBox>>(Store::GetString(VNBoxDataHelper::BOXMANAGER_DATA));
  ASSERT_TRUE(boxes && boxes->size() == 1u);
  EXPECT_EQ(boxes->front().status, BoxStatus::TO_OPEN);
}

TEST_F(ScreenTest, ATimedBoxCountsDownAndOpensOnTheTickWhenItIsDue) {
  Open({Stored("clock", OpeningType::TIME, 5, {{RewardType::COINS, 20, 1}})});
  const Ref<BoxView> view = ViewOf("clock");
  // Half a second of the five may already be gone, so either reading is right.
  EXPECT_TRUE(Shows("0:00:04") || Shows("0:00:05"));
  view->boxViewTime->OnClickBox();
  Step(0.2);
  EXPECT_TRUE(Shows("Espere mais..."));
  // While the time runs, the countdown stands where the open button will be, and a tap only shows
  // the message to wait.
  EXPECT_FALSE(view->boxViewTime->button.IsActive());

  // Together with the time spent so far this passes the five seconds. The view changes by its own
  // tick, without being tapped or loaded again.
  Step(5);
  EXPECT_TRUE(view->boxViewTime->button.IsActive());
  EXPECT_FALSE(view->boxViewTime->countdown.IsActive());
  view->boxViewTime->OnClickBox();
  Step(0.5);
  EXPECT_TRUE(Show().Object().IsActive());
  EXPECT_EQ(Coins(), 520);
}

TEST_F(ScreenTest, AFreeBoxThatIsNotOpenAsksToTryAgainAndStays) {
  VNBox gift = Stored("gift", OpeningType::FREE, 0, {{RewardType::COINS, 10, 1}});
  // Overrides the OPENED status that the helper gives to free boxes, to reach the case where the
  // box refuses.
  gift.status = BoxStatus::TO_OPEN;
  Open({gift});
  ViewOf("gift")->OnClickBox();
  Step(0.2);
  EXPECT_TRUE(Shows("Tente abrir novamente!"));
  EXPECT_FALSE(Show().Object().IsActive());
  EXPECT_EQ(Coins(), 500);
  ASSERT_EQ(VNBoxManager::Instance->boxesList.size(), 1u);
  EXPECT_EQ(VNBoxManager::Instance->boxesList[0].status, BoxStatus::TO_OPEN);
}

TEST_F(ScreenTest, TheHomeButtonsBadgeCountsTheBoxesAndFollowsADelivery) {
  Store::SetString(VNBoxDataHelper::BOXMANAGER_DATA, "[]");
  Store::SetString(VNBoxTimeHelper::BOXMANAGER_TIMESTAMP, std::to_string(Now().UnixMilliseconds() / 1000));
  // Built without the boxes screen: the badge needs only a manager and its button, and the stored
  // empty list keeps it hidden at first.
  EngineTest::Show([](Node root) {
    AddBoxManager(root);
    BuildBoxsysButton(Kit::Button(Ui::Screen(root, "Home"), {.icon = "gift"}));
  });
  Step(0.5);
  const Ref<BoxsysInstantiator> button = Stage::FindFirst<BoxsysInstantiator>();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->boxesIndicator.IsActive());

  // 900 seconds is the whole delivery interval.
  Clock::Step(900);
  Step(0.5);
  const size_t boxes = VNBoxManager::Instance->boxesList.size();
  // The number of boxes depends on the catalogue, so the badge is compared with the manager's
  // list. The check for more than 0 keeps the test from passing on a delivery that never came.
  ASSERT_GT(boxes, 0u);
  EXPECT_TRUE(button->boxesIndicator.IsActive());
  EXPECT_EQ(button->boxesAmount->text, std::to_string(boxes));
}

TEST_F(ScreenTest, TheShowRevealsCoinsThenItemsAndEndsWithoutAnAdvert) {
  // The item is stored before the coins, but the tiles below come out with the coins first, which
  // shows that the show sorts them.
  Open({Stored("gift", OpeningType::FREE, 0, {{RewardType::ITEM, 0, 1}, {RewardType::COINS, 10, 1}})});
  ViewOf("gift")->OnClickBox();
  OpenInShow();
  const std::vector<Ref<RewardView>> tiles = Stage::FindAll<RewardView>();
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]->coins, 10);
  // An item's tile carries no coins.
  EXPECT_EQ(tiles[1]->coins, 0);
  EXPECT_TRUE(Show().continueButton.IsActive()) << "there is no device to offer an advert";
  EXPECT_FALSE(Show().adButton.IsActive());
  ASSERT_EQ(BoxesOpenView::itemRewards.size(), 1u);
  // The item is unlocked while the show is still open, so it doesn't depend on closing it.
  EXPECT_TRUE(ItemUnlocker::IsUnlocked(BoxesOpenView::itemRewards[0].id)) << "the item is the child's";
  // The drawn item varies, so the test can't name it. It checks instead that every package in the
  // pool is unlocked by coins or adverts and that one of them contains the item.
  bool fromAPackageForCoinsOrAdverts = false;
  for (const Avatar::AvatarPackage& package : BoxView::avatarPackages) {
    EXPECT_TRUE(package.unlockMethod == PackageUnlockMethod::coins ||
                package.unlockMethod == PackageUnlockMethod::rewardedAd)
        << package.id;
    for (const Avatar::AvatarItem& item : package.itemAssets)
      fromAPackageForCoinsOrAdverts |= item.id == BoxesOpenView::itemRewards[0].id;
  }
  EXPECT_TRUE(fromAPackageForCoinsOrAdverts);

  Show().Close();
  Step(1);
  EXPECT_FALSE(Show().Object().IsActive());
  // 500 + 10. Closing also empties the static list of coin rewards, which would otherwise carry
  // over into the next show.
  EXPECT_TRUE(Shows("510"));
  EXPECT_TRUE(BoxesOpenView::coinRewards.empty());
}

TEST_F(ScreenTest, AShowWithNothingToRevealCanStillBeClosed) {
  Open({});
  VNBox empty = Stored("gift", OpeningType::FREE, 0, {});
  // With no coins and no items there is no reveal to wait for, and the end buttons still have to
  // appear, or the child would be stuck in the show.
  Show().Show(empty, {}, {});
  OpenInShow();
  EXPECT_TRUE(Show().continueButton.IsActive());
}

TEST_F(ScreenTest, OpeningTheBoxLeavesOtherAnimationsAlone) {
  Open({});
  const Node other = Node::Create("Other");
  // An animation on an unrelated node, long enough to be running still when the box is tapped.
  // Stopping all tweens rather than the box's own would end it.
  Tween::Scale(other, 2, 10);
  Show().Show(Stored("gift", OpeningType::FREE, 0, {{RewardType::COINS, 5, 1}}), {5}, {});
  ASSERT_TRUE(StepUntil([] { return Show().boxButton->interactable; }, 3));
  Show().BoxPresent();
  // The second call comes before any time has passed. The single reward must still give a single
  // tile.
  Show().BoxPresent();
  Step(0.1);
  EXPECT_TRUE(Tween::IsTweening(other));
  ASSERT_TRUE(StepUntil([] { return Show().closeButton.IsActive(); }, 8));
  EXPECT_EQ(Stage::FindAll<RewardView>().size(), 1u) << "a second tap opens nothing more";
}

TEST_F(ScreenTest, AnEmptySlotWithoutANewBoxStaysAndCountsOn) {
  Open({Stored("coins", OpeningType::COINS, 60, {{RewardType::COINS, 10, 1}})});
  // Asks for new boxes when the manager has none to offer. The loading flag has to be cleared in
  // this case too, or later deliveries could find it still set.
  BoxesController::Instance->LoadNewBoxes();
  Step(1);
  EXPECT_FALSE(BoxesController::Instance->loadingNewBoxes);
  EXPECT_EQ(Slots().size(), 3u);
  EXPECT_TRUE(Slots()[0].Get<BoxViewEmpty>());
}

TEST_F(ScreenTest, ADeliveryReplacesTheEmptySlotsInTheirPlaces) {
  Open({});
  ASSERT_EQ(Slots().size(), 3u);
  // Jumps over the whole interval at once; the steps after it let the manager deliver and the
  // slots exchange their views.
  Clock::Step(900);
  Step(1.5);
  const std::vector<Node> slots = Slots();
  ASSERT_EQ(slots.size(), 3u);
  // Every empty slot became a box without the row growing, so the new views took the old places.
  for (const Node slot : slots) EXPECT_TRUE(slot.Get<BoxView>());
  EXPECT_EQ(VNBoxManager::Instance->boxesList.size(), 4u) << "the fourth shows the next time";
}

}  // namespace
}  // namespace Vantor::Kelvaro::Boxsys
