// The testers' hidden panel, entered from the home screen with the tap code and the password.
#include <gmock/gmock.h>

#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

constexpr char SUFFIX[] = "kelvaro-qa";
/// The day of `DriverOptions::now`, then the suffix.
constexpr char PASSWORD[] = "15kelvaro-qa";

DriverOptions WithPassword(std::string start = "HomeScene") {
  DriverOptions options = ReturningChild(500, {.start = std::move(start)});
  options.settings["testersPasswordSuffix"] = SUFFIX;
  return options;
}

void EnterCode(Driver& app, const std::string& code) {
  for (const char tap : code) app.Tap(std::string("LockButton") + tap);
  app.Step(1);
}

void TypeInto(Driver& app, const std::string& field, const std::string& text) {
  app.Tap(field);
  for (int i = 0; i < 12; ++i) app.Press("backspace");
  app.Type(text);
}

void LogIn(Driver& app, const std::string& password) {
  TypeInto(app, "PasswordField", password);
  app.Tap("EnterButton");
  app.Step(0.5);
}

TEST(TestersPanelJourney, TheCodeOpensAFormThatOnlyTheDaysPasswordPasses) {
  Driver app(WithPassword());
  EnterCode(app, "2121221212");  // One tap out of place spoils the code until the home screen loads again.
  EnterCode(app, "2121212121");
  EXPECT_EQ(app.See().active, "HomeScene");

  app.Tap("CallButton");
  app.WaitForScene("OnboardingCall");
  app.Tap("DismissButton");
  app.WaitForScene("HomeScene");
  app.Step(2);
  EnterCode(app, "2121212121");

  app.WaitForScene("DevelopmentPanel");

  for (const char* wrong : {"kelvaro-qa", "14kelvaro-qa", "15KELVARO-QA"}) {
    LogIn(app, wrong);
    EXPECT_FALSE(app.See().Find("ClearDataButton")) << wrong;
    EXPECT_FALSE(app.See().Shows("ApplicationData")) << wrong;
  }
  // The field shows dots, never the password.
  TypeInto(app, "PasswordField", PASSWORD);
  EXPECT_FALSE(app.See().Shows(SUFFIX));
  app.Tap("EnterButton");
  app.WaitFor("ClearDataButton");
  EXPECT_TRUE(app.See().Shows("ApplicationData"));

  // Once given, the password holds until the app starts again.
  app.Tap("BackToAppButton");
  app.WaitForScene("SplashScreen");
  app.WaitForScene("HomeScene");
  app.Step(2);
  EnterCode(app, "2121212121");
  app.WaitFor("ClearDataButton");
  app.Restart();
  app.WaitForScene("HomeScene");
  app.Step(2);
  EnterCode(app, "2121212121");
  app.WaitFor("PasswordField");
  EXPECT_FALSE(app.See().Find("ClearDataButton"));
}

TEST(TestersPanelJourney, WithoutTheSuffixSettingThePanelStaysLocked) {
  Driver app(ReturningChild(500, {.start = "DevelopmentPanel"}));
  app.WaitFor("PasswordField");
  for (const char* guess : {"15", ""}) {
    LogIn(app, guess);
    EXPECT_FALSE(app.See().Find("ClearDataButton")) << guess;
  }
}

TEST(TestersPanelJourney, TheToolsChangeTheSaveDataAndClearingStartsAfresh) {
  Driver app(WithPassword("DevelopmentPanel"));
  LogIn(app, PASSWORD);
  app.WaitForText("500");

  // As shown, with a thousands point, the figure is no integer and is refused.
  TypeInto(app, "CoinsField", "1234");
  app.Tap("CoinsButton");
  app.WaitForText("1.234");
  app.Tap("CoinsButton");
  app.Step(1);
  EXPECT_THAT(app.Stored("user").value(), HasSubstr(R"(\"Funds\":1234)"));

  TypeInto(app, "JumpLevelField", "42");
  app.Tap("JumpLevelButton");
  TypeInto(app, "CandyLevelField", "7");
  app.Tap("CandyLevelButton");
  app.Tap("TestNewsButton");
  app.WaitForText("esconder");
  EXPECT_THAT(app.Stored("user").value(), HasSubstr(R"(\"currentLevelIndex\":42)"));
  EXPECT_THAT(app.Stored("user").value(), HasSubstr(R"(\"showTestNotifications\":true)"));
  EXPECT_EQ(app.Stored("next_level"), "7");

  TypeInto(app, "UnlockKeyField", "gift_camp_trail");
  app.Tap("UnlockKeyButton");
  app.Step(0.5);
  EXPECT_THAT(app.Stored("user").value(), HasSubstr("gift_camp_trail"));

  app.Tap("ClearDataButton");
  app.WaitForText("mostrar");
  EXPECT_FALSE(app.See().Shows("1.234"));
  EXPECT_EQ(app.Stored("next_level"), std::nullopt);
  EXPECT_EQ(app.Stored("NotificationPermissionReqest"), std::nullopt);
  // The gift service forgets the month's gift as well, rather than writing it back later.
  EXPECT_THAT(app.Stored("MonthlyGiftRecord"), Optional(StrEq(R"({"RedeemedCoinsHistory":[]})")));

  app.Tap("BackToAppButton");
  app.WaitForText("Termos de uso");
}

TEST(TestersPanelJourney, TheFeedsTestCardsAreListedWhileTheSwitchIsOn) {
  Driver app(WithPassword("DevelopmentPanel"));
  LogIn(app, PASSWORD);
  app.Tap("TestNewsButton");
  app.WaitForText("esconder");
  app.Tap("BackToAppButton");
  app.WaitForScene("HomeScene");
  app.Tap("NewsButton");
  app.WaitFor("Panel/CloseButton");
  // They come after the downloaded cards.
  for (int drag = 0; drag < 12 && !app.See().Shows("Teste: moedas"); ++drag) {
    app.Drag({640, 600}, {640, 330});
    app.Step(0.5);
  }
  EXPECT_TRUE(app.See().Shows("Teste: moedas"));
}

// The panel lists every test scene; each goes back to it by its button or by the back key.
TEST(TestersPanelJourney, ThePanelOpensEachTestSceneAndEachLeadsBack) {
  Driver app(WithPassword("DevelopmentPanel"));
  LogIn(app, PASSWORD);
  app.WaitFor("ClearDataButton");
  for (const char* scene : {"Test_Alerts", "Test_Parental", "Test_Adverts", "Test_Plugin", "Test_Colors"}) {
    for (const bool byKey : {false, true}) {
      app.Tap(std::string(scene) + "Button");
      app.WaitForScene(scene);
      app.Step(2);
      if (byKey) {
        for (int press = 0; press < 3 && app.See().active == scene; ++press) {
          app.Press("back");
          app.Step(1);
        }
      } else {
        // A dialog may stand in front of the scene's own button.
        if (app.See().Find("Panel/CloseButton")) app.Tap("Panel/CloseButton");
        app.Tap("BackToPanelButton");
      }
      app.WaitFor("ClearDataButton");
      EXPECT_EQ(app.See().active, "DevelopmentPanel") << scene;
    }
  }
}

}  // namespace
