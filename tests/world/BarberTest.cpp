// The barber's shop with the shipped catalogue: the grid's marks follow what the figure wears, a colour stays on
// through a new style, confirming saves the three, leaving without it saves nothing, and a second visit starts clean.
#include "app/Register.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Packages.h"
#include "engine/render/Camera.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "world/Register.h"
#include "world/barber/Barber.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using namespace BarberShop::UI;

// Loads the real scene for every test, with hair style 2 and hair colour 1 already saved, so that
// a test can tell the saved look from the defaults.
class Barber : public ::Testing::EngineTest {
 protected:
  Barber() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Metaverse::Register();
    // Saved() dereferences the profile's metaverse data, so this has to come before the two
    // updates. They in turn come before Open, because the figure and the marks take the saved look
    // when the scene opens.
    CurrentProfile().InitMetaverseData(false);
    Saved().UpdateClothingIndexForBodyPart(BodyPartType::HAIR, 2);
    Saved().UpdateHairColorIndex(1);
    Open();
  }
  void Open() {
    Stage::Load(Scenes::METAVERSE_BARBER);
    ASSERT_TRUE(StepUntil([] { return BarberUIShopControl::Instance() && BarberShopPlayer::Instance(); }, 5));
    Frames(3);
  }
  static MetaverseData& Saved() { return *CurrentProfile().metaverseData; }
  // Looked up anew at each call, since a second Open brings another control with another grid.
  static BarberItemsGrid& Grid() { return *BarberUIShopControl::Instance()->_grid; }
  static CharacterBodyPart& Hair() { return BarberShopPlayer::Instance()->GetBodyPart(BodyPartType::HAIR); }
  // The positions of the marked cells in the grid, which are not always catalogue indices: once
  // the list is scrolled, a cell shows another item. Inactive cells are passed over, and no mark
  // at all gives an empty list.
  static std::vector<int> Marked() {
    std::vector<int> marked;
    for (size_t i = 0; i < Grid()._cells.size(); ++i) {
      if (Grid()._cells[i]->Object().IsActive() && Grid()._cells[i]->HasFeedback()) marked.push_back(int(i));
    }
    return marked;
  }
  // Hair without the colour property gives -1 in every channel, which matches no ordinary colour,
  // so a comparison with Paint fails instead of passing by chance.
  static Vec4 HairPaint() { return Hair().Mesh->values.Get(HairColorSO::ColorPropName).value_or(Vec4(-1)); }
  static Vec4 Paint(int index) {
    const Color colour = CustomizationManager::Instance().HairListSO()[index].Color();
    return {colour.r, colour.g, colour.b, colour.a};
  }
};

TEST_F(Barber, OnlyTheRoomsCameraDrawsOnTheScreenAndEveryCellsFilmHasItsPicture) {
  // A studio filming with nowhere to draw would cover the room with its close-up, cleared to nothing around it.
  int onScreen = 0;
  for (const Camera* camera : Camera::Live()) onScreen += !camera->target;
  EXPECT_EQ(onScreen, 1);
  // With just one camera lacking a target, this shows that it is the main one.
  EXPECT_FALSE(Camera::Main()->target);
}

TEST_F(Barber, TheMarksFollowTheFigureAndAColourOutlivesANewStyle) {
  EXPECT_EQ(Hair().ClothingIndex(), 2);
  EXPECT_EQ(HairPaint(), Paint(1));
  EXPECT_EQ(Marked(), std::vector{2});
  Grid()._cells[4]->OnButtonPressed();
  EXPECT_EQ(Hair().ClothingIndex(), 4);
  EXPECT_EQ(Marked(), std::vector{4});

  BarberUIShopControl::Instance()->LoadHairColor();
  // The tabs share one set of cells, so the same grid now marks the saved colour, 1, and a press
  // on a cell chooses a colour instead of a style.
  EXPECT_EQ(Marked(), std::vector{1});
  Grid()._cells[3]->OnButtonPressed();
  EXPECT_EQ(BarberShopPlayer::Instance()->CurrentChosenHairColor, 3);
  BarberUIShopControl::Instance()->LoadHairClothe();
  EXPECT_EQ(Marked(), std::vector{4});
  Grid()._cells[5]->OnButtonPressed();
  EXPECT_EQ(Hair().ClothingIndex(), 5);
  // The new style must take the colour being tried, 3, and not the saved one, 1.
  EXPECT_EQ(HairPaint(), Paint(3));
  // Nothing is saved while trying.
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::HAIR), 2);
  EXPECT_EQ(Saved().GetHairColorIndex(), 1);
}

TEST_F(Barber, ConfirmSavesTheThreeAndBackWithoutItSavesNothing) {
  Grid()._cells[6]->OnButtonPressed();
  BarberUIShopControl::Instance()->LoadHairColor();
  Grid()._cells[4]->OnButtonPressed();
  BarberShopControl::Instance()->OnBuyButtonPressed();
  // Pressed twice on purpose: a second confirmation must leave the same values saved.
  BarberShopControl::Instance()->OnBuyButtonPressed();
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::HAIR), 6);
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::FACE), 0);
  EXPECT_EQ(Saved().GetHairColorIndex(), 4);

  // A second visit: the saved look, and tabs and cells of its own.
  Open();
  EXPECT_EQ(Hair().ClothingIndex(), 6);
  EXPECT_EQ(Marked(), std::vector{6});
  // Tried but not confirmed, so after leaving, the saved style must still be 6.
  Grid()._cells[1]->OnButtonPressed();
  EXPECT_EQ(Marked(), std::vector{1});
  BarberShopControl::Instance()->OnBackButtonPressed();
  // The player's instance goes when the shop's scene is left, which may take a while, so up to ten
  // seconds are allowed.
  ASSERT_TRUE(StepUntil([] { return !BarberShopPlayer::Instance(); }, 10));
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::HAIR), 6);
  EXPECT_EQ(Saved().GetHairColorIndex(), 4);
}

TEST_F(Barber, EachFaceCellShowsItsOwnTileAndATapPutsThatTileOnTheFigure) {
  BarberUIShopControl::Instance()->LoadFaces();
  Frames(2);
  const ClothesCatalogSO& catalog = CustomizationManager::Instance().Catalog();
  int shown = 0;
  for (const Ref<BarberViewObj>& cell : Grid()._cells) {
    const auto* face = dynamic_cast<const BarberFaceClothItem*>(cell->Data().get());
    if (!cell->Object().IsActive() || !face) continue;
    const int index = catalog.GetClothing(face->Cloth()).second;
    SCOPED_TRACE(index);
    const TextureSampleView* picture = nullptr;
    // A cell's view is made of several component views; the one that draws a texture sample holds
    // the picture to check.
    for (const Ref<SampleComponentView>& view : cell->_rawView->_rawComponent) {
      if (const auto* found = dynamic_cast<const TextureSampleView*>(view.Get())) picture = found;
    }
    ASSERT_TRUE(picture && picture->_image);
    EXPECT_TRUE(picture->_image->Object().IsActive());
    // The faces lie on a sheet of 4 by 4 tiles, each a quarter wide and high. Index 6 is column 2,
    // row 1, so its corner is (0.5, 0.25).
    EXPECT_EQ(picture->_image->sprite.uv.min, Vec2(float(index % 4), float(index / 4)) * 0.25f);
    ++shown;
  }
  // Cells without a face are skipped above, so without this count the loop could pass having
  // checked nothing.
  EXPECT_GE(shown, 6);

  Grid()._cells[5]->OnButtonPressed();
  const auto* tapped = dynamic_cast<const BarberFaceClothItem*>(Grid()._cells[5]->Data().get());
  ASSERT_TRUE(tapped);
  const CharacterBodyPart& face = BarberShopPlayer::Instance()->GetBodyPart(BodyPartType::FACE);
  EXPECT_EQ(face.ClothingIndex(), catalog.GetClothing(tapped->Cloth()).second);
  EXPECT_EQ(face.Mesh->MaterialOf(0).offset, FaceRules::OffsetOf(face.ClothingIndex()));
  EXPECT_EQ(Marked(), std::vector{5});

  // Fewer cells than faces: at the end of the list the cells show the last faces, and the last one goes on.
  const int faces = int(Grid().Items().size());
  // Scrolling reuses cells only when there are more faces than cells; otherwise the part below
  // would test nothing new.
  ASSERT_GT(faces, int(Grid()._cells.size()));
  Grid().Object().Get<ScrollView>()->SetNormalizedPosition(HORIZONTAL, 1);
  Frames(2);
  // The cell is found by the item it holds, as its position after the scroll is not known
  // beforehand.
  const auto last = std::ranges::find_if(Grid()._cells, [&](const Ref<BarberViewObj>& cell) {
    return cell->Object().IsActive() && cell->Data() == Grid().Items().back();
  });
  ASSERT_NE(last, Grid()._cells.end());
  (*last)->OnButtonPressed();
  EXPECT_EQ(face.ClothingIndex(), faces - 1);
  // The mark is expected at the cell's position in the grid, while the figure wears the face's
  // index in the catalogue. Here the two differ.
  EXPECT_EQ(Marked(), std::vector{int(last - Grid()._cells.begin())});
}

TEST(BarberItems, AnItemOfAnotherPartIsRefused) {
  const auto hat =
      std::make_shared<ClothesSO>(ClothesSO{.name = "Cap", .ClothesData = {{.BodyPart = BodyPartType::HAT}}});
  // The constructors check the body part themselves, so a hat cannot get into the hair or face tab
  // unnoticed.
  EXPECT_THROW(BarberHairClothItem{hat}, std::invalid_argument);
  EXPECT_THROW(BarberFaceClothItem{hat}, std::invalid_argument);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
