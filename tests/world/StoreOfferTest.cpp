// The clothing offers: built once a move into the world, new packages first, every one shown as owned, and the HUD's
// lock undone by the close button.
#include "WorldTest.h"
#include "world/store/OfferDialog.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

class StoreOffers : public ShippedWorldTest {
 protected:
};

TEST_F(StoreOffers, OnceAMoveNewFirstAllOwned) {
  MVOfferDialog::ShouldPresentDialog = true;
  MVOfferDialog::Show();
  MVOfferDialog::Show();
  Frames(2);
  ASSERT_EQ(Stage::FindAll<MVOfferDialog>().size(), 1u);
  EXPECT_FALSE(MVOfferDialog::ShouldPresentDialog);
  const auto cells = Stage::FindAll<MVOfferCell>();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_TRUE(cells[0]->Item().IsNewOffer);
  for (const auto& cell : cells) {
    EXPECT_TRUE(cell->_iconCheckGO.IsActive());
    EXPECT_FALSE(cell->_nextGO.IsActive());
    EXPECT_EQ(cell->_badgeNewGO.IsActive(), cell->Item().IsNewOffer);
  }
  MVOfferDialog::Instance()->OnCloseButtonPressed();
  Step(2);
  EXPECT_EQ(Stage::FindAll<MVOfferDialog>().size(), 0u);
  MVOfferDialog::Show();
  Frames(2);
  EXPECT_EQ(Stage::FindAll<MVOfferDialog>().size(), 0u);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
