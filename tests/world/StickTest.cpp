// The world's stick: how far a push goes, how it eases in and stops, and how a ladder keeps only its up and down.
#include <typeinfo>

#include "WorldTest.h"
#include "world/hud/DisplayPieces.h"
#include "world/hud/UISceneManager.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

/// Gives the session the world's input record, as a world scene's manager does.
class InputFeed : public Component, public INetworkCallbacks {
 public:
  void OnInput(NetworkRunner&, NetworkInput& input) override { input.Set(PlayerMovementInput::Shared().GetInput()); }
};

class Stick : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    PlayerMovementInput::Shared().Clear();
    RegisterDisplayPieces();
    world = Node::Create("World");
    BuildControls(world);
    hud = Node::Create("Display");
    hud.Add<UISceneManager>();
    Frames(2);
    stick = world.Find("Controls/ThumbControls/Stick").Get<UIVirtualJoystick>();
    ASSERT_TRUE(stick);
    ASSERT_EQ(UISceneManager::Instance->_UIjoystick.Get(), stick.Get()) << "the display holds the scene's stick";
    size = stick->Object().LocalRect().Size();
  }
  void TearDown() override {
    PlayerMovementInput::Shared().Clear();
    DestroyNow(hud);
    DestroyNow(world);
    WorldTest::TearDown();
  }
  /// The screen point of a finger this far from the stick's middle, in the stick's own units.
  Vec2 Finger(Vec2 offset) const {
    const Node node = stick->Object();
    return LocalToScreen(node, node.LocalRect().Center() + offset);
  }
  static Vec2 Direction() { return PlayerMovementInput::Shared().GetInput().Direction; }
  Vec2 Knob() const { return stick->handleRect.AnchoredPosition(); }

  Node world, hud;
  Ref<UIVirtualJoystick> stick;
  Vec2 size{0};
};

MATCHER_P2(Near, x, y, "") {
  *result_listener << "it is " << arg.x << ", " << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

TEST_F(Stick, APushGoesTwoAndAHalfTimesTheFingersShareOfTheStickWithNoLimitWhileTheKnobStopsAtItsRim) {
  const float range = stick->joystickRange;
  EXPECT_GT(range, 0);
  Touch(TouchPhase::Began, Finger({size.x / 10, 0}));
  Step(2);
  EXPECT_THAT(Direction(), Near(0.25f, 0));
  EXPECT_THAT(Knob(), Near(0.25f * range, 0));
  // Half the stick's width off the middle, past its rim: the push goes on to 1.25, the knob stays at 1.
  Touch(TouchPhase::Moved, Finger({0, size.y / 2}));
  Step(2);
  EXPECT_THAT(Direction(), Near(0, 1.25f));
  EXPECT_THAT(Knob(), Near(0, range));
  Touch(TouchPhase::Ended, Finger({0, size.y / 2}));
  EXPECT_THAT(Knob(), Near(0, 0));
}

TEST_F(Stick, APushEasesInATenthOfTheWayEachPhysicsStepAndALiftStopsAtOnce) {
  std::vector<Vec2> outputs;
  stick->joystickOutputEvent.Connect(world, [&](Vec2 push) { outputs.push_back(push); });
  Touch(TouchPhase::Began, Finger({size.x / 5, 0}));
  ASSERT_TRUE(StepUntil([&] { return outputs.size() >= 4; }, 1));
  for (size_t step = 0; step < outputs.size(); ++step) {
    EXPECT_THAT(outputs[step], Near(0.5f * (1 - std::pow(0.9f, float(step + 1))), 0)) << "step " << step;
  }
  Step(2);
  EXPECT_THAT(Direction(), Near(0.5f, 0));
  // The frame of the lift: nothing left of the push, and nothing more comes.
  outputs.clear();
  Touch(TouchPhase::Ended, Finger({size.x / 5, 0}));
  ASSERT_FALSE(outputs.empty());
  EXPECT_THAT(outputs.back(), Near(0, 0));
  EXPECT_THAT(Direction(), Near(0, 0));
  outputs.clear();
  Step(0.5);
  EXPECT_THAT(outputs, testing::IsEmpty());
}

TEST_F(Stick, OnALadderOnlyTheSticksUpAndDownMovesTheAvatarAndOffItBothDo) {
  Player& player = SpawnOffline();
  runner->providesInput = true;
  runner->AddCallbacks(&root.Add<InputFeed>());
  const auto moved = [&](Vec2 offset) {
    const Vec3 from = player.Object().Position();
    Touch(TouchPhase::Began, Finger(offset));
    Step(0.5);
    Touch(TouchPhase::Ended, Finger(offset));
    // Until it has come to rest: walking, it brakes for a while.
    Step(1);
    return player.Object().Position() - from;
  };
  const Vec2 upAndRight{size.x / 5, size.y / 5}, right{size.x / 5, 0};
  const auto across = [](Vec3 way) { return std::hypot(way.x, way.z); };

  EXPECT_GT(across(moved(upAndRight)), 5) << "walking, the stick moves it over the ground";
  player.SetPlayerState(PlayerState::CLIMBING);
  EXPECT_EQ(typeid(stick->Filter()), typeid(ClimbingInputFilteer));
  const Vec3 climbed = moved(upAndRight);
  EXPECT_GT(climbed.y, 3);
  EXPECT_LT(across(climbed), 1e-3f);
  Touch(TouchPhase::Began, Finger(right));
  Step(0.2);
  EXPECT_THAT(Knob(), Near(0, 0)) << "the knob does not go sideways either";
  Touch(TouchPhase::Ended, Finger(right));
  EXPECT_LT(glm::length(moved(right)), 1e-3f);

  player.SetPlayerState(PlayerState::MOVING);
  EXPECT_EQ(typeid(stick->Filter()), typeid(NoInputFilter));
  EXPECT_GT(across(moved(right)), 5);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
