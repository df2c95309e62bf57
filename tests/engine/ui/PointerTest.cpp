/*
 * Sends taps, drags and single touches through the running engine and checks who hears them. Small
 * handler components append a line to the fixture's event list, so one comparison proves both who
 * was told and in what order. The tests cover interface against world, solids in 3D, several
 * fingers at once, and objects or runtimes that end while a finger is down.
 */
#include "UiTest.h"
#include "engine/physics3d/Physics3D.h"

namespace Engine {
namespace {

// Writes the object's name with each event, so that handlers on several objects can share one
// list. The list is held by reference and belongs to the test.
struct Presses : Component, PressHandler {
  explicit Presses(std::vector<std::string>& events) : events(events) {}
  void OnPress(const PointerEvent&) override { events.push_back("press " + Object().Name()); }
  void OnRelease(const PointerEvent&) override { events.push_back("release " + Object().Name()); }
  void OnClick(const PointerEvent&) override { events.push_back("click " + Object().Name()); }
  std::vector<std::string>& events;
};

// Takes part in a drag yet lets the press travel on to whatever lies behind it.
struct Surface : Component, DragHandler {
  explicit Surface(std::vector<std::string>& events) : events(events) {}
  bool LetsPressThrough() const override { return true; }
  void OnDragEnd(const PointerEvent&) override { events.push_back("drag end"); }
  std::vector<std::string>& events;
};

using Pointers = UiTest;

TEST_F(Pointers, TheInterfaceHidesTheWorldExceptThroughADragSurface) {
  Node::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>();
  const Node toy = Node::Create("toy");
  toy.Add<TapArea>().size = {4, 4};
  toy.Add<Presses>(events);
  const Node cover = Ui::Fill(screen, CLEAR);
  Tap(At(0, 0));
  // The cover is fully clear but still takes the tap, so being invisible does not let a pointer
  // through.
  EXPECT_THAT(events, IsEmpty());

  cover.Add<CanvasGroup>().blocksPointer = false;
  screen.AddChild("Surface").Stretch().Add<Surface>(events);
  Drag(At(0, 0), At(60, 0));
  // The toy gets its whole click although the finger moved 60 pixels, because the surface took the
  // drag without taking the press.
  EXPECT_THAT(events, ElementsAre("press toy", "release toy", "click toy", "drag end"));
}

TEST_F(Pointers, ATapOnA3DSolidReachesTheNearestObjectUnlessTheInterfaceIsOnTop) {
  Node::Create("Camera").SetPosition({0, 2, -10}).Add<Camera>().orthographic = false;
  // A trigger volume is not seen: the tap goes through it, even to its own object's sibling.
  const Node area = Node::Create("area").SetPosition({0, 2, -3});
  // Centred at z -3 with radius 2, the sphere lies between the camera at -10 and the seat at 0, so
  // a solid one would have stopped the tap.
  area.Add<SphereCollider3D>(2.0f).isTrigger = true;
  const Node bench = Node::Create("bench").SetPosition({0, 2, 0});
  bench.AddChild("Seat").Add<BoxCollider3D>(Vec3(2, 1, 1));
  // The collider sits on the child while the handler sits on the bench, so the hit has to be
  // passed up to the parent.
  bench.Add<Presses>(events);
  const Node wall = Node::Create("wall").SetPosition({0, 2, 5});
  wall.Add<BoxCollider3D>(Vec3(20, 20, 1));
  wall.Add<Presses>(events);
  Tap(At(0, 0));
  EXPECT_THAT(events, ElementsAre("press bench", "release bench", "click bench"));
  events.clear();
  Ui::Fill(screen, CLEAR);
  Tap(At(0, 0));
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Pointers, AReleaseGoesToWhatTookThePressForEachFinger) {
  const Node a = Box(screen, {100, 100}).SetName("a"), b = Box(screen, {100, 100}).At(Anchor::CENTER, {200, 0});
  a.Add<Presses>(events);
  b.SetName("b").Add<Presses>(events);
  Touch(TouchPhase::Began, At(0, 0));
  Touch(TouchPhase::Began, At(200, 0), 1);
  // The first finger lifts over b, but the release still goes to a, where it was pressed. Having
  // left a, it makes no click there, while the second finger clicks b.
  Touch(TouchPhase::Ended, At(200, 0));
  Touch(TouchPhase::Ended, At(200, 0), 1);
  EXPECT_THAT(events, ElementsAre("press a", "press b", "release a", "release b", "click b"));
}

TEST_F(Pointers, WhatIsDestroyedUnderTheFingerHearsNoMore) {
  const Node node = Box(screen, {100, 100}).SetName("a");
  node.Add<Presses>(events);
  node.Add<Surface>(events);
  Touch(TouchPhase::Began, At(0, 0));
  // Destroying the node in mid-press must drop both of its handlers from the pointer's state: no
  // release, click or drag end may follow.
  DestroyNow(node);
  Touch(TouchPhase::Moved, At(40, 0));
  Touch(TouchPhase::Ended, At(40, 0));
  EXPECT_THAT(events, ElementsAre("press a"));
}

TEST_F(Pointers, AFingerLeftDownIsUpInTheNextRuntime) {
  Touch(TouchPhase::Began, At(0, 0));
  ASSERT_EQ(Input::Touches().size(), 1u);
  // Input is read without naming a runtime, so a touch could outlive the one it began in. The old
  // runtime ends with the finger still down, and the new one must start with none.
  runtime.reset();
  runtime.emplace(options);
  EXPECT_THAT(Input::Touches(), IsEmpty());
}

}  // namespace
}  // namespace Engine
