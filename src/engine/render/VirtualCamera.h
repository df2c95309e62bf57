// Points of view. A scene keeps one real camera with a `CameraRig`, and any number of virtual cameras; the rig takes
// the real one to whichever has the highest priority:
//
//   camera.Add<CameraRig>();
//   closeUp.Add<VirtualCamera>().follow = player;
//   overview.Add<VirtualCamera>().priority = 100;  // The camera glides over.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// A place to look from: where its object is. With something to follow, it keeps its object in front of that.
class VirtualCamera : public Component, public Roster<VirtualCamera> {
 public:
  /// Of equals, the oldest counts.
  int priority = 0;
  Node follow;
  /// From the followed object to the point that is kept in the middle. Its z zooms a perspective camera.
  Vec3 trackedObjectOffset{0};
  /// How far in front of that point it stays.
  float distance = 10;
  /// For each axis, the seconds in which it makes up about two thirds of the way; 0 never lags.
  Vec3 damping{0};

 private:
  friend class CameraRig;

  void Track();

  /// It begins in place, without a glide.
  bool placed_ = false;
};

/// Moves its object, after everything else has moved, to the live virtual camera.
class CameraRig : public Component {
 public:
  /// How long the way from one virtual camera to the next takes.
  float blendSeconds = 0.6f;

 protected:
  void OnLateUpdate() override;

 private:
  Ref<VirtualCamera> live_;
  Vec3 blendFrom_{0};
  float blendLeft_ = 0;
};

}  // namespace Engine
