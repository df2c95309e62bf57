/*
 * Moves the hub's camera to an island and hands the front role over to it. A snap hides the old
 * island's label, moves the camera at once or by a tween, and then Arrive shows the new label. The
 * snapping_ flag spans that whole path, and the static CurrentIsland carries the result to the
 * next visit.
 */
#include "home/hub/SnapController.h"

#include "engine/tween/Tween.h"
#include "home/hub/IslandController.h"

namespace Vantor::Kelvaro::HubWorld {

void SnapController::SnapToIsland(Ref<IslandController> island, bool instaSnap) {
  if (snapping_) return;
  // This must run before currentIsland_ changes, because it acts on the island being left.
  HideCurrentIslandLabel(instaSnap);
  snapping_ = true;
  currentIsland_ = island;

  const Vec3 destination(Vec2(island->anchor->Object().WorldPosition()), CameraZOffset);
  if (instaSnap) {
    CameraTransform.SetWorldPosition(destination);
    Arrive(true);
  } else {
    const Action arrive(this, [this] { Arrive(false); });
    Tween::MoveWorld(CameraTransform, destination, snapTime).Ease(Ease::OutBack).OnComplete(arrive);
  }
}

void SnapController::Arrive(bool byPassAnimations) {
  snapping_ = false;
  currentIsland_->SetIsCurrentIsland(true);
  currentIsland_->ShowLabel(byPassAnimations);
  // Written only on arrival, so a glide that is cut short leaves the previous island remembered.
  CurrentIsland = currentIsland_->island;
}

void SnapController::SnapToCurrentIsland() {
  if (std::exchange(hasStarted, true)) {
    // Reached from the second call on; if no island in the list matches, the starting island is
    // used instead.
    const auto last = std::ranges::find(islands, CurrentIsland, [](const auto& each) { return each->island; });
    if (last != islands.end()) return SnapToIsland(*last, true);
  }
  for (const Ref<IslandController>& island : islands) {
    if (island->startingIsland) SnapToIsland(island, true);
  }
}

Ref<IslandController> SnapController::GetClosestIsland(bool ignoreCurrentIsland) const {
  const auto distanceTo = [this](const Ref<IslandController>& island) {
    return glm::distance(CameraTransform.WorldPosition(), island->Object().WorldPosition());
  };
  Ref<IslandController> closest;
  for (const Ref<IslandController>& island : islands) {
    if (ignoreCurrentIsland && island == currentIsland_) continue;
    if (!closest || distanceTo(island) < distanceTo(closest)) closest = island;
  }
  return closest;
}

void SnapController::HideCurrentIslandLabel(bool byPassAnimations) {
  if (!currentIsland_) return;
  currentIsland_->SetIsCurrentIsland(false);
  currentIsland_->HideLabel(byPassAnimations);
}

}  // namespace Vantor::Kelvaro::HubWorld
