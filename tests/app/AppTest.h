#pragma once

#include "app/Register.h"
#include "app/profile/ApplicationData.h"
#include "engine/storage/Store.h"
#include "framework/Register.h"
#include "framework/storage/User.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro {

/// The framework and the app's core over the real content, with no feature and no device.
class AppTest : public Testing::EngineTest {
 protected:
  using User = Marrek::Entities::User;

  AppTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Register();
  }

  /// Puts save data into the store, as an earlier run would have left it.
  static void StoreSaveData(const std::string& text) {
    User::Instance().SetApplicationSpecificDataJson(text);
    User::Erase();
    ApplicationData::Erase();
  }

  static std::string StoredText() { return User::FromJson(Store::GetString("user"))->applicationSpecificDataJson(); }
  /// As the store has it now, unrepaired.
  static Profile StoredProfile() { return ApplicationData::FromJson(StoredText()).value().profile.value(); }

  static bool Saves(const std::function<void()>& operation) {
    ApplicationData::Instance();
    Store::Delete("user");
    operation();
    const bool saved = Store::Has("user");
    User::Instance().Save();
    return saved;
  }

  static void RegisterBareScene(const std::string& name) {
    Stage::Register(name, [](Node) {});
  }
};

}  // namespace Vantor::Kelvaro
