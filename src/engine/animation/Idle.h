// Keeps a decoration alive:
//
//   Idle::Add(balloon, {.bob = 14, .sway = 3});
//   Idle::Add(cloud, {.drift = {20, 0}, .wrap = {-1600, 1600}});
//
// The motion lies on top of the object's own pose: set or tween that as usual, and it goes on from there. Code that
// reads the pose back sees the motion too, so give an object that moves step by step a child to idle.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Distances are in the parent's units, and angles in degrees.
struct IdleMotion {
  /// How far up and down.
  float bob = 0;
  /// How far it leans to either side.
  float sway = 0;
  /// By what fraction it swells and shrinks.
  float pulse = 0;
  /// Seconds for one bob, sway or pulse.
  float period = 3;
  /// A second, anticlockwise.
  float spin = 0;
  /// A second.
  Vec2 drift;
  /// The lowest and highest anchored position along the drift's main axis; past one, it comes back at the other.
  Vec2 wrap;
  /// In periods. Without one, each object gets its own, so that neighbours never move in step.
  std::optional<float> phase;
  bool unscaled = false;
};

class Idle : public Component {
 public:
  static Idle& Add(Node node, const IdleMotion& motion) { return node.Add<Idle>(motion); }
  explicit Idle(const IdleMotion& motion);

  IdleMotion motion;

 protected:
  void OnLateUpdate() override;
  /// Takes the bob, sway and pulse off again.
  void OnDisable() override { Apply(0, 0); }

 private:
  /// One number of the pose, which others may write too.
  struct Layer {
    /// The number without the idle motion.
    float Rest(float current) const;
    float Show(float newRest, float newShown);

    std::optional<float> shown;
    float rest = 0;
  };

  void Apply(float wave, float step);

  float phase_;
  float cycles_ = 0;
  Layer y_, angle_, scaleX_, scaleY_;
};

}  // namespace Engine
