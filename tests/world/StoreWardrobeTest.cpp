// The wardrobe over the world: opened once however quickly it is asked for, the owned outfits in cells with one
// marked, the chosen one worn and saved, and the scene gone after the back button.
#include "WorldTest.h"
#include "app/profile/ApplicationData.h"
#include "engine/render/Screen.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/MeshRenderer.h"
#include "world/store/Wardrobe.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

class StoreWardrobe : public ShippedWorldTest {
 protected:
  void SetUp() override {
    ShippedWorldTest::SetUp();
    CurrentProfile().InitMetaverseData(false);
  }
  static std::vector<Ref<MVClothesMenuSceneManager>> Wardrobes() { return Stage::FindAll<MVClothesMenuSceneManager>(); }
};

TEST_F(StoreWardrobe, OpensOnceListsTheOwnedOutfitsAndWearsTheChosenOne) {
  const Ref<Camera> world = Node::Create("View").Add<Camera>();
  int worn = 0;
  MVClothesMenuSceneManager::Show([&] { ++worn; });
  MVClothesMenuSceneManager::Show();
  ASSERT_TRUE(StepUntil([] { return !Wardrobes().empty(); }, 5));
  MVClothesMenuSceneManager::Show();
  Step(0.5);
  ASSERT_EQ(Wardrobes().size(), 1u);
  MVClothesMenuSceneManager& wardrobe = *Wardrobes().front();
  // The world's view behind the shade is held while the wardrobe is open.
  EXPECT_TRUE(world->Held());
  // The child's figure is filmed at the size that its picture takes on the screen, no larger.
  const Ref<Camera> film = wardrobe._previewChar->Object().Parent().Find("Film").Get<Camera>();
  const Ref<RawImage> picture = wardrobe._previewStage.Find("Figure").Get<RawImage>();
  ASSERT_TRUE(film && picture);
  EXPECT_EQ(picture->texture, film->target);
  const Vec2 shown = LocalToScreen(picture->Object(), picture->Object().LocalRect().max) -
                     LocalToScreen(picture->Object(), picture->Object().LocalRect().min);
  EXPECT_NEAR(film->target->Size().y, std::abs(shown.y), 1.0f);
  EXPECT_LT(film->target->Size().y, 700);
  const auto owned = ShippedOutfits::Get().list->GetOutfits(true);
  ASSERT_EQ(wardrobe.Cells().size(), owned.size());
  EXPECT_TRUE(wardrobe._wearButton.IsActive());
  EXPECT_FALSE(wardrobe._noItemsText.IsActive());
  // Nothing chosen: the button does nothing.
  wardrobe.OnWearButtonPressed();
  EXPECT_EQ(worn, 0);

  wardrobe.Cells()[0]->OnSelectButtonPressed();
  wardrobe.Cells()[3]->OnSelectButtonPressed();
  int marked = 0;
  for (const auto& cell : wardrobe.Cells()) marked += cell->IsSelected();
  EXPECT_EQ(marked, 1);
  EXPECT_TRUE(wardrobe.Cells()[3]->IsSelected());
  const OutfitSO& chosen = *owned[3];
  wardrobe.OnWearButtonPressed();
  EXPECT_EQ(worn, 1);
  EXPECT_FALSE(world->Held()) << "the world moves again under the fading shade";
  const auto [part, index] = CustomizationManager::Instance().Catalog().GetClothing(*chosen.Clothes[0]);
  EXPECT_EQ(CurrentProfile().metaverseData->GetClothingIndexForBodyPart(part), index);
  ASSERT_TRUE(StepUntil([] { return Wardrobes().empty(); }, 5));
  EXPECT_FALSE(MVClothesMenuSceneManager::IsOpen());
}

TEST_F(StoreWardrobe, EveryCellFilmsItsWholeFigureOnceHatIncluded) {
  for (const Outfit& outfit : ShippedOutfits::Get().list->GetOutfits(false)) {
    Profile::RegisterKey(outfit->ID);
  }
  MVClothesMenuSceneManager::Show();
  ASSERT_TRUE(StepUntil([] { return !Wardrobes().empty(); }, 5));
  Step(0.1);
  Screen::Capture();  // Films every cell.
  const auto& cells = Wardrobes().front()->Cells();
  ASSERT_FALSE(cells.empty());
  for (const auto& cell : cells) {
    const Pixels picture = cell->_camera->target->Read();
    // The figure stands clear of the picture's edges: nothing in its top and bottom rows.
    int top = 0, bottom = 0, figure = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const bool drawn = picture.At(x, y).a > 0;
        figure += drawn;
        top += drawn && y < 4;
        bottom += drawn && y >= picture.height - 4;
      }
    }
    const std::string outfit = cell->OutfitSO->name;
    EXPECT_GT(figure, picture.width * picture.height / 20) << outfit;
    EXPECT_EQ(top, 0) << outfit;
    EXPECT_EQ(bottom, 0) << outfit;
  }
  // Standing still, the cells are not filmed again: a frame draws the child's moving figure alone.
  Step(0.1);
  Screen::Capture();
  int triangles = 0;
  for (const Ref<MeshRenderer>& part : Wardrobes().front()->_previewChar->Object().GetAllInChildren<MeshRenderer>()) {
    if (part->mesh && part->Object().IsActive()) triangles += part->mesh->Data().indices.size() / 3;
  }
  EXPECT_GT(triangles, 0);
  EXPECT_EQ(Draw3D::LastFrame().triangles, triangles);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse

namespace Vantor::Kelvaro::Metaverse {
namespace {

TEST_F(StoreWardrobe, ThePackagePreviewShowsItsOutfitsWithTheFirstChosen) {
  const MVClothingPackageSO& package = *ShippedOutfits::Get().packages[1];
  MVClothesOfferSceneManager::Show(&package);
  MVClothesOfferSceneManager::Show(ShippedOutfits::Get().packages[2].get());
  ASSERT_TRUE(StepUntil([] { return !Stage::FindAll<MVClothesOfferSceneManager>().empty(); }, 5));
  Step(0.5);
  ASSERT_EQ(Stage::FindAll<MVClothesOfferSceneManager>().size(), 1u);
  MVClothesOfferSceneManager& preview = *Stage::FindAll<MVClothesOfferSceneManager>().front();
  EXPECT_EQ(preview._titleText->text, package.Title);
  ASSERT_EQ(preview.Cells().size(), package.Outfits.size());
  EXPECT_TRUE(preview.Cells()[0]->IsSelected());
  EXPECT_FALSE(preview.Cells()[1]->IsSelected());
  preview.OnBackButtonPressed();
  ASSERT_TRUE(StepUntil([] { return Stage::FindAll<MVClothesOfferSceneManager>().empty(); }, 5));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
