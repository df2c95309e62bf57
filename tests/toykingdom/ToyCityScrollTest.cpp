/*
 * Checks how a scroll view nested in another draggable object shares drags with it. A drag across
 * the view's own axis is passed to the handlers on the parent, and one along it moves the content.
 * The fixture puts a wide row of panels in a view that scrolls sideways, below a node whose
 * recorders count the events that arrive.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "games/toykingdom/toycity/ScrollRectEx.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Minigames::ToyKingdom {
namespace {

/// Counts the drag events that reach it.
struct Recorder : Component, DragHandler {
  void OnDragPrepare(const PointerEvent&) override { ++prepares; }
  void OnDragBegin(const PointerEvent&) override { ++begins; }
  void OnDrag(const PointerEvent&) override { ++drags; }
  void OnDragEnd(const PointerEvent&) override { ++ends; }
  int prepares = 0, begins = 0, drags = 0, ends = 0;
};

class ToyCityScrollTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Show([this](Node root) {
      const Node canvas = Ui::Screen(root);
      const Node outer = canvas.AddChild("Outer").Stretch();
      // Two recorders on one node show that every handler there gets the event, not just the first
      // one found.
      first = outer.Add<Recorder>();
      second = outer.Add<Recorder>();
      const Node scroll = outer.AddChild("Scroll").Stretch();
      scroll.Add<RectMask>();
      auto& view = scroll.Add<ScrollRectEx>();
      view.vertical = false;
      view.content = Layout::Row(scroll).SetName("Content");
      view.content.SetPivot(Anchor::LEFT).SetAnchors(Anchor::BOTTOM_LEFT, Anchor::TOP_LEFT);
      // Twenty panels of 600 make a row far wider than the view, so there is room to scroll.
      for (int i = 0; i < 20; ++i) Ui::Panel(view.content, "", {600, 600});
      this->view = view;
    });
    Frames(2);
  }

  float ContentX() { return view->content.WorldPosition().x; }
  void DragBy(Vec2 way) {
    const Vec2 middle(640, 360);
    Drag(middle, middle + way);
    Frames(2);
  }

  Ref<Recorder> first, second;
  Ref<ScrollRectEx> view;
};

TEST_F(ToyCityScrollTest, ADragAcrossItsAxisGoesWholeToEveryHandlerAbove) {
  DragBy({20, -200});
  for (const Ref<Recorder>& recorder : {first, second}) {
    EXPECT_EQ(recorder->prepares, 1);
    EXPECT_EQ(recorder->begins, 1);
    EXPECT_GT(recorder->drags, 1);
    EXPECT_EQ(recorder->ends, 1);
  }
  // The routing flag must be cleared when the drag ends, or the next drag would start out as a
  // routed one.
  EXPECT_FALSE(view->routeToParent);
}

TEST_F(ToyCityScrollTest, ADragAlongItOrExactlyDiagonalScrollsTheViewItself) {
  float before = ContentX();
  DragBy({-300, 20});
  EXPECT_LT(ContentX(), before - 50);
  // In whole pixels, so that the two components are exactly equal.
  before = ContentX();
  const Vec2 middle(640, 360);
  Touch(TouchPhase::Began, middle);
  // Each step is 25 left and 25 up, a tie between the axes, and a tie counts as the view's own.
  for (int step = 1; step <= 8; ++step) Touch(TouchPhase::Moved, middle + Vec2(-25, 25) * static_cast<float>(step));
  Touch(TouchPhase::Ended, middle + Vec2(-200, 200));
  Frames(2);
  EXPECT_LT(ContentX(), before - 50);
  EXPECT_EQ(first->prepares, 2) << "a press that may become a drag always goes above too";
  EXPECT_EQ(first->begins + first->drags + first->ends, 0);
}

TEST_F(ToyCityScrollTest, ADragThatBeganWhileItsAxisWasOffStaysWithTheHandlersAbove) {
  view->horizontal = false;
  const Vec2 middle(640, 360);
  // The direction is chosen when the drag begins. Turning the axis back on midway must not split
  // the gesture: the handlers above still get the remaining moves and the end that matches their
  // begin.
  Touch(TouchPhase::Began, middle);
  Touch(TouchPhase::Moved, middle + Vec2(-100, 0));
  view->horizontal = true;
  Touch(TouchPhase::Moved, middle + Vec2(-300, 0));
  Touch(TouchPhase::Ended, middle + Vec2(-300, 0));
  EXPECT_EQ(second->begins, 1);
  EXPECT_EQ(second->ends, 1);
  EXPECT_GE(second->drags, 2);

  // With both axes on, nothing is handed up.
  view->vertical = true;
  DragBy({0, -300});
  EXPECT_EQ(second->begins, 1);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::ToyKingdom
