#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// Something that the game makes copies of while it runs.
struct ObjectTemplate {
  Node Make(Node parent) const { return Build(parent, name, builder); }
  Node MakeAt(Node parent, Vec3 worldPosition) const { return Make(parent).SetWorldPosition(worldPosition); }

  std::string name;
  Builder builder;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
