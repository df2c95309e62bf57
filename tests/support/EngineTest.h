#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "support/TempDir.h"

namespace Testing {

/// A test with the engine running in its own process, off screen and on the stepped clock, with an empty data folder.
/// It fails if an error was logged and not taken with `Log::TakeErrors`.
///
/// The engine starts once in a process, so run tests through CTest, or one at a time with --gtest_filter.
class EngineTest : public ::testing::Test {
 protected:
  /// A fixture changes `options` in its constructor. They begin with the fixtures' content, from tests/content.
  EngineTest();
  void SetUp() override;
  void TearDown() override;

  /// Runs frames at the frame rate.
  void Frames(int count = 1);
  void Step(double seconds);
  /// Runs frames until `condition` holds; answers false if it has not after `seconds`.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

  /// Registers and loads a scene, and runs its first frame.
  Engine::Scene Show(const Engine::Builder& builder, const std::string& name = "Test");

  // Each of these runs the frames that it needs. Positions are screen pixels from the bottom left.
  void Touch(Engine::TouchPhase phase, Engine::Vec2 position, int finger = 0);
  void Tap(Engine::Vec2 position);
  /// Taps the middle of the object's rectangle.
  void Tap(Engine::Node node);
  void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 8);
  void Press(Engine::Key key);
  void Type(const std::string& text);

  /// Draws the screen and answers its colour at a point.
  Engine::Color ColorAt(Engine::Vec2 position);

  TempDir dataDir;
  Engine::RuntimeOptions options;
  std::optional<Engine::Runtime> runtime;
};

/// Matches a colour to within a few steps of a byte.
MATCHER_P(LooksLike, expected, "looks like #" + Engine::Color(expected).ToHex()) {
  *result_listener << "it is #" << arg.ToHex();
  const Engine::Color off = arg - expected;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

}  // namespace Testing
