// The short words that scene builders are written in. Each makes a child of `parent`, centred in it:
//
//   Node screen = Ui::Screen(root, "Canvas");
//   Ui::Background(screen, "Shop/Sky");
//   shop.title = Ui::Text(screen, "Loja", {.size = 120, .outline = INK}).Place(Anchor::TOP, {0, -160}, {900, 160});
//   Ui::PictureButton(screen, "Shop/Close").At(Anchor::TOP_RIGHT, {-140, -140})->onClick.Connect(shop, &Shop::Close);
//   Node list = Ui::ScrollList(screen, HORIZONTAL, {.spacing = 40}).Stretch({0, 320, 0, 80})->content;
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace Engine {

/// An object together with the component that it was made for. It is a `Node`, it converts to a `Ref<T>`, and `->` and
/// `*` reach the component.
template <class T>
class Widget : public Node {
 public:
  Widget(T& component) : Node(component.Object()), component_(component) {}

  T* operator->() const { return &*component_; }
  T& operator*() const { return *component_; }
  template <class Base>
  requires std::derived_from<T, Base>
  operator Ref<Base>() const { return component_; }

  /// `Place`, keeping the size that it has.
  Widget At(Vec2 anchor, Vec2 position = {0, 0}) const { return Place(anchor, position, Size()); }

  // The setters of `Node` that builders chain most, keeping the component at hand.
  Widget Place(Vec2 anchor, Vec2 position, Vec2 size) const { return Node::Place(anchor, position, size), *this; }
  Widget Stretch(Insets margins = {}) const { return Node::Stretch(margins), *this; }
  Widget Stretch(Vec2 min, Vec2 max, Insets margins = {}) const { return Node::Stretch(min, max, margins), *this; }
  Widget SetSize(Vec2 size) const { return Node::SetSize(size), *this; }
  Widget SetPivot(Vec2 pivot) const { return Node::SetPivot(pivot), *this; }
  Widget SetAngle(float degrees) const { return Node::SetAngle(degrees), *this; }
  Widget SetName(std::string name) const { return Node::SetName(std::move(name)), *this; }
  Widget SetActive(bool active) const { return Node::SetActive(active), *this; }

 private:
  Ref<T> component_;
};

namespace Ui {

struct ScreenOptions {
  int sortingOrder = 0;
  CanvasMode mode = CanvasMode::Overlay;
  Ref<Camera> camera;
};

/// A canvas that already has its size, so the builder can measure against it.
Widget<Canvas> Screen(Node parent, std::string name = "Canvas", const ScreenOptions& options = {});

/// A sprite at its own size, named after the last part of its key. An empty key gives an image to fill in later.
Widget<Image> Picture(Node parent, const std::string& key);
/// The same, as large as fits in `size` with its proportions kept.
Widget<Image> Picture(Node parent, const std::string& key, Vec2 size);
/// A sprite stretched (nine-sliced, if it has a border) to `size`.
Widget<Image> Panel(Node parent, const std::string& key, Vec2 size = {0, 0});
/// Covers the parent, keeping its proportions.
Widget<Image> Background(Node parent, const std::string& key);
/// Covers the parent with a colour, which may be clear, and stops the pointer.
Widget<Image> Fill(Node parent, Color color);

/// See `TextStyle` and `Label`.
struct TextOptions {
  float size = 64;
  Color color;
  std::optional<Color> outline;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool bold = true;
  bool wrap = true;
  /// Half of `size` if left out; 0 never shrinks.
  std::optional<float> minSize;
  bool ellipsis = false;
  bool plain = false;
  float lineSpacing = 1;
  float outlineWidth = Label::USUAL_OUTLINE;
  std::optional<Color> shadow;
};

/// A label named "Text". It shrinks to fit the box that it is given; given no width or height, it takes the text's.
Widget<Label> Text(Node parent, std::string text, const TextOptions& options = {});

/// A `Picture` that is a button.
Widget<Button> PictureButton(Node parent, const std::string& key);
Widget<Button> PictureButton(Node parent, const std::string& key, Vec2 size);

/// A masked view that fills the parent. Add the items to its `content`: a row or a column that grows with them. While
/// they are too few to scroll, `options.align` says where they gather.
Widget<ScrollView> ScrollList(Node parent, Axis direction, const LineOptions& options = {});
/// The same with a grid. It scrolls sideways if `options.rows` is set, and otherwise up and down.
Widget<ScrollView> ScrollGrid(Node parent, const GridOptions& options);
/// The same scroll view for a long grid that keeps only the cells in view; the caller makes them (`RecyclingGrid`).
Widget<RecyclingGrid> RecycledGrid(Node parent, const GridOptions& options);

/// A text field that fills the parent, with no background of its own. The placeholder is a paler `options.color`.
Widget<TextField> Field(Node parent, std::string placeholder, const TextOptions& options = {});

}  // namespace Ui
}  // namespace Engine
