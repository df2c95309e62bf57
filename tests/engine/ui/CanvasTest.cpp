/*
 * Checks canvases by reading pixels and hit-testing the same points: drawing order, group fading,
 * image fitting, masks, scaling and the three canvas modes. Points are given from the middle of
 * the screen with y upwards, so a box of 200 reaches from -100 to 100. What is drawn and what the
 * pointer finds are compared side by side, since a change to one of them has to be matched in the
 * other.
 */
#include "UiTest.h"

namespace Engine {
namespace {

using Canvases = UiTest;

TEST_F(Canvases, DrawByOrderThenByTreeAndFadeInGroups) {
  const Node first = Box(screen, {100, 100}, RED);
  Box(screen, {100, 100}, GREEN);
  EXPECT_THAT(Seen(0, 0), LooksLike(GREEN));
  // A canvas of its own lifts the first box over its later sibling, which tree order alone had put
  // on top.
  first.Add<Canvas>().sortingOrder = 1;
  EXPECT_THAT(Seen(0, 0), LooksLike(RED));
  screen.Add<CanvasGroup>().alpha = 0.5f;
  first.Add<CanvasGroup>().alpha = 0.5f;
  // Nested alphas multiply: red has 0.5 * 0.5 = 0.25. Green at 0.5 lies below it and keeps three
  // quarters, 0.375.
  EXPECT_THAT(Seen(0, 0), LooksLike(Color{0.25f, 0.375f, 0}));
}

TEST_F(Canvases, ImagesAreSlicedFittedAndFilled) {
  const Widget<Image> frame = Ui::Panel(screen, "Ui/Frame", {600, 400});
  EXPECT_THAT(Seen(-280, 0), LooksLike(RED));
  EXPECT_THAT(Seen(-240, 140), LooksLike(BLUE));
  // Gone at once, so that it cannot show behind the picture where black is expected.
  DestroyNow(frame);

  const Widget<Image> image = Ui::Picture(screen, "Ui/Halves", {200, 200});
  // Inside the box of 200 by 200 but left bare by the default fit; Cover fills it, and still draws
  // nothing past the edge at -100.
  EXPECT_THAT(Seen(-50, 70), LooksLike(BLACK));
  image->fit = ImageFit::Cover;
  EXPECT_THAT(Seen(-50, 70), LooksLike(RED));
  EXPECT_THAT(Seen(-120, 0), LooksLike(BLACK));

  image->fit = ImageFit::Stretch;
  image->fillAmount = 0.25f;
  // A quarter of 200 is 50, so Left ends at x -50 and Top at y 50, with one point tried on either
  // side. The two turning fills begin at the top: a quarter is the upper right clockwise and the
  // upper left anticlockwise.
  const std::tuple<FillFrom, Vec2, Color, Vec2> cases[] = {{FillFrom::Left, {-60, 0}, RED, {-40, 0}},
                                                           {FillFrom::Top, {50, 60}, GREEN, {50, 40}},
                                                           {FillFrom::Clockwise, {90, 90}, GREEN, {50, -10}},
                                                           {FillFrom::Anticlockwise, {-50, 10}, RED, {50, 50}}};
  for (const auto& [from, inside, color, outside] : cases) {
    image->fillFrom = from;
    EXPECT_THAT(Seen(inside.x, inside.y), LooksLike(color));
    EXPECT_THAT(Seen(outside.x, outside.y), LooksLike(BLACK));
  }
}

TEST_F(Canvases, MasksCutWhatIsDrawnAndWhatIsHit) {
  const Node window = screen.AddChild("Window").SetSize({600, 100});
  window.Add<RectMask>();
  const Node disc = Ui::Picture(window, "Ui/Disc", {200, 200});
  auto& mask = disc.Add<Mask>();
  const Node inside = Ui::Fill(disc, RED).Stretch(Insets::All(-500));
  EXPECT_THAT(Seen(90, 0), LooksLike(RED));
  // Within the window and the square of the disc, but about 108 from its centre, whose radius is
  // 100. The next point is in the disc but above the window, which ends at y 50.
  EXPECT_THAT(Seen(97, 47), LooksLike(BLACK));
  EXPECT_THAT(Seen(0, 70), LooksLike(BLACK));
  EXPECT_FALSE(Pointer::IsOverInterface(At(200, 0)));

  mask.inverted = true;
  EXPECT_THAT(Seen(90, 0), LooksLike(BLACK));
  EXPECT_THAT(Seen(200, 0), LooksLike(RED));
  // Inverting the mask turns hits around with the pixels, while the window goes on cutting both.
  EXPECT_EQ(Pointer::HitTest(At(200, 0)).interface, inside);
  EXPECT_FALSE(Pointer::IsOverInterface(At(200, 70)));
}

TEST_F(Canvases, ScaleByTheWidthTheHeightOrABalance) {
  auto& canvas = *screen.Get<Canvas>();
  canvas.referenceSize = Screen::Size() * Vec2(2, 1);
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
  // The width alone asks for 0.5 and the height for 1. Between them the blend is geometric, so the
  // middle is the root of 0.5 and not 0.75, and a balance of 3 counts as 1.
  for (const auto& [balance, scale] : {std::pair{0.0f, 0.5f}, {1.0f, 1.0f}, {0.5f, std::sqrt(0.5f)}, {3.0f, 1.0f}}) {
    canvas.widthOrHeight = balance;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), scale) << balance;
  }
  canvas.widthOrHeight = 1;
  canvas.Fit();
  EXPECT_FLOAT_EQ(screen.Size().y, Screen::Size().y);
}

TEST_F(Canvases, EveryModeIsHitWhereItIsDrawnAlsoWhenTurned) {
  auto& camera = Node::Create("Camera").SetPosition({3, 1, -10}).Add<Camera>();
  const Node card = Ui::PictureButton(screen, "Ui/Halves").SetRotation({30, 120, 0});
  for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera, CanvasMode::World}) {
    for (const bool orthographic : {true, false}) {
      screen.Get<Canvas>()->mode = mode;
      camera.orthographic = orthographic;
      Frames();
      // Turned by 120 degrees, the card shows its back and its left side lands on the right of the
      // screen. The red half must move there with it, for the eye and for the pointer.
      const Vec2 left = LocalToScreen(card, {-100, 0});
      EXPECT_GT(left.x, At(20, 0).x) << "it is seen from behind";
      EXPECT_THAT(ColorAt(left), LooksLike(RED));
      EXPECT_EQ(Pointer::HitTest(left).press, card);
      EXPECT_FALSE(Pointer::HitTest(LocalToScreen(card, {-140, 0})).press);
    }
  }
}

}  // namespace
}  // namespace Engine
