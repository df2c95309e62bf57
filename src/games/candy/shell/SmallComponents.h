// Two small pieces of the candy kit: a picture that switches between an on and an off look, and the frame rate that
// a screen asks for.
#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace Tessaro::Core {

/// Shows `enabledSprite` or `disabledSprite` on its image, the image of its own object unless one is given.
class SpriteSwapper : public Engine::Component {
 public:
  std::string enabledSprite, disabledSprite;
  Engine::Ref<Engine::Image> image;

  void OnWake() override;
  /// The other of the two.
  void SwapSprite();
  void SetEnabled(bool enabled);
  bool ShowsEnabled() const;
};

/// Sets the engine's target frame rate when it starts.
class SetFps : public Engine::Component {
 public:
  int fps = 60;
  void OnStart() override;
};

}  // namespace Tessaro::Core
