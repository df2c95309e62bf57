// The camp's gift kit, opened from the home screen's gift button.
#include <gmock/gmock.h>

#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

// Redeems one of the camp's gifts by watching an advert, then restarts the app to show that the
// redemption was stored. The second gift serves as a control: it must stay unredeemed.
TEST(GiftKitJourney, AGiftIsRedeemedForAnAdvertAndStaysRedeemed) {
  Driver app(ReturningChild(500, {.start = "HomeScene"}));
  app.Tap("GiftButton");
  app.WaitForText("Presentes do Acampamento");
  EXPECT_TRUE(app.See().Shows("Explorador"));
  EXPECT_TRUE(app.See().Shows("Noite na mata"));

  // Each gift waits for its advert to load.
  app.Tap("gift_camp_explorer/BuyWithAdButton");
  app.WaitUntil("the advert", [](const Look& look) { return look.overlay == "advert"; });
  // An empty overlay means the advert has closed; the gift's new label is awaited only after that.
  app.WaitUntil("its end", [](const Look& look) { return look.overlay.empty(); });
  app.WaitForText("É seu!");
  EXPECT_FALSE(app.See().Find("gift_camp_explorer/BuyWithAdButton"));
  EXPECT_THAT(app.Stored("user").value(), HasSubstr("gift_camp_explorer"));
  // The stored user must name only the redeemed gift.
  EXPECT_THAT(app.Stored("user").value(), Not(HasSubstr("gift_camp_trail")));
  EXPECT_TRUE(app.See().Find("gift_camp_trail/BuyWithAdButton"));

  app.Tap("CloseButton");
  app.Step(1);
  app.Restart();
  app.Tap("GiftButton");
  // After the restart the label can only come from what was stored, as no advert is watched in
  // this run.
  app.WaitForText("É seu!");
  EXPECT_FALSE(app.See().Find("gift_camp_explorer/BuyWithAdButton"));
}

}  // namespace
