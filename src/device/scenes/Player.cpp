/*
 * Builds the video player's screen around one `PlayerScreen` component. That component has to
 * exist first, because each part that changes during playback is stored in one of its fields, and
 * the buttons are connected to its methods. The picture is added before the controls, and the
 * failure message comes last and starts hidden. Whether the queue is a film decides if the buttons
 * for skipping and for favourites are built at all.
 */
#include "device/player/PlayerScreen.h"
#include "device/scenes/Screens.h"
#include "engine/animation/Idle.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Plugin {
namespace {

/// Beside a picture that does not fill the screen.
constexpr Color MATTE = Color::Hex(0x160A38);
// Both are heights above the bottom edge, so the seek bar runs 210 above the centre line of the
// buttons.
constexpr float BUTTONS_Y = 175, SEEK_BAR_Y = 385;
/// With the times at its ends, it fits the narrowest screen.
constexpr float SEEK_BAR_WIDTH = 1440;

void AddPicture(PlayerScreen& player, Node canvas) {
  // Whatever no control takes is a tap on the video.
  Button& surface = Ui::Fill(canvas, MATTE).SetName("VideoSurface").Add<Button>();
  // A scale of 1 keeps the whole surface from shrinking under a finger, as a button would.
  surface.pressedScale = 1;
  surface.onClick.Connect(player, &PlayerScreen::ToggleControls);

  player.scenery = Kit::Background(canvas, Kit::Colorway::Night);
  const Node picture = canvas.AddChild("Picture");
  player.picture = picture.Add<RawImage>();
  // No aspect ratio is given here; the fitter is kept in `pictureShape` so that the component can
  // reach it.
  player.pictureShape = picture.Add<AspectFitter>();

  player.spinner =
      Kit::Pill(canvas, {300, 300}, MATTE.WithAlpha(0.6f)).SetName("Buffering").At(Anchor::CENTER, {0, 90});
  Kit::Spinner(player.spinner, 210);
}

Node FailureMessage(Node canvas) {
  const Node panel = Kit::Panel(canvas, {1560, 600}).SetName("FailureMessage").At(Anchor::CENTER, {0, 90});
  Idle::Add(Ui::Picture(panel, "Device/Player/Puzzled").At(Anchor::LEFT, {280, 20}),
            {.bob = 8, .sway = 3, .unscaled = true});
  Kit::Text(panel, "Ops! Não deu para tocar este vídeo.", 96).Place(Anchor::RIGHT, {-550, 110}, {960, 260});
  Kit::Text(panel, "Confira a internet e tente de novo.", 58, Kit::SOFT_INK)
      .Place(Anchor::RIGHT, {-550, -120}, {960, 150});
  // Inactive from the start, yet fully built, so showing it takes no more than switching the node
  // on.
  return panel.SetActive(false);
}

/// Darkens the picture towards the top or the bottom edge, so that the controls stand out on any video.
void AddShade(Node controls, Vec2 edge, float height) {
  // Both anchors lie on the same edge, so the width follows the screen while the height stays
  // fixed.
  const Node shade = Ui::Panel(controls, "Device/Player/Shade").Stretch({0, edge.y}, {1, edge.y});
  // Moves the shade inward by half its height, -170 for the top one of 340 and +300 for the bottom
  // one of 600, so that it does not hang over the edge.
  shade.SetSizeDelta({0, height}).SetAnchoredPosition({0, edge == Anchor::TOP ? -height / 2 : height / 2});
  if (edge == Anchor::TOP) shade.SetAngle(180);
}

// `side` is -1 for the left end and 1 for the right. The offset is 1440 / 2 + 130 = 850, where 130
// is half the label's width, so the label begins where the bar ends.
Ref<Label> TimeLabel(Node controls, const std::string& name, float side) {
  return Kit::Title(controls, "0:00", 68)
      .SetName(name)
      .Place(Anchor::BOTTOM, {side * (SEEK_BAR_WIDTH / 2 + 130), SEEK_BAR_Y}, {260, 100});
}

// `step` is -1 or 1 and serves three times: it picks the side of the play button, mirrors the icon
// and is the argument of `Skip`.
Ref<Button> SkipButton(PlayerScreen& player, Node controls, const std::string& name, int step) {
  const Widget<Button> button = Kit::Button(controls, {.icon = "skip", .color = Kit::SKY, .size = 220})
                                    .SetName(name)
                                    .At(Anchor::BOTTOM, {step * 330, BUTTONS_Y});
  button.Find("Icon").SetScale(Vec2(step, 1));
  // `step` is captured by copy because it ends with this call; `player` is captured by reference
  // and has to outlive the connection.
  button->onClick.Connect(player, [&player, step] { player.Skip(step); });
  return button;
}

void AddControls(PlayerScreen& player, Node canvas, bool forEpisodes) {
  const Node controls = canvas.AddChild("Controls").Stretch();
  player.controls = controls.Add<CanvasGroup>();
  AddShade(controls, Anchor::TOP, 340);
  AddShade(controls, Anchor::BOTTOM, 600);

  const Ui::TextOptions titleStyle{
      .size = 92, .outline = Kit::INK, .align = Align::Left, .minSize = 64, .ellipsis = true, .plain = true};
  player.title = Ui::Text(controls, "", titleStyle).SetName("Title").Stretch({0, 1}, {1, 1}, {80, 35, 290, -225});
  Kit::CloseButton(controls)->onClick.Connect(player, &PlayerScreen::Close);

  player.seekBar =
      Kit::Slider(controls, SEEK_BAR_WIDTH, Kit::ORANGE).SetName("SeekBar").At(Anchor::BOTTOM, {0, SEEK_BAR_Y});
  // A white tint leaves the colours as they are, so the bar looks the same while it is disabled.
  player.seekBar->disabledTint = WHITE;
  player.elapsed = TimeLabel(controls, "Elapsed", -1);
  player.length = TimeLabel(controls, "Length", 1);

  player.playButton = Kit::Button(controls, {.icon = "pause", .color = Kit::GREEN, .size = 280})
                          .SetName("PlayPauseButton")
                          .At(Anchor::BOTTOM, {0, BUTTONS_Y});
  player.playButton->onClick.Connect(player, &PlayerScreen::TogglePause);
  // For a film the three buttons below stay unset, so code that uses those fields has to allow for
  // that.
  if (!forEpisodes) return;

  player.previousButton = SkipButton(player, controls, "PreviousButton", -1);
  player.nextButton = SkipButton(player, controls, "NextButton", 1);
  player.heartButton =
      Kit::Button(controls, {.icon = "heart", .size = 220}).At(Anchor::BOTTOM_RIGHT, {-170, BUTTONS_Y});
  player.heartButton->onClick.Connect(player, &PlayerScreen::ToggleFavorite);
}

}  // namespace

void BuildPlayer(Node root, const PlayQueue& queue) {
  auto& player = AddScreen<PlayerScreen>(root, queue);
  player.video = root.Add<VideoPlayer>();
  const Node canvas = Ui::Screen(root);
  AddPicture(player, canvas);
  AddControls(player, canvas, !queue.IsFilm());
  player.failureMessage = FailureMessage(canvas);
}

}  // namespace Vantor::Plugin
