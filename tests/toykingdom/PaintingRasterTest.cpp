/*
 * Checks the drawing routines on small in-memory pixel grids, and the brush tool in a live scene.
 * The raster tests fill a grid with one colour, draw on it and read single pixels back, one on the
 * stroke and one well away from it. Drawing::NumSamples is shared state that no test puts back, so
 * a test that needs a certain pattern sets it before drawing. The last test sends a drag through
 * the input system and compares the tool's image with the texture it was given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "games/toykingdom/painting/Drawing.h"
#include "games/toykingdom/painting/PaintMath.h"
#include "games/toykingdom/painting/Painter.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {
namespace {

using Testing::LooksLike;

Pixels Filled(int width, int height, Color color) {
  Pixels pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.Set(x, y, color);
  }
  return pixels;
}

TEST(PaintingRaster, EachPatternHasItsNumberOfSamples) {
  using enum Drawing::Samples;
  for (const auto& [samples, count] : {std::pair{None, 1},
                                       {Samples2, 2},
                                       {Samples4, 4},
                                       {Samples8, 8},
                                       {Samples16, 16},
                                       {Samples32, 25},
                                       {RotatedDisc, 8}}) {
    // Sample takes its pattern from this shared setting, not from an argument, so it must be set
    // before the call.
    Drawing::NumSamples = samples;
    EXPECT_EQ(Drawing::Sample({3, 4}).size(), count) << static_cast<int>(samples);
  }
  Drawing::NumSamples = Samples4;
  // The four points lie a quarter of a pixel left, right, below and above the pixel's centre at
  // (3.5, 4.5). ElementsAre also fixes their order.
  EXPECT_THAT(Drawing::Sample({3, 4}),
              ::testing::ElementsAre(Vec2(3.25f, 4.5f), Vec2(3.75f, 4.5f), Vec2(3.5f, 4.25f), Vec2(3.5f, 4.75f)));
}

TEST(PaintingRaster, TheNearestPointOfASegmentIsOnIt) {
  // The foot of the perpendicular from (4, 3) is (4, 0). For x = -4 and x = 14 it would fall
  // outside the segment, so the nearer end is the answer.
  EXPECT_EQ(PaintMath::NearestPointStrict(Vec2(0, 0), Vec2(10, 0), Vec2(4, 3)), Vec2(4, 0));
  EXPECT_EQ(PaintMath::NearestPointStrict(Vec2(0, 0), Vec2(10, 0), Vec2(-4, 3)), Vec2(0, 0));
  EXPECT_EQ(PaintMath::NearestPointStrict(Vec2(0, 0), Vec2(10, 0), Vec2(14, 3)), Vec2(10, 0));
  // A segment of no length: its start, not a point of no number.
  EXPECT_EQ(PaintMath::NearestPointStrict(Vec2(5, 5), Vec2(5, 5), Vec2(9, 1)), Vec2(5, 5));
  // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8: x = 30/8 + 10/8 = 5 and y = 30/8 + 30/8 = 7.5.
  EXPECT_EQ(PaintMath::CubicBezier(0.5f, {0, 0}, {0, 10}, {10, 10}, {10, 0}), Vec2(5, 7.5f));
  EXPECT_NEAR(PaintMath::GaussFalloff(0, 5), std::pow(360.0f, -0.01f), 1e-6);
}

TEST(PaintingRaster, ALineColoursItsPixelsAndAnEmptyOneOnlyAveragesThem) {
  Drawing::NumSamples = Drawing::Samples::Samples4;
  Pixels line = Filled(16, 12, WHITE);
  Drawing::DrawLine({2, 5}, {13, 5}, 3, Color(1, 0, 0, 1), line);
  EXPECT_THAT(Drawing::Get(line, 7, 5), LooksLike(Color(1, 0, 0, 1)));
  EXPECT_THAT(Drawing::Get(line, 7, 11), LooksLike(WHITE));

  // Width 0: each pixel is its own colour again, plus the opaque black that the sum begins with.
  Pixels faint = Filled(8, 8, Color(0.4f, 0.4f, 0.4f, 0.5f));
  Drawing::DrawLine({1, 1}, {7, 7}, 0, Color(1, 0, 0, 1), faint);
  // With four samples the alpha is (4 * 0.5 + 1) / 4 = 0.75, while the colour stays 4 * 0.4 / 4 =
  // 0.4 because black adds nothing to it.
  EXPECT_THAT(Drawing::Get(faint, 3, 3), LooksLike(Color(0.4f, 0.4f, 0.4f, 0.75f)));
  EXPECT_THAT(Drawing::Get(faint, 1, 5), LooksLike(Color(0.4f, 0.4f, 0.4f, 0.5f)));
}

TEST(PaintingRaster, AStrokeWithNoLengthIsADot) {
  Pixels canvas = Filled(20, 20, WHITE);
  Drawing::PaintLine({10, 10}, {10, 10}, 4, Color(0, 0, 1, 1), 1, canvas);
  const Color centre = Drawing::Get(canvas, 10, 10);
  EXPECT_LT(centre.r, 0.5f);
  EXPECT_THAT(Drawing::Get(canvas, 1, 1), LooksLike(WHITE));

  // The inner control points (6, 18) and (14, 2) pull opposite ways, so halfway along y = (10 + 3
  // * 18 + 3 * 2 + 10) / 8 = 10 and the curve crosses (10, 10).
  std::vector<BezierPoint> points{{{2, 10}, {2, 10}, {6, 18}}, {{18, 10}, {14, 2}, {18, 10}}};
  Drawing::NumSamples = Drawing::Samples::None;
  Pixels curve = Filled(20, 20, WHITE);
  Drawing::DrawBezier(points, 1, Color(0, 0, 1, 1), curve);
  EXPECT_THAT(Drawing::Get(curve, 10, 10), LooksLike(Color(0, 0, 1, 1)));
  EXPECT_THAT(Drawing::Get(curve, 10, 1), LooksLike(WHITE));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::PaintingGame

namespace Vantor::Kelvaro::Minigames::PaintingGame {
namespace {

class PaintingToolTest : public Testing::EngineTest {};

TEST_F(PaintingToolTest, ABrushDragPaintsTheCopyAndLeavesTheOutline) {
  Ref<Painter> painter;
  const auto outline = Texture::FromPixels(Filled(200, 100, WHITE));
  Show([&](Node root) {
    const Node canvas = Ui::Screen(root);
    const Widget<Image> source = Ui::Picture(canvas, "");
    source->sprite = Sprite::FromTexture(outline);
    auto& tool = root.Add<Painter>();
    tool.outlineObject = source;
    tool.col = Color(0, 0, 1, 1);
    tool.brush.width = 6;
    tool.brush.hardness = 1;
    tool.paintingView = Ui::Picture(canvas, "");
    painter = tool;
  });
  Frames(2);
  // The picture hangs from the top left: its pixel (50, 50) is 50 pixels below the screen's top.
  const float top = Screen::Size().y;
  Drag({20, top - 50}, {120, top - 50}, 10);
  const Pixels& painted = painter->Image();
  // The drag runs from x = 20 to 120 along row 50, so it covers (70, 50); row 90 is 40 pixels off,
  // far beyond a brush of width 6.
  EXPECT_LT(Drawing::Get(painted, 70, 50).r, 0.5f);
  EXPECT_THAT(Drawing::Get(painted, 70, 90), LooksLike(WHITE));
  EXPECT_THAT(outline->Read().At(70, 50), LooksLike(WHITE));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
