/*
 * Fills the driver's store with the records of earlier visits, replacing those under the same keys
 * and leaving the others as they were.
 */
#include "support/ReturningChild.h"

#include <fmt/format.h>

#include "engine/core/Json.h"

namespace Testing {

DriverOptions ReturningChild(int coins, DriverOptions options) {
  const std::string saveData =
      fmt::format(R"({{"profile":{{"wallet":{{"Currencies":[{{"Id":"standardCoin","Funds":{}}}]}}}}}})", coins);
  // The wallet's JSON goes in as a string, not as a nested object, so Json::Write quotes and
  // escapes it.
  options.store["user"] =
      fmt::format(R"({{"hasSeenOnboarding":true,"hasAgreedToTermsOfUser":true,"applicationSpecificDataJson":{}}})",
                  Engine::Json::Write(saveData));
  options.store["NotificationPermissionReqest"] = 1;
  options.store["MonthlyGiftRecord"] =
      fmt::format(R"({{"RedeemedCoinsHistory":[{{"dateTime":{},"coinAmount":10000}}]}})",
                  Engine::Json::Write(Engine::DateTime::Parse(options.now).value()));
  return options;
}

}  // namespace Testing
