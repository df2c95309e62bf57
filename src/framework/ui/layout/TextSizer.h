// Rectangles that follow the size of a text. They measure again only when something has changed.
#pragma once

#include <limits>

#include "engine/text/Label.h"
#include "framework/Vantor.h"

namespace Vantor {

/// Sizes its object to a label's text, within limits, plus a padding.
class TextSizerBase : public Component {
 public:
  /// A bit for each axis.
  enum class Mode { None, Horizontal, Vertical, Both };

  /// Measures again in the next frame.
  virtual void Refresh() { forceRefresh_ = true; }

  Ref<Label> text;
  Vec2 padding{0};
  /// Of the text, without the padding.
  Vec2 maxSize{1000, std::numeric_limits<float>::infinity()};
  Vec2 minSize{0};
  Mode controlAxes = Mode::Both;

 protected:
  void OnUpdate() override;
  /// Gives `node` the length on the axes that are controlled.
  void Resize(Node node, Vec2 size) const;

 private:
  virtual void OnResized(Vec2 /*size*/) {}
  bool Controls(Axis axis) const { return static_cast<int>(controlAxes) >> axis & 1; }

  std::string lastText_;
  Vec2 lastSize_{0};
  Mode lastControlAxes_ = Mode::None;
  bool forceRefresh_ = true;
};

/// For a box around a label, which the builder names in `text`.
class TextSizer : public TextSizerBase {
 public:
  /// Gives the label's rectangle the same size.
  bool ResizeTextObject = true;

 private:
  void OnResized(Vec2 size) override {
    if (ResizeTextObject) Resize(text->Object(), size);
  }
};

namespace Marrek::Components {

/// For the label on its own object.
class TextSizer : public TextSizerBase {
 protected:
  void OnStart() override { text = Object().Get<Label>(); }
};

}  // namespace Marrek::Components
}  // namespace Vantor
