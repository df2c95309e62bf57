/*
 * Shows the unlock dialog for one avatar item and checks the announced texts, the registered key
 * and the layout chosen for the screen. The fixture registers the modules and puts up an empty
 * scene before each test. The derived fixture changes only the screen size, and does so in its
 * constructor because the options have to be set before SetUp runs.
 */
#include "app/Register.h"
#include "app/economy/ItemUnlocker.h"
#include "app/profile/ApplicationData.h"
#include "avatar/Register.h"
#include "avatar/achievements/ItemUnlockDialog.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Achievements {
namespace {

class ItemUnlockDialogTest : public Testing::EngineTest {
 protected:
  ItemUnlockDialogTest() { options.contentDir = Runtime::ProgramDir() / "content"; }
  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    Avatar::Register();
    Show([](Node) {});
  }
};

TEST_F(ItemUnlockDialogTest, ThePharaohsBraceletIsAnnouncedAndItsKeyRegisteredOnce) {
  const Ref<ItemUnlockDialog> dialog = ItemUnlockDialog::Show(UnlockableAvatarItem::pharaoh_bracelet);
  Step(1);
  // A phone's screen: the texts are those of its layout.
  EXPECT_EQ(dialog->textBig.Get(), dialog->textBigSmart.Get());
  EXPECT_EQ(dialog->title->text, "Múmmia Mia!");
  EXPECT_EQ(dialog->textSmall->text, "Prêmio:  item especial para o seu avatar!");
  EXPECT_TRUE(ItemUnlocker::IsUnlocked("pharao_bracelet"));
  dialog->OnExitButton();
  Step(2);
  // The Ref turns false once the dialog is destroyed, so this proves it is gone and not just
  // hidden.
  EXPECT_FALSE(dialog);

  // The item is already unlocked here. An unlock that appended its key without looking would make
  // the count below 2.
  ItemUnlockDialog::Show(UnlockableAvatarItem::pharaoh_bracelet);
  Step(1);
  EXPECT_EQ(std::ranges::count(*CurrentProfile().availableItemKeys, "pharao_bracelet"), 1);
}

class TabletItemUnlockDialogTest : public ItemUnlockDialogTest {
 protected:
  TabletItemUnlockDialogTest() { options.size = {1024, 768}; }
};

TEST_F(TabletItemUnlockDialogTest, ATabletShowsTheTextsInItsOwnLayout) {
  const Ref<ItemUnlockDialog> dialog = ItemUnlockDialog::Show(UnlockableAvatarItem::pharaoh_bracelet);
  Step(1);
  EXPECT_NE(dialog->textBig.Get(), dialog->textBigSmart.Get());
  EXPECT_TRUE(dialog->textBig->Object().IsActive());
  EXPECT_EQ(dialog->textBigSmart->text, "");
}

}  // namespace
}  // namespace Vantor::Kelvaro::Achievements
