#include "engine/animation/Animator.h"
#include "engine/animation/Idle.h"
#include "engine/core/Time.h"
#include "engine/render/Particles.h"
#include "engine/runtime/Overlay.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using MotionTest = EngineTest;
constexpr float CLOSE = 1e-3f;

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
  const std::tuple<const char*, float, float> cases[] = {{"InQuad", 0.5f, 0.25f},       {"OutCubic", 0.5f, 0.875f},
                                                         {"InOutSine", 0.25f, 0.1464f}, {"OutBack", 0.5f, 1.0877f},
                                                         {"OutBounce", 0.5f, 0.7656f},  {"Punch", 1, 0}};
  for (const auto& [name, t, expected] : cases) EXPECT_NEAR(Eased(*ParseEase(name), t), expected, CLOSE) << name;
}

TEST_F(MotionTest, ATweenReadsItsStartAfterItsDelayAndEndsWithItsTarget) {
  const Node node = Node::Create("Box").SetActive(false);
  int completed = 0;
  const Action count{Owner::Forever(), [&] { ++completed; }};
  Tween::MoveX(node, 20, 1).Delay(0.5f).OnComplete(count);
  node.SetPosition(Vec2(10, 3));
  Step(1);
  EXPECT_NEAR(node.Position().x, 15, CLOSE);
  Step(0.5);
  EXPECT_EQ(node.Position(), Vec3(20, 3, 0));
  EXPECT_EQ(completed, 1);

  Tween::Scale(node, 3, 0);
  Tween::Scale(node, 2, 0).OnComplete(count);
  EXPECT_EQ(completed, 1);
  Frames();
  EXPECT_EQ(node.Scale(), Vec3(2));
  EXPECT_EQ(completed, 2);

  Tween::Scale(node, 0, 0.1f).OnComplete(count);
  Destroy(node);
  Step(1);
  EXPECT_EQ(completed, 2);
}

TEST_F(MotionTest, SequencesLoopPauseAndCancel) {
  const Node node = Node::Create("Box");
  int calls = 0;
  const TweenHandle all = Tween::Sequence(Tween::RotateBy(node, 90, 0.5f), Tween::MoveY(node, 8, 0.25f).PingPong(1),
                                          Tween::Delay(node, 0, [&] { ++calls; }))
                              .Loop();
  Step(1.75);
  EXPECT_NEAR(node.Angle(), 180, CLOSE);
  EXPECT_NEAR(node.Position().y, 8, CLOSE);
  all.Pause();
  Step(1);
  EXPECT_EQ(calls, 1);
  all.Resume();
  Step(0.3);
  Tween::Cancel(node);
  Step(2);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(all);
}

TEST_F(MotionTest, OnlyUnscaledTweensRunInAFrozenGameAndOnlyTheOverlaysInAPausedApp) {
  const Node node = Node::Create("Box");
  Time::SetScale(0);
  Tween::MoveX(node, 10, 1);
  Tween::MoveY(node, 10, 1).Unscaled();
  Step(0.5);
  Node front;
  Overlay::Open("advert", [&](Node root) { Tween::MoveX(front = root.AddChild("Front"), 10, 0.5f); });
  Step(1);
  EXPECT_EQ(node.Position().x, 0);
  EXPECT_NEAR(node.Position().y, 5, CLOSE);
  EXPECT_NEAR(front.Position().x, 10, CLOSE);
}

TEST_F(MotionTest, AnAnimatorFollowsItsTransitionsAndFiresItsEvents) {
  const Node frog = Node::Create("Frog"), body = frog.AddChild("Body").SetPosition(Vec2(0, -1));
  const auto& image = body.Add<Image>();
  auto& animator = frog.Add<Animator>(Animation::Load("Motion/Frog"));
  std::string heard;
  animator.OnEvent("Croak").Connect(frog, [&] { heard += 'C'; });
  animator.OnEvent("Landed").Connect(frog, [&] { heard += 'L'; });
  Step(1.6);
  EXPECT_EQ(image.sprite.key, "Motion/Blue");
  animator.SetTrigger("Jump");
  Step(0.5);
  EXPECT_NEAR(body.Position().y, 5, CLOSE);
  Step(0.6);
  EXPECT_EQ(animator.State(), "Idle");
  EXPECT_EQ(body.Position().y, -1);
  EXPECT_EQ(heard, "CCLC");
  animator.SetFloat("Speed", 2);
  Frames();
  EXPECT_EQ(animator.State(), "Run");
}

TEST_F(MotionTest, IdleMotionLiesOnTopOfATweenAndWraps) {
  const Node node = Node::Create("Cloud");
  auto& idle = Idle::Add(node, {.bob = 5, .pulse = 0.1f, .period = 4, .drift = {30, 0}, .wrap = {-20, 20}, .phase = 0});
  Tween::Scale(node, 2, 0.5f).From(0);
  Step(1);
  EXPECT_NEAR(node.Position().x, -10, CLOSE);
  EXPECT_NEAR(node.Position().y, 5, CLOSE);
  EXPECT_NEAR(node.Scale().x, 2.2f, CLOSE);
  idle.SetEnabled(false);
  EXPECT_EQ(node.Scale().x, 2);
}

TEST_F(MotionTest, ParticlesShowStayBehindAndTakeTheirObjectWithThem) {
  const Node canvas = Node::Create("Canvas");
  canvas.Add<Canvas>();
  const Node node = canvas.AddChild("Burst");
  const auto& particles = Particles::OnCanvas(node, {.colors = {{0, 1, 0}},
                                                     .rate = 10,
                                                     .burst = 3,
                                                     .duration = 0.25f,
                                                     .size = 200,
                                                     .worldSpace = true,
                                                     .destroyWhenDone = true});
  Step(0.4);
  node.SetPosition(Vec2(900, 0));
  EXPECT_EQ(particles.Count(), 5);
  EXPECT_THAT(ColorAt(Screen::Size() / 2.0f), LooksLike(Color{0, 1, 0}));
  Step(1);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace Testing
