#pragma once

#include "app/Register.h"
#include "app/economy/MoneySystem.h"
#include "avatar/Register.h"
#include "avatar/boxes/VNBoxManager.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "videos/Register.h"

namespace Vantor::Kelvaro::Boxsys {

/// The real scenes and catalogues in this process, with every package installed and no device behind them.
class BoxesTest : public Testing::EngineTest {
 protected:
  BoxesTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    if (installAll) Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Videos::Register();
    Avatar::Register();
    Clock::Set(*DateTime::Parse("2025-03-15T13:00:00Z"));
  }

  /// Whether a label on screen reads exactly this.
  static bool Shows(const std::string& text) {
    return std::ranges::any_of(Stage::FindAll<Label>(), [&](const Ref<Label>& label) { return label->text == text; });
  }

  static DateTime Now() { return BoxSystem::VNBoxTimeHelper::GetCurrentTimestamp(); }

  /// Off, packages come from `options.packageServer`.
  bool installAll = true;
};

}  // namespace Vantor::Kelvaro::Boxsys
