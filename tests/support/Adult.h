// What a grown-up and a new child do on the screens that stand before the app's first use.
//
//   app.Tap("AcceptButton");
//   PassTheGate(app);          // the adult's sum, read off the screen
//   AnswerTheCall(app);        // the child slides the knob of the onboarding call
//   FirstLaunch(app);          // or all of it, from the terms to the games hub
#pragma once

#include "support/Driver.h"

namespace Testing {

/// The answer to the parental gate's addition on screen, as its button's text.
std::string GateAnswer(const Look& look);

/// Waits for the parental gate and taps its right answer.
void PassTheGate(Driver& app);

/// Slides the onboarding call's knob to the end of its track, and lets go there.
void AnswerTheCall(Driver& app);

/// A new child's whole first launch, from the terms, the gate, the call, the gem and the month's gift to the games hub.
void FirstLaunch(Driver& app);

}  // namespace Testing
