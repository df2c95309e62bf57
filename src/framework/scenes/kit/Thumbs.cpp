/*
 * Builds the on-screen controls for two thumbs: a joystick at the bottom left and up to two hold
 * buttons at the bottom right, on a layer of their own. ThumbControls makes the layer and hands it
 * to the helpers, which place the plates, add the input components and connect them to feedback in
 * sound, scale and colour.
 */
#include "engine/tween/Tween.h"
#include "framework/scenes/kit/Shapes.h"

namespace Vantor::Kit {
namespace {

// In canvas units, which keep the screen 1536 tall: the same thumb size on a wide phone and on a tablet.
constexpr float BASE = 460, KNOB = 200, REACH = 150, BUTTON = 280, SMALL_BUTTON = 220;
constexpr Vec2 STICK_AT{310, 310}, BUTTON_AT{-270, 270}, SMALL_BUTTON_AT{-590, 190};
constexpr float LIFTED = 1.15f, SQUASHED = 0.86f, SPRING = 0.1f;

Node Stick(Node layer, const ThumbOptions& options) {
  const Widget<Image> base = Ui::Picture(layer, "Kit/Circle", Vec2(BASE)).At(Anchor::BOTTOM_LEFT, STICK_AT);
  base.SetName(options.stick);
  base->color = INK.WithAlpha(0.28f);
  const Widget<Image> rim = Ui::Picture(base, "Kit/Ring", Vec2(BASE));
  rim->color = WHITE.WithAlpha(0.55f);
  auto& stick = base.Add<Joystick>();
  stick.radius = REACH;
  stick.knob = Plate(base, {.color = options.knob, .size = KNOB}).SetName("Knob");
  const Node knob = stick.knob;
  // The handler keeps its own copies of both nodes, since a press comes long after the locals are
  // gone. At a size of 200, a pressed knob swells to 230.
  stick.onPressedChanged.Connect(stick, [knob, rim](bool pressed) {
    if (pressed) Play(Sounds::TAP);
    Tween::Scale(knob, pressed ? LIFTED : 1, SPRING).Ease(Ease::OutBack);
    rim->color = WHITE.WithAlpha(pressed ? 0.9f : 0.55f);
  });
  return base;
}

void HoldButtonFor(Node layer, const ThumbButtonOptions& options, bool small) {
  const Node plate = Plate(layer, {.icon = options.icon, .color = options.color, .size = small ? SMALL_BUTTON : BUTTON})
                         .SetName(options.name)
                         .At(Anchor::BOTTOM_RIGHT, small ? SMALL_BUTTON_AT : BUTTON_AT);
  // Refers to the component on the plate, not to a local, so the handler below can still use it
  // after this function returns.
  auto& button = plate.Add<HoldButton>();
  button.buttonName = options.input;
  button.pressedScale = SQUASHED;
  // A finger that slides off and back on is the same press, and sounds once.
  button.onPressedChanged.Connect(button, [&button](bool pressed) {
    if (pressed && !button.IsHeld()) Play(Sounds::TAP);
  });
}

}  // namespace

Node ThumbControls(Node parent, const ThumbOptions& options) {
  const Node layer = Layer(parent, "ThumbControls");
  Stick(layer, options);
  // The first button is the large one and the second the small one, as there are just two places.
  // A third is ignored, and an empty list leaves the stick alone.
  for (size_t i = 0; i < options.buttons.size() && i < 2; ++i) HoldButtonFor(layer, options.buttons[i], i == 1);
  return layer;
}

}  // namespace Vantor::Kit
