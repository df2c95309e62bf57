/*
 * Builds the two-tab control that moves between games and videos, and hands its parts to the
 * `QuickMenuController` that animates them. The controller moves the highlight and scales the
 * labels, so the layout here is derived from its resting places. Each tab has two labels in one
 * spot, of which the controller scales the lit one.
 */
#include "engine/tween/Ease.h"
#include "framework/ui/kit/Kit.h"
#include "home/scenes/HomeScenes.h"
#include "home/screen/HomeWidgets.h"
#include "home/screen/QuickMenuController.h"

namespace Vantor::Kelvaro::Home {
namespace {

// The switch is laid out around the highlight's two resting places, and then shrunk as a whole.
constexpr float MIDDLE_X = (QuickMenuController::GAMES_X + QuickMenuController::VIDEOS_X) / 2;
// The middle is (73 - 530) / 2 = -228.5, so each tab stands 73 + 228.5 = 301.5 from the track's
// centre.
constexpr float TAB_OFFSET = QuickMenuController::GAMES_X - MIDDLE_X;
constexpr float SCALE = 0.8f;
const Vec2 TRACK_SIZE{1176, 216}, TAB_SIZE{536, 176};
constexpr float LIP = 10;

/// A tab's picture and word.
Node TabLabel(Node parent, const std::string& icon, const std::string& word, float side, bool lit) {
  const Node label = parent.AddChild(lit ? "Lit" : "Resting").Place(Anchor::CENTER, {side * 26, LIP}, {420, 140});
  Ui::Picture(label, "Home/Icons/" + icon, {116, 116}).At(Anchor::LEFT, {66, 4});
  Ui::Text(label, word,
           {.size = 84,
            .color = lit ? WHITE : Kit::VIOLET,
            .outline = lit ? std::optional(Kit::Darker(Kit::GREEN)) : std::nullopt,
            .wrap = false})
      .Stretch({130, 0, 0, 0});
  return label;
}

/// Answers the label that shows while the tab is chosen. `side` is -1 or 1.
Node BuildTab(Node track, const std::string& name, const std::string& word, float side, Action onClick) {
  const Node tab = track.AddChild(name + "Button").Place(Anchor::CENTER, {side * TAB_OFFSET, 4}, TAB_SIZE);
  tab.Add<Button>().onClick.Connect(std::move(onClick));
  auto& labels = tab.Add<StandInLabel>();
  // Both labels share one place. The controller scales just the lit one, and `StandInLabel` hides
  // the resting one from half scale up.
  labels.standIn = TabLabel(tab, name, word, side, false);
  labels.principal = TabLabel(tab, name, word, side, true);
  return labels.principal;
}

}  // namespace

void BuildSectionSwitch(Node parent, QuickMenuController& menu) {
  const Node track = parent.AddChild("Switch").Place(Anchor::BOTTOM, {0, 122}, TRACK_SIZE).SetScale(SCALE);
  Ui::Picture(track, "Home/SwitchTrack")->blocksPointer = true;

  // Shifted by 228.5, so that the controller's own coordinates fit the track: 73 falls on 301.5
  // and -530 on -301.5, the centres of the tabs.
  const Node rail = track.AddChild("Rail").Place(Anchor::CENTER, {-MIDDLE_X, 4}, {0, 0});
  menu.goBackgroundSelected = Kit::Plate(rail, {.color = Kit::GREEN, .size = TAB_SIZE}).SetName("Highlight");
  menu.curve = [](float t) { return Eased(Ease::OutBack, t); };
  menu.imageVideos = BuildTab(track, "Videos", "Vídeos", -1, {menu, &QuickMenuController::OnVideosClicked});
  menu.imageGames = BuildTab(track, "Games", "Jogos", 1, {menu, &QuickMenuController::OnGamesClicked});

  menu.goArrow = Ui::Picture(track, "Home/SwitchArrow").At(Anchor::CENTER, {0, LIP});
  // The controller's `OnStart` puts the current gem's picture in here.
  menu.gemImage = Ui::Picture(track, "", {100, 100}).At(Anchor::CENTER, {0, LIP}).SetName("Gem");
}

}  // namespace Vantor::Kelvaro::Home
