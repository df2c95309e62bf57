#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::ToyCity {

/// The package that holds the toy city and its games.
inline constexpr char PACKAGE[] = "toycity";

void RegisterScenes();

void BuildToyCityScene(Node root);

}  // namespace Vantor::Kelvaro::Minigames::ToyCity
