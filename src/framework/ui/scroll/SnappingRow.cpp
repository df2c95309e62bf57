#include "framework/ui/scroll/SnappingRow.h"

namespace Vantor::Marrek::ScrollView {

void SnappingRow::OnWake() {
  view_ = Object().Get<Engine::ScrollView>();
  if (!view_) return;
  view_->onDragEnd.Connect(*this, [this] {
    view_->Stop();
    Settle();
  });
}

void SnappingRow::OnRelease(const PointerEvent& event) {
  // The view reports the end of a drag by itself.
  if (!view_ || !event.dragging) Settle();
}

void SnappingRow::TellListeners(int index) const {
  for (const Ref<ISnapListener>& listener : std::vector(snapListeners)) {
    if (listener) listener->OnSnap(index);
  }
}

}  // namespace Vantor::Marrek::ScrollView
