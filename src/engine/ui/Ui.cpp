/*
 * Builds objects complete with their components, for scene code to chain further calls on. The
 * larger builders rest on the smaller: `Picture` is the base of panels, backgrounds and picture
 * buttons, `Scroller` of the three scrolling views, and `Text` of both labels in a `Field`.
 * Settings are applied after the component is added, and the caller may still change them through
 * the returned `Widget`.
 */
#include "engine/ui/Ui.h"

#include "engine/assets/Assets.h"

namespace Engine::Ui {
namespace {

constexpr float USUAL_SHRINK = 0.5f;
constexpr float PLACEHOLDER_ALPHA = 0.45f;
/// In ems.
constexpr float CARET_WIDTH = 0.07f, CARET_HEIGHT = 1.05f;

/// Puts `content`, a group, into a new scroll view. It fills the view across `direction` and grows along it.
Widget<ScrollView> Scroller(Node parent, Axis direction, Vec2 align, const std::function<Node(Node)>& makeContent) {
  const Node node = parent.AddChild("Scroll").Stretch();
  node.Add<RectMask>();
  auto& view = node.Add<ScrollView>();
  view.horizontal = direction == HORIZONTAL;
  view.vertical = direction == VERTICAL;
  view.content = makeContent(node).SetName("Content");
  view.restingPlace = align;
  if (direction == HORIZONTAL) {
    // Anchored along the whole left edge, the content follows the view's height. With its pivot on
    // that edge too, a growing width extends to the right and leaves the start in place.
    view.content.SetPivot(Anchor::LEFT).SetAnchors(Anchor::BOTTOM_LEFT, Anchor::TOP_LEFT);
  } else {
    view.content.SetPivot(Anchor::TOP).SetAnchors(Anchor::TOP_LEFT, Anchor::TOP_RIGHT);
  }
  return view;
}

}  // namespace

Widget<Canvas> Screen(Node parent, std::string name, const ScreenOptions& options) {
  // With no parent the canvas becomes the root of a new tree.
  auto& canvas = (parent ? parent.AddChild(std::move(name)) : Node::Create(std::move(name))).Add<Canvas>();
  canvas.sortingOrder = options.sortingOrder;
  canvas.mode = options.mode;
  canvas.camera = options.camera;
  // Only a canvas inside another is stretched over its parent.
  if (Canvas::RootOf(canvas.Object()).Get() != &canvas) canvas.Object().Stretch();
  // Comes after the mode, the camera and the stretching, so that the size is worked out from the
  // final settings.
  canvas.Fit();
  return canvas;
}

Widget<Image> Picture(Node parent, const std::string& key) {
  // "Shop/Close" is named "Close". In a key with no slash, `rfind` gives `npos`, and adding 1
  // wraps it to 0, which keeps the whole key.
  auto& image = parent.AddChild(key.empty() ? "Picture" : key.substr(key.rfind('/') + 1)).Add<Image>();
  if (!key.empty()) image.sprite = Assets::LoadSprite(key);
  image.SetNativeSize();
  return image;
}

Widget<Image> Picture(Node parent, const std::string& key, Vec2 size) {
  // The size replaces the native one that the other `Picture` has just set, so this order matters.
  const Widget<Image> image = Picture(parent, key).SetSize(size);
  image->fit = ImageFit::Contain;
  return image;
}

Widget<Image> Panel(Node parent, const std::string& key, Vec2 size) {
  const Widget<Image> image = Picture(parent, key);
  // Zero on both axes, the default, keeps the sprite's own size; {0, 80} is taken as a size.
  return size == Vec2(0) ? image : image.SetSize(size);
}

Widget<Image> Background(Node parent, const std::string& key) {
  const Widget<Image> image = Picture(parent, key).Stretch();
  image->fit = ImageFit::Cover;
  return image;
}

Widget<Image> Fill(Node parent, Color color) {
  auto& image = parent.AddChild("Fill").Stretch().Add<Image>();
  image.color = color;
  image.blocksPointer = true;
  return image;
}

Widget<Label> Text(Node parent, std::string text, const TextOptions& options) {
  auto& label = parent.AddChild("Text").Add<Label>();
  // Assigns only the `TextStyle` part of the label. A size of 64 gives a smallest size of 32,
  // while a `minSize` of 0 counts as given and stays 0.
  static_cast<TextStyle&>(label) = {.size = options.size,
                                    .minSize = options.minSize.value_or(options.size * USUAL_SHRINK),
                                    .bold = options.bold,
                                    .align = options.align,
                                    .verticalAlign = options.verticalAlign,
                                    .wrap = options.wrap,
                                    .lineSpacing = options.lineSpacing,
                                    .ellipsis = options.ellipsis,
                                    .plain = options.plain};
  label.text = std::move(text);
  label.color = options.color;
  label.outline = options.outline;
  label.outlineWidth = options.outlineWidth;
  label.shadow = options.shadow;
  label.Object().Add<SizeFitter>(FitMode::IfUnsized, FitMode::IfUnsized);
  return label;
}

Widget<Button> PictureButton(Node parent, const std::string& key) { return Picture(parent, key).Add<Button>(); }

Widget<Button> PictureButton(Node parent, const std::string& key, Vec2 size) {
  return Picture(parent, key, size).Add<Button>();
}

Widget<ScrollView> ScrollList(Node parent, Axis direction, const LineOptions& options) {
  // `Scroller` calls the function before it returns, so capturing `options` by reference is
  // enough.
  return Scroller(parent, direction, options.align, [&](Node view) {
    return direction == HORIZONTAL ? Layout::Row(view, options) : Layout::Column(view, options);
  });
}

Widget<ScrollView> ScrollGrid(Node parent, const GridOptions& options) {
  return Scroller(parent, options.rows > 0 ? HORIZONTAL : VERTICAL, options.align,
                  [&](Node view) { return Layout::Grid(view, options); });
}

Widget<RecyclingGrid> RecycledGrid(Node parent, const GridOptions& options) {
  // The content starts as an empty object with no layout of its own. The grid component is added
  // to the view's object, beside the `ScrollView`, and gets the options instead.
  const Widget<ScrollView> view = Scroller(parent, options.rows > 0 ? HORIZONTAL : VERTICAL, options.align,
                                           [](Node node) { return node.AddChild("Content"); });
  return view.Add<RecyclingGrid>(options);
}

Widget<TextField> Field(Node parent, std::string placeholder, const TextOptions& options) {
  const Node node = parent.AddChild("Field").Stretch();
  node.Add<RectMask>();
  // Leaves the caret's width free on both sides, so that it is not cut off by the mask at either
  // end of the text. At size 64 that is 0.07 * 64 = 4.48 units.
  const float margin = CARET_WIDTH * options.size;
  const Insets margins{margin, 0, margin, 0};

  auto& field = node.Add<TextField>();
  field.placeholder = Text(node, std::move(placeholder), options).Stretch(margins).SetName("Placeholder");
  // Multiplied rather than set, so a colour that is already translucent gets paler still: 0.8
  // becomes 0.36.
  field.placeholder->color.a *= PLACEHOLDER_ALPHA;
  field.label = Text(node, "", options).Stretch(margins);
  // Must be a child of the label's object, because `TextField::Show` places it in the label's
  // coordinates and it has to slide along with the text.
  field.caret = field.label->Object().AddChild("Caret").SetSize({margin, CARET_HEIGHT * options.size}).Add<Image>();
  field.caret->color = options.color;
  return field;
}

}  // namespace Engine::Ui
