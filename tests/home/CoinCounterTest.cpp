// The home screen's coin counter, which counts up to the wallet's balance.
#include "HomeTest.h"
#include "app/economy/MoneySystem.h"
#include "engine/ui/Ui.h"
#include "home/screen/CoinDisplay.h"

namespace Vantor::Kelvaro::Home {
namespace {

// Puts a coin display and its label on a bare stage over a wallet of 500, then changes the wallet
// and steps time to read the text along the way. The balance is set before the display is built,
// so the label starts at 500.
class CoinCounterTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    MoneySystem::Instance().SetCoins(500);
    Show([this](Node root) {
      label = Ui::Text(root, "");
      auto& counter = root.Add<CoinDisplay>();
      counter.refCoinDiplay = {label, root, root};
    });
  }

  std::string Shown() const { return label->text; }
  static void Add(int coins) {
    MoneySystem::Instance().AddCoins(coins);
    CoinDisplay::Instance->AnimateAddCoins();
  }

  Ref<Label> label;
};

TEST_F(CoinCounterTest, TheRemainderComesFirstAndFifteenEqualStepsAfter) {
  EXPECT_EQ(Shown(), "500");
  // 14 is less than fifteen, so all of it is remainder: 514 appears at once and the equal steps
  // add nothing.
  Add(14);
  Step(0.25);
  EXPECT_EQ(Shown(), "514");
  Step(2);
  EXPECT_EQ(Shown(), "514");

  // 1500 divides into fifteen steps of 100 with no remainder, hence 614, 714 and at last 2014.
  Add(1500);
  Step(0.25);
  EXPECT_EQ(Shown(), "614");
  Step(0.1);
  EXPECT_EQ(Shown(), "714");
  Step(2);
  EXPECT_EQ(Shown(), "2.014");
}

TEST_F(CoinCounterTest, ALaterCountReplacesOneThatIsStillRunning) {
  Add(30);
  Step(0.45);
  // The first count is still short of 530 here; the end must be exactly 560, with no leftover
  // steps added on top.
  Add(30);
  Step(3);
  EXPECT_EQ(Shown(), "560");
}

TEST_F(CoinCounterTest, AFallIsNotCountedDownButShownOnTheNextShow) {
  MoneySystem::Instance().SetCoins(100);
  CoinDisplay::Instance->AnimateAddCoins();
  Step(2);
  EXPECT_EQ(Shown(), "500");
  CoinDisplay::Instance->ShowCoins();
  EXPECT_EQ(Shown(), "100");
}

}  // namespace
}  // namespace Vantor::Kelvaro::Home
