/*
 * Builds small trees of boxes on a canvas where a unit is a pixel and compares their sizes and
 * centres with numbers worked out by hand. Positions count from the middle of the parent, with y
 * upwards. A change to a child, a text or a setting takes effect when frames run, so the checks
 * follow Frames() or a direct Layout::Rebuild.
 */
#include "UiTest.h"

namespace Engine {
namespace {

using Layouts = UiTest;

TEST_F(Layouts, ARowHugsItsActiveChildrenAndLeavesAMovedOneUntilSomethingChanges) {
  const Node row = Layout::Row(screen, {.spacing = 20, .padding = Insets::All(10)});
  const Node first = Box(row, {100, 50}), second = Box(row, {40, 80}), hidden = Box(row, {60, 10}).SetActive(false);
  Layout::Ignore(Box(row, {0, 0}).Stretch());
  Frames();
  // Width is 10 + 100 + 20 + 40 + 10 = 180, and height is the taller box, 80, plus 20 of padding.
  // Neither the inactive child nor the ignored one adds width or a gap.
  EXPECT_THAT(row.Size(), IsAbout(180, 100));
  EXPECT_THAT(first.Position(), IsAbout(-30, 0));
  EXPECT_THAT(second.Position(), IsAbout(60, 0));

  first.SetPosition(Vec2(-200, 0));
  Frames(2);
  EXPECT_THAT(first.Position(), IsAbout(-200, 0));
  hidden.SetActive(true);
  Frames();
  // Waking the third box makes the row lay itself out again: it is now 260 wide, so the first
  // centre is -130 + 10 + 50 = -70 and the position set by hand is lost.
  EXPECT_THAT(first.Position(), IsAbout(-70, 0));
}

TEST_F(Layouts, SpareRoomIsSharedAndTakenBack) {
  const Node column = Layout::Column(screen, {.expandWidth = true}).SetSize({300, 400});
  const Node head = Box(column, {10, 100}), body = Box(column, {0, 0}), foot = Box(column, {0, 0});
  body.Add<LayoutItem>().flexible.y = 2;
  foot.Add<LayoutItem>().flexible.y = 1;
  Layout::Rebuild(column);
  EXPECT_THAT(head.Position(), IsAbout(0, 150));
  // Head keeps its 100 of the 400, and the 300 left is split 2 to 1, giving 200 and 100. At a
  // height of 250 the spare 150 becomes 100 and 50.
  EXPECT_THAT(body.Size(), IsAbout(300, 200));
  column.SetSize({200, 250});
  Frames();
  EXPECT_THAT(foot.Size(), IsAbout(200, 50));
  EXPECT_THAT(foot.Position(), IsAbout(0, -100));
}

TEST_F(Layouts, NestedGroupsFollowTheirTextWithinOneFrame) {
  const Node column = Layout::Column(screen, {.align = Anchor::LEFT});
  const Node row = Layout::Row(column);
  const Widget<Label> price = Ui::Text(row, "1", {.size = 50});
  const Node coin = Box(row, {40, 40});
  for (const char* text : {"10.000", "5", "", "250"}) {
    price->text = text;
    Frames();
    const float width = price->PreferredSize().x;
    // The coin is 40 high, so the 60 comes from the label, and it must hold for the empty text
    // too.
    EXPECT_THAT(column.Size(), IsAbout(width + 40, 60));
    EXPECT_THAT(coin.WorldPosition(), IsAbout(At(width / 2, 0).x, At(0, 0).y));
  }
}

TEST_F(Layouts, AGridTakesAsManyColumnsAsFitOrItsFixedRows) {
  const Node grid = Layout::Grid(screen, {.cellSize = {100, 50}, .spacing = {10, 10}}).SetSize({340, 0});
  for (int i = 0; i < 5; ++i) Box(grid, {1, 1});
  Frames();
  EXPECT_THAT(grid.Size(), IsAbout(340, 110));
  // Three columns need 320 of the 340, a fourth would need 430. Child 3 therefore opens the second
  // row, and the block of 320 is centred: -160 + 50 = -110.
  EXPECT_THAT(grid.Child(3).Position(), IsAbout(-110, -30));
  EXPECT_THAT(grid.Child(3).Size(), IsAbout(100, 50));
  grid.Get<GridLayout>()->rows = 2;
  Frames();
  // With two fixed rows the cells fill downwards, so child 3 is the lower one of the middle
  // column.
  EXPECT_THAT(grid.Child(3).Position(), IsAbout(0, -30));
}

TEST_F(Layouts, AspectIsKept) {
  const Node box = Box(Box(screen, {400, 100}), {60, 60});
  auto& fitter = box.Add<AspectFitter>(AspectMode::InsideParent, 2);
  Frames();
  // At a ratio of 2 the parent's height of 100 is the limit, giving 200 by 100; covering goes by
  // its width of 400 instead, giving 400 by 200.
  EXPECT_THAT(box.Size(), IsAbout(200, 100));
  fitter.mode = AspectMode::CoverParent;
  Frames();
  EXPECT_THAT(box.Size(), IsAbout(400, 200));
}

}  // namespace
}  // namespace Engine
