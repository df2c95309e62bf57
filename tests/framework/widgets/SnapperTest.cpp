/*
 * Builds a row of buttons under one of two snappers, moves it by drags, arrows or a click, and
 * checks which item ends in the middle and what the listener heard. Where the row stands is
 * measured on the screen, independently of the snapper's own index, so the two can be compared.
 * Each view made replaces the row and the recorder that the helpers look at, which lets one test
 * go through several views.
 */
#include "WidgetTest.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/kit/Look.h"
#include "framework/ui/scroll/HorizontalScrollViewSnapper.h"
#include "framework/ui/scroll/ScrollViewSnapper.h"

namespace Vantor::Marrek::ScrollView {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Carousel = HorizontalScrollViewSnapper;

// Keeps every reported index in order, so that a missing or repeated report shows as well as a
// wrong one.
struct Recorder : ISnapListener {
  void OnSnap(int objectIndex) override { heard.push_back(objectIndex); }
  std::vector<int> heard;
};

class SnapperTest : public WidgetTest {
 protected:
  /// A view over a row of buttons, one every 200 units.
  template <class T>
  T& MakeView(int count, const std::function<void(T&)>& fill) {
    // All of this runs before the snapper wakes, so it finds its row, items and listeners in
    // place.
    return Make<T>([&](T& snapper) {
      const Node view = snapper.Object().Stretch();
      row = Layout::Row(view, {.spacing = 20});
      for (int i = 0; i < count; ++i) Ui::Picture(row, "", {180, 180}).Add<Button>();
      auto& scroll = view.Add<Engine::ScrollView>();
      scroll.content = row;
      // Without bounds the first and last items can reach the middle, and a drag can go past the
      // ends.
      scroll.bounded = scroll.vertical = false;
      recorder = view.Add<Recorder>();
      snapper.snapListeners = {recorder};
      fill(snapper);
    });
  }

  Carousel& MakeCarousel(int count) {
    return MakeView<Carousel>(count, [&](Carousel& carousel) { carousel.containerTransform = row; });
  }

  /// Drags the row towards its later items, and lets it settle. The first move only gets the drag going.
  void DragRow(float units) {
    // The first move is a fixed 20 pixels in the drag's own direction; positive units pull the row
    // to the left.
    const Vec2 start = LocalToScreen(screen), moving = start - Vec2(std::copysign(20, units), 0);
    // Turns the units into screen pixels and adds them to the first move, so that the row itself
    // travels the full distance.
    const Vec2 end = moving - LocalToScreen(screen, {units, 0}) + start;
    Touch(TouchPhase::Began, start);
    for (const Vec2& point : {moving, end}) Touch(TouchPhase::Moved, point);
    Touch(TouchPhase::Ended, end);
    Step(0.3);
  }

  /// The item that is seen in the middle, or -1.
  int InFront() const {
    for (Node item : row.Children()) {
      // Half a pixel of slack; a row that rests between two items gives -1.
      if (glm::distance(LocalToScreen(item), LocalToScreen(screen)) < 0.5f) return item.SiblingIndex();
    }
    return -1;
  }

  Node row;
  Ref<Recorder> recorder;
};

TEST_F(SnapperTest, StartsAtTheChosenItem) {
  // The last row asks for position 1 where there is a single item, and must settle for index 0.
  const int cases[][3] = {
      // count, position, index
      {5, 0, 0}, {5, 1, 1}, {5, 2, 2}, {5, 3, 3}, {5, 4, 4}, {4, 0, 0}, {4, 1, 1}, {4, 2, 2}, {4, 3, 3}, {1, 1, 0}};
  for (const auto& [count, position, index] : cases) {
    SCOPED_TRACE(fmt::format("{} items, position {}", count, position));
    auto& carousel = MakeCarousel(count);
    // Both are set because the count decides which one applies: the odd one for 5 items, the even
    // one for 4.
    carousel.oddPosition = static_cast<Carousel::OddPosition>(position);
    carousel.evenPosition = static_cast<Carousel::EvenPosition>(position);
    Frames(3);
    EXPECT_EQ(carousel.selectedIndex, index);
    EXPECT_EQ(InFront(), index);
    // With five items the middle one is in front already, so there is no snap to report. With four
    // the middle of the row is a gap, and each start is a snap.
    EXPECT_EQ(recorder->heard, count == 5 && position == 2 ? std::vector<int>() : std::vector{index});
  }
}

TEST_F(SnapperTest, ADragMovesWholeItemsOrGoesBack) {
  // The start is item 2 and items are 200 units apart. At threshold 1, 10 units already move one
  // item and 210 move two. At 0.5, 40 units fall back but 110, over half an item, go on. 450 units
  // pass the last item, 400 away, and the row returns to item 2.
  const std::tuple<float, float, int> cases[] = {{1, 10, 3},    {1, 210, 4},    {1, -10, 1},
                                                 {0.5f, 40, 2}, {0.5f, 110, 3}, {1, 450, 2}};
  for (const auto& [threshold, units, index] : cases) {
    SCOPED_TRACE(fmt::format("threshold {}, {} units", threshold, units));
    auto& carousel = MakeCarousel(5);
    carousel.threshold = threshold;
    Frames();
    DragRow(units);
    EXPECT_EQ(InFront(), index);
    EXPECT_THAT(recorder->heard, ElementsAre(index));
  }
}

TEST_F(SnapperTest, TheRowAndTheLooksFollowAnArrowDuringASnap) {
  auto& carousel = MakeCarousel(5);
  carousel.enableCustomProperties = carousel.enableSnapSound = true;
  carousel.customProperties = {0.2f, 0.5f, BLACK, 1.5f, WHITE};
  carousel.snapAudioClip = AudioClip(Kit::Sounds::FANFARE);
  Frames();
  carousel.MoveRight();
  Frames(2);
  // The first snap, to item 3, is still running. These calls go on to item 4 and then ask for one
  // more, which does not exist. Only the snap that completes is reported.
  carousel.MoveRight();
  carousel.MoveRight();
  Step(0.3);
  EXPECT_EQ(InFront(), 4);
  EXPECT_THAT(recorder->heard, ElementsAre(4));
  EXPECT_TRUE(Sound::SoundManager::Instance().IsPlaying("fanfare"));

  // Two opposite moves at once end at item 4 again, and every item must still arrive at its full
  // scale and color.
  carousel.MoveLeft();
  carousel.MoveRight();
  Step(0.3);
  for (Node item : row.Children()) {
    const bool selected = item == carousel.GetSelectedElement();
    EXPECT_EQ(item.Scale().x, selected ? 1.5f : 0.5f);
    EXPECT_EQ(item.Get<Image>()->color, selected ? WHITE : BLACK);
  }
}

TEST_F(SnapperTest, TheSimpleSnapperWatchesTheMiddleUntilAnArrowIsUsed) {
  auto& snapper = MakeView<ScrollViewSnapper>(6, [&](auto& made) {
    made.containerObject = row;
    made.objectsList = row.Children();
  });
  Frames(2);
  EXPECT_EQ(InFront(), 3);
  // A click moves the row to item 2 without a report.
  snapper.SelectObjectByClick(2);
  Step(0.3);
  EXPECT_THAT(recorder->heard, IsEmpty());
  // From item 2, 220 units back is 1.1 items, and the nearest to 0.9 is item 1.
  DragRow(-220);
  EXPECT_EQ(InFront(), 1);

  snapper.MoveLeft();
  snapper.MoveLeft();
  Step(0.3);
  // After an arrow the snapper no longer picks the item nearest the middle: 400 units would lead
  // to item 2, but the row returns to item 0.
  DragRow(400);
  EXPECT_EQ(InFront(), 0);
  // One report for the first drag, one for each arrow though the second has nowhere to go, and one
  // for the return.
  EXPECT_THAT(recorder->heard, ElementsAre(1, 0, 0, 0));
}

}  // namespace
}  // namespace Vantor::Marrek::ScrollView
