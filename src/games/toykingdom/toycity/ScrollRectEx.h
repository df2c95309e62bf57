#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::ToyKingdom {

/// A scroll view inside other draggable views. A drag that begins mostly along an axis on which this view does not
/// scroll goes, whole, to the drag handlers of all its ancestors, so that an outer view moves in its place.
class ScrollRectEx : public ScrollView {
 public:
  ScrollRectEx() { handsOnCrossDrags = false; }

  void OnDragPrepare(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  /// Set while the drag at hand belongs to the ancestors.
  bool routeToParent = false;
};

}  // namespace Vantor::Kelvaro::Minigames::ToyKingdom

/// The same view, under the name that scenes outside the toy kingdom use.
class ScrollRectEx : public Vantor::Kelvaro::Minigames::ToyKingdom::ScrollRectEx {};
