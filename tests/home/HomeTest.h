#pragma once

#include "app/Register.h"
#include "avatar/Register.h"
#include "engine/assets/Packages.h"
#include "engine/text/Label.h"
#include "framework/Register.h"
#include "framework/Vantor.h"
#include "home/Register.h"
#include "support/EngineTest.h"
#include "videos/Register.h"

namespace Vantor::Kelvaro::Home {

/// The home screen's parts in this process, with their real content and no device behind them.
class HomeTest : public Testing::EngineTest {
 protected:
  HomeTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Videos::Register();
    Avatar::Register();
    Register();
  }

  /// Every label on the stage that contains `part`.
  static bool Shows(const std::string& part) {
    return std::ranges::any_of(Stage::FindAll<Label>(),
                               [&](const Ref<Label>& label) { return label->text.find(part) != std::string::npos; });
  }
};

}  // namespace Vantor::Kelvaro::Home
