#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "framework/Register.h"
#include "framework/Vantor.h"
#include "framework/storage/User.h"
#include "framework/ui/input/ClickableGameElement.h"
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
    // Each test has a store of its own, so the settings are read anew from it.
    Marrek::Entities::User::Erase();
    // What stands in front outlives a test too; one that sets it by hand must not hand it on.
    Marrek::Interactions::ClickableGameElement::EnableClicks();
    Marrek::Register();
    Show([](Node) {});
  }

  // A test may pause the game as a game would; the next one begins at normal speed.
  void TearDown() override {
    Time::SetScale(1);
    EngineTest::TearDown();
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
