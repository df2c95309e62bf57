// The checks with which the home screen starts, as a child on a nearly full device meets them.
#include <gmock/gmock.h>

#include "support/ReturningChild.h"

namespace {

using namespace Testing;

constexpr char STORAGE_WARNING[] = "Melhore a performance do app!";

TEST(HomeStartJourney, TheStorageWarningWaitsForTheMonthsGiftAndComesAtEveryLaterStart) {
  DriverOptions options = ReturningChild(0);
  options.store.erase("MonthlyGiftRecord");
  Driver app(options);
  app.SetFreeMegabytes(50);

  app.Tap("BoxButton");
  EXPECT_FALSE(app.See().Shows(STORAGE_WARNING));
  app.Tap("ContinueButton");
  app.WaitForText(STORAGE_WARNING);
  app.Tap("OK");

  // Home again in the same run: the gift is not offered twice, and the warning comes at once.
  app.Tap("CallButton");
  app.WaitForScene("OnboardingCall");
  app.Tap("DismissButton");
  app.WaitForScene("HomeScene");
  const Look home = app.WaitForText(STORAGE_WARNING);
  EXPECT_FALSE(home.Find("BoxButton"));
  EXPECT_TRUE(home.Shows("10.000"));
}

TEST(HomeStartJourney, TheHomeTuneWaitsWhileTheMonthsGiftIsOpen) {
  DriverOptions options = ReturningChild(0);
  options.store.erase("MonthlyGiftRecord");
  Driver app(options);
  app.WaitFor("BoxButton");
  Look look = app.WaitUntil("the drum roll", [](const Look& seen) { return seen.Plays("drum_roll"); });
  EXPECT_FALSE(look.Plays("home_theme"));

  app.Tap("BoxButton");
  look = app.WaitUntil("the applause", [](const Look& seen) { return seen.Plays("applause"); });
  EXPECT_FALSE(look.Plays("home_theme"));

  app.Tap("ContinueButton");
  app.WaitUntil("the home tune again", [](const Look& seen) { return seen.Plays("home_theme"); });
  EXPECT_TRUE(app.See().Shows("10.000"));
}

}  // namespace
