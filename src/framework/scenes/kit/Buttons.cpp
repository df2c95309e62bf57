/*
 * Builds buttons, tags and counters from layered sprites, and recolours or relabels them
 * afterwards. `Plate` stacks a slab, its highlight and a row of content; the button builders add a
 * click component, a name and a corner to that. The setters find the parts again by the child
 * names "Icon" and "Text", so those names tie building and later changes together. Content takes
 * its colour from the slab's, which is why builders call `SetColor` once the content exists.
 */
#include "engine/assets/Assets.h"
#include "framework/scenes/kit/Shapes.h"
#include "framework/ui/kit/Capsule.h"

namespace Vantor::Kit {
namespace {

// Shares of the height.
constexpr float ROUND_ICON = 0.54f, PILL_ICON = 0.5f, PICTURE_ICON = 0.62f, LETTERS = 0.42f, SIDE_PADDING = 0.36f;
constexpr float CORNER_BUTTON = 190;
const Vec2 CORNER_MARGIN{140, 135};

// Glyph keys share the prefix that `IconKey` puts before a plain name. Glyphs are tinted to suit
// the slab, while other pictures keep their own colours.
bool IsGlyph(const std::string& key) { return key.starts_with(IconKey("")); }

Color ContentColor(Color on) { return IsPale(on) ? VIOLET : WHITE; }

std::string NameFor(const ButtonOptions& options) {
  // "Kit/Coin" gives "CoinButton". Without a slash `rfind` returns `npos`, and adding 1 wraps it
  // to 0, so "back" is kept whole and gives "BackButton". An empty icon gives plain "Button".
  std::string name = options.icon.substr(options.icon.rfind('/') + 1);
  if (!name.empty()) name[0] = std::toupper(name[0]);
  return name + "Button";
}

/// The icon and the text in a row, which gives `node` its width unless it has one. `lip` is left free below them.
void AddContent(Node node, const std::string& text, const std::string& icon, float letters, float lip) {
  // All measures derive from the node's height, so it must be set before this is called.
  const float height = node.Size().y;
  const float side = text.empty() ? 0 : height * SIDE_PADDING;
  node.Add<LineLayout>(HORIZONTAL,
                       LineOptions{.spacing = height * 0.1f, .padding = {side, 0, side, lip}, .controlWidth = true});
  node.Add<SizeFitter>(FitMode::IfUnsized, FitMode::Never);
  if (!icon.empty()) {
    // At a height of 200 a picture gets 124, a glyph on its own 108 and a glyph beside text 100.
    const float share = !IsGlyph(IconKey(icon)) ? PICTURE_ICON : text.empty() ? ROUND_ICON : PILL_ICON;
    Icon(node, icon, height * share).Add<LayoutItem>().preferred = Vec2(height * share);
  }
  if (!text.empty()) Ui::Text(node, text, {.size = letters, .wrap = false}).SetSize({0, height - lip});
}

}  // namespace

// `AddContent` puts a row layout on the same node, and that would otherwise give a highlight or a
// rim a slot beside the icon and the text.
Node Layer(Node parent, std::string name, Insets margins) {
  return Layout::Ignore(parent.AddChild(std::move(name)).Stretch(margins));
}

Image& AddCapsule(Node node, const std::string& key, Color color) {
  Image& image = node.Add<Capsule>();
  image.sprite = Assets::LoadSprite(key);
  image.color = color;
  return image;
}

Image& AddHighlight(Node slab, const std::string& key) {
  Image& highlight = AddCapsule(Layer(slab, "Highlight"), key);
  highlight.material.blend = Blend::Additive;
  return highlight;
}

Widget<Image> Plate(Node parent, const ButtonOptions& options) {
  Vec2 size = options.size;
  // Without text a missing width becomes the height, so a size of {0, 190} turns into a circle.
  // With text the width stays 0 here, the shape is a pill, and the `SizeFitter` in `AddContent`
  // supplies the width.
  if (size.x == 0 && options.text.empty()) size.x = size.y;
  const std::string shape = options.square     ? "Kit/Slabs/Square"
                            : size.x == size.y ? "Kit/Slabs/Circle"
                                               : "Kit/Slabs/Pill";

  const Node node = parent.AddChild("Plate").Place(Anchor::CENTER, {0, 0}, size);
  Image& slab = AddCapsule(node, shape);
  AddHighlight(node, shape + "Highlight");
  AddContent(node, options.text, options.icon, size.y * LETTERS, size.y * LIP_SHARE);
  SetColor(node, options.color);
  return slab;
}

Widget<Engine::Button> Button(Node parent, const ButtonOptions& options) {
  return Plate(parent, options).SetName(NameFor(options)).Add<Engine::Button>();
}

Widget<Engine::Button> CloseButton(Node parent) {
  // The tag is set by `DialogPanel`. The offset is negated because moving inward from the top
  // right corner means going left and down.
  const Vec2 inward = parent.Tag() == "DialogPanel" ? Vec2(45, 40) : CORNER_MARGIN;
  return Button(parent, {.icon = "close", .color = RED, .size = CORNER_BUTTON}).At(Anchor::TOP_RIGHT, -inward);
}

Widget<Engine::Button> BackButton(Node parent) {
  return Button(parent, {.icon = "back", .color = VIOLET, .size = CORNER_BUTTON})
      .At(Anchor::TOP_LEFT, {CORNER_MARGIN.x, -CORNER_MARGIN.y});
}

void SetColor(Node button, Color color) {
  button.Get<Image>()->color = color;
  if (const Node icon = button.Find("Icon")) {
    Image& image = *icon.Get<Image>();
    image.color = IsGlyph(image.sprite.key) ? ContentColor(color) : WHITE;
  }
  if (const Node text = button.Find("Text")) {
    Label& label = *text.Get<Label>();
    label.color = ContentColor(color);
    // Only light content on a darker slab gets an outline; on a pale slab any earlier one is
    // removed.
    label.outline = IsPale(color) ? std::nullopt : std::optional(Darker(color));
  }
}

void SetIcon(Node button, const std::string& icon) {
  // The button must have been built with an icon. The colour is applied again afterwards, because
  // a glyph may have replaced a picture or the other way round, and the two are tinted
  // differently.
  button.Find("Icon").Get<Image>()->sprite = Assets::LoadSprite(IconKey(icon));
  SetColor(button, button.Get<Image>()->color);
}

void SetText(Node button, const std::string& text) { button.Find("Text").Get<Label>()->text = text; }

Widget<Image> Tag(Node parent, const TagOptions& options) {
  Vec2 size = options.size;
  if (size.x == 0 && options.text.empty()) size.x = size.y;
  const Widget<Image> tag = Pill(parent, size, options.color).SetName("Tag");
  AddCapsule(Layer(tag, "Rim", Insets::All(-2)), "Kit/PillRim");
  AddContent(tag, options.text, options.icon, size.y * 0.56f, 0);
  SetColor(tag, options.color);
  return tag;
}

Labelled PriceTag(Node parent, std::string price, float height) {
  // `AddContent` makes no label for an empty text, so a space stands in for an empty price and the
  // lookup of "Text" below still finds one.
  const Node tag =
      Tag(parent, {.text = price.empty() ? " " : price, .icon = "Kit/Coin", .color = VIOLET, .size = height});
  return {tag.SetName("PriceTag"), tag.Find("Text").Get<Label>()};
}

Labelled CoinCounter(Node parent, std::string text, const std::string& icon) {
  const Node counter = parent.AddChild("CoinCounter").Place(Anchor::CENTER, {0, 0}, {440, 130});
  AddCapsule(counter, "Kit/Slabs/PillWhite");
  Icon(counter, icon, 140).At(Anchor::LEFT, {56, 5});
  return {counter,
          Ui::Text(counter, std::move(text), {.size = 68, .color = INK, .wrap = false}).Stretch({135, 4, 40, 17})};
}

}  // namespace Vantor::Kit
