// The house style, in the words of a scene builder. Each helper makes a child of `parent`, centred in it unless it says
// otherwise; move it with `.At(anchor, position)`. docs/kit.md lists the icons, shapes and sounds.
//
//   void BuildPauseMenu(Node root) {
//     auto& menu = root.Add<PauseMenu>();  // If this is a BaseDialog, DialogPanel wires it.
//     Node panel = Kit::DialogPanel(root, {.title = "Pausa", .size = {1300, 800}});
//     Kit::CloseButton(panel)->onClick.Connect(menu, &PauseMenu::Resume);
//     Node row = Layout::Row(panel, {.spacing = 64});
//     Kit::Button(row, {.icon = "home", .color = Kit::RED})->onClick.Connect(menu, &PauseMenu::Quit);
//     Kit::Button(row, {.text = "Jogar", .icon = "play", .color = Kit::GREEN}).SetName("PlayButton");
//   }
#pragma once

#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "framework/content/AddressableDownloadView.h"
#include "framework/ui/kit/Look.h"

namespace Vantor::Kit {

/// `{width, height}`, or a height alone for something as wide as its content.
struct Extent : Vec2 {
  Extent(double height) : Vec2(0, height) {}
  Extent(double width, double height) : Vec2(width, height) {}
  Extent(Vec2 size) : Vec2(size) {}
};

// Buttons

struct ButtonOptions {
  std::string text;
  /// A white glyph such as "play", or the key of any sprite, such as "Kit/Coin".
  std::string icon;
  /// Any colour. On a pale one (`PAPER`) the text and the glyph are violet.
  Color color = SKY;
  Extent size = 200;
  /// A rounded rectangle in place of a pill or a circle.
  bool square = false;
};

/// A glossy button: round with only an icon, a pill with a text. It is named after its icon ("PlayButton"), and has the
/// children "Icon" and "Text". Like every button, it makes the tap sound unless its listeners play one.
Widget<Engine::Button> Button(Node parent, const ButtonOptions& options);
/// "CloseButton": red, on the corner of a `DialogPanel`, or inside the top right of anything else.
Widget<Engine::Button> CloseButton(Node parent);
/// "BackButton": violet, inside the top left.
Widget<Engine::Button> BackButton(Node parent);
/// The look of a button without the button: a name plate, a badge, a tab.
Widget<Image> Plate(Node parent, const ButtonOptions& options);

// A button, a plate or a tag lays its children out in a row: put anything added to one through `Layout::Ignore`. These
// change one, also while the app runs; the last two need it to have been built with an icon, or with a text.
void SetColor(Node button, Color color);
void SetIcon(Node button, const std::string& icon);
void SetText(Node button, const std::string& text);

// Texts and pictures

/// White with an outline and a shadow, for over a picture or a colour. Give it a box with `.Place`, or it takes its
/// own.
Widget<Label> Title(Node parent, std::string text, float size = 120, Color outline = INK);
/// For on a panel. `Ui::Text` has every other option.
Widget<Label> Text(Node parent, std::string text, float size = 68, Color color = INK, Align align = Align::Center);
/// "Icon": a glyph, or any sprite by its key.
Widget<Image> Icon(Node parent, const std::string& icon, float size = 120, Color color = WHITE);

// Panels and dialogs

/// A white panel with a lip and a shadow, tinted by `color`.
Widget<Image> Panel(Node parent, Vec2 size, Color color = WHITE);
/// The same with tighter corners, for a cell or a tile.
Widget<Image> Card(Node parent, Vec2 size, Color color = WHITE);
/// A flat rounded rectangle: a well, a frame, a mask.
Widget<Image> Rounded(Node parent, Vec2 size, Color color = PAPER, float radius = 48);
/// A flat pill or circle.
Widget<Image> Pill(Node parent, Vec2 size, Color color = PAPER);
/// "Tick": a green tick on a white round, over the top right corner of the chosen one of a grid's cells; hidden at
/// first.
Widget<Image> Tick(Node cell);

/// Makes `root` a canvas of its own (unless it is in one), and answers its "Backdrop", which darkens the screen and
/// stops the pointer.
Widget<Image> Backdrop(Node root, int sortingOrder = Order::DIALOG);
/// Fills in the `BaseDialog` on `root`, if there is one: its backdrop, its sounds and `panel`, which is put below the
/// screen to enter from there. For a dialog with a panel of its own design.
void WireDialog(Node root, Ref<Image> backdrop, Node panel);

struct DialogOptions {
  /// On a plate across the top edge, at "Title/Text" below the panel. It reaches 110 units into the panel.
  std::string title;
  /// At most 1850 by 1250, to fit every screen.
  Vec2 size{1500, 1000};
  Color color = ORANGE;
  /// A sprite, such as "Kit/Decor/Owl", that leans on the bottom left corner.
  std::string mascot;
  int sortingOrder = Order::DIALOG;
};

/// `Backdrop`, a titled "Panel" and `WireDialog` in one; answers the panel. Add the `BaseDialog` to `root` first.
Node DialogPanel(Node root, const DialogOptions& options);

// Small displays. Each answers its label, or what shows its value.

struct TagOptions {
  std::string text;
  std::string icon;
  Color color = RED;
  Extent size = 84;
};

/// A small flat pill with a white rim, such as "NOVO". Change it with `SetText`.
Widget<Image> Tag(Node parent, const TagOptions& options);

/// An object whose label lies somewhere inside it: it is placed as a whole, and converts to the `Ref<Label>`.
struct Labelled : Node {
  Labelled At(Vec2 anchor, Vec2 position = {0, 0}) const { return Place(anchor, position, Size()), *this; }
  operator Ref<Label>() const { return label; }

  Ref<Label> label;
};

/// "CoinCounter": a white pill, 440 by 130, with a picture (its child "Icon") over the left end. Only the look.
Labelled CoinCounter(Node parent, std::string text = "0", const std::string& icon = "Kit/Coin");
/// "PriceTag": the coin and an amount on a violet pill.
Labelled PriceTag(Node parent, std::string price, float height = 100);

/// A bar from 0 to 1, moved with `SetValue`. It ignores the pointer.
Widget<Engine::Slider> ProgressBar(Node parent, Vec2 size = {900, 72}, Color color = GREEN);
/// An arc that turns for as long as it is active.
Node Spinner(Node parent, float size = 160, Color color = WHITE);
/// A download button, a spinner, a bar and a percentage in one place; at first only the button shows.
Widget<Kelvaro::HubWorld::AddressableDownloadView> DownloadView(Node parent);

// Controls

struct FieldOptions {
  std::string placeholder;
  std::string icon;
  Vec2 size{1000, 150};
};

Widget<TextField> Field(Node parent, const FieldOptions& options);
Widget<Toggle> Switch(Node parent, bool on = false);
/// From 0 to 1, unless `min` and `max` are changed.
Widget<Engine::Slider> Slider(Node parent, float width = 700, Color color = SKY);

struct ThumbButtonOptions {
  /// What tests and tools find it by, such as "JumpButton".
  std::string name;
  /// A glyph such as "up", or any sprite by its key.
  std::string icon = "up";
  Color color = ORANGE;
  /// The `VirtualInput` button that it holds.
  std::string input = "Jump";
};

struct ThumbOptions {
  /// The stick's name, such as "Stick".
  std::string stick = "Stick";
  Color knob = VIOLET;
  /// One or two; the first is the big one in the corner, the second sits beside it.
  std::vector<ThumbButtonOptions> buttons;
};

/// "ThumbControls", a layer over the whole parent: a stick in the bottom left corner and round hold buttons in the
/// bottom right, sized for a thumb on a phone and on a tablet alike. Each answers a finger with the tap sound, the
/// stick by lifting its knob and a button by squashing. The stick's knob is its child "Knob".
Node ThumbControls(Node parent, const ThumbOptions& options);

// Scenery

/// Gives a scene its `FadeScreenView::Instance`, on a canvas of its own; with the screen covered or not.
Node ScreenFade(Node root, bool covered = false, Color color = INK);

enum class Colorway { Violet, Sky, Candy, Mint, Sunset, Night };

/// Covers the parent with an opaque gradient and decorations that drift; without `props`, only motes and clouds, for a
/// screen whose sides are taken by its controls.
Node Background(Node parent, Colorway colorway = Colorway::Violet, bool props = true);
/// Rays that turn slowly, for behind a prize.
Widget<Image> Rays(Node parent, float size, Color color = YELLOW);
/// Stars that twinkle in an area, for as long as the object is active.
Node Sparkles(Node parent, Vec2 area);
/// Confetti that bursts from the object each time that it becomes active, and so at once if it is.
Node Confetti(Node parent, int count = 90);
/// A puff of stars that removes itself, for a tap or a pick-up while the app runs.
void Burst(Node parent, Vec2 position = {0, 0});

}  // namespace Vantor::Kit
