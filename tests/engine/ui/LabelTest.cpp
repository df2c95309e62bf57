/*
 * Checks how labels read tags, lay out text and draw glyphs, mostly by measuring the coloured
 * pixels they leave on a captured screen. A label's fill, outline or sprite is given a pure
 * colour, and the box around the pixels of that colour is compared with sizes worked out from the
 * font size. Capturing draws a frame, so it also makes glyphs, which the tests of glyph timing
 * depend on.
 */
#include "UiTest.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

class Labels : public UiTest {
 protected:
  /// The box, from the middle of the screen, around the pixels of that colour.
  static Rect Ink(Color color) {
    const Pixels shot = Screen::Capture();
    // Starts inside out, so that the first matching pixel sets both corners. With no match it
    // stays infinite.
    Rect ink{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const Color off = shot.At(x, y) - color;
        if (std::abs(off.r) + std::abs(off.g) + std::abs(off.b) > 0.3f) continue;
        // Rows of the capture run downwards while screen points run upwards, hence the flip.
        // Adding 1 to the far corner below counts the whole pixel.
        const Vec2 point = Vec2(x, shot.height - 1 - y) - At(0, 0);
        ink = {glm::min(ink.min, point), glm::max(ink.max, point + 1.0f)};
      }
    }
    return ink;
  }
};

TEST_F(Labels, TagsAreReadAndEverythingElseIsShownOrLeftOut) {
  RegisterInlineSprite({"coin", "Ui/Disc", 214});
  const Widget<Label> label = Ui::Text(screen, "");
  // Known tags vanish, even when closed without being opened. Unknown tags and those with a bad
  // value stay as text. Bytes that are not valid UTF-8 are dropped, among them an overlong form, a
  // surrogate and a sequence cut off at the end.
  const std::pair<std::string, std::string> cases[] = {
      {"<b>Olá</b><br><color=#FF0000>mãe</color>", "Olá\nmãe"},
      {"<align=\"left\"><size=105%><sprite name=\"coin\" color=#FFFFFFFF></size><space=0.2em>10<sprite=214>", "10"},
      {"<voffset=-15>a</voffset></size></b>", "a"},
      {"1 < 2 <i> <size=big> <size=> <<b>x <", "1 < 2 <i> <size=big> <size=> <x <"},
      {"a\xFF\xC0\x80\xED\xA0\x80z\xE2\x82", "az"},
      {"<size=1e30>猫🐱<sprite name=\"none\">", "猫🐱"}};
  for (const auto& [text, shown] : cases) {
    label->text = text;
    EXPECT_EQ(label->PlainText(), shown);
    // Draws each case as well, so that odd values such as a size of 1e30 also go through layout.
    Screen::Capture();
  }
  label->plain = true;
  label->text = "<b>Lia";
  EXPECT_EQ(label->PlainText(), "<b>Lia");
}

TEST_F(Labels, LettersMetLaterAreDrawnBesideThoseAlreadyOnTheirPage) {
  const Widget<Label> first = Ui::Text(screen, "HH", {.size = 120, .color = GREEN});
  first.SetSize({900, 200}).SetPosition({0, 150});
  Frames();
  const Rect shown = Ink(GREEN);
  // New letters in both labels, drawn in one frame with the old ones, on the page that the last frame used.
  first->text = "HHOW";
  Ui::Text(screen, "KM", {.size = 120, .color = GREEN}).SetSize({900, 200}).SetPosition({0, -150});
  const Rect both = Ink(GREEN);
  EXPECT_GT(both.max.x, shown.max.x + 50);
  // The new label stands 300 lower, so the lowest ink must drop by about as much.
  EXPECT_LT(both.min.y, shown.min.y - 250);
}

// A label scaled to nothing, as one that is about to pop up, draws nothing: its glyphs wait a drawn frame, so that the
// frame that first shows a scene makes only those that it draws.
TEST_F(Labels, OneWithNoSizeHasItsGlyphsMadeAFrameLater) {
  const Widget<Label> hidden = Ui::Text(screen, "Zéfiro", {.size = 80, .color = GREEN});
  hidden.SetScale(0);
  const size_t before = Font::PicturesHeld();
  Screen::Capture();
  EXPECT_EQ(Font::PicturesHeld(), before);
  Screen::Capture();
  const size_t made = Font::PicturesHeld();
  // Zéfiro has six different letters. Quibe, further down, adds only four, because its i is
  // already there.
  EXPECT_GE(made, before + 6);
  // Shown, it needs nothing more; a label that can be seen has its glyphs in its first frame.
  hidden.SetScale(1);
  EXPECT_GT(Ink(GREEN).Size().x, 100);
  EXPECT_EQ(Font::PicturesHeld(), made);
  Ui::Text(screen, "Quibe", {.size = 80, .color = GREEN});
  Screen::Capture();
  EXPECT_GE(Font::PicturesHeld(), made + 4);
}

TEST_F(Labels, WrapsThenShrinksThenCutsShort) {
  const Widget<Label> label = Ui::Text(screen, "Ilha dos Doces", {.size = 50, .minSize = 0});
  Frames();
  const Vec2 line = label.Size();
  // One line is 1.2 times the font size: 50 * 1.2 = 60.
  EXPECT_NEAR(line.y, 60, 0.1f);
  EXPECT_FALSE(label->IsClipped());

  label.SetSize({line.x * 0.7f, 0});
  Frames();
  // A height of 0 lets the label grow, so two lines give 120.
  EXPECT_THAT(label.Size(), IsAbout(line.x * 0.7f, 120));

  label.SetSize({line.x * 0.7f, 55});
  EXPECT_TRUE(label->IsClipped());
  label->minSize = 20;
  EXPECT_FALSE(label->IsClipped());
  // Two lines never fit in 55 at this size or near it, so the text goes back to one line, and 0.7
  // of the width allows 0.7 * 50 = 35.
  EXPECT_NEAR(label->FittedSize(), 35, 0.5f);

  // At 45 one line is too wide and two need 108, so the text is cut to a single line of 45 * 1.2 =
  // 54.
  label->minSize = 45;
  label->ellipsis = true;
  EXPECT_TRUE(label->IsClipped());
  EXPECT_LE(label->TextBounds().Size().x, label.Size().x);
  EXPECT_NEAR(label->TextBounds().Size().y, 54, 0.1f);
}

TEST_F(Labels, CapitalsAreCentredOutlinedAndRevealedInPlace) {
  const Widget<Label> label = Ui::Text(screen, "HH", {.size = 200, .color = GREEN, .outline = RED});
  const Rect fill = Ink(GREEN), outline = Ink(RED);
  EXPECT_LT(glm::length(fill.Center()), 4);
  EXPECT_NEAR(outline.max.y - fill.max.y, 22, 1.5f);
  EXPECT_NEAR(fill.min.x - outline.min.x, 22, 1.5f);

  label->visibleCharacters = 1;
  // The hidden letter keeps its room: the first H does not move to the middle, and its ink ends
  // left of it.
  EXPECT_EQ(Ink(GREEN).min, fill.min);
  EXPECT_LT(Ink(GREEN).max.x, 0);
}

TEST_F(Labels, ASpriteKeepsItsOwnColourAndFollowsTheTags) {
  RegisterInlineSprite({"coin", "Ui/Disc"});
  Ui::Text(screen, "H<space=1em><size=50%><sprite name=\"coin\" color=#0000FF>",
           {.size = 100, .color = RED, .align = Align::Right})
      .SetSize({600, 200});
  // The right edge is at 300 and the sprite is half of 100 wide, so its centre is at 275. The
  // space of 1em before it is 100 wide, as it comes before the size tag, which leaves the H ending
  // near 150.
  EXPECT_LT(glm::distance(Ink(BLUE).Center(), Vec2(275, 0)), 1.5f);
  EXPECT_NEAR(Ink(BLUE).Size().y, 50, 3);
  EXPECT_NEAR(Ink(RED).max.x, 150, 10);
}

TEST(DistanceFields, OverlappingContoursLeaveNoSeam) {
  std::vector<Segment> outline;
  for (const Rect& box : {Rect{{2, 2}, {12, 12}}, Rect{{10, 2}, {20, 12}}}) {
    const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    // The remainder joins the last corner to the first, closing the contour.
    for (int i = 0; i < 4; ++i) outline.push_back({corners[i], corners[(i + 1) % 4]});
  }
  const std::vector<float> field = DistanceField(outline, {22, 14}, 8);
  // Pixel (11, 6) has its centre at (11.5, 6.5), 4.5 above the bottom edge at 2. Counting the
  // hidden edge at x 12 would give 0.5, a seam. The next value lies outside, 1.5 left of the edge
  // at 2, hence negative.
  EXPECT_FLOAT_EQ(field[6 * 22 + 11], 4.5f);
  EXPECT_FLOAT_EQ(field[6 * 22], -1.5f);
}

}  // namespace
}  // namespace Engine
