/*
 * Fits an object's rectangle to a label, measuring again only when the text, the size or the
 * controlled axes differ from those last recorded, or a refresh is due.
 */
#include "framework/ui/layout/TextSizer.h"

namespace Vantor {

constexpr float SAME_SIZE = 1e-5f;

void TextSizerBase::OnUpdate() {
  if (!text) return;
  const Vec2 size = Object().Size();
  const bool unchanged =
      text->text == lastText_ && glm::distance(size, lastSize_) < SAME_SIZE && controlAxes == lastControlAxes_;
  if (unchanged && !forceRefresh_) return;

  // An axis left alone keeps its length, so text wraps inside it: 300 wide with 20 padding
  // measures at 280.
  Vec2 fitted = text->PreferredSize(Controls(HORIZONTAL) ? maxSize.x : size.x - padding.x);
  for (const Axis axis : {HORIZONTAL, VERTICAL}) {
    fitted[axis] = fitted[axis] < minSize[axis] ? minSize[axis] : std::min(fitted[axis], maxSize[axis]);
  }
  Resize(Object(), fitted + padding);
  OnResized(fitted + padding);

  lastText_ = text->text;
  // Read after `Resize`, so its own change does not count as a new one next frame.
  lastSize_ = Object().Size();
  lastControlAxes_ = controlAxes;
  forceRefresh_ = false;
}

void TextSizerBase::Resize(Node node, Vec2 size) const {
  node.SetSize({Controls(HORIZONTAL) ? size.x : node.Size().x, Controls(VERTICAL) ? size.y : node.Size().y});
}

}  // namespace Vantor
