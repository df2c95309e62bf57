// A new child's first launch, played by taps alone, from the splash to a downloaded game and back.
#include <gmock/gmock.h>

#include "support/Adult.h"

namespace {

using namespace testing;
using Testing::AnswerTheCall;
using Testing::Driver;
using Testing::Look;
using Testing::PassTheGate;

TEST(FirstLaunchJourney, FromTheSplashToADownloadedGameAndBack) {
  Driver app({.now = "2025-03-15T10:00:00-03:00"});
  app.Tap("AcceptButton");
  PassTheGate(app);

  app.WaitForScene("OnboardingCall");
  EXPECT_TRUE(app.See().Plays("ringtone"));
  AnswerTheCall(app);
  app.WaitUntil("the greeting", [](const Look& look) { return !look.Find("AnswerKnob") && !look.Plays("ringtone"); });
  app.WaitForScene("OnboardingGemSelection");
  app.Tap("ChooseButton");

  // The prompt comes up over the home screen while it is still being revealed.
  app.WaitUntil("the notification prompt", [](const Look& look) { return look.overlay == "permission"; });
  EXPECT_TRUE(app.See().HasScene("HomeScene"));
  app.Tap("AllowButton");
  app.WaitForScene("HomeScene");
  app.Tap("BoxButton");
  // A second tap lands while the show fades away.
  const Testing::Vec2 next = app.WaitFor("ContinueButton").position;
  app.TapAt(next);
  app.TapAt(next);
  app.WaitForText("10.000");
  app.WaitUntil("the gift's end", [](const Look& look) { return !look.Find("ContinueButton"); });

  app.Tap("Jogos");
  app.WaitForText("Ilha da Felicidade");
  app.Step(1);
  app.Drag({900, 360}, {500, 360});
  app.WaitForText("Ilha do Slime");
  app.Tap("DownloadButton");
  app.WaitForText("%");
  app.WaitUntil("the download's end", [](const Look& look) { return look.Shows("Ilha do Slime"); });
  EXPECT_FALSE(app.See().Find("DownloadButton"));

  app.Tap("BubbleSlimeIsland");
  app.WaitForScene("BubbleSlime_CharacterSelect");
  app.Press("back");
  app.Tap("Sair");
  app.WaitForScene("HomeScene");
  const Look home = app.WaitForText("Ilha do Slime");
  EXPECT_TRUE(home.Shows("10.000"));
  EXPECT_TRUE(home.HasScene("IslandsScene"));
  EXPECT_FALSE(home.Find("DownloadButton"));
}

}  // namespace
