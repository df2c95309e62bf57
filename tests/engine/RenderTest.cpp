/*
 * Draws small scenes of coloured squares through the engine and compares sampled pixels, page
 * counts and fill totals with values worked out by hand. The fixture puts a camera ten units in
 * front of the origin, so a square left at the origin lies under the middle of the screen, where
 * `ColorAt` mostly samples. Texture pages and pictures are written to the data directory first and
 * then read back through the engine. `Texture::PagesHeld` and `Painter::Covered` are totals that
 * belong to no single test object, so the tests compare them with a value taken earlier rather
 * than with a fixed number.
 */
#include <glm/gtc/matrix_transform.hpp>

#include <map>

#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::IsEmpty;
using Testing::LooksLike;
using ::testing::Not;

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};
// The centre of a 1280 x 720 screen; at another screen size the samples taken here would miss the
// middle.
const Vec2 MIDDLE{640, 360};

/// A 2 x 2 world-unit square; its top half is white and its bottom half `bottom`.
SpriteRenderer& AddSquare(Node parent, Color color, int order, Color bottom = WHITE) {
  Pixels pixels(16, 16);
  // Row 0 is the top: indices below 128 are rows 0 to 7 of 16. At 8 pixels per unit the 16 texels
  // make the 2 units of each side.
  for (int i = 0; i < 256; ++i) pixels.Set(i % 16, i / 16, i < 128 ? WHITE : bottom);
  auto& square = parent.AddChild("Square").Add<SpriteRenderer>();
  square.sprite = Sprite::FromTexture(Texture::FromPixels(pixels));
  square.pixelsPerUnit = 8;
  square.color = color;
  square.sortingOrder = order;
  return square;
}

class Render : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    world = Node::Create("World");
    // The view runs towards positive z, so a square at z -1 is 9 units away and one at z 0 is 10.
    camera = world.AddChild("Camera").SetPosition({0, 0, -10}).Add<Camera>();
  }

  /// An atlas page of 4 x 2 texels in the baked form: a header, then each level's RGBA bytes, largest first.
  std::shared_ptr<Texture> page(const std::string& name, uint32_t levels, std::vector<Color> colors) {
    std::string bytes = "KTEX";
    // The header's fields are width, height and the number of levels claimed. `levels` is
    // independent of how many colours follow, which lets a test write a page that is cut short or
    // claims too much.
    for (const uint32_t field : {4u, 2u, levels}) bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
    for (glm::ivec2 size{4, 2}; const Color color : colors) {
      Pixels level(size.x, size.y);
      for (int i = 0; i < size.x * size.y; ++i) level.Set(i % size.x, i / size.x, color);
      bytes.append(level.rgba.begin(), level.rgba.end());
      // Halves down to 1 and stays there: 4 x 2, 2 x 1, 1 x 1, 1 x 1. Without the lower bound a
      // side would become 0 and the level would have no bytes.
      size = glm::max(size / 2, 1);
    }
    Files::Write(dataDir.Path() / name, bytes);
    return Texture::FromPage(dataDir.Path() / name);
  }

  Node world;
  Ref<Camera> camera;
};

TEST_F(Render, SortsByOrderThenDistanceAndAGroupAsOne) {
  AddSquare(world, RED, 1).Object().SetPosition({0, 0, -1});
  // Both squares have order 1, so distance decides and the nearer red one ends on top. The half
  // turn also shows that a square is drawn when seen from behind.
  AddSquare(world, GREEN, 1).Object().SetRotation({0, 180, 0});
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(RED));

  const Node figure = world.AddChild("Figure");
  auto& group = figure.Add<SortingGroup>();
  // The 99 counts only inside the group; against the red square it is the group's own order that
  // matters, so red still shows.
  AddSquare(figure, BLUE.WithAlpha(0.5f), 99);
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(RED));
  group.sortingOrder = 2;
  // Half-transparent blue over red gives 0.5 of each, which also proves that red was drawn first.
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(Render, BothProjectionsAgreeWithWhatIsDrawn) {
  AddSquare(world, GREEN, 0).Object().SetPosition({3, 2, 4}).SetRotation({0, 180, 0});
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec2 screen = camera->WorldToScreen({3, 2, 4});
    EXPECT_GT(screen.x, MIDDLE.x);
    EXPECT_THAT(ColorAt(screen), LooksLike(GREEN));
    // The second argument is the world z of the plane to hit, not the distance from the camera,
    // which would be 14 here.
    EXPECT_LT(glm::distance(camera->ScreenToWorld(screen, 4), Vec3(3, 2, 4)), 0.01f);
  }
}

TEST_F(Render, APerspectiveCameraKeepsTheSidesOfItsNarrowestAspectOnATallerScreen) {
  camera->orthographic = false;
  camera->fieldOfView = 50;
  camera->narrowestAspect = 16.0f / 9;
  // Where the right edge of a view of 16:9 falls, ten units ahead.
  const Vec3 edge{10 * std::tan(glm::radians(25.0f)) * 16 / 9, 0, 0};
  // At 120 x 90 the aspect is 4:3, narrower than 16:9, so the field must grow: tan 25° is 0.466,
  // times (16/9) / (4/3) is 0.622, the tangent of 31.9°, hence 63.7° in all. The wider targets
  // keep 50°.
  for (const auto& [width, height, field] : {std::tuple{160, 90, 50.0f}, {320, 90, 50.0f}, {120, 90, 63.7f}}) {
    camera->target = Texture::Blank(width, height);
    EXPECT_NEAR(camera->VerticalField(), field, 0.1f) << width << "x" << height;
    // A target wider than 16:9 shows more at the sides: for 320 x 90 the aspect is 32:9, so the
    // right edge lies at twice `edge`.
    const float wide = std::max(float(width) / float(height), 16.0f / 9);
    EXPECT_NEAR(camera->WorldToScreen(edge * wide / (16.0f / 9)).x, float(width), 0.5f) << width << "x" << height;
    EXPECT_LT(glm::distance(camera->ScreenToWorld({float(width), float(height) / 2}, 0), edge * wide / (16.0f / 9)),
              0.01f);
  }
  camera->narrowestAspect = 0;
  EXPECT_FLOAT_EQ(camera->VerticalField(), 50);
  // The target is still the 120 x 90 one from the last round. With no narrowest aspect its half
  // width ten units ahead is about 6.2, so `edge` at 8.3 falls near x 140, outside the picture.
  EXPECT_GT(camera->WorldToScreen(edge).x, 130);
}

TEST_F(Render, ACameraDrawsItsLayersIntoATextureThatSurvivesPng) {
  AddSquare(world, WHITE, 0, BLUE.WithAlpha(0.5f)).Object().SetLayer(10);
  AddSquare(world, RED, 1);
  // The red square has the higher order but stays off layer 10, so only the mask keeps it out of
  // the picture.
  camera->layerMask = 1 << 10;
  camera->size = 2;
  camera->background = CLEAR;
  camera->target = Texture::Blank(64, 64);
  camera->Render();

  const Pixels picture = Pixels::Decode(camera->target->Read().EncodePng()).value();
  // Four units of height over 64 pixels put the square on pixels 16 to 48: row 22 is in its white
  // half, row 42 in the blue one, and (2, 2) is background.
  EXPECT_THAT(picture.At(32, 22), LooksLike(WHITE));
  EXPECT_THAT(picture.At(32, 42), LooksLike(BLUE.WithAlpha(0.5f)));
  EXPECT_THAT(picture.At(2, 2), LooksLike(CLEAR));
  EXPECT_FALSE(Pixels::Decode("not a picture"));

  // Without alpha the header says RGB, and the colours stay as they were.
  const std::string rgb = camera->target->Read().EncodePng(false);
  // In a PNG the 8 signature bytes, the chunk's length and type (4 each), width and height (4
  // each) and the bit depth (1) come before the colour type, which makes its offset 25.
  constexpr size_t COLOR_TYPE = 25, TRUECOLOR = 2;
  EXPECT_EQ(rgb.at(COLOR_TYPE), TRUECOLOR);
  const Pixels opaque = Pixels::Decode(rgb).value();
  EXPECT_THAT(opaque.At(32, 22), LooksLike(WHITE));
  EXPECT_THAT(opaque.At(32, 42), LooksLike(BLUE));
  EXPECT_THAT(opaque.At(2, 2), LooksLike(BLACK));
}

TEST_F(Render, WritesIntoATextureOnTheCardAllReachItInOrder) {
  const auto block = [](glm::ivec2 size, Color color) {
    Pixels pixels(size.x, size.y);
    for (int i = 0; i < size.x * size.y; ++i) pixels.Set(i % size.x, i / size.x, color);
    return pixels.rgba;
  };
  const std::shared_ptr<Texture> texture = Texture::Blank(8, 8);
  // Asked for before the writes so that the texture is already on the card when they arrive.
  texture->Name();
  texture->Write({4, 0}, {4, 4}, block({4, 4}, RED).data());
  // Lies inside the red block, so (7, 1) is blue only if the writes keep their order. The vector
  // from `block` dies at the end of the statement, so its bytes must not be needed after `Write`
  // returns.
  texture->Write({6, 0}, {2, 2}, block({2, 2}, BLUE).data());
  Pixels seen = texture->Read();
  EXPECT_THAT(seen.At(4, 3), LooksLike(RED));
  EXPECT_THAT(seen.At(7, 1), LooksLike(BLUE));
  EXPECT_THAT(seen.At(3, 3), LooksLike(CLEAR));

  // A whole picture replaces what waited; parts after it still count, even more of them than the texture holds.
  texture->Write({0, 0}, {4, 4}, block({4, 4}, BLUE).data());
  texture->Write({0, 0}, {8, 8}, block({8, 8}, GREEN).data());
  // Forty columns of 4 texels are 160 texels, against 64 in the texture. The last round decides: i
  // 32 to 35 leave columns 0 to 3 blue, i 36 to 39 leave columns 4 to 7 red.
  for (int i = 0; i < 40; ++i) texture->Write({i % 8, 4}, {1, 4}, block({1, 4}, i < 36 ? BLUE : RED).data());
  seen = texture->Read();
  EXPECT_THAT(seen.At(0, 0), LooksLike(GREEN));
  EXPECT_THAT(seen.At(3, 7), LooksLike(BLUE));
  EXPECT_THAT(seen.At(4, 7), LooksLike(RED));
}

TEST_F(Render, APageTakesTheLevelsItHoldsWholeAndADamagedOneShowsNothing) {
  const std::shared_ptr<Texture> whole = page("whole.tex", 3, {RED, GREEN, BLUE});
  const std::shared_ptr<Texture> cut = page("cut.tex", 3, {GREEN, BLUE});
  // Claims 40 levels, though a 4 x 2 picture reaches 1 x 1 at its third. Like the cut page it
  // still shows its largest level and logs no error.
  const std::shared_ptr<Texture> bogus = page("bogus.tex", 40, {RED, GREEN, BLUE, BLUE, BLUE, BLUE});
  for (const auto& [texture, color] : {std::pair(whole, RED), std::pair(cut, GREEN), std::pair(bogus, RED)}) {
    EXPECT_THAT(texture->Read().At(3, 1), LooksLike(color));
    EXPECT_EQ(texture->Size(), glm::ivec2(4, 2));
  }
  EXPECT_THAT(Log::TakeErrors(), IsEmpty());

  // A header with no level after it: there is nothing to show, so it reads as clear and logs one
  // error.
  const std::shared_ptr<Texture> damaged = page("damaged.tex", 1, {});
  EXPECT_THAT(damaged->Read().At(0, 0), LooksLike(CLEAR));
  EXPECT_EQ(Log::TakeErrors().size(), 1);
}

TEST_F(Render, APageThatNoFrameDrawsForAWhileIsLetGoAndReadAgainWhenItShows) {
  auto& square = world.AddChild("Square").Add<SpriteRenderer>();
  // As the atlas gives it, which keeps a reference of its own: the page's size is not known before it is first drawn.
  const std::shared_ptr<Texture> atlas = page("green.tex", 1, {GREEN});
  square.sprite = {.texture = atlas, .size = {4, 2}};
  square.pixelsPerUnit = 1;
  const auto draw = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) runtime->StepAndDraw(1.0 / Time::FrameRate());
  };
  draw(1);
  // Other pages may be held as well, so the later checks are relative to this count.
  const size_t shown = Texture::PagesHeld();
  EXPECT_GE(shown, 1);

  // Out of view in a scene that is still drawn, as an island glided away: it may show again at any moment.
  square.Object().SetActive(false);
  draw(130);
  EXPECT_EQ(Texture::PagesHeld(), shown);
  square.Object().SetActive(true);
  // Shows the page once more, so that the next case starts with it freshly drawn.
  draw(1);

  // Hidden, as a scene behind another: frames run without drawing do not count, and two seconds of drawn ones do.
  camera->SetEnabled(false);
  Step(10);
  // These 100 frames are not yet enough, and the 30 that follow are; had the frames from `Step`
  // counted too, the page could have gone already.
  draw(100);
  EXPECT_EQ(Texture::PagesHeld(), shown);
  draw(30);
  EXPECT_EQ(Texture::PagesHeld(), shown - 1);

  camera->SetEnabled(true);
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(GREEN));
  EXPECT_EQ(Texture::PagesHeld(), shown);

  // Held by nothing but the atlas, it goes although its scene is drawn.
  square.sprite = {};
  // The camera is on again, so unlike the inactive square above, what lets the page go here is
  // that no renderer refers to it.
  draw(130);
  EXPECT_EQ(Texture::PagesHeld(), shown - 1);
  EXPECT_THAT(Log::TakeErrors(), IsEmpty());
}

TEST_F(Render, WhatACoverOverTheWholeScreenHidesIsNotDrawnButItsPagesAreReadAndKept) {
  auto& square = world.AddChild("Square").Add<SpriteRenderer>();
  const std::shared_ptr<Texture> atlas = page("green.tex", 1, {GREEN});
  square.sprite = {.texture = atlas, .size = {4, 2}};
  square.pixelsPerUnit = 1;
  const Node cover = Node::Create("Cover");
  auto& canvas = cover.Add<Canvas>();
  Ui::Fill(cover, BLUE);
  const double screen = Screen::Size().x * Screen::Size().y;
  const auto filled = [&](int frames) {
    const Painter::Coverage before = Painter::Covered();
    for (int frame = 0; frame < frames; ++frame) runtime->StepAndDraw(1.0 / Time::FrameRate());
    const Painter::Coverage after = Painter::Covered();
    // Average fill per frame in screens: 1 means that each pixel was filled once, and anything
    // drawn beneath the cover adds to it.
    return (after.opaque + after.blended - before.opaque - before.blended) / screen / frames;
  };

  canvas.coversScreen = true;
  EXPECT_NEAR(filled(1), 1, 1e-3);
  // A page's size is known only once it has been read, so this shows that the hidden square's page
  // was loaded.
  EXPECT_EQ(atlas->Size(), glm::ivec2(4, 2));
  const size_t shown = Texture::PagesHeld();
  EXPECT_NEAR(filled(130), 1, 1e-3);
  EXPECT_EQ(Texture::PagesHeld(), shown);
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(BLUE));

  canvas.coversScreen = false;
  // The square beneath is now filled as well, so the sum exceeds one screen although the middle
  // still looks blue.
  EXPECT_GT(filled(1), 1.001);
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(BLUE));
  EXPECT_THAT(Log::TakeErrors(), IsEmpty());
}

TEST_F(Render, PicturesAreReadOffTheAppsThreadAndAnsweredInALaterFrame) {
  Pixels photo(6, 4);
  for (int i = 0; i < 24; ++i) photo.Set(i % 6, i / 6, i == 23 ? BLUE : RED);
  Files::Write(dataDir.Path() / "photo.png", photo.EncodePng());
  // Keeps only the first 60 bytes, so the file exists but cannot be decoded.
  Files::Write(dataDir.Path() / "damaged.png", photo.EncodePng().substr(0, 60));
  std::map<std::string, std::shared_ptr<Texture>> answers;
  const Node leaving = Node::Create("Leaving");
  for (const std::string name : {"photo.png", "damaged.png", "none.png", "leaving.png"}) {
    const Owner owner = name == "leaving.png" ? Owner(leaving) : Owner::Forever();
    // `name` is captured by copy because the answer comes in a later frame, when the loop's
    // variable is gone.
    PictureReader::Read(dataDir.Path() / name, {owner, [&answers, name](std::shared_ptr<Texture> picture) {
                                                  answers[name] = std::move(picture);
                                                }});
  }
  // The owner goes while its read is outstanding, so "leaving.png" must never get an entry, not
  // even an empty one.
  DestroyNow(leaving);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Runtime::IsWaitingForOutside());

  ASSERT_TRUE(StepUntil([] { return !Runtime::IsWaitingForOutside(); }));
  // The map sorts by key, hence this order whatever order the reads finish in. A missing or
  // damaged file is still answered, with a null texture.
  ASSERT_THAT(answers, ::testing::ElementsAre(::testing::Key("damaged.png"), ::testing::Key("none.png"),
                                              ::testing::Key("photo.png")));
  EXPECT_FALSE(answers["damaged.png"] || answers["none.png"]);
  const Pixels seen = answers["photo.png"]->Read();
  EXPECT_EQ(glm::ivec2(seen.width, seen.height), glm::ivec2(6, 4));
  EXPECT_THAT(seen.At(0, 0), LooksLike(RED));
  EXPECT_THAT(seen.At(5, 3), LooksLike(BLUE));
}

TEST_F(Render, EachRendererHasItsOwnMaterialValues) {
  static constexpr char GLOW[] = "uniform vec4 glow; vec4 shade() { return glow; }";
  for (const float x : {-2.0f, 2.0f}) {
    SpriteRenderer& square = AddSquare(world, WHITE, 0);
    square.Object().SetPosition({x, 0});
    // The comparisons become 1 or 0: x = -2 gives (1, 0, 0, 1), red, and x = 2 gives (0, 1, 0, 1),
    // green. With shared values both squares would have one colour.
    square.material = {.shader = GLOW, .values = {{"glow", {x<0, x> 0, 0, 1}}}};
  }
  EXPECT_THAT(ColorAt(camera->WorldToScreen({-2, 0, 0})), LooksLike(RED));
  EXPECT_THAT(ColorAt(camera->WorldToScreen({2, 0, 0})), LooksLike(GREEN));
}

TEST_F(Render, PixelsFilledAreCountedAsWrittenOverOrBlended) {
  const Vec2 size = Screen::Size();
  Sprite sprite = Sprite::FromTexture(Texture::FromPixels(Pixels(4, 4)));
  const Painter::Coverage before = Painter::Covered();
  {
    Painter painter(nullptr, glm::ortho(0.0f, size.x, 0.0f, size.y));
    sprite.opaque = true;
    painter.Draw(sprite, {{0, 0}, size}, WHITE);
    // Faded, an opaque picture blends; half of this one lies off the screen.
    painter.Draw(sprite, {{size.x / 2, 0}, {size.x * 1.5f, size.y}}, WHITE.WithAlpha(0.5f));
    sprite.opaque = false;
    // A quarter of the screen, blended because the sprite is no longer marked opaque, even in full
    // white. With the visible half above it makes the 0.75 expected below.
    painter.Draw(sprite, {{0, 0}, size / 2.0f}, WHITE);
  }
  const double screen = size.x * size.y;
  EXPECT_NEAR((Painter::Covered().opaque - before.opaque) / screen, 1, 1e-3);
  EXPECT_NEAR((Painter::Covered().blended - before.blended) / screen, 0.75, 1e-3);
}

/// Counts the fixed steps taken.
class Stepper : public Component {
 public:
  int steps = 0;

 protected:
  void OnFixedStep() override { ++steps; }
};

// The fixed steps, too, wait for the frame after the one that builds it, and take the time that built up meanwhile.
TEST_F(Render, ASceneLoadedBehindACoverIsFirstDrawnInTheFrameAfterTheOneThatBuildsIt) {
  Stage::Register("Behind", [](Node root) { AddSquare(root, RED, 0); });
  // Lives outside the loaded scene, so it goes on counting through each load and unload.
  const Stepper& clock = Node::Create("Clock").Add<Stepper>();
  Frames();
  std::map<bool, int> taken;
  for (const bool drawnNextFrame : {false, true}) {
    const int steps = clock.steps;
    Stage::Load("Behind", {.mode = LoadMode::Additive, .drawnNextFrame = drawnNextFrame});
    Frames();
    ASSERT_TRUE(Stage::Find("Behind"));
    if (drawnNextFrame) {
      EXPECT_THAT(ColorAt(MIDDLE), Not(LooksLike(RED)));
      // No fixed step may run in the frame that builds the scene; the next frame makes up for it,
      // which is why both totals must agree at the end.
      EXPECT_EQ(clock.steps, steps);
    } else {
      EXPECT_THAT(ColorAt(MIDDLE), LooksLike(RED));
      EXPECT_GT(clock.steps, steps);
    }
    Frames();
    EXPECT_THAT(ColorAt(MIDDLE), LooksLike(RED)) << drawnNextFrame;
    taken[drawnNextFrame] = clock.steps - steps;
    // Unloaded and stepped once more, so that the second round does not find the first round's red
    // square.
    Stage::Unload(Stage::Find("Behind"));
    Frames();
  }
  EXPECT_EQ(taken[true], taken[false]) << "the time that built up is stepped";
}

}  // namespace
}  // namespace Engine
