#pragma once

#include "engine/audio/Audio.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "framework/Register.h"
#include "framework/Vantor.h"
#include "support/EngineTest.h"

namespace Vantor {

/// The framework's real templates and content, over an empty scene.
class DialogFixture : public Testing::EngineTest {
 protected:
  /// Longer than any dialog's entry or exit.
  static constexpr double SETTLE = 0.6;

  DialogFixture() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Show([](Node) {});
  }

  /// The newest active control of that name; empty if there is none.
  static Node ControlNamed(const std::string& name) {
    Node found;
    for (const Ref<Control>& control : Stage::FindAll<Control>()) {
      if (control->Object().Name() == name) found = control->Object();
    }
    return found;
  }

  void TapOn(const std::string& name) { Tap(ControlNamed(name)); }

  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : Stage::FindAll<Label>()) texts.push_back(label->PlainText());
    return texts;
  }

  Action Count(int& calls) {
    return {Owner::Forever(), [&calls] { ++calls; }};
  }
};

}  // namespace Vantor
