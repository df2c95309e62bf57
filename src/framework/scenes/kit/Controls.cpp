/*
 * Builds the controls that show or take a value: progress bar, spinner, download view, text field,
 * switch and slider. Each look is assembled from the kit's shapes and then handed to the component
 * that drives it through that component's fields. The progress bar and the slider share `AddFill`,
 * whose nested nodes let the engine resize a plain rectangle while the visible bar keeps its round
 * ends.
 */
#include "framework/scenes/kit/Shapes.h"
#include "framework/ui/covers/LoadingSpinnerView.h"

namespace Vantor::Kit {
namespace {

constexpr float TOUCH_HEIGHT = 140;

/// Gives `slider` a glossy fill inside `track`. The fill keeps its round ends when it is empty.
void AddFill(Engine::Slider& slider, Node track, float inset, Color color) {
  // `cap` is the radius of the fill's round ends. The area is narrowed by it on both sides and the
  // bar reaches out by it again. With a track 52 high and no inset, `cap` is 26, so at zero the
  // fill has no width but the bar is still a circle of 52.
  const float cap = track.Size().y / 2 - inset;
  slider.fill = Layer(track, "FillArea", {inset + cap, inset, inset + cap, inset}).AddChild("Fill").Stretch();
  const Node bar = Layer(slider.fill, "Bar", {-cap, 0, -cap, 0});
  AddCapsule(bar, "Kit/Pill", color);
  AddHighlight(bar, "Kit/PillHighlight");
}

Node Knob(Node parent, float size) {
  const Node knob = parent.AddChild("Knob").Place(Anchor::CENTER, {0, -size * 0.04f}, Vec2(size));
  AddCapsule(knob, "Kit/Slabs/CircleWhite");
  return knob;
}

Node SwitchLook(Node toggle, bool on) {
  const Node look = Pill(toggle, {250, 124}, on ? GREEN : GREY).SetName(on ? "On" : "Off");
  AddHighlight(look, "Kit/PillHighlight");
  // Mirrors the two looks: when on, the knob is at 62 and the icon at -58; when off, the signs
  // swap. The knob, 120 wide, then reaches 122 of the 125 from the centre to the edge.
  const float side = on ? 1 : -1;
  Icon(look, on ? "check" : "close", 58).At(Anchor::CENTER, {-58 * side, 0});
  // Replaces the position that `Knob` gave it, including its small drop.
  Knob(look, 120).SetAnchoredPosition({62 * side, -4});
  return look;
}

}  // namespace

Widget<Engine::Slider> ProgressBar(Node parent, Vec2 size, Color color) {
  const Node bar = Pill(parent, size, INK.WithAlpha(0.55f)).SetName("ProgressBar");
  auto& slider = bar.Add<Engine::Slider>();
  // The bar only displays a value. A disabled slider would be tinted, so that tint is set to
  // white, which leaves colours as they are, and the group lets the pointer through to what lies
  // behind.
  slider.interactable = false;
  slider.disabledTint = WHITE;
  bar.Add<CanvasGroup>().blocksPointer = false;
  AddFill(slider, bar, size.y * 0.07f, color);
  // Added after the fill so that it is drawn over it.
  AddCapsule(Layer(bar, "Rim", Insets::All(-2)), "Kit/PillRim");
  return slider;
}

Node Spinner(Node parent, float size, Color color) {
  const Node spinner = parent.AddChild("Spinner").Place(Anchor::CENTER, {0, 0}, Vec2(size));
  Ui::Picture(spinner, "Kit/Ring").SetName("Track").Stretch()->color = color.WithAlpha(0.28f);
  const Widget<Image> arc = Ui::Picture(spinner, "Kit/Ring").SetName("Arc").Stretch();
  arc->color = color;
  arc->fillFrom = FillFrom::Clockwise;
  arc->fillAmount = 0.25f;
  arc.Add<Marrek::Loadings::Loading>();
  return spinner;
}

Widget<Kelvaro::HubWorld::AddressableDownloadView> DownloadView(Node parent) {
  using namespace Kelvaro::HubWorld;
  const Node node = parent.AddChild("DownloadView").Place(Anchor::CENTER, {0, 0}, {520, 220});
  auto& view = node.Add<AddressableDownloadView>();
  view.downloadButton = Button(node, {.icon = "download", .color = GREEN, .size = 220});
  view.inifiniteLoading = Plate(node, {.color = VIOLET, .size = 220}).SetName("Waiting").SetActive(false);
  // The plate lays out its content in a row, which the spinner must stay out of. It is raised by
  // 11, half of the lip of a plate 220 high, to sit in the middle of the visible face.
  Layout::Ignore(Spinner(view.inifiniteLoading, 130).SetAnchoredPosition({0, 11}));

  view.downloadBar = ProgressBar(node, {520, 84}).At(Anchor::CENTER, {0, -50}).Add<AddressableDownloadBar>();
  const Widget<Label> figures = Title(node, "0%", 96).Place(Anchor::CENTER, {0, 60}, {400, 120});
  view.downloadPercentage = figures.Add<AddressableDownloadPercentage>();
  view.downloadPercentage->canvasGroup = figures.Add<CanvasGroup>();
  view.downloadPercentage->label = figures;
  return view;
}

Widget<TextField> Field(Node parent, const FieldOptions& options) {
  const float height = options.size.y;
  const Widget<TextField> field = Ui::Field(parent, options.placeholder,
                                            {.size = height * 0.46f, .color = INK, .align = Align::Left, .wrap = false})
                                      .Place(Anchor::CENTER, {0, 0}, options.size);
  // The text keeps clear of the round ends and of the icon.
  const Insets margins{height * (options.icon.empty() ? 0.4f : 0.95f), 0, height * 0.4f, 0};
  // The children are copied before `TextArea` is added. Otherwise the area would be in the list
  // and be moved into itself, and the list would change while it is walked.
  const std::vector<Node> texts = field.Children();
  const Node textArea = Layer(field, "TextArea", margins);
  textArea.Add<RectMask>();
  for (const Node& text : texts) text.SetParent(textArea);
  // Moved to the front of the child order so that it is drawn behind the text, while the outline
  // added next is drawn above it.
  AddCapsule(Layer(field, "Shape").SetSiblingIndex(0), "Kit/Pill");
  AddCapsule(Layer(field, "Outline"), "Kit/PillRim", LILAC);
  if (!options.icon.empty()) Icon(field, options.icon, height * 0.5f, VIOLET).At(Anchor::LEFT, {height * 0.55f, 0});
  return field;
}

Widget<Toggle> Switch(Node parent, bool on) {
  const Node node = parent.AddChild("Switch").Place(Anchor::CENTER, {0, 0}, {260, TOUCH_HEIGHT});
  // Both looks are built, and exactly one starts active, in step with the state given to the
  // toggle below.
  const Node onLook = SwitchLook(node, true).SetActive(on), offLook = SwitchLook(node, false).SetActive(!on);
  auto& toggle = node.Add<Toggle>();
  toggle.onLook = onLook;
  toggle.offLook = offLook;
  toggle.SetOnSilently(on);
  return toggle;
}

Widget<Engine::Slider> Slider(Node parent, float width, Color color) {
  constexpr float KNOB = 116, TRACK = 52;
  const Node node = parent.AddChild("Slider").Place(Anchor::CENTER, {0, 0}, {width, TOUCH_HEIGHT});
  auto& slider = node.Add<Engine::Slider>();
  // The fill and the knob must travel the same distance. At a width of 750 the track is 750 - 116
  // + 52 = 686, and its caps take 52, which leaves 634. The handle area is 750 - 116, also 634, so
  // the fill's end stays under the knob's centre.
  AddFill(slider, Pill(node, {width - KNOB + TRACK, TRACK}, LILAC).SetName("Track"), 0, color);
  slider.handle = Knob(Layer(node, "HandleArea", {KNOB / 2, 0, KNOB / 2, 0}), KNOB);
  // Raised by half of the knob's lip, to be centred on its face.
  Pill(slider.handle, Vec2(KNOB * 0.4f), color).At(Anchor::CENTER, {0, KNOB * LIP_SHARE / 2});
  return slider;
}

}  // namespace Vantor::Kit
