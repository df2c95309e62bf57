/*
 * Plays a first launch as an adult would, from the terms through a wrong and a right answer at the
 * gate to a restart that asks for neither.
 */
#include <gmock/gmock.h>

#include "support/Adult.h"

namespace {

using namespace testing;
using Testing::Driver;
using Testing::Look;

constexpr char ACCEPTED[] = R"("hasAgreedToTermsOfUser":true)";

/// Reads the gate's addition off the screen, and taps a right or a wrong answer.
void Answer(Driver& app, bool correctly) {
  app.WaitFor("Alternative1");
  const Look look = app.See();
  const std::string sum = Testing::GateAnswer(look);
  // The right sum may be on either button, so a wrong answer has to pick the one that does not
  // show it.
  const bool firstIsRight = look.Find("Alternative1")->text == sum;
  app.Tap(correctly ? sum : firstIsRight ? "Alternative2" : "Alternative1");
  app.Step(3);
}

TEST(FirstLaunchJourney, AnAdultAcceptsTheTermsAndPassesTheGateOnce) {
  Driver app;
  app.Tap("AcceptButton");
  Answer(app, false);
  // After a wrong answer the back button must not be a way round the gate, and the acceptance must
  // not be stored yet.
  app.Press("back");
  app.Step(1);
  EXPECT_EQ(app.See().active, "SplashScreen");
  EXPECT_FALSE(app.See().Find("CloseButton"));
  EXPECT_THAT(app.Stored("user").value(), Not(HasSubstr(ACCEPTED)));

  Answer(app, true);
  EXPECT_THAT(app.Stored("user").value(), HasSubstr(ACCEPTED));
  EXPECT_FALSE(app.See().Find("Alternative1"));
  EXPECT_THAT(app.Calls(), Contains(Field(&Testing::Call::method, "initializeAdmob")));

  app.Restart();
  app.Step(12);
  EXPECT_FALSE(app.See().Shows("Termos de uso"));
  EXPECT_FALSE(app.See().Find("Alternative1"));
}

}  // namespace
