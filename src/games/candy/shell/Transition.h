// The candy screens' change of scene: the screen fades to a colour, the next scene loads, and it fades back in. One
// runs at a time; its cover stops the pointer; a change that the navigator refuses fades back to the screen it left.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Tessaro::Core {

class Transition : public Engine::Component {
 public:
  /// Answers false, and does nothing, while another change runs.
  static bool LoadLevel(const std::string& scene, float duration = 1, Engine::Color color = Engine::BLACK);
  static bool Running();

 private:
  Engine::Routine Run(std::string scene, float duration);
};

/// Leads to its scene, for a button or a popup.
class SceneTransition : public Engine::Component {
 public:
  std::string scene = "<Insert scene name>";
  float duration = 1;
  Engine::Color color = Engine::BLACK;

  bool PerformTransition() { return Transition::LoadLevel(scene, duration, color); }
};

}  // namespace Tessaro::Core
