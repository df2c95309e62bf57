#pragma once

#include "engine/ui/Ui.h"
#include "framework/Register.h"
#include "framework/Vantor.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "support/EngineTest.h"

namespace Vantor {

/// The real content, and a scene with an empty canvas.
class WidgetTest : public Testing::EngineTest {
 protected:
  WidgetTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    // What stands in front outlives a test; one that sets it by hand must not hand it on.
    Marrek::Interactions::ClickableGameElement::EnableClicks();
    Marrek::Register();
    Show([this](Node root) { screen = Ui::Screen(root); });
  }

  /// An action that counts its calls.
  static Action Counting(int& calls) {
    return {Owner::Forever(), [&calls] { ++calls; }};
  }

  /// A new object on the canvas whose `T` is filled in before it wakes.
  template <class T>
  T& Make(const std::function<void(T&)>& fill) {
    return *Build(screen, "Widget", [&](Node node) { fill(node.Add<T>()); }).template Get<T>();
  }

  Node screen;
};

}  // namespace Vantor
