/*
 * Opens popups over shading panels and takes both away again. Open makes the panel and the node,
 * the caller's callback runs, and Register then pushes the two together, so an index means the
 * same popup in both stacks. Close has the scene drop that pair before the popup's own node is
 * destroyed.
 */
#include "games/candy/shell/Popups.h"

#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace Tessaro::Core {

using namespace Engine;

void Popup::OnStart() {
  if (onOpen) onOpen();
}

void Popup::Close() {
  if (closing_) return;
  // Set before the callback, so that a Close called from onClose returns at once.
  closing_ = true;
  if (onClose) onClose();
  if (parentScene) parentScene->ClosePopup(*this);
  if (animated) {
    const float scale = Object().Scale().x;
    // Swells to 1.1 times its present size, then shrinks to nothing: 0.3 s in all, done before the
    // node goes at 0.5 s.
    Tween::Sequence(Tween::Scale(Object(), Vec3(1.1f * scale, 1.1f * scale, 1), 0.1f),
                    Tween::Scale(Object(), Vec3(0, 0, 1), 0.2f));
    Destroy(Object(), 0.5f);
  } else {
    Destroy(Object());
  }
}

Node BaseScene::Open(const std::string& path) {
  // The panel lies under the popup because it is made first; it stops the pointer.
  pendingPanel_ = Ui::Fill(canvas, Color{0, 0, 0, 0}).SetName("Popup Panel");
  Tween::Alpha(pendingPanel_, PANEL_ALPHA, 0.2f);
  // One shade at a time: the one below clears while this popup is over it, and still stops the pointer.
  if (!panels_.empty() && panels_.back()) Tween::Alpha(panels_.back(), 0, 0.2f);
  Node node = Instantiate(path, canvas);
  if (const Ref<Popup> popup = node.Get<Popup>()) popup->parentScene = *this;
  return node;
}

void BaseScene::Register(Node node) {
  const Ref<Popup> popup = node ? node.Get<Popup>() : Ref<Popup>();
  popups_.push_back(popup);
  panels_.push_back(pendingPanel_);
  pendingPanel_ = {};
}

Popup* BaseScene::TopPopup() const { return popups_.empty() ? nullptr : popups_.back().Get(); }

void BaseScene::CloseCurrentPopup() {
  if (Popup* top = TopPopup()) top->Close();
}

void BaseScene::ClosePopup(Popup& popup) {
  for (size_t i = 0; i < popups_.size(); ++i) {
    if (popups_[i].Get() != &popup) continue;
    const Node panel = panels_[i];
    const bool top = i + 1 == popups_.size();
    popups_.erase(popups_.begin() + static_cast<long>(i));
    panels_.erase(panels_.begin() + static_cast<long>(i));
    // Only the top popup's closing darkens the panel below; closing a lower one leaves the top
    // shade as it is.
    if (top && !panels_.empty() && panels_.back()) Tween::Alpha(panels_.back(), PANEL_ALPHA, 0.2f);
    if (panel) {
      Tween::Alpha(panel, 0, 0.2f);
      Destroy(panel, 0.2f);
    }
    return;
  }
}

}  // namespace Tessaro::Core
