// Points of view. A scene keeps one real camera with a `CameraRig`, and any number of virtual cameras; the rig takes
// the real one to whichever is live, gliding from the last:
//
//   camera.Add<CameraRig>();
//   closeUp.Add<VirtualCamera>().follow = player;
//   overview.Add<VirtualCamera>().priority = 100;  // The camera glides over.
//
// In 3D a virtual camera can keep a world offset from what it follows, look at something, or orbit it at the
// child's touch, as a third-person view does:
//
//   auto& view = root.AddChild("View").Add<VirtualCamera>();
//   view.follow = avatar;
//   view.orbit = true;
//   lookArea.onDrag.Connect(view, [&view](Vec2 delta) { view.Orbit(delta * 0.2f); });
#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// A place to look from: where its object is, turned as its object is. With something to follow, it keeps its object
/// in front of that.
class VirtualCamera : public Component, public Roster<VirtualCamera> {
 public:
  /// Turns an orbiting camera about what it follows, by degrees of yaw and pitch.
  void Orbit(Vec2 degrees);
  /// Goes to where it should be at once, without lagging or gliding.
  void Snap();

  /// Of equals, the oldest counts.
  int priority = 0;
  Node follow;
  /// From the followed object to the point that is kept in the middle. Its z zooms a perspective camera.
  Vec3 trackedObjectOffset{0};
  /// How far in front of that point it stays.
  float distance = 10;
  /// In place of the two above: the camera stays this far from the followed object, in the world's axes.
  std::optional<Vec3> followOffset;
  /// For each axis, the seconds in which it makes up about two thirds of the way; 0 never lags.
  Vec3 damping{0};

  /// Turns the camera towards this object's position, plus the offset.
  Node lookAt;
  Vec3 lookAtOffset{0};

  /// Circles `follow` at `orbitDistance`, looking at it (plus `lookAtOffset`). Where a wall stands close behind, it
  /// climbs over it, up to nearly straight down, and pulls in where that is not enough.
  bool orbit = false;
  float orbitDistance = 14;
  float yaw = 0;
  float pitch = 18;
  float minPitch = -20;
  float maxPitch = 70;

  /// How much of the way from `from` to `to` a camera can come before it meets something solid: 1 if nothing is
  /// there. Physics sets it.
  static inline std::function<float(Vec3 from, Vec3 to)> ClearWay;

 private:
  friend class CameraRig;

  void OnEnable() override;
  void Track();

  /// It begins in place, without a glide.
  bool placed_ = false;
  /// The tilt that an orbit has climbed over a wall, on top of `pitch`.
  float rise_ = 0;
  uint64_t enabledAt_ = 0;
};

/// Moves its object, after everything else has moved, to the live virtual camera.
class CameraRig : public Component {
 public:
  /// Shakes every rig's view for a moment, harder for a larger `strength` (about 1 for a thump).
  static void Impulse(float strength);

  /// The virtual camera that it shows, or goes to.
  Ref<VirtualCamera> LiveCamera() const { return live_; }

  /// How long the way from one virtual camera to the next takes.
  float blendSeconds = 0.6f;
  /// The virtual camera enabled last is live, rather than the one of the highest priority.
  bool lastEnabledWins = false;

 protected:
  void OnLateUpdate() override;

 private:
  Ref<VirtualCamera> live_;
  Vec3 blendFrom_{0};
  Quat turnFrom_{1, 0, 0, 0};
  float blendLeft_ = 0;
  float shake_ = 0;
  float shaken_ = 0;
};

}  // namespace Engine
