/*
 * Puts the SlimeUI components together from kit parts. The builders follow one order: create the
 * nodes, fill the component's references, set its style values, and only then call its own refresh
 * methods, which work from those fields. A reference or value set after the refresh would not be
 * taken into account by it.
 */
#include "framework/ui/kit/Styled.h"

#include "engine/assets/Assets.h"
#include "framework/scenes/kit/Shapes.h"

namespace Vantor::Kit {
namespace {

using namespace SlimeUI;

// These components take 100 as full alpha, whereas the alpha of a `Color` is full at 1.
constexpr float OPAQUE = 100;

Node Box(Node parent, std::string name, Vec2 size) {
  return parent.AddChild(std::move(name)).Place(Anchor::CENTER, {0, 0}, size);
}

Image& ImageLayer(Node parent, std::string name, const std::string& key) {
  auto& image = Layer(parent, std::move(name)).Add<Image>();
  image.sprite = Assets::LoadSprite(key);
  return image;
}

// The tag components share field names but have enums of their own, hence the template; `Color`
// here is a parameter and hides the kit's type. The label starts empty because the text goes into
// `LabelText`. No refresh happens here, so each caller must finish with `ResetLayout` once its own
// parts are in place.
template <class T, class Color, class Type>
T& AddTag(Node node, std::string text, float fontSize, Color color, Type type) {
  T& tag = node.Add<T>();
  tag.LabelText = std::move(text);
  tag.FontSize = fontSize;
  tag.TagColor = color;
  tag.type = type;
  tag.RefBg = node.Add<Image>();
  tag.RefText = Ui::Text(node, "", {.wrap = false});
  return tag;
}

}  // namespace

Widget<VNButton> StyledButton(Node parent, const StyledButtonOptions& options) {
  // The height starts at 0 and depends on the chosen size. The two layers added below are ignored
  // by the row, so only the label counts towards a fitted width.
  const Node node = Box(parent, "Button", {options.width, 0});
  auto& button = node.Add<VNButton>();
  button.refButton = node.Add<Engine::Button>();
  button.refButton->onClick.Connect(button, &VNButton::OnClick);
  node.Add<LineLayout>(HORIZONTAL, LineOptions{.controlWidth = true, .expandWidth = true});
  node.Add<SizeFitter>(FitMode::IfUnsized, FitMode::Never);
  button.refBG = Layer(node, "Background").Add<Image>();
  button.refHighlight = Layer(node, "Highlight").Add<Image>();
  button.refHighlight->material.blend = Blend::Additive;
  button.refText = Ui::Text(node, "", {.wrap = false});

  button.type = options.type;
  button.size = options.size;
  button.buttonColor = options.color;
  button.text = options.text;
  button.showIcon = !options.icon.empty();
  button.iconName = options.icon;
  // Size and type are applied first, because the lines below read `textColor` and `height` from
  // the button.
  button.OnChangedSize();
  button.OnChangedType();
  // A glyph takes the text's colour; a picture keeps its own.
  button.iconColor = Assets::Has(IconKey(options.icon)) ? button.textColor : ColorEnum::pb_10;
  button.ResetLayout();
  if (!button.IsColored()) button.refButton->disabledTint = WHITE;
  // These shapes are never narrower than they are high: a width of 0 with a height of 120 becomes
  // 120 by 120. A `RECT` button is left to the fitter and the layout.
  if (ButtonsSizeCollection::GetSubtype(options.type) != VNButtonSubtype::RECT) {
    node.SetSize({std::max(options.width, button.height), button.height});
  }
  return button;
}

Widget<VNPanel> StyledPanel(Node parent, const StyledPanelOptions& options) {
  const Node node = Box(parent, "Panel", options.size);
  auto& panel = node.Add<VNPanel>();
  panel.refImage = node.Add<Image>();
  panel.type = options.type;
  panel.color = options.color;
  panel.corners = options.corners;
  panel.cornerSize = options.cornerSize;
  panel.stretchType = VNStretchType::NINE_SLICE;
  panel.alpha = OPAQUE;
  // Both refreshes come last, after the image and all the style values are set.
  panel.OnChangedType();
  panel.OnChangedstretchType();
  return panel;
}

Widget<VNField> StyledField(Node parent, const FieldOptions& options, ColorPresets preset) {
  const Widget<TextField> input = Field(parent, options);
  auto& field = input.Add<VNField>();
  field.refInputField = input;
  field.refText = input->label;
  field.refPlacholder = input->placeholder;
  // Carries the placeholder's own alpha into its tint, and does so before the preset is applied
  // further down.
  field.refPlacholder->tint.a = field.refPlacholder->color.a;
  // `Field` creates "Shape" and "Outline" under these names, so renaming them there breaks the
  // lookups here.
  field.refShape = input.Find("Shape").Get<Image>();
  field.refShape->sprite = Assets::LoadSprite(field.sheets->fields.Shape);
  field.refOutline = input.Find("Outline").Get<Image>();
  field.placeHolderText = options.placeholder;
  // Size and alignment are read back from the label that `Field` made, so the component starts out
  // agreeing with what is already shown.
  field.fontSize = input->label->size;
  field.alignmentOptions = input->label->align;
  field.alpha = OPAQUE;
  field.OnChangedOutlineType();
  field.SetPresetByNumber(static_cast<int>(preset));
  return field;
}

Widget<VNFieldDefault> FieldBackground(Node parent, Vec2 size, ColorEnum color) {
  const Widget<Image> image = Pill(parent, size);
  auto& background = image.Add<VNFieldDefault>();
  background.refImage = image;
  background.color = color;
  background.alpha = OPAQUE;
  background.OnChangedColor();
  return background;
}

Widget<VNFieldToggle> ToggleBackground(Node parent, Vec2 size, ColorEnum color) {
  const Node node = Box(parent, "ToggleBackground", size);
  auto& background = node.Add<VNFieldToggle>();
  background.refOutline = AddCapsule(node, "Kit/PillRim");
  // The inset scales with the height: 140 leaves a margin of 20 on all sides between the outline
  // and the fill.
  background.refBackground = AddCapsule(Layer(node, "Background", Insets::All(size.y / 7)), "Kit/Pill");
  background.color = color;
  background.alpha = OPAQUE;
  background.OnChangedColor();
  return background;
}

Widget<VNTag> PlainTag(Node parent, std::string text, TagColorEnum color, TagType type) {
  auto& tag = AddTag<VNTag>(Box(parent, "Tag", {400, 120}), std::move(text), 62, color, type);
  // The larger bottom inset lifts the text by 5, half the difference between 14 and 4.
  tag.RefText->Object().Stretch({30, 4, 30, 14});
  tag.ResetLayout();
  return tag;
}

Widget<VNTagDotted> DottedTag(Node parent, std::string text, TagDottedColorEnum color, TagType type) {
  const Node node = Box(parent, "DottedTag", {640, 180});
  auto& tag = AddTag<VNTagDotted>(node, std::move(text), 84, color, type);
  tag.RefText->Object().Stretch({50, 20, 50, 32});
  // The frames and dots for both directions are supplied whatever `type` is, and before
  // `ResetLayout` runs.
  tag.UpFrame = Assets::LoadSprite("Kit/Tags/Up");
  tag.DropFrame = Assets::LoadSprite("Kit/Tags/Drop");
  tag.DottedUp = ImageLayer(node, "DottedUp", "Kit/Tags/UpDots");
  tag.DottedDrop = ImageLayer(node, "DottedDrop", "Kit/Tags/DropDots");
  tag.ResetLayout();
  return tag;
}

Widget<VNTagVariableSize> SlicedTag(Node parent, std::string text, TagSlicedColorEnum color, TagSlicedType type) {
  const Node node = Box(parent, "SlicedTag", {0, 110});
  auto& tag = AddTag<VNTagVariableSize>(node, std::move(text), 58, color, type);
  // The box has no width, so the fitter derives it from the text plus 128 of padding. The dots are
  // a layer that the row ignores, so they add nothing to it.
  node.Add<LineLayout>(HORIZONTAL, LineOptions{.padding = {64, 0, 64, 8}, .controlWidth = true});
  node.Add<SizeFitter>(FitMode::IfUnsized, FitMode::Never);
  tag.DottedLayer = ImageLayer(node, "Dots", tag.sheets->slicedTags.HorizontalDottedDetailSprite);
  tag.ResetLayout();
  return tag;
}

Widget<VNFocusLight> FocusLight(Node parent, float size, ColorEnum color) {
  // Made straight from the sprite and not with `Rays`, so no idle spin is added here.
  const Widget<Image> rays = Ui::Picture(parent, "Kit/Rays", Vec2(size)).SetName("FocusLight");
  auto& light = rays.Add<VNFocusLight>();
  light.refImage = rays;
  light.SetColor(color);
  return light;
}

}  // namespace Vantor::Kit
