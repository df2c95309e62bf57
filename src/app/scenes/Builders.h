#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// What covers the screen during a transition. The scene holds both, and only one is active.
enum class LoadingDecoration { Slime, Tiles };

void BuildSplashScreen(Node root);
void BuildLoadingScene(Node root, LoadingDecoration decoration);

}  // namespace Vantor::Kelvaro
