// Turns its object to face the main camera after everything has moved: a name over a head, points floating in the
// world, a flat tree. An upright one turns only about the vertical.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class Billboard : public Component {
 public:
  bool upright = false;

 protected:
  void OnLateUpdate() override;
};

}  // namespace Engine
