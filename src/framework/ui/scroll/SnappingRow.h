#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/Vantor.h"

/// Inside this namespace, the engine's component of the same name is `Engine::ScrollView`.
namespace Vantor::Marrek::ScrollView {

/// Hears which item of a carousel is in front.
class ISnapListener : public Component {
 public:
  virtual void OnSnap(int objectIndex) = 0;
};

/// What the two carousels share. The `ScrollView` on the same object drags the row, and is best left unbounded; the
/// carousel settles the row when the finger lifts, also if the drag began on an item that is a button.
class SnappingRow : public Component, public PressHandler {
 public:
  static constexpr float SNAP_TIME = 0.1f;

  void OnRelease(const PointerEvent& event) override;

  std::vector<Ref<ISnapListener>> snapListeners;

 protected:
  void OnWake() override;
  void TellListeners(int index) const;

 private:
  virtual void Settle() = 0;

  Ref<Engine::ScrollView> view_;
};

}  // namespace Vantor::Marrek::ScrollView
