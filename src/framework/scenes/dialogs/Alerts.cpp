/*
 * Builds the alert with a negative and a positive answer in a plain and a red version, the alert
 * with a picture, and the toast. A builder adds the dialog component to the root, creates the
 * parts, stores them in the component's fields and connects the clicks to its methods. Messages
 * are left empty here. The title is reached by the path "Title/Text", so the kit's panel must keep
 * those node names.
 */
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "framework/scenes/dialogs/Dialogs.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/dialogs/Toast.h"
#include "framework/ui/kit/Styled.h"

namespace Vantor::Marrek {
namespace {

using namespace BaseUI;
using SlimeUI::ButtonType;
using SlimeUI::VNButton;
using enum SlimeUI::ColoredColorEnum;

constexpr float PANEL_WIDTH = 1640;

Ref<Label> TitleOf(Node panel) { return panel.Find("Title/Text").Get<Label>(); }

/// The title is filled in later, so its plate takes all the room there is.
Node AlertPanel(Node root, float height, Color color, const std::string& mascot = {}) {
  const Node panel = Kit::DialogPanel(root, {.title = "Atenção",
                                             .size = {PANEL_WIDTH, height},
                                             .color = color,
                                             .mascot = mascot,
                                             .sortingOrder = Kit::Order::ALERT});
  // 1640 less 400 gives a plate of 1240; its height stays as the kit made it.
  panel.Find("Title").SetSize({PANEL_WIDTH - 400, panel.Find("Title").Size().y});
  return panel;
}

Ref<VNButton> CornerButton(Node panel) {
  return Kit::StyledButton(panel, {.icon = "close", .type = ButtonType::CIRCLE_COLORED, .color = pink_3})
      .At(Anchor::TOP_RIGHT, {-45, -40})
      .SetName("CloseButton");
}

Node AnswerRow(Node panel) { return Layout::Row(panel, {.spacing = 30}).Place(Anchor::BOTTOM, {0, 175}, {0, 0}); }

Ref<VNButton> Answer(Node row, std::string name, std::string text, std::string icon, SlimeUI::ColoredColorEnum color) {
  return Kit::StyledButton(row,
                           {.text = text, .icon = icon, .type = ButtonType::RECT_COLORED, .color = color, .width = 580})
      .SetName(std::move(name));
}

void BuildAlert(Node root, bool red) {
  auto& alert = root.Add<AlertDialog>();
  auto& parts = alert.dialogComponents;
  // `red` changes the panel's colour and mascot here and the positive button's colour below; the
  // layout is the same for both.
  const Node panel = AlertPanel(root, 880, red ? Kit::RED : Kit::ORANGE, red ? "Dialogs/Warning" : "Kit/Decor/Owl");
  parts.dialogObject = panel;
  parts.titleText = TitleOf(panel);
  // Margins run left, top, right, bottom. With the answers underneath, 880 - 150 - 310 leaves a
  // height of 420 for the message; the bare label after it has no row to clear and gets 640.
  parts.messageText = Kit::Text(panel, "", 80).Stretch({130, 150, 130, 310}).SetName("Message");
  parts.messageTextNoButtonsLayout = Kit::Text(panel, "", 80).Stretch({170, 150, 170, 90}).SetName("BareMessage");

  const Node row = AnswerRow(panel);
  parts.negativeButton = Answer(row, "NegativeButton", "Cancelar", "close", purple_3_alt);
  parts.positiveButton = Answer(row, "PositiveButton", "OK", "check", red ? pink_3 : green_3_alt);
  parts.closeButton = CornerButton(panel);
  parts.negativeButton->onClick.Connect(alert, &AlertDialog::OnNegativeClick);
  parts.positiveButton->onClick.Connect(alert, &AlertDialog::OnPositiveClick);
  parts.closeButton->onClick.Connect(alert, &AlertDialog::OnCloseClick);
}

void BuildActionAlert(Node root) {
  auto& alert = root.Add<ActionAlertDialog>();
  const Node panel = AlertPanel(root, 960, Kit::VIOLET);
  alert.titleText = TitleOf(panel);
  // Its middle lies 330 from the left and it is 440 wide, so it ends at 550, clear of the message,
  // which begins at 620.
  const Node frame = Kit::Pill(panel, {440, 440}, Kit::LILAC).At(Anchor::TOP_LEFT, {330, -400});
  Kit::Rays(frame, 460, WHITE);
  alert.iconImage = Kit::Icon(frame, "Kit/Decor/Owl", 310);
  Idle::Add(alert.iconImage->Object(), {.sway = 4, .pulse = 0.03f, .unscaled = true});
  alert.messageText = Kit::Text(panel, "", 78, Kit::INK, Align::Left).Stretch({620, 160, 100, 320}).SetName("Message");

  const Node row = AnswerRow(panel);
  // Both answers start without a text, unlike the preset "Cancelar" and "OK" of BuildAlert.
  alert.destructiveButton = Answer(row, "DestructiveButton", "", "close", pink_3);
  alert.defaultButton = Answer(row, "DefaultButton", "", "check", green_3_alt);
  alert.closeButton = CornerButton(panel);
  alert.destructiveButton->onClick.Connect(alert, &ActionAlertDialog::OnDestructiveClick);
  alert.defaultButton->onClick.Connect(alert, &ActionAlertDialog::OnDefaultClick);
  alert.closeButton->onClick.Connect(alert, &ActionAlertDialog::OnCloseClick);
}

void BuildToast(Node root) {
  root.Add<Canvas>().sortingOrder = Kit::Order::TOAST;
  auto& toast = root.Add<Toast>();
  // Below the top row, where the coins, names and close buttons stand that a message may be about.
  toast.showPositionTransform = root.AddChild("ShowPosition").Place(Anchor::TOP, {0, -430}, {0, 0});

  // Waits out of sight: its middle is 160 above the top edge and half its height is 120, so its
  // lower edge is still 40 above the screen. The show position is a separate node, 430 below that
  // edge.
  const Node plate =
      Kit::Plate(root, {.color = Kit::VIOLET, .size = {1500, 240}}).SetName("Toast").At(Anchor::TOP, {0, 160});
  // The whole plate is the button, so a tap on the message counts as well.
  plate.Add<Button>().onClick.Connect(toast, &Toast::OnClickExit);
  toast.toastTransform = plate;
  // Taken out of the plate's own layout, so that the place given here holds; the text below needs
  // the same.
  const Node owl = Layout::Ignore(Kit::Icon(plate, "Kit/Decor/Owl", 240).At(Anchor::LEFT, {110, 30}));
  Idle::Add(owl, {.sway = 5, .period = 1.6f});
  toast.textTM = Ui::Text(plate, "", {.size = 80, .outline = Kit::INK}).Stretch({250, 14, 90, 36});
  Layout::Ignore(toast.textTM->Object());
}

}  // namespace

void RegisterAlerts() {
  // A lambda binds the flag, as a builder is handed the root alone.
  Templates::Register("Dialogs/AlertDialog", [](Node root) { BuildAlert(root, false); });
  Templates::Register("Dialogs/AlertDialogRed", [](Node root) { BuildAlert(root, true); });
  Templates::Register("Dialogs/ActionAlertDialog", BuildActionAlert);
  Templates::Register("Toast/ToastDefault", BuildToast);
}

}  // namespace Vantor::Marrek
