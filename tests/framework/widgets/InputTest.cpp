/*
 * Sends touches and key presses through the running engine and checks which events the clickable
 * toy and the selectable elements raise. Touches find the toy through the camera, whereas keys
 * reach whichever element the selector holds as selected. The gates on clicking are partly static
 * and shared by all clickable elements, so a test that shuts one opens it again.
 */
#include "WidgetTest.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "framework/ui/input/DirectionalSelectorController.h"
#include "framework/ui/input/SingleTouchInteration.h"

namespace Vantor::Marrek {
namespace {

using namespace Controllers;
using namespace Interactions;
using ::testing::ElementsAre;

/// A toy in the world, in the middle of the screen.
class ClickTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // The camera looks at the origin, where the toy stands, so the toy appears at the middle of
    // the 1280 by 720 screen.
    Node::Create("Camera").SetPosition(Vec3(0, 0, -10)).Add<Camera>();
    toy = Node::Create("Toy").Add<TapArea>().Object().Add<ClickableGameElement>();
    toy->onClick.Connect(Counting(clicks));
  }

  const Vec2 middle{640, 360};
  Ref<ClickableGameElement> toy;
  int clicks = 0;
};

TEST_F(ClickTest, ATapPressesReleasesHidesAndClicks) {
  std::vector<std::string> heard;
  toy->onPress.Connect(toy, [&] { heard.push_back("press"); });
  toy->onReleasePress.Connect(toy, [&] { heard.push_back("release"); });
  toy->onSelect.Connect(toy, [&] { heard.push_back("select"); });
  toy->onClick.Connect(toy, [&] { heard.push_back("click"); });
  toy->pressedVanishObjects = {Node::Create("Hint")};

  // A drag is a press and a release but no selection and no click. Emptying the list here lets the
  // tap be checked alone.
  Drag(middle, {0, 0});
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("press", "release"));
  Tap(middle);
  EXPECT_THAT(heard, ElementsAre("press", "release", "select", "click"));
  EXPECT_FALSE(toy->pressedVanishObjects[0].IsActive());
}

TEST_F(ClickTest, EachGateHoldsATapBack) {
  // Each entry shuts or opens one gate. The count of dialogs is opened with -3 to show that a
  // count below zero blocks nothing.
  const std::function<void(bool)> gates[] = {
      [](bool shut) { ClickableGameElement::dialogsInFront = shut ? 1 : -3; },
      [](bool shut) { ClickableGameElement::clickBlocked = shut; },
      [](bool shut) { ClickableGameElement::isDragging = shut; },
      [&](bool shut) { toy->isEnabled = !shut; },
  };
  for (const auto& gate : gates) {
    for (const bool shut : {true, false}) {
      gate(shut);
      Tap(middle);
      // The counter is reset on each pass, so a click that slips through a shut gate cannot be
      // hidden by the next one.
      EXPECT_EQ(std::exchange(clicks, 0), shut ? 0 : 1) << "gate " << &gate - gates;
    }
  }
}

TEST_F(ClickTest, ClickOnDownFiresOncePerTap) {
  toy->clickOnDown = true;
  // There is no touch yet, and asking for its position is an error instead of a default position.
  EXPECT_THROW(SingleTouchInteration::GetSingleTouchPosition(), std::logic_error);
  Touch(TouchPhase::Began, middle);
  EXPECT_EQ(SingleTouchInteration::GetSingleTouchPosition(), Vec3(middle, 0));
  EXPECT_EQ(clicks, 1);
  Touch(TouchPhase::Ended, middle);
  // The click came with the touch's start, so its end must not add a second.
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ArrowsMoveTheSelectionOnlyOnceThereIsOne) {
  const auto withIndicator = [](SelectableElement& element) {
    element.selectIndicator = element.Object().AddChild("Indicator").SetActive(false);
  };
  auto& left = Make<SelectableElement>(withIndicator);
  auto& right = Make<SelectableElement>(withIndicator);
  DirectionalSelectorController::isHardControlsEnabled = true;
  // The first selection is given, yet it is not active by itself: the arrow pressed below shows no
  // indicator and leaves the controller disabled.
  auto& controller = Make<DirectionalSelectorController>([&](auto& made) { made.firstSelection = left; });
  int clicks = 0, bumps = 0;
  left.rightElement = right;
  left.onRight.Connect(controller, [&] { controller.NotifyNewItemSelected(right); });
  right.onRight.Connect(Counting(bumps));
  right.onClick.Connect(Counting(clicks));

  Press(Key::Right);
  EXPECT_FALSE(controller.isEnable) << "a phone has no arrows";
  EXPECT_FALSE(left.selectIndicator.IsActive() || right.selectIndicator.IsActive());

  // Naming a selected item is what makes the controller answer to keys.
  controller.NotifyNewItemSelected(left);
  left.SelectElement();
  // The first Right moves from left to right through the handler above, the second reaches the
  // right element's own handler and counts as a bump, and Submit clicks that element.
  for (const Key key : {Key::Right, Key::Right, Key::Submit}) Press(key);
  EXPECT_FALSE(left.selectIndicator.IsActive());
  EXPECT_TRUE(right.selectIndicator.IsActive());
  EXPECT_EQ(bumps, 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Vantor::Marrek
