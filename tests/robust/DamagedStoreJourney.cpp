// Every stored record in turn empty, cut short or of another type: the app still comes to the home screen, and keeps
// what it could not read.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

using Value = std::variant<int, float, std::string>;

struct Damage {
  std::string key;
  Value value;
  /// Where the unreadable text must be found afterwards, and a part of it; empty where nothing is to be kept.
  std::string keptAs;
  std::string kept;
};

std::string Written(const Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// Through the splash to the home screen; or to the terms, where a new user record had to begin and the first launch
/// takes its usual way.
void ComeHome(Driver& app) {
  app.WaitUntil(
      "the home screen or the terms",
      [](const Look& look) {
        // A question that the record answered, such as the notifications', may be asked again in front of it.
        return (look.active == "HomeScene" && (look.Shows("Jogos") || look.overlay == "permission")) ||
               look.Find("AcceptButton");
      },
      60);
}

std::string SaveDataAround(const std::string& saveData) {
  return R"({"hasSeenOnboarding":true,"hasAgreedToTermsOfUser":true,"applicationSpecificDataJson":)" + saveData + "}";
}

TEST(DamagedStoreJourney, EachRecordDamagedInTurnStillLeadsHomeAndIsKept) {
  const DriverOptions usual = ReturningChild(120);
  const std::string user = std::get<std::string>(usual.store.at("user"));
  const std::vector<Damage> damages = {
      {"user", "", ""},
      {"user", user.substr(0, user.size() / 2), "user.backup", user.substr(0, user.size() / 2)},
      {"user", 7, "user.backup", "7"},
      {"user", "[1]", "user.backup", "[1]"},
      {"user", "null", "user.backup", "null"},
      {"user", SaveDataAround(R"("{\"profile\":{\"wallet\":")"), "UnreadableSaveData", R"({"profile":{"wallet":)"},
      {"user", SaveDataAround(R"("{\"profile\":{\"wallet\":5}}")"), "UnreadableSaveData", R"({"wallet":5})"},
      {"user", SaveDataAround(R"("[]")"), "UnreadableSaveData", "[]"},
      {"MonthlyGiftRecord", "", ""},
      {"MonthlyGiftRecord", R"({"RedeemedCoinsHistory":[{"dateTi)", ""},
      {"MonthlyGiftRecord", 7, ""},
      {"MonthlyGiftRecord", "[]", ""},
      {"NotificationPermissionReqest", "yes", ""},
      {"BOXMANAGER_DATA", R"([{"uniqueID":"rel)", ""},
      {"BOXMANAGER_DATA", 3, ""},
      {"BOXMANAGER_TIMESTAMP", "soon", ""},
      {"BOXMANAGER_TIMESTAMP", 2.5f, ""},
      {"SoundManager.isMusicEnabled", "", ""},
      {"next_level", "x", ""},
      {"DeviceNotificationsAllowed", "[", ""},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.key + " as " + Written(damage.value));
    DriverOptions options = usual;
    options.store[damage.key] = damage.value;
    Driver app(options);
    ComeHome(app);
    if (!damage.keptAs.empty()) {
      EXPECT_THAT(app.Stored(damage.keptAs), Optional(HasSubstr(damage.kept)));
    }
    // Whatever begins anew works, and lasts.
    app.Restart();
    ComeHome(app);
  }
}

}  // namespace
