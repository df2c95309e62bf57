#include "engine/ui/Ui.h"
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
  EXPECT_EQ(clicks, 0);
  Step(0.15);
  EXPECT_EQ(clicks, 1);
  Step(0.4);
  Tap(node);
  Step(0.15);
  EXPECT_EQ(clicks, 2);
  button->interactable = false;
  Step(0.6);
  button->Click();
  Step(0.2);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
