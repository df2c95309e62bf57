// The 3D test plaza played as a child would: by the arrow keys, the stick, the jump button, a drag of the view and
// taps on things in the world.
#include <gtest/gtest.h>

#include "support/Driver.h"

namespace Testing {
namespace {

DriverOptions Plaza() { return {.program = "stage3d-fixture"}; }

bool Hears(const Look& look, const std::string& sound) { return look.Plays(sound); }

Vec2 Where(Driver& plaza, const std::string& target) { return plaza.WaitFor(target).position; }

TEST(PlazaJourney, TheChildWalksByKeysAndByTheStickJumpsAndTheViewTurnsByADrag) {
  Driver plaza(Plaza());
  const Vec2 chest = Where(plaza, "ToyChest");

  plaza.Key("up", true);
  plaza.WaitUntil(
      "footsteps", [](const Look& look) { return Hears(look, "step"); }, 3);
  plaza.Step(0.3);
  plaza.Key("up", false);
  plaza.Step(0.5);
  // Walking forwards brings the chest nearer, and so lower on the screen and further to the side.
  const Vec2 nearer = Where(plaza, "ToyChest");
  EXPECT_GT(glm::distance(nearer, chest), 20);

  plaza.Press("jump");
  plaza.WaitUntil(
      "a jump", [](const Look& look) { return Hears(look, "jump"); }, 2);
  plaza.Step(1.5);

  // Dragging the view to the left turns it left, which carries the world to the right.
  plaza.Drag({900, 300}, {700, 300});
  plaza.Step(0.2);
  EXPECT_GT(Where(plaza, "ToyChest").x, nearer.x + 40);

  const Vec2 stick = Where(plaza, "Stick");
  plaza.Touch("down", stick);
  plaza.Step(0.05);
  plaza.Touch("move", stick + Vec2(0, -120));
  plaza.WaitUntil(
      "footsteps by the stick", [](const Look& look) { return Hears(look, "step"); }, 3);
  plaza.Touch("up", stick + Vec2(0, -120));
  plaza.Step(0.5);
}

TEST(PlazaJourney, AChestOpensAtATapAndTheChildSitsOnTheBenchUntilItJumps) {
  Driver plaza(Plaza());
  plaza.Tap("ToyChest");
  plaza.WaitUntil(
      "the chest opening", [](const Look& look) { return Hears(look, "chest_open"); }, 2);

  plaza.Tap("Bench");
  plaza.WaitUntil(
      "sitting down", [](const Look& look) { return Hears(look, "sit"); }, 2);
  plaza.Step(1);
  // The first press gets the child up; only the next is a jump.
  plaza.Press("jump");
  plaza.Step(0.5);
  EXPECT_FALSE(Hears(plaza.See(), "jump"));
  plaza.Press("jump");
  plaza.WaitUntil(
      "a jump", [](const Look& look) { return Hears(look, "jump"); }, 2);
}

TEST(PlazaJourney, TheDoorOpensAsTheChildComesAndShutsBehindIt) {
  Driver plaza(Plaza());
  plaza.Step(0.5);
  plaza.Key("up", true);
  plaza.WaitUntil(
      "the door opening", [](const Look& look) { return Hears(look, "door_open"); }, 5);
  plaza.Key("up", false);
  plaza.Key("down", true);
  plaza.WaitUntil(
      "the door shutting", [](const Look& look) { return Hears(look, "door_close"); }, 5);
  plaza.Key("down", false);
}

}  // namespace
}  // namespace Testing
