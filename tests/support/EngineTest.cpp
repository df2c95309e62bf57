/*
 * Turns a test's calls into engine frames: input is fed first and a frame is run after it, so its
 * effect can be checked as soon as the call returns. The gestures are built from one another and
 * end in Frames, which steps the runtime by one frame's time. The runtime lives from SetUp to
 * TearDown, and TearDown ends it before checking the log, so errors logged on the way down count
 * too.
 */
#include "support/EngineTest.h"

#include <limits>
#include <thread>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Testing {

using namespace Engine;

// The header declares dataDir before options, so the folder exists by the time its path is taken
// here.
EngineTest::EngineTest()
    : options{.stepped = true,
              .dataDir = dataDir.Path(),
              .contentDir = Runtime::ProgramDir() / "test-content",
              .seed = 1} {}

void EngineTest::SetUp() {
  // What a scene loaded behind a cover brings is all made ready in the frame that builds it, unless a test spreads it
  // itself: by the real clock, it would be spread differently from one run to the next.
  Runtime::readyingMilliseconds = std::numeric_limits<double>::infinity();
  // Built here and not in the constructor, so that what a derived fixture's constructor changes in
  // options still counts.
  runtime.emplace(options);
}

void EngineTest::TearDown() {
  runtime.reset();
  EXPECT_THAT(Log::TakeErrors(), ::testing::IsEmpty());
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    const double seconds = 1.0 / Time::FrameRate();
    // Stepped frames run faster than real time, so this wait gives what is outside the engine real
    // time to finish.
    if (Runtime::IsWaitingForOutside()) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    runtime->Step(seconds);
  }
}

// Rounds to whole frames: at 60 a second, 0.4 s is 24 frames, and less than half a frame runs
// none.
void EngineTest::Step(double seconds) { Frames(std::lround(seconds * Time::FrameRate())); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before each frame, so one that already holds costs no frame.
  for (; seconds > 0 && !condition(); seconds -= 1.0 / Time::FrameRate()) Frames();
  return condition();
}

Scene EngineTest::Show(const Builder& builder, const std::string& name) {
  Stage::Register(name, builder);
  Stage::Load(name);
  Frames();
  return Stage::Find(name);
}

void EngineTest::Touch(TouchPhase phase, Vec2 position, int finger) {
  Input::Feed(Input::TouchEvent{finger, phase, position});
  Frames();
}

void EngineTest::Tap(Vec2 position) {
  Touch(TouchPhase::Began, position);
  Touch(TouchPhase::Ended, position);
}

void EngineTest::Tap(Node node) { Tap(LocalToScreen(node, node.LocalRect().Center())); }

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
  Touch(TouchPhase::Began, from);
  // Starts at 1 because the finger is already down at `from`: with 8 frames the first move goes an
  // eighth of the way and the last lands on `to`.
  for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames));
  Touch(TouchPhase::Ended, to);
}

void EngineTest::Press(Key key) {
  for (const bool down : {true, false}) {
    Input::Feed(Input::KeyEvent{key, down});
    Frames();
  }
}

void EngineTest::Type(const std::string& text) {
  Input::Feed(Input::TextEvent{text});
  Frames();
}

Color EngineTest::ColorAt(Vec2 position) {
  const Pixels screen = Screen::Capture();
  // The capture's rows count from the top, so y is flipped: on a screen 720 high, y 0 reads row
  // 719.
  return screen.At(position.x, screen.height - 1 - position.y);
}

}  // namespace Testing
