/*
 * Covers the colouring game from its fill algorithms up to whole sessions in its scene. The fill
 * tests write small pictures as rows of letters, run a fill and turn the result back into letters,
 * so that a failure can be read as a picture. The scene tests share a fixture that opens the book,
 * waits for the page menu and picks a page, then act through taps, drags or the manager's own
 * handlers. Saving is checked at both ends: in the JSON list that the provider reads and in the
 * image files that its records name.
 */
#include "ToyKingdomTest.h"
#include "app/tables/Scenes.h"
#include "engine/storage/Files.h"
#include "framework/navigation/NavigatorData.h"
#include "framework/storage/FileHelper.h"
#include "framework/ui/gates/MathParentalControl.h"
#include "games/toykingdom/painting/Drawable.h"
#include "games/toykingdom/painting/ImageUtils.h"
#include "games/toykingdom/painting/PaintingDialogs.h"
#include "games/toykingdom/painting/PaintingGameSceneManager.h"
#include "games/toykingdom/painting/PaintingProvider.h"
#include "games/toykingdom/painting/TextureExtension.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {
namespace {

namespace FileHelper = Marrek::Files::FileHelper;

// Tests also write this file directly, to plant damaged or stray records before the provider reads
// it.
constexpr char LIST[] = "SavedPaintings.json";
// Channels of 0 and 1 alone become the bytes 0 and 255 exactly, which the lookup in Letters
// depends on.
constexpr Color RED(1, 0, 0, 1), GREEN(0, 1, 0, 1), BLUE(0, 0, 1, 1);

/// A picture drawn in letters, top row first: '#' black, '.' clear, 'r' red, 'g' green.
Pixels Picture(const std::vector<std::string>& rows) {
  // The width is that of the first row, so all rows must be equally long. A letter missing from
  // the map makes at() throw.
  Pixels pixels(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  const std::map<char, Color> colors{{'#', BLACK}, {'.', CLEAR}, {'r', RED}, {'g', GREEN}, {'b', BLUE}};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) pixels.Set(x, y, colors.at(rows[y][x]));
  }
  return pixels;
}

// The reverse of Picture. It compares exact bytes, so a blended or otherwise unexpected colour
// shows as '?' and fails the comparison.
std::vector<std::string> Letters(const Pixels& pixels) {
  std::vector<std::string> rows(pixels.height, std::string(pixels.width, '?'));
  const std::map<std::array<uint8_t, 4>, char> letters{{{0, 0, 0, 255}, '#'},
                                                       {{0, 0, 0, 0}, '.'},
                                                       {{255, 0, 0, 255}, 'r'},
                                                       {{0, 255, 0, 255}, 'g'},
                                                       {{0, 0, 255, 255}, 'b'}};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // Four bytes a pixel, row after row: in a picture 5 wide, pixel (2, 1) starts at byte (1 * 5
      // + 2) * 4 = 28. The cast to size_t comes first so that the product is not computed in int.
      const uint8_t* p = &pixels.rgba[(size_t(y) * pixels.width + x) * 4];
      const auto found = letters.find({p[0], p[1], p[2], p[3]});
      rows[y][x] = found == letters.end() ? '?' : found->second;
    }
  }
  return rows;
}

TEST(PaintingFill, TheBucketStopsAtBlackOnly) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    glm::ivec2 start;
    std::vector<std::string> after;
  };
  // The black column divides the picture unless it has a gap. In the first case the two left
  // columns turn blue whatever they held and the two right ones stay clear; in the second the open
  // middle row leads the fill across. A start on black stays black itself, and only the pixels to
  // its left are filled.
  const Case cases[] = {
      {"other colours are filled too", {"..#..", "rg#..", "..#.."}, {0, 0}, {"bb#..", "bb#..", "bb#.."}},
      {"a gap lets it through", {"..#..", ".....", "..#.."}, {0, 0}, {"bb#bb", "bbbbb", "bb#bb"}},
      {"from a black pixel, the left side", {"..#..", "..#..", "..#.."}, {2, 1}, {"bb#..", "bb#..", "bb#.."}},
      {"no black at all: everything", {"r.g", "...", "g.r"}, {1, 1}, {"bbb", "bbb", "bbb"}},
  };
  for (const Case& test : cases) {
    const Pixels before = Picture(test.before);
    const Pixels after = TextureExtension::FloodFillBorderWithTexture(before, test.start.x, test.start.y, BLUE, BLACK);
    EXPECT_EQ(Letters(after), test.after) << test.name;
    EXPECT_EQ(Letters(before), test.before) << test.name << ": the source changed";
  }
  // Unlike the bucket, this fill works in place and replaces only the connected pixels of the
  // starting colour. The red at (2, 1) touches the filled (1, 0) at a corner alone and stays red,
  // so pixels are joined by their sides, not diagonally.
  Pixels area = Picture({"rr#..", "r.rrr"});
  TextureExtension::FloodFillArea(area, 0, 0, BLUE);
  EXPECT_EQ(Letters(area), (std::vector<std::string>{"bb#..", "b.rrr"}));
  // The start now holds the fill colour already. A fill that knows visited pixels only by their
  // changed colour could go round without end here; this one must return with the picture as it
  // was.
  TextureExtension::FloodFillArea(area, 0, 0, BLUE);
  EXPECT_EQ(Letters(area), (std::vector<std::string>{"bb#..", "b.rrr"}));
}

TEST(PaintingFill, TheToleranceFillMarksColoursCloseEnoughWhateverTheirAlpha) {
  // Red and green are 1 from black; clear black differs from black in its alpha alone.
  std::vector<std::string> rows(12, std::string(24, '.'));
  rows[5] = "#########r##############";
  rows[7][3] = 'g';
  const Pixels read = Picture(rows);
  // The picture has 24 * 12 = 288 pixels. At tolerance 0 the red and the green one are left out,
  // which gives 286; the black row does not stop the fill, since alpha is not compared. At
  // tolerance 1 both lie exactly at the limit, which still counts as close enough.
  for (const auto& [tolerance, marked] : {std::pair{0.0f, 286}, {1.0f, 288}}) {
    Pixels write(24, 12);
    ImageUtils::FloodFill(read, write, BLACK, tolerance, 1, 1);
    size_t count = 0;
    for (const std::string& row : Letters(write)) count += std::ranges::count(row, 'r');
    EXPECT_EQ(count, marked) << tolerance;
  }
}

class PaintingTest : public ToyKingdomTest {
 protected:
  static std::string ListText() { return FileHelper::ReadJsonFromDownloads(LIST); }
  static bool Exists(const std::string& name) { return FileHelper::FileExists(name); }
  static PaintingProvider& provider() { return PaintingProvider::Instance(); }

  // The menu appears some time after the scene, hence the wait, and the extra half second lets it
  // settle before a test taps it. A failed ASSERT in this helper leaves only the helper, not the
  // test that called it.
  void OpenBook() {
    Open(Scenes::PAINT_GAME);
    manager = Stage::FindFirst<PaintingGameSceneManager>();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Menu()); }));
    Step(0.5);
  }

  // Looked up anew at each call, because the menu closes and comes back during a test. An empty
  // reference means that none is open.
  static Ref<PaintingMenuDialog> Menu() { return Stage::FindFirst<PaintingMenuDialog>(); }

  /// Picks a page of the catalogue in the open menu.
  void Choose(int order) {
    Tap(Menu()->Object().Find("Panel/NewWell/Scroll/Content/Page" + std::to_string(order)));
    // Both conditions matter: without a canvas there is nothing to paint, and while the menu is
    // still there a tap could land on it instead.
    ASSERT_TRUE(StepUntil([this] { return manager->drawable->HasCanvas() && !Menu(); }));
  }

  /// The screen point of a pixel of the canvas, counted from its bottom left.
  Vec2 ScreenOf(glm::ivec2 pixel) {
    // The canvas is centred on its object, so pixel (SIZE / 2, SIZE / 2) falls on the object's own
    // position. Others are offset from there, in pixels divided by PIXELS_PER_UNIT.
    const Vec2 world = Vec2(manager->drawable->Object().WorldPosition()) +
                       (Vec2(pixel) - Drawable::SIZE / 2.0f) / Drawable::PIXELS_PER_UNIT;
    return Camera::Main()->WorldToScreen(Vec3(world, 0));
  }
  Color At(glm::ivec2 pixel) { return manager->drawable->PixelAt(pixel.x, pixel.y); }

  Ref<PaintingGameSceneManager> manager;
};

TEST_F(PaintingTest, TheListIsKeptInItsFormatAndAStemIsListedOnce) {
  EXPECT_EQ(provider().GetSavedItems().size(), 0);
  EXPECT_EQ(ListText(), "[]");
  const SavedPainting record(3, "Painting_3_2024_5_1_9_3_7", "Painting_3_2024_5_1_9_3_7_thumb");
  provider().SavePaintingData(record);
  provider().SavePaintingData(record);
  EXPECT_EQ(ListText(), R"([{"paintingID":3,"savedPaintingFilename":"Painting_3_2024_5_1_9_3_7",)"
                        R"("savedThumbFilename":"Painting_3_2024_5_1_9_3_7_thumb"}])");

  // One letter is enough as content, since deleting goes by name and never decodes the image.
  FileHelper::SaveTextFile(record.savedPaintingFilename + ".png", "x");
  FileHelper::SaveTextFile(record.savedThumbFilename + ".png", "x");
  bool called = false;
  // The callback runs inside Delete, while the files still exist; the files and the record are
  // gone by the time Delete returns. Capturing the local flag by reference relies on this.
  record.Delete([&] {
    called = true;
    EXPECT_TRUE(Exists(record.savedPaintingFilename + ".png")) << "the files went before the callback";
  });
  EXPECT_TRUE(called);
  EXPECT_EQ(ListText(), "[]");
  EXPECT_FALSE(Exists(record.savedPaintingFilename + ".png") || Exists(record.savedThumbFilename + ".png"));
}

TEST_F(PaintingTest, ADamagedListIsSetAsideAndTheNextSaveIsListed) {
  // Each round overwrites the whole list, including the record saved in the round before, so one
  // item is expected both times. The first text is empty, the second is JSON that is never closed.
  for (const std::string damaged : {"", "{\"not\": \"a list\""}) {
    FileHelper::SaveTextFile(LIST, damaged);
    EXPECT_TRUE(provider().GetSavedItems().empty());
    provider().SavePaintingData({1, "Painting_1", "Painting_1_thumb"});
    EXPECT_EQ(provider().GetSavedItems().size(), 1);
  }
  // Each damaged text gets a number of its own, so the second does not replace the first, and it
  // is kept unaltered.
  EXPECT_TRUE(Exists("SavedPaintings.json.damaged-1") && Exists("SavedPaintings.json.damaged-2"));
  EXPECT_EQ(FileHelper::ReadJsonFromDownloads("SavedPaintings.json.damaged-2"), "{\"not\": \"a list\"");
}

TEST_F(PaintingTest, ARecordThatNamesNoPlainFileTouchesNoFile) {
  FileHelper::SaveTextFile("keep.png", "x");
  // The painting's name climbs out of the folder, while the thumbnail's name alone is plain and
  // matches keep.png. One bad name is enough for Delete to leave both files alone, yet the record
  // still goes from the list.
  FileHelper::SaveTextFile(LIST, R"([{"paintingID":1,"savedPaintingFilename":"../keep","savedThumbFilename":"keep"}])");
  const SavedPainting stray = provider().GetSavedItems().at(0);
  EXPECT_FALSE(stray.GetPainting());
  stray.Delete();
  EXPECT_TRUE(provider().GetSavedItems().empty());
  EXPECT_TRUE(Exists("keep.png"));
}

TEST_F(PaintingTest, FillsStopAtTheLinesWhichNoToolChanges) {
  PlayMusic("HomeBackgrooud");
  OpenBook();
  EXPECT_FALSE(Plays("HomeBackgrooud"));
  EXPECT_TRUE(manager->drawable->ignoreTouches);
  Choose(3);  // The fish.
  EXPECT_TRUE(Plays(PaintingGameSceneManager::MUSIC_KEY));
  const Drawable& canvas = *manager->drawable;
  // Inside the body, in the sea around it, and on the tip of its outline; pixels count from the bottom left.
  const glm::ivec2 body{250, 512}, sea{60, 900}, line{170, 512};
  // The three points depend on this page's artwork. If the line is not where the test expects it,
  // the checks below mean nothing, so the test stops here.
  ASSERT_EQ(At(line), BLACK);
  Tap(manager->bucketButton->Object());
  Tap(ScreenOf(body));
  // Read from the pen, so that the test does not depend on which colour the game selects at first.
  const Color fill = Drawable::Pen_Colour;
  EXPECT_THAT(At(body), Testing::LooksLike(fill));
  EXPECT_EQ(At(sea), CLEAR);
  EXPECT_EQ(At(line), BLACK);

  // The eraser clears what was painted, never the lines.
  Tap(manager->eraserButton->Object());
  // The drag runs from x = 150 to x = 230 and crosses the line at 170. The pixel at 210 must be
  // cleared, while the body point at 250 lies past the drag's end and keeps its fill.
  Drag(ScreenOf(line + glm::ivec2(-20, 0)), ScreenOf(line + glm::ivec2(60, 0)), 12);
  EXPECT_EQ(At(line), BLACK);
  EXPECT_EQ(At(line + glm::ivec2(40, 0)).a, 0);
  EXPECT_THAT(At(body), Testing::LooksLike(fill));

  // A drag that begins off the canvas draws nothing, even where it crosses it.
  Tap(manager->brushButton->Object());
  const Vec2 off = ScreenOf({-80, 900});
  // It starts 80 pixels left of the canvas and ends 60 pixels inside it, on the sea point.
  Drag(off, ScreenOf(sea), 12);
  EXPECT_EQ(At(sea), CLEAR);
  // The canvas was accepting touches, so the sea stayed clear because of where the drag began.
  EXPECT_FALSE(canvas.ignoreTouches);
}

TEST_F(PaintingTest, SaveReopenSaveAndDeleteKeepOneRecordAndItsFiles) {
  OpenBook();
  Choose(2);
  Tap(manager->bucketButton->Object());
  Tap(ScreenOf({512, 560}));

  manager->OnPaintingsButtonPressed();
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<SavePaintingDialog>()); }));
  Step(0.5);
  Stage::FindFirst<SavePaintingDialog>()->OnConfirmPressed();
  std::vector<SavedPainting> saved = provider().GetSavedItems();
  ASSERT_EQ(saved.size(), 1);
  const std::string stem = saved[0].savedPaintingFilename;
  EXPECT_EQ(saved[0].paintingID, 2);
  EXPECT_TRUE(stem.starts_with("Painting_2_"));
  // The image holds colours alone; the thumbnail is half its size.
  const std::string png = Engine::Files::Read(FileHelper::GetFilePathFromDownloads(stem + ".png")).value();
  // In a PNG, byte 25 is the header's colour type, after 8 bytes of signature, 8 of chunk length
  // and name, 8 of width and height and 1 of bit depth. Type 2 is RGB without alpha.
  EXPECT_EQ(png.at(25), 2) << "not RGB";
  const Pixels image = Pixels::Decode(png).value();
  EXPECT_EQ(image.width, Drawable::SIZE);
  // Nothing was painted here. A clear canvas pixel has to become white, as the file cannot hold
  // transparency.
  EXPECT_EQ(image.At(10, 10), WHITE);
  // The file's rows run from the top: the fill inside the face, and the face's black edge above it.
  EXPECT_THAT(image.At(512, Drawable::SIZE - 1 - 560), Testing::LooksLike(Drawable::Pen_Colour));
  EXPECT_EQ(image.At(512, 260), BLACK);
  EXPECT_EQ(Pixels::Load(FileHelper::GetFilePathFromDownloads(stem + "_thumb.png"))->width, Drawable::THUMB_SIZE);

  // Reopened and saved again: the same record, the same files.
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Menu()); }));
  Step(0.5);
  Menu()->OnSavedButtonPressed();
  Frames(2);
  Tap(Menu()->Object().Find("Panel/SavedWell/Scroll/Content/Saved0"));
  // The manager now holds the record it opened. That is what makes the next save write to the same
  // stem instead of adding a second record.
  ASSERT_TRUE(StepUntil([this] { return manager->currentSavedPainting.has_value() && !Menu(); }));
  EXPECT_TRUE(manager->editablePainting->sprite);
  manager->OnBackButtonPressed();
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<SavePaintingDialog>()); }));
  Step(0.5);
  Stage::FindFirst<SavePaintingDialog>()->OnConfirmPressed();
  saved = provider().GetSavedItems();
  ASSERT_EQ(saved.size(), 1);
  EXPECT_EQ(saved[0].savedPaintingFilename, stem);
  // The back button asks about saving first; confirming stores the painting and then leads to the
  // city.
  EXPECT_EQ(Marrek::Navigation::NavigatorData::Instance().TargetScene, Scenes::TOY_KINGDOM);
}

TEST_F(PaintingTest, AReopenedPaintingWhoseRecordWentIsSavedAsNew) {
  // Only the record is planted, with no image files behind it, and the painting must open all the
  // same.
  FileHelper::SaveTextFile(LIST,
                           R"([{"paintingID":4,"savedPaintingFilename":"Old","savedThumbFilename":"Old_thumb"}])");
  OpenBook();
  manager->SetupWithSavedPainting(provider().GetSavedItems().at(0));
  ASSERT_TRUE(StepUntil([this] { return manager->currentSavedPainting.has_value(); }));
  // The record leaves the list while the manager still holds it. Saving must notice this and make
  // a new stem, here with the page's number 4, rather than write under a name that is no longer
  // listed.
  provider().GetSavedItems().at(0).Delete();
  manager->OnBackButtonPressed();
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<SavePaintingDialog>()); }));
  Step(0.5);
  Stage::FindFirst<SavePaintingDialog>()->OnConfirmPressed();
  const std::vector<SavedPainting> saved = provider().GetSavedItems();
  ASSERT_EQ(saved.size(), 1);
  EXPECT_TRUE(saved[0].savedPaintingFilename.starts_with("Painting_4_"));
  EXPECT_TRUE(Exists(saved[0].savedPaintingFilename + ".png"));
}

TEST_F(PaintingTest, APageThatFailsToLoadChangesNothing) {
  OpenBook();
  Choose(1);
  // No page exists at this path. The current page may change only once the new one has loaded, so
  // page 1 must remain.
  const PaintingAsset missing{7, "ToyCity/Painting/Pages/Nothing", ""};
  manager->SetupWithPaintingAsset(missing);
  Step(0.5);
  ASSERT_TRUE(manager->currentPaintingAsset);
  EXPECT_EQ(manager->currentPaintingAsset->order, 1);
  EXPECT_TRUE(Menu()) << "the menu did not come back";
}

TEST_F(PaintingTest, SharingComesOnlyAfterTheGateAndListsNothing) {
  OpenBook();
  Choose(4);
  manager->OnShareButtonPressed();
  Frames(2);
  const auto gate = Stage::FindFirst<Marrek::ParentalControl::MathParentalControl>();
  ASSERT_TRUE(gate);
  Step(1);
  // The gate has been open for a second, and until it is answered no file may be written.
  EXPECT_FALSE(Exists("MyPainting.png"));
  gate->OnAlternativeClick(gate->question.correctAlternative);
  ASSERT_TRUE(StepUntil([] { return Exists("MyPainting.png"); }, 5));
  EXPECT_TRUE(Exists("MyPainting.png") && Exists("MyPainting_thumb.png"));
  // A shared picture goes to a fixed file name, not to a stem of its own, and adds no record to
  // the list.
  EXPECT_TRUE(provider().GetSavedItems().empty());

  // A gate closed unanswered gives the canvas back.
  ASSERT_TRUE(StepUntil([] { return !Stage::FindFirst<Marrek::ParentalControl::MathParentalControl>(); }));
  manager->OnShareButtonPressed();
  Frames(2);
  // Touches are blocked while the gate is up. If closing it did not undo this, the child could no
  // longer paint.
  EXPECT_TRUE(manager->drawable->ignoreTouches);
  Step(1);
  Stage::FindFirst<Marrek::ParentalControl::MathParentalControl>()
      ->Object()
      .Get<Marrek::BaseUI::BaseDialog>()
      ->AnimateDialogExitV2();
  ASSERT_TRUE(StepUntil([] { return !Stage::FindFirst<Marrek::ParentalControl::MathParentalControl>(); }));
  EXPECT_FALSE(manager->drawable->ignoreTouches);
}

TEST_F(PaintingTest, ASwatchKeepsTheEraserInHandAndTintsTheOtherTools) {
  OpenBook();
  Choose(1);
  manager->OnEraserButtonPressed();
  // With the eraser in hand the pen keeps its clear white. The swatch's colour is only remembered
  // in latestSelectedColor and shown on the brush button, until another tool puts it into the pen.
  manager->OnColorButtonPressed(manager->allColorButtons[3]);
  EXPECT_EQ(Drawable::Pen_Colour, Color(1, 1, 1, 0));
  EXPECT_TRUE(manager->allColorButtons[3]->border.IsActive());
  EXPECT_FALSE(manager->allColorButtons[0]->border.IsActive());
  EXPECT_EQ(manager->brushButton->defaultDetailImage->color, manager->latestSelectedColor);
  manager->OnBucketButtonPressed();
  EXPECT_EQ(Drawable::PaintMode, Drawable::Bucket);
  EXPECT_EQ(Drawable::Pen_Colour, manager->latestSelectedColor);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
