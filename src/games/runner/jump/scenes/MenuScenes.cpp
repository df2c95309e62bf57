// The title screen, the transition and the win dialog.
#include <fmt/format.h>

#include "app/tables/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/kit/Styled.h"
#include "games/runner/jump/flow/IntroAnimations.h"
#include "games/runner/jump/flow/IntroSceneManager.h"
#include "games/runner/jump/flow/Transition.h"
#include "games/runner/jump/level/WinDialog.h"
#include "games/runner/jump/scenes/Hud.h"
#include "games/runner/jump/scenes/JumpScenes.h"
#include "games/runner/jump/scenes/Mine.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

/// Brightens a picture by the glow's intensity.
const char* GlowShader() {
  // Static, so the text is built once and the returned pointer stays valid after the call. The
  // doubled braces come out as single ones, and {0} puts the name GlowAnimation uses into both the
  // declaration and the formula. The result is capped at alpha: with alpha 0.5 and intensity 1.12,
  // a channel of 0.48 would reach 0.54 and comes out as 0.5.
  static const std::string source = fmt::format(
      "uniform vec4 {0};\n"
      "vec4 shade() {{ vec4 c = texture(picture, uv) * tint; return vec4(min(c.rgb * {0}.x, c.a), c.a); }}",
      GlowAnimation::IntensityKey);
  return source.c_str();
}

/// A picture that stands on a point measured from the bottom of its parent.
Widget<Image> Stand(Node parent, const std::string& name, Vec2 anchor, Vec2 position) {
  const Widget<Image> image = Ui::Picture(parent, "Jump/Menu/" + name).At(anchor).SetPivot(Anchor::BOTTOM);
  image.SetAnchoredPosition(position);
  return image;
}

void AddGlowingCrystals(Node screen, Vec2 corner, float animTime) {
  // The offset points inwards from whichever corner is given: 110 to the right from the left one,
  // 110 to the left from the right one.
  const Widget<Image> crystals = Stand(screen, "Crystals", corner, {corner.x == 0 ? 110 : -110, 210});
  crystals->material.shader = GlowShader();
  // Depends on the shader set just above, which declares the uniform that carries the intensity.
  // The two callers pass different times, 1.3 and 1.7, so the corners do not pulse in step.
  auto& glow = crystals.Add<GlowAnimation>();
  glow.glowMaterial = crystals;
  glow.minGlowIntensity = 0.88f;
  glow.maxGlowIntensity = 1.12f;
  glow.animTime = animTime;
}

/// Tuco, who hops for joy now and then.
void AddHoppingTuco(Node parent, Vec2 anchor, Vec2 position, float pause) {
  // The outer node holds the place and the animator, while the clips move and scale its child
  // "Body". That leaves the outer node's own scale and position free for the caller. The name
  // "Body" has to match the one in the tracks and flipbooks.
  const Node spot = parent.AddChild("Tuco").Place(anchor, position, {0, 0});
  Stand(spot, "TucoWave", Anchor::BOTTOM, {0, 0}).SetName("Body");
  const auto pose = [](const std::string& name) { return Flipbook{"Body", {"Jump/Menu/" + name}}; };
  // The first and last keys are equal, so the squash ends as it began. The pause sets the length
  // of the whole clip.
  const AnimationClip wait{
      .name = "Wait",
      .tracks = {{"Body", Channel::Scale, {{0, {1.1, 0.88}}, {pause / 2, {0.98, 1.04}}, {pause, {1.1, 0.88}}}}},
      .flipbooks = {pose("TucoWave")}};
  // Rises 170 units in 0.3 seconds, slowing towards the top, and falls back to 0 in the same time,
  // so Body is on the ground when "Wait" takes over.
  const AnimationClip hop{
      .name = "Hop",
      .tracks = {{"Body", Channel::AnchoredY, {{0, 0}, {0.3f, 170, Ease::OutQuad}, {0.6f, 0, Ease::InQuad}}}},
      .flipbooks = {pose("TucoCheer")}};
  // An exit time of 1 lets each clip play through before the other follows. With a pause of 1.6 a
  // full round takes 1.6 + 0.6 = 2.2 seconds.
  spot.Add<Animator>(Animation{
      {wait, hop}, {{.from = "Wait", .to = "Hop", .exitTime = 1}, {.from = "Hop", .to = "Wait", .exitTime = 1}}});
}

// Lays out three empty stars from left to right, the middle one larger and the outer ones tilted,
// and stores them in that order. The dialog also receives the picture of a full star.
void AddWinStars(Node panel, WinDialog& dialog) {
  dialog.starSprite = Assets::LoadSprite("JumpAdventure/Star");
  for (int i = -1; i <= 1; ++i) {
    const Widget<Image> star = Ui::Picture(panel, "JumpAdventure/NoStar", Vec2(i == 0 ? 330 : 270));
    star.At(Anchor::TOP, {320 * i, i == 0 ? -300 : -335}).SetAngle(-14 * i);
    // The stars grow from nothing one after another, with delays of 0.4, 0.65 and 0.9 seconds for
    // i = -1, 0 and 1.
    Tween::Scale(star, 1, 0.45f).From(0).Delay(0.65f + 0.25f * i).Ease(Ease::OutBack).OnStart([] {
      Kit::Play(Kit::Sounds::POP);
    });
    dialog.starImages.push_back(star);
  }
}

/// A well with a picture, for some figures to follow.
Node AddFigures(Node panel, float x, const std::string& picture) {
  // The row inside the well is returned, not the well, so that text added by the caller lines up
  // after the picture.
  const Node well = Kit::Rounded(panel, {560, 180}, Kit::PAPER, 90).At(Anchor::TOP, {x, -600});
  const Node row = Layout::Row(well, {.spacing = 18});
  Ui::Picture(row, picture, Vec2(150));
  return row;
}

}  // namespace

void BuildIntroScene(Node root) {
  // Made first, because the play button and the HUD below are connected to it.
  auto& manager = root.AddChild("IntroSceneManager").Add<IntroSceneManager>();
  manager.backgroundMusic = Mine::Sound("menu");
  manager.backAudio = AudioClip(Kit::Sounds::BACK);

  const Node screen = Ui::Screen(root);
  Ui::Background(screen, "Jump/Amethyst/Backdrop");
  AddGlowingCrystals(screen, Anchor::BOTTOM_LEFT, 1.3f);
  AddGlowingCrystals(screen, Anchor::BOTTOM_RIGHT, 1.7f);
  Stand(screen, "Floor", Anchor::BOTTOM, {0, 0});
  Idle::Add(Stand(screen, "Cart", Anchor::BOTTOM, {680, 215}), {.sway = 1.5f, .period = 2});
  Idle::Add(Ui::Picture(screen, "Jump/Menu/Logo").At(Anchor::TOP, {0, -370}), {.bob = 12, .sway = 1});
  AddHoppingTuco(screen, Anchor::BOTTOM, {-690, 220}, 1.6f);
  // Small enough to stay clear of the title at the top of his hop, and of the edge of a tablet.
  constexpr float TUCO_SCALE = 0.85f;
  // Scales the outer node, since the "Wait" clip writes the scale of "Body". The hop shrinks along
  // with it, from 170 to 144.5 units.
  screen.Find("Tuco").SetScale(TUCO_SCALE);
  Kit::Sparkles(screen, screen.Size());

  const auto play = Kit::Button(screen, {.text = "Jogar", .icon = "play", .color = Kit::GREEN, .size = {700, 250}});
  play.At(Anchor::BOTTOM, {0, 470}).SetName("PlayButton").Add<StartButtonAnimation>();
  play->onClick.Connect(manager, &IntroSceneManager::NavigateToMap);
  AddHud(root, manager, Scenes::HOME);
}

// Builds a cover larger than the screen and two markers for it to slide between. The controller
// and the slide animation hold references to each other, so both must exist before they are joined
// at the end.
void BuildLoadingScene(Node root) {
  auto& controller = root.AddChild("LoadingSceneController").Add<LoadingSceneController>();
  const Node screen = Ui::Screen(root, "Canvas", {.sortingOrder = Kit::Order::TRANSITION});
  Ui::Fill(screen, CLEAR).SetName("Blocker");

  // Enlarged by a single factor for both sides, which keeps its proportions, and never shrunk: if
  // the screen is 1.2 times as wide as the picture and of the reference height, the factor is 1.2.
  const Node cover = Ui::Picture(screen, "Jump/Menu/Cover");
  // Its plain middle must fill the screen, whatever shape that has.
  cover.SetSize(cover.Size() *
                std::max({1.0f, screen.Size().x / cover.Size().x, screen.Size().y / Canvas::REFERENCE_HEIGHT}));
  // Half of each height together is the distance between centres at which the cover just leaves
  // the screen. It must be worked out after the resize above. The cover starts this far below the
  // middle, and the "Hidden" marker lies as far above it.
  const Vec2 away(0, (cover.Size().y + screen.Size().y) / 2);
  // Tuco and the spinner are children of the cover and travel with it. The short pause gives a hop
  // every 0.85 seconds.
  AddHoppingTuco(cover.SetAnchoredPosition(-away), Anchor::CENTER, {0, -220}, 0.25f);
  Kit::Spinner(cover).SetAnchoredPosition({0, -400});

  auto& slide = cover.Add<JATransitionAnimation>();
  slide.showPositionTransform = screen.AddChild("Shown").Place(Anchor::CENTER, {0, 0}, {0, 0});
  slide.hidePositionTransform = screen.AddChild("Hidden").Place(Anchor::CENTER, away, {0, 0});
  slide.loadingSceneController = controller;
  controller.transitionAnimation = slide;
}

// WinDialog sits on the root itself and gets references to the texts, stars and ad button made
// here. The figures start at "0".
void BuildWinDialog(Node root) {
  auto& dialog = root.Add<WinDialog>();
  const Node panel = Kit::DialogPanel(root, {.title = "Fase", .size = {1400, 1130}, .mascot = "JumpAdventure/Cheer"});
  // Tuco cheers with an arm out towards the buttons: a step further out, and a little smaller, keeps him clear of them.
  constexpr float MASCOT_STEP_OUT = 30, MASCOT_SCALE = 0.9f;
  // "Mascot" and "Title/Text" are looked up by the names that Kit::DialogPanel gives its children,
  // so they must change together with it.
  const Node mascot = panel.Find("Mascot");
  mascot.SetAnchoredPosition(mascot.AnchoredPosition() - Vec2(MASCOT_STEP_OUT, 0)).SetScale(MASCOT_SCALE);
  dialog.dialogEntryAudio = AudioClip(Kit::Sounds::FANFARE);
  dialog.level = panel.Find("Title/Text").Get<Label>();
  AddWinStars(panel, dialog);

  // The row shows its children in the order they are added: picture, jumps made, slash, goal.
  const Node jumps = AddFigures(panel, -310, "JumpAdventure/Jumps");
  dialog.movements = Kit::Text(jumps, "0", 112);
  Kit::Text(jumps, "/", 80, Kit::SOFT_INK);
  dialog.movementsGoal = Kit::Text(jumps, "0", 80, Kit::SOFT_INK);
  dialog.coins = Kit::Text(AddFigures(panel, 310, "Kit/Coin"), "0", 112);

  // The hint about stars and the ad button share this spot, so they overlap if both are visible.
  const Vec2 offer(0, -830);
  dialog.messageStars =
      Kit::Text(panel, "Quanto menos pulos,\nmais estrelas!", 68, Kit::SOFT_INK).Place(Anchor::TOP, offer, {1000, 190});
  dialog.adButton =
      Kit::StyledButton(
          panel, {.text = "+", .icon = "video", .type = Application::SlimeUI::ButtonType::RECT_SECONDARY, .width = 620})
          .SetName("AdButton")
          .At(Anchor::TOP, offer);
  dialog.adButton->onClick.Connect(dialog, &WinDialog::ShowRewarded);

  const Node row = Layout::Row(panel, {.spacing = 50}).Place(Anchor::BOTTOM, {0, 30}, {});
  Kit::Button(row, {.icon = "grid", .color = Kit::VIOLET, .size = 210})
      .SetName("MapButton")
      ->onClick.Connect(dialog, &WinDialog::OnBackClick);
  Kit::Button(row, {.icon = "play", .color = Kit::GREEN, .size = {380, 240}})
      .SetName("NextButton")
      ->onClick.Connect(dialog, &WinDialog::OnNextLevelClick);
  Kit::Button(row, {.icon = "replay", .size = 210})->onClick.Connect(dialog, &WinDialog::OnReplayLevelClick);
  Kit::Confetti(root);
}

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
