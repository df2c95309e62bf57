/*
 * Builds the dialogs that ask for an adult or for consent: a sum with three answers, numbers to
 * tap in order, the year of birth, and the terms of use. A builder puts the dialog components on
 * the root, fills their fields with the labels and images they work on, and connects the buttons;
 * questions and checks are left to those components. Keypad serves both the number check and the
 * age gate.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "framework/scenes/dialogs/Dialogs.h"
#include "framework/scenes/kit/Shapes.h"
#include "framework/ui/gates/AgePermissionDialog.h"
#include "framework/ui/gates/MathParentalControl.h"
#include "framework/ui/gates/ParentalControlNumberCheck.h"
#include "framework/ui/gates/TermsDialog.h"

namespace Vantor::Marrek {
namespace {

using namespace ParentalControl;
using BaseUI::BaseDialog;

Node GatePanel(Node root, Vec2 size) {
  return Kit::DialogPanel(
      root, {.title = "Chame um adulto", .size = size, .mascot = "Kit/Decor/Owl", .sortingOrder = Kit::Order::ALERT});
}

/// The digits as on a telephone, on the right of `panel`. Answers the grid, whose last cell is still free.
Node Keypad(Node panel, const Callback<int>& onDigit) {
  const Vec2 key{230, 200};
  const Node grid = Layout::Grid(panel, {.cellSize = key, .spacing = {6, 10}, .columns = 3})
                        .Place(Anchor::RIGHT, {-440, -35}, {0, 0});
  for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
    // Nine digits fill three rows. The gap takes the first cell of the fourth, so that 0 stands in
    // the middle, under 8, and one cell is left at the end.
    if (digit == 0) grid.AddChild("Gap");
    const std::string text = std::to_string(digit);
    const Widget<Button> button =
        Kit::Button(grid, {.text = text, .size = key, .square = true}).SetName("Digit" + text);
    // Without side padding the digit has the whole width of the key.
    button.Get<LineLayout>()->padding.left = button.Get<LineLayout>()->padding.right = 0;
    button.GetInChildren<Label>()->size = 110;
    // Copies the callback and the digit, since a click comes after the loop has ended and the
    // caller's argument is gone.
    button->onClick.Connect(button, [onDigit, digit] { onDigit(digit); });
  }
  return grid;
}

/// A text in the column at the left of the keypad.
Widget<Label> SideText(Node panel, std::string text, float y, float size = 66) {
  return Kit::Text(panel, std::move(text), size, Kit::SOFT_INK).Place(Anchor::LEFT, {460, y}, {680, 200});
}

void BuildMathGate(Node root, bool closable) {
  auto& dialog = root.Add<BaseDialog>();
  auto& gate = root.Add<MathParentalControl>();
  const Node panel = GatePanel(root, {1500, 1030});
  // Left out for the splash variant, which then shows no button but the three alternatives.
  if (closable) Kit::CloseButton(panel)->onClick.Connect(dialog, &BaseDialog::AnimateDialogExit);
  Kit::Text(panel, "Para continuar, responda:", 72, Kit::SOFT_INK).Place(Anchor::TOP, {0, -230}, {1200, 110});

  const Node question = Layout::Row(panel, {.spacing = 60}).Place(Anchor::TOP, {0, -445}, {0, 0});
  gate.factorOne = Kit::Text(question, "", 250).SetName("FactorOne");
  Kit::Text(question, "+", 250);
  gate.factorTwo = Kit::Text(question, "", 250).SetName("FactorTwo");

  gate.correctAudio = AudioClip(Kit::Sounds::SUCCESS);
  gate.wrongAudio = AudioClip(Kit::Sounds::WRONG);
  gate.normalButtonSprite = Assets::LoadSprite("Kit/Buttons/Square_sky");
  gate.correctButtonSprite = Assets::LoadSprite("Kit/Buttons/Square_green");
  gate.wrongButtonSprite = Assets::LoadSprite("Kit/Buttons/Square_red");
  gate.blueColor = Color::Hex(0xF2FAFF);
  for (int index = 1; index <= 3; ++index) {
    // (index - 2) * 420 gives -420, 0 and 420: centred, with 10 between alternatives that are 410
    // wide.
    const Node node = panel.AddChild("Alternative" + std::to_string(index))
                          .Place(Anchor::BOTTOM, {(index - 2) * 420, 235}, {410, 240});
    gate.alternativeImages[index - 1] = Kit::AddCapsule(node, gate.normalButtonSprite.key);
    gate.alternatives[index - 1] =
        Ui::Text(node, "", {.size = 124, .outline = Color::Hex(0x17509E)}).Stretch({0, 0, 0, 22});
    // `gate` is itself a reference to the component, so the capture does not depend on this
    // function's locals; `index` is copied because the loop changes it. The handler gets 1 to 3,
    // while the arrays count from 0.
    node.Add<Button>().onClick.Connect(gate, [&gate, index] { gate.OnAlternativeClick(index); });
  }
}

void BuildTerms(Node root) {
  auto& dialog = root.Add<TermsDialog>();
  const Node panel = Kit::DialogPanel(root, {.title = "Termos de uso",
                                             .size = {1700, 1230},
                                             .color = Kit::VIOLET,
                                             .mascot = "Kit/Decor/Owl",
                                             .sortingOrder = Kit::Order::ALERT});
  dialog.termFields.title = panel.Find("Title/Text").Get<Label>();
  // The bottom margin of 300 clears the accept button, whose upper edge is at 165 + 100 = 265.
  dialog.termFields.terms = ScrollingText(panel, "", {80, 150, 80, 300});
  const Widget<Button> accept =
      Kit::Button(panel, {.text = "Li e aceito", .icon = "check", .color = Kit::GREEN, .size = {780, 200}})
          .At(Anchor::BOTTOM, {0, 165})
          .SetName("AcceptButton");
  accept->onClick.Connect(dialog, &TermsDialog::AcceptClick);
  dialog.termFields.btnText = accept.GetInChildren<Label>();
}

void BuildNumberCheck(Node root) {
  auto& gate = root.Add<ParentalControlNumberCheck>();
  const Node panel = GatePanel(root, {1700, 1120});
  Kit::CloseButton(panel)->onClick.Connect(gate, &ParentalControlNumberCheck::Quit);
  SideText(panel, "Toque nestes números, na ordem:", 300);
  for (size_t i = 0; i < gate.optionsText.size(); ++i) {
    // Slots go down in steps of 190, first 90, then -100, with 30 between them. The float factor
    // matters: 190 * i in size_t would make the subtraction wrap around instead of going below
    // zero.
    const Node slot = Kit::Pill(panel, {560, 160}, Kit::LILAC).At(Anchor::LEFT, {460, 90 - 190.0f * i});
    gate.optionsText[i] = Kit::Text(slot, "", 96).Stretch();
    // Lies over the plain number, hidden to begin with; the check mark added next is its child, so
    // showing this label brings both.
    gate.optionsSelectedText[i] = Kit::Text(slot, "", 96, Kit::GREEN).Stretch().SetName("Done").SetActive(false);
    Kit::Icon(gate.optionsSelectedText[i]->Object(), "check", 76, Kit::GREEN).At(Anchor::RIGHT, {-68, 0});
  }
  Keypad(panel, {gate, &ParentalControlNumberCheck::OnNumberClicked});
}

void BuildAgeGate(Node root) {
  auto& dialog = root.Add<AgePermissionDialog>();
  const Node panel = GatePanel(root, {1700, 1120});
  Kit::CloseButton(panel)->onClick.Connect(dialog, &BaseDialog::AnimateDialogExit);
  const Node well = Kit::Rounded(panel, {620, 240}, Kit::LILAC, 64).At(Anchor::LEFT, {460, 20});
  AgePermissionFields fields{.bottomText = SideText(panel, "Não guardamos essa informação.", -220, 52),
                             .titleText = panel.Find("Title/Text").Get<Label>(),
                             .topText = SideText(panel, "Digite o ano em que você nasceu:", 270),
                             .yearText = Kit::Text(well, "", 170).Stretch().SetName("Year")};
  // One layout fits both kinds of device.
  for (const DeviceEnum device : {DeviceEnum::Tablet, DeviceEnum::Smartphone}) {
    fields.device = device;
    // Both entries name the same labels and differ in `device` alone, so there is one to find for
    // either kind.
    dialog.devicesFields.push_back(fields);
  }
  const Node keypad = Keypad(panel, {dialog, &AgePermissionDialog::AddNumber});
  // Lands in the twelfth cell, which Keypad leaves free, to the right of 0.
  Kit::Button(keypad, {.icon = "backspace", .color = Kit::ORANGE, .square = true})
      ->onClick.Connect(dialog, &AgePermissionDialog::RemoveNumber);
}

}  // namespace

Ref<Label> ScrollingText(Node parent, std::string text, Insets margins) {
  const Node well = Kit::Rounded(parent, {}, Kit::LILAC.WithAlpha(0.5f)).Stretch(margins).SetName("Well");
  const Widget<ScrollView> view = Ui::ScrollList(well, VERTICAL,
                                                 {.padding = {60, 30, 110, 60},
                                                  .align = Anchor::TOP,
                                                  .controlWidth = true,
                                                  .controlHeight = true,
                                                  .expandWidth = true})
                                      .Stretch({0, 12, 0, 12});

  // Both anchors lie on the right edge; the track runs from 56 to 32 inside it, so it is 24 wide
  // like the thumb. The list's right padding of 110 keeps the text off it.
  const Node track =
      Kit::Rounded(well, {}, Kit::LILAC, 12).Stretch(Anchor::BOTTOM_RIGHT, Anchor::TOP_RIGHT, {-56, 36, 32, 36});
  const Node thumb = Kit::Rounded(track, {24, 220}, Kit::VIOLET, 12).SetPivot(Anchor::TOP).At(Anchor::TOP);
  view->onScrolled.Connect(thumb, [thumb](Vec2 position) {
    // Anchor and pivot get the same fraction, so the thumb stays inside the track: at 1 its top
    // meets the track's top, at 0 the bottoms meet, and at 0.5 the middles. The clamp holds it
    // there when a position falls outside 0 to 1.
    const Vec2 point{0.5f, Clamp01(position.y)};
    thumb.SetAnchors(point, point).SetPivot(point).SetAnchoredPosition({0, 0});
  });
  thumb.SetAnchoredPosition({0, 0});
  // The label goes into the scrolled content, and is answered so that a caller such as BuildTerms,
  // which passes an empty text, can have it filled later.
  return Ui::Text(view->content, std::move(text),
                  {.size = 58,
                   .color = Kit::INK,
                   .align = Align::Left,
                   .verticalAlign = VerticalAlign::Top,
                   .bold = false,
                   .minSize = 0});
}

void RegisterGates() {
  Templates::Register("Dialogs/MathParentalControl", [](Node root) { BuildMathGate(root, true); });
  Templates::Register("Dialogs/MathParentalControlSplash", [](Node root) { BuildMathGate(root, false); });
  Templates::Register("Dialogs/TermsDialog", BuildTerms);
  Templates::Register(ParentalControlNumberCheck::TEMPLATE, BuildNumberCheck);
  Templates::Register("Dialogs/AgePermissionDialog", BuildAgeGate);
}

}  // namespace Vantor::Marrek
