/*
 * Shows one widget on a test screen per case, then checks a button's click count as time is
 * stepped, and a canvas's scaling match as its list of resolution overrides changes.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "games/candy/shell/AdjustCanvasToResolution.h"
#include "games/candy/shell/AnimatedButton.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Tessaro::Core::AnimatedButton;

class ButtonTest : public Testing::EngineTest {};

TEST_F(ButtonTest, ADoubleTapActsOnceAndLate) {
  AnimatedButton* button = nullptr;
  Node node;
  Show([&](Node root) {
    node = Ui::Fill(Ui::Screen(root), WHITE);
    button = &node.Add<AnimatedButton>();
  });
  int clicks = 0;
  button->onClick.Connect(*button, [&] { ++clicks; });
  Tap(node);
  Tap(node);
  // Neither tap has acted yet; the pair yields a single click within the next 0.15.
  EXPECT_EQ(clicks, 0);
  Step(0.15);
  EXPECT_EQ(clicks, 1);
  Step(0.4);
  Tap(node);
  Step(0.15);
  EXPECT_EQ(clicks, 2);
  button->interactable = false;
  // With the 0.15 above, 0.75 has passed since the last tap, more than the 0.55 after which a tap
  // counted before, so only `interactable` is left to stop this click.
  Step(0.6);
  button->Click();
  Step(0.2);
  EXPECT_EQ(clicks, 2);
}

}  // namespace


namespace {

using namespace Engine;

using CanvasBalanceTest = Testing::EngineTest;

TEST_F(CanvasBalanceTest, TheLastOverrideOfTheScreensSizeWins) {
  Tessaro::Game::Common::GameConfiguration config;
  config.defaultCanvasScalingMatch = 0.5f;
  const Vec2 size = Screen::Size();
  // The last two entries both match the screen, with 0 and 1, so the result tells which one won.
  config.resolutionOverrides = {{"Other", 1, 1, 0, 0.2f},
                                {"This", static_cast<int>(size.x), static_cast<int>(size.y), 0, 0},
                                {"Again", static_cast<int>(size.x), static_cast<int>(size.y), 0, 1}};
  Ref<Canvas> canvas;
  Show([&](Node root) {
    const Widget<Canvas> screen = Ui::Screen(root);
    canvas = screen;
    screen.Add<Tessaro::Game::UI::AdjustCanvasToResolution>().config = &config;
  });
  EXPECT_EQ(canvas->widthOrHeight, 1.0f);
  // Only the 1 by 1 entry remains, so applying again must return to the default 0.5. The component
  // holds a pointer to `config` and sees the change.
  config.resolutionOverrides.pop_back();
  config.resolutionOverrides.pop_back();
  canvas->Object().Get<Tessaro::Game::UI::AdjustCanvasToResolution>()->Apply();
  EXPECT_EQ(canvas->widthOrHeight, 0.5f);
}

}  // namespace
