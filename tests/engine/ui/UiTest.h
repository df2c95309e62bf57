#pragma once

#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace Engine {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::LooksLike;

inline constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

MATCHER_P2(IsAbout, x, y, "") {
  *result_listener << "it is " << arg.x << ", " << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.6f;
}

/// A black canvas on which a unit is a pixel. Points are given from the middle of the screen.
class UiTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const Widget<Canvas> canvas = Ui::Screen({});
    canvas->referenceSize = Screen::Size();
    canvas->Fit();
    screen = canvas;
  }

  static Vec2 At(float x, float y) { return Screen::Size() / 2.0f + Vec2(x, y); }
  Color Seen(float x, float y) { return ColorAt(At(x, y)); }
  static Widget<Image> Box(Node parent, Vec2 size, Color color = WHITE) {
    const Widget<Image> box = Ui::Picture(parent, "").SetSize(size);
    box->color = color;
    return box;
  }
  /// Notes `what` in `events` whenever the signal fires.
  template <class... Args>
  void Record(Signal<Args...>& signal, std::string what) {
    signal.Connect(screen, [this, what] { events.push_back(what); });
  }

  Node screen;
  std::vector<std::string> events;
};

}  // namespace Engine
