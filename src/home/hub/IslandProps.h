// What makes the sea look deep and the islands alive. None of it bears on the hub's rules.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::HubWorld {

/// Moves its object sideways with the camera. A share of 1 keeps it in view, less makes it seem far away, and less than
/// 0 nearer than the islands.
class Parallax : public Component {
 public:
  Node camera;
  float share = 1;

 protected:
  void OnLateUpdate() override { Object().SetPosition(Vec2(camera.Position().x * share, Object().Position().y)); }
};

/// Draws its object smaller and nearer to the horizon as the camera moves away to the side of its parent.
class Recede : public Component {
 public:
  Node camera;
  /// At this distance the object has `farScale`, and has risen by `farRise`.
  float distance = 1;
  float farScale = 1;
  float farRise = 0;
  /// Switched off beyond `sight`, so that its pictures are not read before they can be seen.
  Node scenery;
  float sight = 1;

 protected:
  void OnLateUpdate() override;
};

/// Goes to and fro about its starting place, facing the way that it goes. Its picture faces left.
class Patrol : public Component {
 public:
  Vec2 reach{0};
  /// The seconds for there and back.
  float period = 6;

 protected:
  void OnWake() override { middle_ = Object().Position(); }
  void OnUpdate() override;

 private:
  Vec2 middle_{0};
  float angle_ = 0;
};

/// A marker for the ferris wheel. In the hub it is scenery, and gives no rides.
class FerrisWheel : public Component {};

/// A marker for the slide, likewise.
class SlideTrigger : public Component {};

}  // namespace Vantor::Kelvaro::HubWorld

namespace Vantor::Modules::HubWorld::Islands::Scripts {

/// The sea snake of the slither island, which comes up somewhere else after each dive.
class SlitherDiving : public Component {
 public:
  void ChangePosition() { Object().SetPosition(Random::Pick(positions)); }

  std::vector<Vec2> positions;
};

}  // namespace Vantor::Modules::HubWorld::Islands::Scripts
