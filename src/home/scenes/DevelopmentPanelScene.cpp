// The testers' panel: a password form, and behind it the tools beside the save data.
#include "app/tables/Scenes.h"
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "framework/navigation/Navigator.h"
#include "framework/scenes/dialogs/Dialogs.h"
#include "framework/ui/kit/Kit.h"
#include "home/dev/DevelopmentPanel.h"
#include "home/scenes/EngagementScenes.h"

namespace Vantor::Kelvaro::Home {
namespace {

using Panel = DevelopmentPanel::DevelopmentPanel;

constexpr float ROW_HEIGHT = 130, FIELD_WIDTH = 280, LABEL_WIDTH = 380, BUTTON_WIDTH = 260;

// The form is active from the start, while BuildTools leaves its own panel inactive. The field's
// submit and the enter button both end in ValidatePassword, so there is one place where the
// password is judged.
void BuildPasswordForm(Node canvas, Panel& panel) {
  panel.passwordPanel = canvas.AddChild("PasswordPanel").Stretch();
  const Node card = Kit::Panel(panel.passwordPanel, {1300, 780}).At(Anchor::CENTER, {0, -40});
  Kit::Plate(card, {.text = "Área dos testadores", .icon = "lock", .color = Kit::ORANGE, .size = {980, 150}})
      .At(Anchor::TOP, {0, 0});
  Kit::Text(card, "Digite a senha para continuar.", 62, Kit::SOFT_INK).Place(Anchor::TOP, {0, -190}, {1100, 90});
  panel.passwordInputField =
      Kit::Field(card, {.placeholder = "Senha", .icon = "lock", .size = {900, 160}}).SetName("PasswordField");
  panel.passwordInputField->Object().SetAnchoredPosition({0, -20});
  panel.passwordInputField->masked = true;
  // The event passes the typed text, which ValidatePassword does not take, so the lambda drops it.
  panel.passwordInputField->onSubmit.Connect(panel, [&panel](const std::string&) { panel.ValidatePassword(); });
  Kit::Button(card, {.text = "Entrar", .icon = "unlock", .color = Kit::GREEN, .size = {460, 170}})
      .SetName("EnterButton")
      .At(Anchor::BOTTOM, {0, 140})
      ->onClick.Connect(panel, &Panel::ValidatePassword);
  // A child of the whole password panel and not of the card, so that it anchors to the corner of
  // the screen yet is shown and hidden with the form.
  Kit::Button(panel.passwordPanel, {.icon = "back", .color = Kit::RED, .size = 170})
      .SetName("BackToAppButton")
      .At(Anchor::TOP_LEFT, {140, -140})
      ->onClick.Connect(panel, &Panel::BackToApp);
  Idle::Add(Ui::Picture(panel.passwordPanel, "Kit/Decor/Owl", {300, 300}).At(Anchor::BOTTOM_LEFT, {230, 200}),
            {.bob = 8});
}

/// A named line of the tools with a field and the button that applies it.
Ref<TextField> ToolRow(Node column, const std::string& name, const std::string& title, const std::string& button,
                       Action apply) {
  // The width is 380 + 280 + 260 + 60 = 980: label, field and button with a gap of 30 on either
  // side of the field. It has to stay below the 1080 of the tools card.
  const Node row = column.AddChild(name).SetSize({LABEL_WIDTH + FIELD_WIDTH + BUTTON_WIDTH + 60, ROW_HEIGHT});
  Kit::Text(row, title, 50, Kit::INK, Align::Left).Place(Anchor::LEFT, {LABEL_WIDTH / 2, 0}, {LABEL_WIDTH, 100});
  const Widget<TextField> field = Kit::Field(row, {.size = {FIELD_WIDTH, 116}}).SetName(name + "Field");
  // The position is that of the field's middle: 380 + 30 + 140 = 550, so the field runs from 410
  // to 690 and the button from 720 to 980.
  field->Object().Place(Anchor::LEFT, {LABEL_WIDTH + 30 + FIELD_WIDTH / 2, 0}, {FIELD_WIDTH, 116});
  Kit::Button(row, {.text = button, .color = Kit::SKY, .size = {BUTTON_WIDTH, 116}})
      .SetName(name + "Button")
      .At(Anchor::RIGHT, {-BUTTON_WIDTH / 2, 0})
      ->onClick.Connect(std::move(apply));
  return field;
}

// Fills devPanel with three cards: the tools on the left, the save data at the upper right and the
// test scenes below it. The widgets the panel must read or change later are stored in its fields
// along the way.
void BuildTools(Node canvas, Panel& panel) {
  panel.devPanel = canvas.AddChild("DevPanel").Stretch().SetActive(false);
  const Node tools = Kit::Panel(panel.devPanel, {1080, 1300}).At(Anchor::CENTER, {-430, -60});
  Kit::Plate(tools, {.text = "Ferramentas", .icon = "settings", .color = Kit::ORANGE, .size = {640, 140}})
      .At(Anchor::TOP, {0, 0});
  // Anchored and pivoted at the top, the column grows downwards. Its six rows take 6 * 130 + 5 *
  // 10 = 830 and end 1000 below the card's top, while the action buttons begin at 1120. A seventh
  // row would end at 1140 and run into them.
  const Node column = Layout::Column(tools, {.spacing = 10}).Place(Anchor::TOP, {0, -170}, {}).SetPivot(Anchor::TOP);
  panel.coinsInputField = ToolRow(column, "Coins", "Moedas", "Salvar", {panel, &Panel::SetCoins});
  panel.candyIslandLevelInputField =
      ToolRow(column, "CandyLevel", "Fase dos Doces", "Liberar", {panel, &Panel::UnlockCandyIslandLevel});
  panel.jumpAdventureLevelInputField =
      ToolRow(column, "JumpLevel", "Fase da Mina", "Liberar", {panel, &Panel::UnlockJALevel});
  panel.LavaFloorLevelInputField =
      ToolRow(column, "LavaLevel", "Fase do Vulcão", "Liberar", {panel, &Panel::UnlockLFLevel});
  // UnlockItem takes the key as an argument, so the lambda reads the field at the click. By then
  // the assignment has stored the field that ToolRow returns.
  panel.unlockKeyInputField = ToolRow(column, "UnlockKey", "Chave", "Liberar",
                                      {panel, [&panel] { panel.UnlockItem(panel.unlockKeyInputField->Text()); }});

  // Built by hand because it has no field. The button takes that room too: at 460 wide it runs
  // from 520 to 980, clear of the label, which ends at 380.
  const Node feedRow = column.AddChild("TestNews").SetSize({LABEL_WIDTH + FIELD_WIDTH + BUTTON_WIDTH + 60, ROW_HEIGHT});
  Kit::Text(feedRow, "Notícias de teste", 50, Kit::INK, Align::Left)
      .Place(Anchor::LEFT, {LABEL_WIDTH / 2, 0}, {LABEL_WIDTH, 100});
  const Widget<Button> feedButton =
      Kit::Button(feedRow, {.text = "mostrar", .icon = "bell", .color = Kit::GREEN, .size = {BUTTON_WIDTH + 200, 116}})
          .SetName("TestNewsButton")
          .At(Anchor::RIGHT, {-(BUTTON_WIDTH + 200) / 2, 0});
  feedButton->onClick.Connect(panel, &Panel::OnClickShowNotifications);
  // The label is looked up by its child name, so this line depends on the kit calling it "Text".
  panel.notificationsText = feedButton.Find("Text").Get<Label>();
  panel.notificationsImage = feedButton.Get<Image>();

  const Node actions = Layout::Row(tools, {.spacing = 24}).Place(Anchor::BOTTOM, {0, 110}, {});
  Kit::Button(actions, {.text = "Apagar tudo", .icon = "trash", .color = Kit::RED, .size = {360, 140}})
      .SetName("ClearDataButton")
      ->onClick.Connect(panel, &Panel::ClearData);
  Kit::Button(actions, {.text = "FPS", .icon = "clock", .color = Kit::VIOLET, .size = {220, 140}})
      .SetName("FpsButton")
      ->onClick.Connect(panel, &Panel::ShowFPSDIsplay);
  Kit::Button(actions, {.text = "Voltar", .icon = "home", .color = Kit::GREEN, .size = {290, 140}})
      .SetName("BackToAppButton")
      ->onClick.Connect(panel, &Panel::BackToApp);

  const Node data = Kit::Panel(panel.devPanel, {840, 820}).At(Anchor::CENTER, {560, 185});
  Kit::Plate(data, {.text = "Dados salvos", .icon = "info", .color = Kit::SKY, .size = {580, 140}})
      .At(Anchor::TOP, {0, 0});
  panel.jsonDisplay = Marrek::ScrollingText(data, "", {40, 140, 40, 50});
  panel.jsonDisplay->size = 34;
  panel.jsonDisplay->Object().SetName("SaveData");

  const Node scenes = Kit::Panel(panel.devPanel, {840, 400}).At(Anchor::CENTER, {560, -500});
  Kit::Plate(scenes, {.text = "Cenas de teste", .icon = "play", .color = Kit::VIOLET, .size = {580, 120}})
      .At(Anchor::TOP, {0, 0});
  // Three cells and two gaps make 3 * 232 + 2 * 24 = 744, and two rows make 2 * 110 + 20 = 240.
  // That holds six buttons; a seventh test scene needs a third row and a taller card.
  const Node grid = Layout::Grid(scenes, {.cellSize = {232, 110}, .spacing = {24, 20}, .columns = 3})
                        .Place(Anchor::BOTTOM, {0, 160}, {744, 240});
  for (const TestScene& test : TEST_SCENES) {
    Kit::Button(grid, {.text = test.title, .color = Kit::SKY, .size = {232, 110}})
        .SetName(std::string(test.scene) + "Button")
        ->onClick.Connect(panel, [scene = std::string(test.scene)] { Marrek::Navigation::Navigator::Navigate(scene); });
  }
}

void BuildPanelScene(Node root) {
  const Node canvas = Ui::Screen(root);
  Kit::Background(canvas, Kit::Colorway::Violet);
  // The component sits on a node beside the two panels, not inside either, so switching one of
  // them off leaves it running. It must exist before the builders, which store widgets in it and
  // connect buttons to it.
  auto& panel = canvas.AddChild("DevelopmentPanel").Add<Panel>();
  BuildPasswordForm(canvas, panel);
  BuildTools(canvas, panel);
}

/// A small label in the top left corner, over every screen.
template <typename Counter>
void BuildFrameCounter(Node root) {
  const Node canvas = Ui::Screen(root, "FrameRateCounter", {.sortingOrder = Kit::Order::TOAST});
  const Node pill = Kit::Pill(canvas, {300, 90}, Kit::INK.WithAlpha(0.7f)).At(Anchor::TOP_LEFT, {190, -60});
  // Counter can be any component with a frameDisplay that accepts the label. It is added to the
  // root, outside the canvas that shows its text.
  auto& counter = root.Add<Counter>();
  counter.frameDisplay = Ui::Text(pill, "", {.size = 48, .color = WHITE}).Stretch();
}

}  // namespace

// The two templates look the same and differ in the counter component that drives the label.
void RegisterDevelopmentPanel() {
  Stage::Register(Scenes::DEV_PANEL, BuildPanelScene);
  Templates::Register(Panel::FPSDisplay::TEMPLATE, BuildFrameCounter<Panel::FPSDisplay>);
  Templates::Register("Dialogs/FrameRate", BuildFrameCounter<FPSDisplay>);
}

}  // namespace Vantor::Kelvaro::Home
