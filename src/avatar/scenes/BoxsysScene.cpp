/*
 * Builds the gift box screen, where boxes wait on a shelf and are opened in a show of their own,
 * together with the badge button that leads to it. RegisterBoxes stores the builders under names,
 * and the views refer to each other by those names, so it has to run before the scene or any of
 * its views is asked for. The scene sets up the box manager first, then the dialog with its shelf,
 * and the opening show last, on top. One table of opening types and colours serves both the
 * waiting boxes and the show, which keeps a box the same colour in both.
 */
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
// Used on both sides: BuildBoxView gives these names to the view as its prefabs, and RegisterBoxes
// ties them to their builders. Either side alone would leave a slot without its box.
constexpr char TIME_VIEW[] = "Boxsys/BoxViewTime", FREE_VIEW[] = "Boxsys/BoxViewFree",
               COINS_VIEW[] = "Boxsys/BoxViewCoins";

const Vec2 SLOT_SIZE{600, 1040};
/// The box stands on its stand, a little above the middle of a slot, and its buttons are below.
const Vec2 BOX_FOOT{0, -130}, STAND_SPOT{0, -150}, BUTTON_SPOT{0, -400};
// Wider than the slot by 10 on each side, which the spacing of 70 between slots absorbs.
const Vec2 STAND_SIZE{620, 190};
constexpr float BOX_WIDTH = 500, BUTTON_HEIGHT = 170, SLOT_SPACING = 70;
/// Between the coin counter and the close button.
constexpr float TITLE_MARGIN = 600;

// A new opening type needs a row here: without one its box falls back to red, and the opening show
// gets no layout for it.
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
  // The picture's own size has to be read before Place overwrites it. The height follows from it:
  // a picture of 400 by 480 becomes 500 by 600.
  const Vec2 native = box.Size();
  // With the pivot at the bottom, the box stands on the point given and sways about its foot, not
  // about its middle.
  box.Place(Anchor::CENTER, BOX_FOOT, Vec2(BOX_WIDTH, BOX_WIDTH * native.y / native.x)).SetPivot({0.5f, 0});
  box.SetAnchoredPosition(BOX_FOOT);
  Idle::Add(box, {.sway = 3, .period = 2.4f});
  return box;
}

// Leaves the click unconnected, because each kind of box has its own handler; the caller has to
// connect one.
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
  Ui::Picture(root, "Boxsys/Stand", STAND_SIZE).At(Anchor::CENTER, STAND_SPOT);
  // The node that receives the view of the box's kind. It is added after the stand, so the box is
  // drawn in front of it.
  view.childParent = root.AddChild("Kind").Stretch();
  // The whole slot opens the box too, so that a tap on a box that is not ready says so.
  root.Add<Button>().onClick.Connect(view, &VNBoxView::OnClickBox);
}

// The countdown and the open button occupy the same spot. The button starts inactive, so the view
// opens on the countdown and has to swap the two when the time is up.
void BuildTimeView(Node root) {
  auto& kind = root.Stretch().Add<BoxViewTime>();
  const Node box = AddBox(root, OpeningType::TIME);
  // A child of the box, so the clock sways along with it.
  const Node clock = Ui::Picture(box, "Boxsys/Clock", {170, 170}).At(Anchor::TOP_RIGHT, {0, -30});
  Layout::Ignore(clock);
  auto& hands = clock.Add<ClockAnimation>();
  // An empty node at the centre of the clock with the hand inside it: turning the node swings the
  // hand round the clock's centre.
  hands.minutesParent = clock.AddChild("Minutes").Place(Anchor::CENTER, {0, 0}, {0, 0});
  Ui::Picture(hands.minutesParent, "Boxsys/MinuteHand", {34, 136});
  hands.secondsParent = clock.AddChild("Seconds").Place(Anchor::CENTER, {0, 0}, {0, 0});
  Ui::Picture(hands.secondsParent, "Boxsys/SecondHand", {34, 153});

  kind.countdown =
      Kit::Pill(root, {420, BUTTON_HEIGHT - 20}, WHITE).At(Anchor::CENTER, BUTTON_SPOT).SetName("Countdown");
  Kit::Icon(kind.countdown, "clock", 96, Kit::SKY).At(Anchor::LEFT, {68, 0});
  kind.countdownText = Kit::Text(kind.countdown, "", 76, Kit::INK).Place(Anchor::CENTER, {44, 0}, {300, 120});
  // Keeps the time on one line even when it is wider than its 300 units.
  kind.countdownText->wrap = false;
  const Widget<Button> open = OpenButton(root);
  open->onClick.Connect(kind, &BoxViewTime::OnClickBox);
  kind.button = open.SetActive(false);
}

// Has no countdown and no price, so its open button is active from the start.
void BuildFreeView(Node root) {
  auto& kind = root.Stretch().Add<BoxViewFree>();
  const Node box = AddBox(root, OpeningType::FREE);
  Kit::Tag(box, {.text = "GRÁTIS", .icon = "star", .color = Kit::PINK, .size = 90}).At(Anchor::TOP, {0, 20});
  OpenButton(root)->onClick.Connect(kind, &BoxViewFree::OnClickBox);
}

void BuildCoinsView(Node root) {
  auto& kind = root.Stretch().Add<BoxViewCoins>();
  AddBox(root, OpeningType::COINS);
  // The 0 stands in until the view writes the price, for which it keeps the button.
  kind.button = Kit::StyledButton(root, {.text = "0",
                                         .icon = "money",
                                         .type = SlimeUI::ButtonType::RECT_COLORED,
                                         .size = SlimeUI::VNButtonSize::MD,
                                         .color = SlimeUI::ColoredColorEnum::hot_4_alt,
                                         .width = 340})
                    .At(Anchor::CENTER, BUTTON_SPOT)
                    .SetName("PriceButton");
  kind.button->onClick.Connect(kind, &BoxViewCoins::OnClickBox);
}

void BuildEmptyView(Node root) {
  root.SetSize(SLOT_SIZE);
  auto& slot = root.Add<BoxViewEmpty>();
  // Everything visible hangs under this one node, so the slot can be emptied or shown in one step
  // while its component on the root goes on running.
  slot.content = root.AddChild("Content").Stretch();
  Ui::Picture(slot.content, "Boxsys/Stand", STAND_SIZE).At(Anchor::CENTER, STAND_SPOT)->color = {1, 1, 1, 0.55f};
  const Node waiting = Ui::Picture(slot.content, "Boxsys/Waiting", {400, 420}).SetPivot({0.5f, 0});
  waiting.SetAnchoredPosition(BOX_FOOT);
  Idle::Add(waiting, {.bob = 10, .period = 3});
  // The words and the time share one card, which stands clear of whatever the background holds behind it.
  const Node card =
      Kit::Pill(slot.content, {500, 250}, WHITE.WithAlpha(0.9f)).At(Anchor::CENTER, BUTTON_SPOT + Vec2(0, 45));
  Kit::Text(card, "Nova caixa em", 64, Kit::VIOLET).Place(Anchor::CENTER, {0, 52}, {460, 84});
  slot.countdown = Kit::Text(card, "", 80, Kit::INK).Place(Anchor::CENTER, {0, -46}, {440, 110});
  slot.countdown->wrap = false;
}

/// Widens the shelf for its slots, and shrinks it when they are more than the screen is wide.
class ShelfFit : public Component {
  // Runs every frame, after the normal updates, so slots added or removed in a frame are fitted in
  // that same frame. Three slots give 3 * 670 - 70 = 1940; with 1500 of room the shelf is scaled
  // to about 0.77.
  void OnLateUpdate() override {
    const Node shelf = Object();
    const auto count = static_cast<float>(shelf.Find("Container").Children().size());
    // One slot is the least that is counted: an empty shelf would otherwise come out at -70, and
    // the division below would give a negative scale. The last slot has no gap after it, hence the
    // subtraction.
    const float width = std::max(count, 1.0f) * (SLOT_SIZE.x + SLOT_SPACING) - SLOT_SPACING;
    const float room = shelf.Parent().Size().x - 2 * SIDE_ROOM;
    // The same count gives exactly the same number, so the comparison holds and the layout isn't
    // disturbed while nothing changes.
    if (shelf.Size().x != width) shelf.SetSize({width, SLOT_SIZE.y});
    // Capped at 1: a shelf with few slots keeps its size and isn't blown up to fill the screen.
    shelf.SetScale(std::min(1.0f, room / width));
  }

  static constexpr float SIDE_ROOM = 60;
};

/// Goes home with the back key too.
class BoxsysBack : public Component {
 public:
  // Registering and unregistering must use the same key, or the listener would outlive the scene.
  static constexpr char KEY[] = "BoxsysScene";

 private:
  void OnStart() override {
    // The dialog is looked up when the key is pressed, so this component must sit on the same
    // object as BoxsysDialog.
    Marrek::Navigation::BackController::Instance().RegisterBackListener(
        KEY, {this, [this] { Object().Get<BoxsysDialog>()->Close(); }});
  }
  void OnDestroy() override { Marrek::Navigation::BackController::Instance().UnregisterBackListener(KEY); }
};

void BuildOpenView(BoxsysDialog& dialog, Node root) {
  auto& show = root.AddChild("BoxesOpenView").Add<BoxesOpenView>();
  // Comes first because it furnishes the show, including the continue button that is connected
  // below.
  BuildOpeningShow(show, "Abra a sua caixa!");
  show.boxsysDialog = dialog;
  dialog.boxesOpenView = show;
  // One layout for each row of COLORS, so the show can find the look of the box from its opening
  // type.
  for (const auto& [type, color] : COLORS) show.boxLayoutReferences.push_back({LookOf(color), type});
  const Node stage = show.Object();
  show.continueButton.Get<Button>()->onClick.Connect(show, &BoxesOpenView::Close);
  show.adButton = EndButton(
      Kit::Button(stage, {.text = "Dobrar moedas", .icon = "advert", .color = Kit::ORANGE, .size = END_BUTTON_HEIGHT})
          .SetName("AdButton")
          .At(Anchor::CENTER, END_BUTTON_SPOT));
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
  // Starts with an alpha of 0, so the background shows at full strength until the dialog changes
  // it.
  dialog.semiTransparentBackground = Ui::Fill(Kit::Background(screen, Kit::Colorway::Sunset), {0, 0, 0, 0});
  dialog.dialogObject = screen;
  Kit::Rays(screen, 2600, {1, 1, 1, 0.18f}).At(Anchor::CENTER, {0, -40});
  Kit::Sparkles(screen, {2600, 1300});

  // The words, the coins and the shelf keep inside the safe area; the background, rays and
  // sparkles are outside it and reach the screen's edges.
  const Node safe = screen.AddChild("SafeArea").Stretch();
  safe.Add<Marrek::BaseUI::SafeArea>();
  // It shrinks on a narrow screen rather than run into the coins.
  Kit::Title(safe, "Caixas de Presente", 120)
      .Stretch({0, 1}, {1, 1}, {.left = TITLE_MARGIN, .top = 45, .right = TITLE_MARGIN, .bottom = -215});
  const Kit::Labelled coins = Kit::CoinCounter(safe).At(Anchor::TOP_LEFT, {290, -130});
  dialog.coinsText = coins;
  Kit::CloseButton(safe)->onClick.Connect(dialog, &BoxsysDialog::Close);

  const Node shelf = safe.AddChild("Boxes").Place(Anchor::CENTER, {0, -110}, SLOT_SIZE);
  auto& list = shelf.Add<BoxesController>();
  list.emptyPrefab = EMPTY_VIEW;
  // Stretched over the shelf, so it follows the width that ShelfFit sets. ShelfFit counts the
  // slots by looking for this name.
  list.container = Layout::Row(shelf, {.spacing = SLOT_SPACING}).Stretch().SetName("Container");
  shelf.Add<ShelfFit>();

  BuildOpenView(dialog, root);
}

}  // namespace

// Kept apart from the scene's builder so that another scene can have a box manager too. The clock
// controller shares the manager's node.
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
  // Taken out of the button's own layout, so the badge stays at the corner and doesn't push the
  // icon or text aside.
  Layout::Ignore(tag).Place(Anchor::TOP_RIGHT, {-6, -6}, tag.Size());
  Idle::Add(tag, {.pulse = 0.08f, .period = 0.9f});
  // Hidden at first, so the placeholder 0 is never shown as a count before the badge has a real
  // one.
  badge.boxesIndicator = tag.SetName("BoxesBadge").SetActive(false);
  badge.boxesAmount = tag.Find("Text").Get<Label>();
  button->onClick.Connect(badge, &BoxsysInstantiator::OnClick);
}

// Registers the shop and the reward view along with the boxes' own templates, so one call prepares
// all that this screen draws on.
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
