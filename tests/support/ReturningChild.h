// Starts a journey on a quiet home screen:
//
//   Driver app(ReturningChild(500));                              // Through the splash, with 500 coins.
//   Driver app(ReturningChild(0, {.start = "HomeScene"}));
#pragma once

#include "support/Driver.h"

namespace Testing {

/// Adds to `options` what a child's earlier visits have stored: the terms accepted, the onboarding seen, the
/// notification prompt answered, the gift of the month of `options.now` taken, and that many coins.
DriverOptions ReturningChild(int coins = 0, DriverOptions options = {});

}  // namespace Testing
