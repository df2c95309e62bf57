/*
 * Drives buttons, toggles, sliders, sticks, text fields and scroll views with made-up touches,
 * keys and wheel turns, then checks values, pixels and the order of events. Callbacks registered
 * through Record leave their names in one shared list, so a test can tell both what fired and in
 * which order. Input that is fed directly takes effect in the frames run after it. Scroll tests
 * share a helper that fills a view with buttons, so a drag that also clicks would show up in that
 * list.
 */
#include "UiTest.h"
#include "engine/core/Time.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

using Controls = UiTest;

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOverItWhileInteractable) {
  auto& button = Box(screen, {200, 200}).Add<Button>();
  Record(Control::onAnyClick, "any");
  Record(button.onClick, "click");
  // The release is 300 to the right, outside a box that reaches only 100, so it must not click.
  Drag(At(0, 0), At(300, 0));
  button.interactable = false;
  Tap(At(0, 0));
  // The box is dimmed while it cannot be used.
  EXPECT_LT(Seen(0, 0).r, 0.8f);
  button.interactable = true;
  auto& group = screen.Add<CanvasGroup>();
  group.interactable = false;
  Tap(At(0, 0));
  EXPECT_THAT(events, IsEmpty());
  group.interactable = true;
  Tap(At(0, 0));
  EXPECT_THAT(events, ElementsAre("any", "click"));
}

TEST_F(Controls, TheSquashIsOnlyDrawnAndRunsWhileTheGameIsFrozen) {
  Time::SetScale(0);
  const Node node = screen.AddChild("Button").SetSize({200, 200}).SetScale(2);
  Box(node, {200, 200});
  Record(node.Add<Button>().onClick, "click");
  Touch(TouchPhase::Began, At(195, 0));
  // These seconds must move the squash although the game's time scale is 0.
  Step(0.3);
  // The node is 400 wide on screen, so its edge is at 200. Pressed, the drawn edge lies between
  // 180 and 195.
  EXPECT_THAT(Seen(195, 0), LooksLike(BLACK));
  EXPECT_THAT(Seen(180, 0), LooksLike(WHITE));
  EXPECT_EQ(node.Scale().x, 2);
  // The finger is now off the drawn button but inside its real bounds, so the release still counts
  // as a click.
  Touch(TouchPhase::Ended, At(195, 0));
  Step(1);
  EXPECT_THAT(Seen(198, 0), LooksLike(WHITE));
  EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(Controls, OneToggleOfAGroupStaysOn) {
  auto& group = screen.Add<ToggleGroup>();
  auto& left = Box(screen, {100, 100}).At(Anchor::CENTER, {-100, 0}).Add<Toggle>();
  auto& right = Box(screen, {100, 100}).Add<Toggle>();
  left.onLook = Box(left.Object(), {10, 10});
  left.SetGroup(group);
  right.SetGroup(group);
  Record(left.onChanged, "left");
  Record(right.onChanged, "right");
  // Leaves no event, so the "left" recorded below comes from being switched off by its neighbour.
  left.SetOnSilently(true);
  Tap(right.Object());
  // A second tap on the one that is on neither turns it off nor reports a change.
  Tap(right.Object());
  EXPECT_THAT(events, ElementsAre("left", "right"));
  EXPECT_TRUE(right.IsOn());
  EXPECT_FALSE(left.onLook.IsActive());
}

TEST_F(Controls, ASliderFollowsTheFingerInWholeSteps) {
  auto& slider = Box(screen, {400, 40}).Add<Slider>();
  slider.max = 10;
  slider.wholeNumbers = true;
  slider.fill = Box(slider.Object(), {0, 0}).Stretch();
  Record(slider.onChanged, "changed");
  // Out of range values are clamped, here to the max of 10, and the silent setter reports nothing.
  slider.SetValueSilently(99);
  EXPECT_EQ(slider.Value(), 10);
  EXPECT_THAT(events, IsEmpty());
  Drag(At(190, 0), At(-85, 200));
  // At -85 the finger is 115 along a track of 400: 0.2875 * 10 = 2.875, rounded to 3. Being far
  // above the track does not matter once the drag has begun.
  EXPECT_EQ(slider.Value(), 3);
  // Three tenths of 400 is 120.
  EXPECT_THAT(slider.fill.Size(), IsAbout(120, 40));
  EXPECT_FALSE(events.empty());
}

TEST_F(Controls, AStickAndAHoldButtonEachKeepTheirOwnFinger) {
  auto& stick = Box(screen, {200, 200}).SetPosition(Vec2(-300, 0)).Add<Joystick>();
  stick.knob = Box(stick.Object(), {60, 60});
  Box(screen, {100, 100}).SetPosition(Vec2(300, 0)).Add<HoldButton>();
  const auto axes = [] { return Vec2(VirtualInput::GetAxis("Horizontal"), VirtualInput::GetAxis("Vertical")); };

  Touch(TouchPhase::Began, At(-300, 0), 1);
  Touch(TouchPhase::Moved, At(-250, 0), 1);
  // The stick reaches 100 from its centre, so 50 to the right is half.
  EXPECT_THAT(axes(), IsAbout(0.5f, 0));
  Touch(TouchPhase::Began, At(300, 0), 2);
  EXPECT_TRUE(VirtualInput::GetButton("Jump"));
  // Far off both: the stick keeps to its rim, and the button stays held while its finger is down.
  Touch(TouchPhase::Moved, At(-300, 900), 1);
  Touch(TouchPhase::Moved, At(600, 300), 2);
  EXPECT_THAT(axes(), IsAbout(0, 1));
  EXPECT_THAT(stick.knob.AnchoredPosition(), IsAbout(0, 100));
  EXPECT_THAT(stick.Offset(), IsAbout(0, 900)) << "the finger, wherever it has gone";
  EXPECT_TRUE(VirtualInput::GetButton("Jump"));
  EXPECT_FALSE(VirtualInput::GetButton("Fire"));

  // Lifting finger 1 frees the stick alone; the button waits for finger 2.
  Touch(TouchPhase::Ended, At(-300, 900), 1);
  EXPECT_THAT(axes(), IsAbout(0, 0));
  EXPECT_THAT(stick.Offset(), IsAbout(0, 0));
  EXPECT_TRUE(VirtualInput::GetButton("Jump"));
  Touch(TouchPhase::Ended, At(600, 300), 2);
  EXPECT_FALSE(VirtualInput::GetButton("Jump"));
}

TEST_F(Controls, KeysStandInForTheStickAndTheButton) {
  Box(screen, {200, 200}).Add<Joystick>();
  Input::Feed(Input::KeyEvent{Key::Left, true});
  Input::Feed(Input::KeyEvent{Key::Jump, true});
  Frames();
  EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), -1);
  EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0);
  EXPECT_TRUE(VirtualInput::GetButtonDown("Jump"));
  Frames();
  EXPECT_TRUE(VirtualInput::GetButton("Jump"));
  // The press is reported as new for one frame only, while the held state lasts.
  EXPECT_FALSE(VirtualInput::GetButtonDown("Jump"));
  // A stick pushed the other way as well as the key adds up, within the range.
  Touch(TouchPhase::Began, At(-100, 0));
  // The sum is held at -1 even with the finger on the left.
  EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), -1);
  Touch(TouchPhase::Moved, At(100, 0));
  EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0);
}

TEST_F(Controls, AFieldEditsWholeCharactersAndEndsBeforeTheClickThatEndsIt) {
  const Widget<TextField> field = Ui::Field(screen, "Nome").Place(Anchor::CENTER, {0, 200}, {400, 100});
  field->characterLimit = 6;
  Record(field->onSubmit, "submit");
  Record(field->onEndEdit, "end");
  Record(Box(screen, {100, 100}).Add<Button>().onClick, "click");
  // The field has no focus yet, so this letter is dropped.
  Type("x");
  Tap(field);
  // The bad byte is left out, and the six characters allowed are <, b, >, J, o and ã, so the last
  // o no longer fits. The tag counts as typed text and is shown as such.
  Type("<b>Joã\xFFo");
  EXPECT_EQ(field->label->PlainText(), "<b>Joã");
  // Removes ã whole although it takes two bytes. The caret then steps before the o, where é goes
  // in.
  Press(Key::Backspace);
  Press(Key::Left);
  Type("é");
  EXPECT_EQ(field->Text(), "<b>Jéo");
  // This tap lands on the button: the field reports its end first, so a click handler finds the
  // editing finished.
  Tap(At(0, 0));
  Tap(field);
  Press(Key::Submit);
  EXPECT_THAT(events, ElementsAre("end", "click", "submit", "end"));

  field->digitsOnly = field->masked = true;
  field->SetText("1a2");
  EXPECT_EQ(field->Text(), "12");
  // Masking changes only what is shown; Text still returns the digits.
  EXPECT_EQ(field->label->PlainText(), "••");
}

TEST_F(Controls, TheCaretOfALongTextStaysInSight) {
  const Widget<TextField> field = Ui::Field(screen, "").Place(Anchor::CENTER, {0, 0}, {200, 100});
  Tap(field);
  Type("Maria Eduarda dos Santos");
  // The text is wider than the field, whose right edge is at 100, so it has to slide left until
  // the caret is just inside.
  EXPECT_NEAR(field->caret->Object().WorldPosition().x, At(95, 0).x, 3);
}

class Scrolling : public UiTest {
 protected:
  /// A view of 400 by 400 on `count` buttons of 200 by 200.
  Widget<ScrollView> List(Node parent, Axis direction, int count) {
    const Widget<ScrollView> view = Ui::ScrollList(parent, direction).Place(Anchor::CENTER, {0, 0}, {400, 400});
    for (int i = 0; i < count; ++i) Record(Box(view->content, {200, 200}).Add<Button>().onClick, "click");
    // The layout needs frames to place the buttons before a test can drag or measure them.
    Frames();
    return view;
  }
};

TEST_F(Scrolling, AFlingCoastsAndTheEndsSpringBack) {
  const Widget<ScrollView> view = List(screen, HORIZONTAL, 30);
  Record(view->onDragBegin, "begin");
  Record(view->onDragEnd, "end");
  Drag(At(100, 0), At(-60, 0));
  // No "click": once the drag begins, the button under the finger loses its press.
  EXPECT_THAT(events, ElementsAre("begin", "end"));
  const float released = view->content.AnchoredPosition().x;
  Step(5);
  EXPECT_LT(view->content.AnchoredPosition().x, released - 100);
  EXPECT_EQ(view->velocity, Vec2(0));

  view->ScrollToStart();
  Drag(At(-150, 0), At(150, 0));
  // Past the start the content resists: 300 of finger travel moves it by less than 200.
  EXPECT_THAT(view->content.AnchoredPosition().x, ::testing::AllOf(::testing::Gt(50), ::testing::Lt(200)));
  Step(1);
  EXPECT_EQ(view->NormalizedPosition().x, 0);

  // A wheel turned vertically also moves a horizontal list, and a turn larger than what is left
  // stops at the end.
  Input::Feed(Input::WheelEvent{{0, -100}});
  Frames();
  EXPECT_FLOAT_EQ(view->NormalizedPosition().x, 1);
  view->CenterOn(view->content.Child(7));
  EXPECT_THAT(view->content.Child(7).WorldPosition(), IsAbout(640, 360));
}

TEST_F(Scrolling, ALongGridKeepsOnlyTheCellsInViewAndBindsThemAgainAsItScrolls) {
  // Thirty places in two rows of cells of 100 by 200, in a view 400 wide: five columns of cells, one more than it
  // shows.
  const Widget<RecyclingGrid> grid =
      Ui::RecycledGrid(screen, {.cellSize = {100, 200}, .rows = 2}).Place(Anchor::CENTER, {0, 0}, {400, 400});
  ASSERT_EQ(grid->CellsToFill({400, 400}), 10);
  const Node content = grid->Object().Get<ScrollView>()->content;
  for (int i = 0; i < 10; ++i) grid->cells.push_back(Box(content, {100, 200}));
  // Being a map, it lists the places in rising order, which places() relies on.
  std::map<int, int> shown;  // Cell by place.
  int unbound = 0;
  grid->bind = [&](Node cell, int place) {
    // A place must be given up by one cell before another takes it.
    EXPECT_FALSE(shown.contains(place)) << place << " twice";
    shown[place] = cell.SiblingIndex();
  };
  grid->unbind = [&](Node cell) {
    // Only the cell is passed in, so its place is looked up by the cell's index.
    std::erase_if(shown, [&](const auto& each) { return each.second == cell.SiblingIndex(); });
    ++unbound;
  };
  grid->SetCount(30);
  Frames();
  // Thirty places in two rows are 15 columns of 100. The content has this full size although only
  // ten cells exist.
  EXPECT_THAT(content.Size(), IsAbout(1500, 400));
  const auto places = [&] {
    std::vector<int> bound;
    for (const auto& [place, cell] : shown) bound.push_back(place);
    return bound;
  };
  EXPECT_EQ(places(), (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(unbound, 0);

  // Past the middle, where only the two columns of cells that went out of view move, and to the end: each cell left
  // its place before it took another, and sits where its place is.
  for (const auto& [moved, first, moves] : {std::tuple(-250.0f, 4, 4), std::tuple(-1100.0f, 20, 14)}) {
    content.SetAnchoredPosition({moved, 0});
    Frames();
    SCOPED_TRACE(moved);
    EXPECT_EQ(places().front(), first);
    EXPECT_EQ(places().size(), 10u);
    for (const auto& [place, cell] : shown) {
      EXPECT_EQ(grid->PlaceOf(content.Child(cell)), place);
      // Places run down a column before going right: integer division by 2 gives the column, the
      // remainder the row.
      EXPECT_NEAR(content.Child(cell).AnchoredPosition().x, place / 2 * 100.0f, 0.5f);
      EXPECT_NEAR(content.Child(cell).AnchoredPosition().y, -(place % 2) * 200.0f, 0.5f);
    }
    EXPECT_EQ(unbound, moves);
  }

  // A shorter list: the cells beyond it leave their places and hide.
  grid->SetCount(3);
  Frames();
  // The view was at the far end, so the shorter list also has to bring it back to the start.
  EXPECT_EQ(places(), (std::vector{0, 1, 2}));
  int active = 0;
  for (const Node cell : grid->cells) active += cell.IsActive();
  EXPECT_EQ(active, 3);
  // A cell without a place answers -1.
  EXPECT_EQ(grid->PlaceOf(grid->cells[5]), -1);
}

TEST_F(Scrolling, FewItemsGatherInTheMiddleAtOnceAndMoreBeginAtTheStart) {
  const Widget<ScrollView> view = List(screen, VERTICAL, 1);
  // One button of 200 in a view of 400 is centred, at the middle of the screen.
  EXPECT_THAT(view->content.Child(0).WorldPosition(), IsAbout(640, 360));
  Box(view->content, {200, 900});
  Frames();
  // Now 1100 high, the content begins at the top of the view, at 360 + 200 = 560, and the first
  // button's centre is 100 below that.
  EXPECT_THAT(view->content.Child(0).WorldPosition(), IsAbout(640, 460));
}

TEST_F(Scrolling, NestedViewsEachTakeTheirOwnDirection) {
  const Widget<ScrollView> page = List(screen, VERTICAL, 0);
  const Widget<ScrollView> row = List(page->content, HORIZONTAL, 9);
  Box(page->content, {400, 2000});
  // Without coasting, the content moves exactly as far as the finger.
  page->inertia = row->inertia = false;
  Frames();
  // Mostly sideways, so the row takes all of it and the page ignores the 30 upwards. The drag
  // after it also begins on the row but is mostly upright, so it goes to the page.
  Drag(At(100, 0), At(-60, 30));
  EXPECT_THAT(row->content.AnchoredPosition(), IsAbout(-160, 0));
  EXPECT_EQ(page->NormalizedPosition().y, 1);
  Drag(At(0, -80), At(30, 80));
  EXPECT_THAT(row->content.AnchoredPosition(), IsAbout(-160, 0));
  EXPECT_THAT(page->content.AnchoredPosition(), IsAbout(0, 160));
}

}  // namespace
}  // namespace Engine
