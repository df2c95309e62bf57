#include "support/Adult.h"

#include <gtest/gtest.h>

namespace Testing {

std::string GateAnswer(const Look& look) {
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
  for (int step = 1; step <= 20; ++step) {
    app.Touch("move", knob + Vec2(step * 30, 0));
    app.Step(0.05);
  }
  app.Step(0.3);
  app.Touch("up", knob + Vec2(600, 0));
  app.Step(0.5);
}

}  // namespace Testing
