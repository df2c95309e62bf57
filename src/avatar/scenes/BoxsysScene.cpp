#include "app/tables/Scenes.h"
#include "avatar/boxes/BoxesController.h"
#include "avatar/boxes/BoxsysDialog.h"
#include "avatar/scenes/OpeningShowScene.h"
#include "avatar/scenes/ShopScenes.h"
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "framework/navigation/BackController.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/kit/Styled.h"
#include "framework/ui/layout/SafeArea.h"

namespace Vantor::Kelvaro::Boxsys {
namespace {

constexpr char CONFIG[] = "Boxsys/Config";
constexpr char BOX_VIEW[] = "Boxsys/BoxView", EMPTY_VIEW[] = "Boxsys/BoxViewEmpty";
constexpr char TIME_VIEW[] = "Boxsys/BoxViewTime", FREE_VIEW[] = "Boxsys/BoxViewFree",
               COINS_VIEW[] = "Boxsys/BoxViewCoins";

const Vec2 SLOT_SIZE{460, 700};
/// The box stands on its stand in the upper part of a slot, and its buttons are below.
const Vec2 BOX_SPOT{0, 70}, BUTTON_SPOT{0, -230};
constexpr float BOX_WIDTH = 400, BUTTON_HEIGHT = 150;

const std::pair<OpeningType, BoxColor> COLORS[] = {
    {OpeningType::TIME, BoxColor::Blue}, {OpeningType::FREE, BoxColor::Red}, {OpeningType::COINS, BoxColor::Orange}};

BoxColor ColorOf(OpeningType type) {
  for (const auto& [kind, color] : COLORS) {
    if (kind == type) return color;
  }
  return BoxColor::Red;
}

/// The present itself, which sways a little while it waits.
Node AddBox(Node parent, OpeningType type) {
  const Widget<Image> box = Ui::Picture(parent, LookOf(ColorOf(type)).close);
  const Vec2 native = box.Size();
  box.Place(Anchor::CENTER, BOX_SPOT, Vec2(BOX_WIDTH, BOX_WIDTH * native.y / native.x)).SetPivot({0.5f, 0});
  box.SetAnchoredPosition(BOX_SPOT - Vec2(0, 180));
  Idle::Add(box, {.sway = 3, .period = 2.4f});
  return box;
}

Widget<Button> OpenButton(Node parent) {
  const Widget<Button> button =
      Kit::Button(parent, {.text = "Abrir", .icon = "gift", .color = Kit::GREEN, .size = BUTTON_HEIGHT})
          .At(Anchor::CENTER, BUTTON_SPOT)
          .SetName("OpenButton");
  Idle::Add(button, {.pulse = 0.04f, .period = 1.2f});
  return button;
}

void BuildBoxView(Node root) {
  auto& view = root.SetSize(SLOT_SIZE).Add<BoxView>();
  view.timePrefab = TIME_VIEW;
  view.freePrefab = FREE_VIEW;
  view.coinsPrefab = COINS_VIEW;
  view.clickBoxAudio = AudioClip(Kit::Sounds::FANFARE);
  Ui::Picture(root, "Boxsys/Stand").At(Anchor::CENTER, {0, -120});
  view.childParent = root.AddChild("Kind").Stretch();
  // The whole slot opens the box too, so that a tap on a box that is not ready says so.
  root.Add<Button>().onClick.Connect(view, &VNBoxView::OnClickBox);
}

void BuildTimeView(Node root) {
  auto& kind = root.Stretch().Add<BoxViewTime>();
  const Node box = AddBox(root, OpeningType::TIME);
  const Node clock = Ui::Picture(box, "Boxsys/Clock", {150, 150}).At(Anchor::TOP_RIGHT, {-10, -40});
  Layout::Ignore(clock);
  auto& hands = clock.Add<ClockAnimation>();
  hands.minutesParent = clock.AddChild("Minutes").Place(Anchor::CENTER, {0, 0}, {0, 0});
  Ui::Picture(hands.minutesParent, "Boxsys/MinuteHand", {30, 120});
  hands.secondsParent = clock.AddChild("Seconds").Place(Anchor::CENTER, {0, 0}, {0, 0});
  Ui::Picture(hands.secondsParent, "Boxsys/SecondHand", {30, 135});

  kind.countdown = Kit::Pill(root, {340, 120}, WHITE).At(Anchor::CENTER, BUTTON_SPOT).SetName("Countdown");
  Kit::Icon(kind.countdown, "clock", 80, Kit::SKY).At(Anchor::LEFT, {56, 0});
  kind.countdownText = Kit::Text(kind.countdown, "", 60, Kit::INK).Place(Anchor::CENTER, {36, 0}, {240, 100});
  kind.countdownText->wrap = false;
  const Widget<Button> open = OpenButton(root);
  open->onClick.Connect(kind, &BoxViewTime::OnClickBox);
  kind.button = open.SetActive(false);
}

void BuildFreeView(Node root) {
  auto& kind = root.Stretch().Add<BoxViewFree>();
  const Node box = AddBox(root, OpeningType::FREE);
  Kit::Tag(box, {.text = "GRÁTIS", .icon = "star", .color = Kit::PINK, .size = 80}).At(Anchor::TOP, {0, 10});
  OpenButton(root)->onClick.Connect(kind, &BoxViewFree::OnClickBox);
}

void BuildCoinsView(Node root) {
  auto& kind = root.Stretch().Add<BoxViewCoins>();
  AddBox(root, OpeningType::COINS);
  kind.button = Kit::StyledButton(root, {.text = "0",
                                         .icon = "money",
                                         .type = SlimeUI::ButtonType::RECT_COLORED,
                                         .size = SlimeUI::VNButtonSize::MD,
                                         .color = SlimeUI::ColoredColorEnum::hot_4_alt,
                                         .width = 280})
                    .At(Anchor::CENTER, BUTTON_SPOT)
                    .SetName("PriceButton");
  kind.button->onClick.Connect(kind, &BoxViewCoins::OnClickBox);
}

void BuildEmptyView(Node root) {
  root.SetSize(SLOT_SIZE);
  auto& slot = root.Add<BoxViewEmpty>();
  slot.content = root.AddChild("Content").Stretch();
  Ui::Picture(slot.content, "Boxsys/Waiting", {300, 315}).At(Anchor::CENTER, {0, 80});
  Kit::Text(slot.content, "Nova caixa em", 46, WHITE).Place(Anchor::CENTER, {0, -150}, {420, 70});
  const Node pill = Kit::Pill(slot.content, {300, 110}, {1, 1, 1, 0.25f}).At(Anchor::CENTER, BUTTON_SPOT - Vec2(0, 20));
  slot.countdown = Kit::Title(pill, "", 64).Place(Anchor::CENTER, {0, 0}, {280, 100});
  slot.countdown->wrap = false;
}

/// Goes home with the back key too.
class BoxsysBack : public Component {
 public:
  static constexpr char KEY[] = "BoxsysScene";

 private:
  void OnStart() override {
    Marrek::Navigation::BackController::Instance().RegisterBackListener(
        KEY, {this, [this] { Object().Get<BoxsysDialog>()->Close(); }});
  }
  void OnDestroy() override { Marrek::Navigation::BackController::Instance().UnregisterBackListener(KEY); }
};

void BuildOpenView(BoxsysDialog& dialog, Node root) {
  auto& show = root.AddChild("BoxesOpenView").Add<BoxesOpenView>();
  BuildOpeningShow(show, "Abra a sua caixa!");
  show.boxsysDialog = dialog;
  dialog.boxesOpenView = show;
  for (const auto& [type, color] : COLORS) show.boxLayoutReferences.push_back({LookOf(color), type});
  const Node stage = show.Object();
  show.continueButton.Get<Button>()->onClick.Connect(show, &BoxesOpenView::Close);
  show.adButton = EndButton(Kit::Button(stage, {.text = "Dobrar moedas", .icon = "advert", .color = Kit::ORANGE})
                                .SetName("AdButton")
                                .At(Anchor::CENTER, {0, -610}));
  show.adButton.Get<Button>()->onClick.Connect(show, &BoxesOpenView::OnClickAD);
  Idle::Add(show.adButton, {.pulse = 0.04f, .period = 1.1f});
  show.closeButton = EndButton(Kit::CloseButton(stage));
  show.closeButton.Get<Button>()->onClick.Connect(show, &BoxesOpenView::Close);
}

void BuildBoxsysScene(Node root) {
  AddBoxManager(root);

  const Node screen = Ui::Screen(root, "BoxsysDialog", {.sortingOrder = Kit::Order::SCREEN});
  auto& dialog = screen.Add<BoxsysDialog>();
  screen.Add<BoxsysBack>();
  dialog.backgroundSong = AudioClip("Boxsys/theme");
  dialog.semiTransparentBackground = Ui::Fill(Kit::Background(screen, Kit::Colorway::Sunset), {0, 0, 0, 0});
  dialog.dialogObject = screen;
  Kit::Rays(screen, 2600, {1, 1, 1, 0.18f}).At(Anchor::CENTER, {0, -40});
  Kit::Sparkles(screen, {2600, 1300});

  const Node safe = screen.AddChild("SafeArea").Stretch();
  safe.Add<Marrek::BaseUI::SafeArea>();
  Kit::Title(safe, "Caixas de Presente", 120).Place(Anchor::TOP, {0, -130}, {1300, 170});
  const Kit::Labelled coins = Kit::CoinCounter(safe).At(Anchor::TOP_LEFT, {290, -130});
  dialog.coinsText = coins;
  Kit::CloseButton(safe)->onClick.Connect(dialog, &BoxsysDialog::Close);

  const Node shelf = safe.AddChild("Boxes").Place(Anchor::CENTER, {0, -90}, {2000, SLOT_SIZE.y});
  auto& list = shelf.Add<BoxesController>();
  list.emptyPrefab = EMPTY_VIEW;
  list.container = Layout::Row(shelf, {.spacing = 40}).Stretch().SetName("Container");

  BuildOpenView(dialog, root);
}

}  // namespace

void AddBoxManager(Node root) {
  const Node node = root.AddChild("VNBoxManager");
  auto& manager = node.Add<BoxSystem::VNBoxManager>();
  manager.configSO = Json::LoadAsset<BoxSystem::VNBoxConfigSO>(CONFIG);
  manager.clockController = node.Add<BoxSystem::VNBoxClockController>();
}

void BuildBoxsysButton(Widget<Button> button) {
  auto& badge = button.Add<BoxsysInstantiator>();
  badge.openSound = AudioClip(Kit::Sounds::OPEN);
  const Widget<Image> tag = Kit::Tag(button, {.text = "0", .color = Kit::RED, .size = 76});
  Layout::Ignore(tag).Place(Anchor::TOP_RIGHT, {-6, -6}, tag.Size());
  Idle::Add(tag, {.pulse = 0.08f, .period = 0.9f});
  badge.boxesIndicator = tag.SetName("BoxesBadge").SetActive(false);
  badge.boxesAmount = tag.Find("Text").Get<Label>();
  button->onClick.Connect(badge, &BoxsysInstantiator::OnClick);
}

void RegisterBoxes() {
  Shop::RegisterShop();
  Marrek::Shop::RegisterOlderShop();
  Templates::Register(RewardView::TEMPLATE, BuildRewardView);
  Stage::Register(Scenes::BOXSYS, BuildBoxsysScene);
  Templates::Register(BOX_VIEW, BuildBoxView);
  Templates::Register(EMPTY_VIEW, BuildEmptyView);
  Templates::Register(TIME_VIEW, BuildTimeView);
  Templates::Register(FREE_VIEW, BuildFreeView);
  Templates::Register(COINS_VIEW, BuildCoinsView);
}

}  // namespace Vantor::Kelvaro::Boxsys
