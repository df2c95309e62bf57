// The skin colour panel of the world's zones: one panel at most, following the latest enter or leave even while it
// loads or slides, and a swatch that saves the colour; and the clothing selector's wrap-around.
#include "LookFixture.h"
#include "WorldTest.h"
#include "app/profile/ApplicationData.h"
#include "world/customize/SkinColorPanel.h"
#include "world/look/ShippedCatalogue.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

class SkinPanel : public ShippedWorldTest {
 protected:
  void SetUp() override {
    ShippedWorldTest::SetUp();
    CurrentProfile().InitMetaverseData(false);
    CurrentProfile().metaverseData->UpdateSkinColorIndex(2);
  }
  static int Panels() { return static_cast<int>(Stage::FindAll<SkinColorPanel>().size()); }
};

TEST_F(SkinPanel, ComesUpOnceWithTheSavedColourMarkedAndSavesATap) {
  SkinColorPanel::Show();
  SkinColorPanel::Show();
  EXPECT_FALSE(SkinColorPanel::Instance());
  Frames(3);
  SkinColorPanel::Show();
  Step(1);
  ASSERT_EQ(Panels(), 1);
  SkinColorPanel& panel = *SkinColorPanel::Instance();
  EXPECT_EQ(panel.Items().size(), ShippedCatalogue::Get().skins->Colors.size());
  EXPECT_NEAR(panel._animateObject.AnchoredPosition().y, panel._upPosY, 0.01f);
  const auto marked = [&] {
    std::vector<int> on;
    for (const auto& item : panel.Items()) {
      if (item->_selectedImages[0].IsActive()) on.push_back(item->GetIndex());
    }
    return on;
  };
  EXPECT_EQ(marked(), std::vector{2});
  int heard = -1;
  PlayerConfig::OnChangeColor.Connect(panel, [&](int index) { heard = index; });
  panel.Items()[5]->OnClickItem();
  EXPECT_EQ(CurrentProfile().metaverseData->GetSkinColorIndex(), 5);
  EXPECT_EQ(heard, 5);
  EXPECT_EQ(marked(), std::vector{5});
  // The swatch already chosen saves again and stays marked.
  panel.Items()[5]->OnClickItem();
  EXPECT_EQ(marked(), std::vector{5});
}

TEST_F(SkinPanel, FollowsTheLatestWordEvenWhileLoadingOrSliding) {
  // In and out before the template arrives: nothing is left on screen.
  SkinColorPanel::Show();
  SkinColorPanel::Hide();
  Step(1);
  EXPECT_EQ(Panels(), 0);
  // Out while it slides up: it goes down and is gone.
  SkinColorPanel::Show();
  Frames(3);
  ASSERT_EQ(Panels(), 1);
  SkinColorPanel::Hide();
  Step(1);
  EXPECT_EQ(Panels(), 0);
  EXPECT_TRUE(SkinColorPanel::CanCreate());
  // In again while it slides down: it comes back and stays.
  SkinColorPanel::Show();
  Step(1);
  SkinColorPanel::Hide();
  Step(0.2);
  SkinColorPanel::Show();
  Step(1.5);
  ASSERT_EQ(Panels(), 1);
  EXPECT_NEAR(SkinColorPanel::Instance()->_animateObject.AnchoredPosition().y, SkinColorPanel::Instance()->_upPosY,
              0.01f);
  // A second copy made by hand removes itself and leaves the live one be.
  SkinColorPanel* live = SkinColorPanel::Instance();
  Instantiate(SkinColorPanel::TEMPLATE);
  Frames(2);
  EXPECT_EQ(Panels(), 1);
  EXPECT_EQ(SkinColorPanel::Instance(), live);
  SkinColorPanel::Hide();
  Step(1);
  EXPECT_EQ(Panels(), 0);
  // Many quick visits leave none.
  for (int i = 0; i < 6; ++i) {
    SkinColorPanel::Show();
    Frames(i % 3);
    SkinColorPanel::Hide();
    Frames(i % 2);
  }
  Step(1.5);
  EXPECT_EQ(Panels(), 0);
}

TEST(ClothingSelector, StepsRoundTheListBothWays) {
  Testing::Fixture fixture;
  ClothingSelector selector;
  selector._clothes = fixture.catalog->GetCatalogItemForBodyPartType(BodyPartType::HAT).ClothesList.get();
  const std::vector<std::pair<bool, int>> steps = {{false, 2}, {false, 1}, {true, 2}, {true, 0}, {true, 1}};
  for (const auto& [forward, expected] : steps) {
    forward ? selector.NextIndex() : selector.PreviousIndex();
    EXPECT_EQ(selector.CurrentIndex(), expected);
  }
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
