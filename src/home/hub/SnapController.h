#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::HubWorld {

class IslandController;

enum class Island {
  Happiness,
  ToyCity,
  Pyramid,
  ComingSoon,
  BubbleSlime,
  Candy,
  ComingSoon2,
  Mine,
  Slither,
  LavaFloor
};

/// Keeps the hub's camera on one island at a time, and remembers which one from one visit to the next.
class SnapController : public Component {
 public:
  /// The last island that came to rest in front. Whoever opens a game from elsewhere sets it to that game's island.
  static inline Island CurrentIsland = Island::Happiness;
  /// Whether the hub has placed its camera once in this run.
  static inline bool hasStarted = false;

  /// Refused while another snap runs.
  void SnapToIsland(Ref<IslandController> island, bool instaSnap);
  /// Glides to the nearest island but the one in front, so that even a short drag leads somewhere.
  void SnapToClosestIsland() { SnapToIsland(GetClosestIsland(true), false); }
  /// Puts the camera at once where the hub was left, or else on the starting island.
  void SnapToCurrentIsland();
  /// Of two that are equally near, the earlier in the list.
  Ref<IslandController> GetClosestIsland(bool ignoreCurrentIsland) const;
  void HideCurrentIslandLabel(bool byPassAnimations);

  bool snapping() const { return snapping_; }
  /// The island in front, or the one that the camera is on its way to.
  Ref<IslandController> currentIsland() const { return currentIsland_; }

  /// At least two.
  std::vector<Ref<IslandController>> islands;
  Node CameraTransform;
  /// In seconds.
  float snapTime = 0.5f;
  float CameraZOffset = -10;

 private:
  void Arrive(bool byPassAnimations);

  Ref<IslandController> currentIsland_;
  bool snapping_ = false;
};

}  // namespace Vantor::Kelvaro::HubWorld
