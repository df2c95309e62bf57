/*
 * Builds the kit's surfaces, texts and icons, and the frame that dialogs share. `DialogPanel`
 * makes sure there is a canvas, dims what lies behind, adds the panel with an optional title and
 * mascot, and finally hands backdrop and panel to the `BaseDialog` on the root. That last step
 * also moves the panel below the screen, so it is out of sight until the dialog brings it in.
 */
#include "engine/animation/Idle.h"
#include "framework/scenes/kit/Shapes.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kit {
namespace {

constexpr Color DUSK = Color::Hex(0x351596, 0.78f);
constexpr float ROUNDED_ART_RADIUS = 64;
constexpr float TITLE_HEIGHT = 210;
constexpr float MASCOT_SIZE = 380;
constexpr float NARROWEST_SCREEN = 2048;
/// Below the screen, even for a panel that is stretched as it leaves.
constexpr float PARKING_DEPTH = 2100;

Widget<Image> Tinted(Node parent, const std::string& key, Vec2 size, Color color) {
  const Widget<Image> image = Ui::Panel(parent, key, size);
  image->color = color;
  return image;
}

/// A plate as wide as its title, up to what the corner buttons leave free.
void AddTitle(Node panel, const DialogOptions& options) {
  const Node plate = Plate(panel, {.text = options.title, .color = options.color, .size = TITLE_HEIGHT})
                         .SetName("Title")
                         .At(Anchor::TOP, {0, -5});
  // A panel 1800 wide gives a room of 1470, so the plate ends up between 1029 and 1470 wide. The
  // panel must be at least 330 wide, since `std::clamp` needs its lower bound not to exceed the
  // upper.
  const float room = options.size.x - 330;
  // The layout has to run now, or the size read below would not yet be the fitted one. The fitter
  // is then switched off so that it does not undo the size set here.
  Layout::Rebuild(plate);
  plate.Get<SizeFitter>()->width = FitMode::Never;
  plate.SetSize({std::clamp(plate.Size().x + 60, room * 0.7f, room), TITLE_HEIGHT});
}

}  // namespace

Widget<Label> Title(Node parent, std::string text, float size, Color outline) {
  return Ui::Text(parent, std::move(text), {.size = size, .outline = outline, .shadow = outline});
}

Widget<Label> Text(Node parent, std::string text, float size, Color color, Align align) {
  return Ui::Text(parent, std::move(text), {.size = size, .color = color, .align = align});
}

Widget<Image> Icon(Node parent, const std::string& icon, float size, Color color) {
  const Widget<Image> image = Ui::Picture(parent, IconKey(icon), Vec2(size)).SetName("Icon");
  image->color = color;
  return image;
}

Widget<Image> Panel(Node parent, Vec2 size, Color color) { return Tinted(parent, "Kit/Panel", size, color); }

Widget<Image> Card(Node parent, Vec2 size, Color color) { return Tinted(parent, "Kit/Card", size, color); }

Widget<Image> Rounded(Node parent, Vec2 size, Color color, float radius) {
  const Widget<Image> image = Tinted(parent, "Kit/Rounded", size, color);
  // The scale is relative to the radius drawn in the art: 64 gives 1, and 52 gives 0.8125.
  image->borderScale = radius / ROUNDED_ART_RADIUS;
  return image;
}

Widget<Image> Pill(Node parent, Vec2 size, Color color) {
  return AddCapsule(parent.AddChild("Pill").Place(Anchor::CENTER, {0, 0}, size), "Kit/Pill", color);
}

Widget<Image> Tick(Node cell) {
  // A radius of half the side makes a circle. The green one inside is 18 smaller, which leaves a
  // white ring of 9. The tick starts hidden.
  const Widget<Image> tick = Rounded(cell, Vec2(104), WHITE, 52).SetName("Tick").At(Anchor::TOP_RIGHT, {-2, -2});
  Rounded(tick, Vec2(86), GREEN, 43);
  Icon(tick, "check", 64, WHITE);
  tick->Object().SetActive(false);
  return tick;
}

Widget<Image> Backdrop(Node root, int sortingOrder) {
  // With no canvas above, the root gets its own, and only then does `sortingOrder` count. Under
  // another canvas the root just fills its parent, and a root that already has a canvas is left as
  // it is.
  if (!Canvas::RootOf(root)) {
    Canvas& canvas = root.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.Fit();
  } else if (!root.Get<Canvas>()) {
    root.Stretch();
  }
  return Ui::Fill(root, DUSK).SetName("Backdrop");
}

void WireDialog(Node root, Ref<Image> backdrop, Node panel) {
  const auto dialog = root.Get<Marrek::BaseUI::BaseDialog>();
  // A root without the component is allowed: its panel then simply stays in the centre, in view
  // from the start.
  if (!dialog) return;
  dialog->semiTransparentBackground = backdrop;
  dialog->dialogObject = panel.SetAnchoredPosition({0, -PARKING_DEPTH});
  dialog->dialogEntryAudio = AudioClip(Sounds::OPEN);
  dialog->dialogExitAudio = AudioClip(Sounds::CLOSE);
}

Node DialogPanel(Node root, const DialogOptions& options) {
  const Ref<Image> backdrop = Backdrop(root, options.sortingOrder);
  const Widget<Image> panel = Panel(root, options.size);
  panel.SetTag("DialogPanel");
  panel->blocksPointer = true;
  if (!options.title.empty()) AddTitle(panel, options);
  if (!options.mascot.empty()) {
    // A wide panel leaves less room beside it on the narrowest screen.
    const float x = std::max(-50.0f, (options.size.x + MASCOT_SIZE - NARROWEST_SCREEN) / 2 + 20);
    const Node mascot =
        Ui::Picture(panel, options.mascot, Vec2(MASCOT_SIZE)).SetName("Mascot").At(Anchor::BOTTOM_LEFT, {x, 110});
    Idle::Add(mascot.SetAngle(6), {.bob = 8, .sway = 3, .unscaled = true});
  }
  WireDialog(root, backdrop, panel);
  return panel;
}

}  // namespace Vantor::Kit
