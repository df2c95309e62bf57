/*
 * Runs the fades, scalers, movers and timers on a live canvas and samples them part-way and after
 * their end. Components that act on waking are built with their fields already set, while the
 * others are added first and started by hand. Most checks come in pairs: a value half-way, which
 * shows where the motion began, and the state once its time is up.
 */
#include "WidgetTest.h"
#include "framework/ui/animation/Decorations.h"
#include "framework/ui/animation/FadeAnimations.h"
#include "framework/ui/animation/MotionAnimations.h"
#include "framework/ui/lifecycle/Timers.h"

namespace Vantor::Marrek::CustomAnimations {
namespace {

// Slack for values sampled while something still moves, as a step need not land on the exact
// moment.
constexpr float NEAR = 0.04f;

TEST_F(WidgetTest, AFadeTakesTheFirstGraphicThatIsSet) {
  const Ref<Image> image = Ui::Fill(screen, WHITE);
  auto& fade = Make<FadeInGraphicAnimation>([&](auto& made) {
    made.canvasGroup = screen.Add<CanvasGroup>();
    made.image = image;
    // The first flag clears the graphic at once, which is why alpha is 0 before any step; the
    // second starts the fade without a call.
    made.shouldStartFade = made.shouldAnimateOnStart = true;
    made.animationStartSpeed = 1;
  });
  EXPECT_EQ(fade.canvasGroup->alpha, 0);
  Step(0.5);
  EXPECT_NEAR(fade.canvasGroup->alpha, 0.5f, NEAR);
  // The image was set as well, but the canvas group comes first and the image stays untouched.
  EXPECT_EQ(image->color.a, 1);
}

TEST_F(WidgetTest, EachFadeOfAnImageBeginsWhereItShould) {
  const auto image = Ui::Fill(screen, WHITE);
  auto& in = image.Add<FadeInGraphicAnimation>();
  auto& out = image.Add<FadeOutGraphicAnimation>();
  in.image = out.image = image;
  // With alpha at 0.4 beforehand, the half-way value tells the start. The graphic fade-out begins
  // at the current alpha, so it is at 0.2, while the lean one begins at 1 and is at 0.5. Both
  // fade-ins begin at 0.
  const std::tuple<FadeAnimation&, float, float> cases[] = {{in, 0.5f, 1},
                                                            {out, 0.2f, 0},
                                                            {image.Add<FadeInImageLeanAnimation>(), 0.5f, 1},
                                                            {image.Add<FadeOutImageLeanAnimation>(), 0.5f, 0}};
  Frames();
  for (const auto& [fade, halfway, end] : cases) {
    int ends = 0;
    image->color = {1, 0, 0, 0.4f};
    fade.onAnimationEnd.Connect(Counting(ends));
    fade.AnimateWithAction(1, Counting(ends));
    Step(0.5);
    EXPECT_NEAR(image->color.a, halfway, NEAR);
    // Changed in mid-fade to show that a fade writes alpha alone: green must still be 1 at the
    // end.
    image->color.g = 1;
    Step(0.6);
    EXPECT_EQ(image->color, (Color{1, 1, 0, end}));
    // One call comes from the event and one from the action passed in.
    EXPECT_EQ(ends, 2);
  }
}

TEST_F(WidgetTest, AMultiFadeInReportsOnceAndAMultiFadeOutForEachGraphicToo) {
  auto& in = screen.Add<MultiFadeInAnimator>();
  auto& out = screen.Add<MultiFadeOutAnimator>();
  in.images = out.images = {Ui::Fill(screen, WHITE), Ui::Fill(screen, WHITE)};
  in.tmTexts = out.tmTexts = {Ui::Text(screen, "Oi")};
  int ins = 0, outs = 0;
  in.onAnimationEnd.Connect(Counting(ins));
  out.onAnimationEnd.Connect(Counting(outs));

  out.Animate(0.2f);
  Step(0.3);
  // Two images and one text report once each, and the whole fade once more: 3 + 1 = 4.
  EXPECT_EQ(outs, 4);
  EXPECT_EQ(in.tmTexts[0]->color.a, 0);
  in.Animate(0.2f);
  Step(0.3);
  EXPECT_EQ(ins, 1);
  EXPECT_EQ(in.images[1]->color.a, 1);
}

TEST_F(WidgetTest, AMultiFadeClearsOnlyTheSpritesOfItsItemsAndEndsAlsoWithNothingToFade) {
  const Node item = screen.AddChild("Item");
  const Ref<Image> image = item.Add<Image>();
  const Ref<SpriteRenderer> sprite = item.Add<SpriteRenderer>();
  auto& inner = item.Add<FadeInGraphicAnimation>();
  inner.image = image;
  inner.sprite = sprite;
  const Ref<Image> listed = Ui::Fill(screen, WHITE);
  Make<MultiFadeInAnimator>([&](auto& made) {
    made.fadeInList = {inner};
    made.images = {listed};
    made.shouldStartFade = true;
  });
  // An animator in the list has its sprite cleared but not its image, while an image listed
  // directly is cleared.
  EXPECT_EQ(sprite->color.a, 0);
  EXPECT_EQ(image->color.a, 1);
  EXPECT_EQ(listed->color.a, 0);

  int ends = 0, actions = 0;
  auto& empty = screen.Add<MultiFadeOutAnimator>();
  empty.onAnimationEnd.Connect(Counting(ends));
  empty.AnimateWithAction(0.5f, Counting(actions));
  Step(0.3);
  // With nothing to fade the end still waits out the 0.5 seconds: not yet at 0.3, but reached at
  // 0.6.
  EXPECT_EQ(ends, 0);
  Step(0.3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(actions, 1);
}

TEST_F(WidgetTest, ARectScalerTogglesAlsoInMidFlight) {
  auto& scaler = Make<RectScaler>([&](auto& made) {
    made.Object().SetSize({100, 50});
    made.referenceRectTransform = screen.AddChild("Large").SetSize({300, 200});
  });
  scaler.Animate();
  Frames(3);
  // Called three frames into the growth, this turns back to the first size. The next call grows
  // again, so the direction alternates by call and does not depend on the size reached.
  scaler.Animate();
  Step(0.4);
  EXPECT_EQ(scaler.Object().Size(), Vec2(100, 50));
  scaler.Animate();
  Step(0.4);
  EXPECT_EQ(scaler.Object().Size(), Vec2(300, 200));
}

TEST_F(WidgetTest, APositionAnimationWaitsEasesAndRefusesAnUnknownEase) {
  using EasyType = TransformPositionAnimation::EasyType;
  // The room stands at x = 100, so that local and world positions of the door differ.
  const Node door = Node::Create("Room").SetPosition(Vec2(100, 0)).AddChild("Door");
  auto& slide = door.Add<TransformPositionAnimation>();
  slide.targetObject = door;
  slide.targetPosition = {8, 0, 0};
  int ends = 0, calls = 0;
  slide.onAnimationEnd.Connect(Counting(ends));

  // 3 is no known ease, so this call must neither move the door nor take the place of the one that
  // follows.
  slide.Animate(0.1f, {5, 5, 5}, static_cast<EasyType>(3), Counting(calls));
  // A move of 0.2 seconds after a wait of 0.5: still at 0 after 0.4 seconds, and done by 0.8.
  slide.Animate(0.2f, 0.5f);
  Step(0.4);
  EXPECT_EQ(door.Position(), Vec3(0));
  Step(0.4);
  EXPECT_EQ(door.Position().x, 8);

  // World x = 100 is local x = 0. Half-way the ease has covered 0.5³ = 1/8 of the 8 units, which
  // leaves the door at 7.
  slide.AnimateWorld(1, {100, 0, 0}, EasyType::easyIn, Counting(calls));
  Step(0.5);
  EXPECT_NEAR(door.Position().x, 7, 0.2f);
  Step(0.6);
  // Two moves have run to their end by now, yet the event is expected once in total.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, ASnakesPiecesFollowThoseAhead) {
  auto& snake = Make<SnakeAnimation>([&](auto& made) {
    made.head = screen.AddChild("Head");
    made.pieces = {screen.AddChild("Neck").SetPosition(Vec2(9, 7)), screen.AddChild("Tail")};
  });
  snake.head.SetPosition(Vec2(1, 0));
  // One update takes the neck 95% of the way from 0 to the head at 1, and the tail 95% of the way
  // to the neck: 0.95 × 0.95 = 0.9025. The neck's own start at x = 9 plays no part, but its y of 7
  // is kept.
  runtime->Step(0.1);
  EXPECT_NEAR(snake.pieces[1].Position().x, 0.95f * 0.95f, 0.001f);
  EXPECT_EQ(snake.pieces[0].Position().y, 7);
  Step(0.7);
  EXPECT_NEAR(snake.head.Position().x, 2, NEAR);
  Step(0.7);
  EXPECT_NEAR(snake.head.Position().x, -2, NEAR);
}

TEST_F(WidgetTest, APatternCoversItsParentAndTurnsItsDrift) {
  auto& pattern = Make<MovingBGPattern>([](MovingBGPattern& made) {
    made.Object().SetSize({300, 400}).Add<RawImage>();
    made.speed = made.updateDelay = 1;
    made.stepDegree = 180;
  });
  Step(0.5);
  // The diagonal of 300 by 400 is 500, and a square with that side covers the rectangle at any
  // angle.
  EXPECT_EQ(pattern.Object().Size(), Vec2(500));
  EXPECT_NEAR(pattern.image->uv.min.x, -0.5f, NEAR);
  // The cosine of the angle gives x. Since 360 is kept for one turn before 0 follows, the drift
  // points the same way twice. The half second already spent puts each check midway between two
  // turns.
  for (const float x : {-1, 1, 1, -1}) {  // 180, 360, and only then 0 and 180 again.
    Step(1);
    EXPECT_NEAR(pattern.scroll.x, x, NEAR);
  }
}

TEST_F(WidgetTest, TimersDestroyOnlyWhatTheyShould) {
  const Node counting = Make<KillTimer>([](auto& timer) { timer.StarCountingOnAwake = true; }).Object();
  auto& delayed = screen.AddChild("Delayed").Add<KillTimer>();
  // HasTimer makes the component ignore DestroyDelayed, so this object must outlive the same
  // request that ends the other.
  auto& spared = Make<KillTimer>([](auto& timer) { timer.HasTimer = true; });
  const std::array nodes{counting, delayed.Object(), spared.Object()};
  delayed.DestroyDelayed(1);
  spared.DestroyDelayed(1);
  Step(0.9);
  EXPECT_TRUE(nodes[0] && nodes[1]);
  Step(0.2);
  EXPECT_FALSE(nodes[0] || nodes[1]);
  EXPECT_TRUE(nodes[2]);
}

}  // namespace
}  // namespace Vantor::Marrek::CustomAnimations
