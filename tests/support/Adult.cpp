/*
 * Plays the grown-up's and new child's first steps through a Driver. FirstLaunch runs the other
 * helpers in the order the app shows its screens, and each wait holds the next tap back until its
 * screen is there.
 */
#include "support/Adult.h"

#include <gtest/gtest.h>

namespace Testing {

std::string GateAnswer(const Look& look) {
  // The summands are the texts listed directly before and after the plus sign, so "7", "+", "5"
  // gives "12".
  const auto plus = std::ranges::find(look.texts, "+", &Look::Text::text);
  if (plus == look.texts.end() || plus == look.texts.begin() || plus + 1 == look.texts.end()) {
    ADD_FAILURE() << "no sum on the screen";
    return "";
  }
  return std::to_string(std::stoi(plus[-1].text) + std::stoi(plus[1].text));
}

void PassTheGate(Driver& app) {
  app.WaitFor("Alternative1");
  app.Tap(GateAnswer(app.See()));
}

void AnswerTheCall(Driver& app) {
  const Vec2 knob = app.WaitFor("AnswerKnob").position;
  app.Touch("down", knob);
  app.Step(0.1);
  // Twenty moves of 30 pixels take the knob 600 to the right, where it is let go.
  for (int step = 1; step <= 20; ++step) {
    app.Touch("move", knob + Vec2(step * 30, 0));
    app.Step(0.05);
  }
  app.Step(0.3);
  app.Touch("up", knob + Vec2(600, 0));
  app.Step(0.5);
}

void FirstLaunch(Driver& app) {
  app.Tap("AcceptButton");
  PassTheGate(app);
  app.WaitForScene("OnboardingCall");
  AnswerTheCall(app);
  app.WaitForScene("OnboardingGemSelection");
  app.Tap("ChooseButton");
  app.WaitUntil("the notification prompt", [](const Look& look) { return look.overlay == "permission"; });
  app.Tap("AllowButton");
  app.WaitForScene("HomeScene");
  // The month's gift waits in front of a new child.
  app.Tap("BoxButton");
  const Vec2 next = app.WaitFor("ContinueButton").position;
  app.TapAt(next);
  app.Step(0.5);
  app.TapAt(next);
  app.WaitUntil("the gift's end", [](const Look& look) { return !look.Find("ContinueButton"); });
  app.Tap("Jogos");
  app.WaitForText("Ilha da Felicidade");
  app.Step(1);
}

}  // namespace Testing
