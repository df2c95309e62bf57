// The home screen. Its two sections fill the screen on the canvas "Sections", and the controls float over them on the
// canvas "Canvas". A section keeps what matters out of these areas, in canvas units:
//
//   the top 240        portrait and coins up to 740 from the left; four buttons up to 820 from the right
//   the bottom 220     the switch, 940 wide in the middle; one button in each corner, up to 240 from the edge
#include "avatar/scenes/OpeningShowScene.h"
#include "avatar/scenes/ShopScenes.h"
#include "engine/animation/Idle.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/layout/SafeArea.h"
#include "home/dev/DevelopmentPanelLauncher.h"
#include "home/scenes/EngagementScenes.h"
#include "home/scenes/HomeScenes.h"
#include "home/screen/CoinDisplay.h"
#include "home/screen/HomeSceneManager.h"
#include "home/screen/HomeSounds.h"
#include "home/screen/HomeWidgets.h"
#include "home/screen/QuickMenuController.h"
#include "videos/scenes/VideosSection.h"

namespace Vantor::Kelvaro::Home {
namespace {

constexpr float BUTTON_SIZE = 172;
/// From the screen's edges to the middle of the controls along them.
constexpr float INSET = 128;
constexpr float BAR_HEIGHT = 240, BAR_MARGIN = 44;

Widget<Button> RoundButton(Node parent, const std::string& name, Color color) {
  const Widget<Button> button =
      Kit::Button(parent, {.icon = "Home/Icons/" + name, .color = color, .size = BUTTON_SIZE});
  return button.SetName(name + "Button");
}

/// A row that hangs from one of the top corners.
Node CornerRow(Node bar, Vec2 side, const std::string& name) {
  const float inward = side.x == 0 ? BAR_MARGIN : -BAR_MARGIN;
  return Layout::Row(bar, {.spacing = 26})
      .SetName(name)
      .Place(side, {0, 0}, {})
      .SetPivot(side)
      .SetAnchoredPosition({inward, -10});
}

void BuildPortrait(Node parent) {
  const Widget<Image> ring = Kit::Plate(parent, {.color = Kit::ORANGE, .size = 204}).SetName("Portrait");
  auto& portrait = ring.Add<AvatarRingColor>();
  portrait.imageRingStone = ring;
  portrait.colors = SlimeUI::ColorCollections::Instance().value();

  const Node window = Layout::Ignore(Kit::Pill(ring, {156, 156}, WHITE).At(Anchor::CENTER, {0, 10}));
  window.Add<Mask>().showImage = true;
  portrait.avatarImagePlaceholderGO = Ui::Picture(window, "Home/Icons/Child", {140, 140}).SetName("Placeholder");
  portrait.avatarImage = Ui::Picture(window, "", {156, 156}).SetName("Avatar").SetActive(false);
  portrait.avatarImage->fit = ImageFit::Cover;
}

void BuildCoinCounter(Node row) {
  const Kit::Labelled counter = Kit::CoinCounter(row);
  counter.Add<CoinDisplay>().refCoinDiplay = {counter.label, counter, row};
}

/// The testers' way into their panel: two buttons that cannot be seen, over the portrait and the coin.
void BuildTestersButtons(Node bar) {
  const auto hidden = [&](const char* name, float x) -> Button& {
    return bar.AddChild(name).Place(Anchor::LEFT, {x, 0}, {120, 120}).Add<Button>();
  };
  auto& launcher = bar.Add<DevelopmentPanelLauncher>();
  hidden("LockButton1", 146).onClick.Connect(launcher, &DevelopmentPanelLauncher::LockButton1Click);
  hidden("LockButton2", 330).onClick.Connect(launcher, &DevelopmentPanelLauncher::LockButton2Click);
}

void BuildTopBar(Node hud, CallButtonController& calls) {
  const Node bar = hud.AddChild("TopBar").Stretch(Anchor::TOP_LEFT, Anchor::TOP_RIGHT, {0, 0, 0, -BAR_HEIGHT});

  const Node left = CornerRow(bar, Anchor::LEFT, "Child");
  BuildPortrait(left);
  BuildCoinCounter(left);
  BuildTestersButtons(bar);

  const Node right = CornerRow(bar, Anchor::RIGHT, "Buttons");
  Shop::BuildShopButton(RoundButton(right, "Shop", Kit::VIOLET));
  Boxsys::BuildBoxsysButton(RoundButton(right, "Boxes", Kit::GREEN));
  const Widget<Button> gift = RoundButton(right, "Gift", Kit::RED);
  gift->onClick.Connect(calls, &CallButtonController::OnGiftClick);
  Idle::Add(gift.Find("Icon"), {.sway = 7, .period = 1.8f});
  WireNewsButton(RoundButton(right, "News", Kit::SKY));
}

void BuildSections(Node root, QuickMenuController& menu) {
  const Node canvas = Ui::Screen(root, "Sections", {.sortingOrder = Kit::Order::SCREEN});
  menu.referenceSizeRectTransform = canvas.AddChild("ReferenceSize").Stretch();

  // The islands are a scene of their own, seen through this section.
  menu.gamesSectionRectTransform = canvas.AddChild("GamesSection").Stretch();
  menu.gamesSectionRectTransform.Add<CanvasSizeController>().referenceSizeRectTransform =
      menu.referenceSizeRectTransform;

  menu.videosSectionRectTransform = canvas.AddChild("VideosSection").Stretch();
}

ClubeDoQuenlo::MonthlyRewardDialog& BuildMonthlyGift(Node root) {
  using namespace ClubeDoQuenlo;
  auto& gift = root.AddChild("MonthlyRewardDialog").Add<MonthlyRewardDialog>();
  Boxsys::BuildOpeningShow(gift, "Seu presente do mês!");
  gift.layoutReferences = {{Boxsys::LookOf(Boxsys::BoxColor::Red), MonthlyPrizeLayoutTheme::Red}};
  gift.continueButton.Get<Button>()->onClick.Connect(gift, &MonthlyRewardDialog::OnRedeemButtonPressed);
  return gift;
}

}  // namespace

void BuildHomeScene(Node root) {
  auto& manager = root.AddChild("HomeSceneManager").Add<HomeSceneManager>();
  Boxsys::AddBoxManager(root);
  root.AddChild("IOSWatcher").Add<IOSWatcher>().backgroundMusic = AudioClip(HOME_THEME);

  BuildNewsFeed(root);

  auto& menu = root.AddChild("QuickMenu").Add<QuickMenuController>();
  menu.backgroundMusic = AudioClip(HOME_THEME);
  menu.islandWavesAudio = AudioClip("Home/waves");
  menu.sectionChangeAudioAudio = AudioClip(Kit::Sounds::WHOOSH);
  BuildSections(root, menu);

  const Node hud = Ui::Screen(root, "Canvas", {.sortingOrder = Kit::Order::HUD}).AddChild("SafeArea").Stretch();
  hud.Add<Marrek::BaseUI::SafeArea>();
  auto& calls = hud.Add<CallButtonController>();
  BuildTopBar(hud, calls);
  const Node bottomBar = hud.AddChild("BottomBar").Stretch();
  BuildSectionSwitch(bottomBar, menu);
  RoundButton(bottomBar, "Call", Kit::YELLOW)
      .At(Anchor::BOTTOM_LEFT, {INSET, INSET})
      ->onClick.Connect(calls, &CallButtonController::OnCallClick);

  // Favourites belong to the videos, and come and go with that side's label.
  const Widget<Button> favorites = RoundButton(hud, "Favorites", Kit::PAPER).At(Anchor::BOTTOM_RIGHT, {-INSET, INSET});
  favorites->onClick.Connect(menu, &QuickMenuController::OnBookmarksClicked);
  auto& onlyWithVideos = hud.Add<StandInLabel>();
  onlyWithVideos.standIn = favorites;
  onlyWithVideos.principal = menu.imageGames;

  menu.videosScenemanager = Videos::BuildVideosSection(menu.videosSectionRectTransform, {bottomBar, favorites});
  manager.monthlyRewardDialog = BuildMonthlyGift(root);
}

}  // namespace Vantor::Kelvaro::Home
