// The builders of the home screen and the two hubs.
#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Home {

class QuickMenuController;

void BuildHomeScene(Node root);
void BuildIslandsScene(Node root);

/// The switch at the bottom of `parent`, wired to `menu`.
void BuildSectionSwitch(Node parent, QuickMenuController& menu);

}  // namespace Vantor::Kelvaro::Home
