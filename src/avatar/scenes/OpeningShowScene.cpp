/*
 * Builds the show in which a box opens, and the tiles for its rewards. BuildOpeningShow takes an
 * existing OpeningShow, adds scenery, box, party, reward row and buttons under its node, and
 * stores what the show must animate in its fields. Much of it starts inactive, transparent or at
 * scale 0, so the show's own code has to bring it in. Activating the party node also hides the
 * headline, through a small component. LookOf gives pictures and colours for each box colour.
 */
#include "avatar/scenes/OpeningShowScene.h"

#include "engine/animation/Idle.h"
#include "engine/render/Particles.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Kelvaro::Boxsys {
namespace {

const Vec2 TILE_SIZE{420, 420};
/// The show's own origin lies a little low, to leave the rewards room above the box.
const Vec2 STAGE_CENTER{0, -50};
// Measured from the stage, whose centre is at -50, so the rewards sit 450 above the middle of the
// screen.
constexpr float REWARDS_HEIGHT = 500;

void AddScenery(OpeningShow& show, Node root) {
  // Blocks the pointer, so clicks beside the box do not reach what lies behind the show.
  show.backgroundSpriteRenderer = Ui::Panel(root, "Boxes/Show/Backdrop").Stretch();
  show.backgroundSpriteRenderer->blocksPointer = true;
  show.focusLightImage = Kit::Rays(root, 1900);
  Kit::Sparkles(root, {2000, 1300});
  for (const float side : {-1.0f, 1.0f}) {
    const Node bunting = Ui::Picture(root, "Boxes/Show/Bunting").At(Vec2(0.5f + side / 2, 1), {side * -400, -150});
    Idle::Add(bunting.SetScale(Vec2(-side, 1)), {.bob = 6, .sway = 1});
  }
}

/// Cannons of confetti, a rain of it, balloons, and two friends who jump for joy.
void AddParty(OpeningShow& show, Node party) {
  // Every emitter made here is also listed in show.particles, which gives the show a handle on it.
  const auto emitter = [&](const char* name, Vec2 position, const ParticleSettings& settings) {
    show.particles.push_back(Particles::OnCanvas(party.AddChild(name).SetPosition(position), settings));
  };
  for (const float side : {-1.0f, 1.0f}) {
    emitter("Balloons", {side * 1100, -1000},
            {.sprites = {"Boxes/Show/Balloon"},
             .rate = 0.5f,
             .burst = 3,
             .lifetime = 8,
             .area = {700, 200},
             .spread = 14,
             .speed = {260, 520},
             .size = {150, 210},
             .alphaOverLife = {1},
             .angle = {-12, 12}});
    const Node friendOf =
        Ui::Picture(party, side < 0 ? "Boxes/Show/Quenlo" : "Boxes/Show/Zia").At(Anchor::CENTER, {side * 810, -290});
    Idle::Add(friendOf, {.bob = 26, .sway = 4, .period = 0.7f});
  }
  // One emitter per entry, each at rate 7. The confetto is listed twice, so it makes up 14 of the
  // 28 pieces in each unit of time.
  for (const char* shape : {"Kit/Confetto", "Kit/Star", "Kit/Confetto", "Kit/Circle"}) {
    emitter("Rain", {0, 900},
            {.sprites = {shape},
             .rate = 7,
             .lifetime = 5,
             .area = {3400, 0},
             .direction = -90,
             .spread = 40,
             .speed = {300, 520},
             .size = {30, 56},
             .angle = {0, 360},
             .spin = {-300, 300}});
  }
  // Unlike the emitters above, this confetti is not added to show.particles.
  Kit::Confetti(party, 140).SetPosition(Vec2(0, 120));
}

/// Gives way to the rewards once the box is open.
class HeadlineUntilOpen : public Component {
 public:
  explicit HeadlineUntilOpen(Node headline) : headline_(headline) {}

 private:
  // The component lives on the party node and follows its state: party on hides the headline,
  // party off brings it back. The headline must therefore not be a child of the party.
  void OnEnable() override { headline_.SetActive(false); }
  void OnDisable() override { headline_.SetActive(true); }

  Node headline_;
};

}  // namespace

ShowLook LookOf(BoxColor color) {
  const auto look = [](const std::string& name, uint32_t background, uint32_t light, std::vector<Color> confetti) {
    return ShowLook{"Boxes/" + name + "/Open", "Boxes/" + name + "/Closed", Color::Hex(background), Color::Hex(light),
                    std::move(confetti)};
  };
  if (color == BoxColor::Red) return look("Red", 0x9B5CFF, 0xFFD8F0, {Kit::RED, Kit::YELLOW, Kit::PINK, Kit::TEAL});
  if (color == BoxColor::Blue) return look("Blue", 0xFF74C4, 0xFFF0B0, {Kit::SKY, Kit::YELLOW, Kit::TEAL, WHITE});
  // Also the answer for a colour that is neither red nor blue.
  return look("Orange", 0x38B4FF, 0xFFF6C8, {Kit::ORANGE, Kit::YELLOW, Kit::PINK, Kit::VIOLET});
}

// The group allows the button to be faded with its icon and text as one; it starts inactive.
Node EndButton(Node button) {
  button.Add<CanvasGroup>();
  return button.SetActive(false);
}

// The node is switched off before anything is added, so the show stays hidden while it is being
// built.
void BuildOpeningShow(OpeningShow& show, const std::string& title) {
  const Node root = show.Object().SetActive(false).Stretch();
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = Kit::Order::DIALOG;
  canvas.Fit();
  show.canvasGroup = root.Add<CanvasGroup>();
  AddScenery(show, root);

  const Node stage = root.AddChild("Stage").Place(Anchor::CENTER, STAGE_CENTER, {0, 0});
  Ui::Picture(stage, "Boxes/Show/Podium").At(Anchor::CENTER, {0, -385});
  const Node headline = Kit::Title(stage, title, 132).Place(Anchor::CENTER, {0, 520}, {1700, 200});
  Idle::Add(headline, {.pulse = 0.03f, .period = 1.2f});
  show.boxImage = Ui::Picture(stage, "").SetName("BoxButton");
  show.boxButton = show.boxImage->Object().Add<Button>();
  // A white tint leaves the colours unchanged, so the box does not turn grey while its button is
  // disabled.
  show.boxButton->disabledTint = WHITE;
  show.boxButton->onClick.Connect(show, &OpeningShow::BoxPresent);
  show.clickIndicatorImage = Ui::Picture(stage, "Kit/Ring", Vec2(130)).At(Anchor::CENTER, {150, -60});
  show.clickIndicatorImage->Object().SetScale(0);
  // The pivot lies a fifth of the way across and near the top, so placing or turning the hand
  // works from that point rather than from its middle.
  show.handImage = Ui::Picture(stage, "Boxes/Show/Hand").SetPivot({0.2f, 0.86f}).SetActive(false);

  show.fallingParticles = stage.AddChild("Party").SetActive(false);
  show.fallingParticles.Add<HeadlineUntilOpen>(headline);
  AddParty(show, show.fallingParticles);
  show.rewardsParent = Layout::Row(stage, {.spacing = 30}).Place(Anchor::CENTER, {0, REWARDS_HEIGHT}, {0, 0});
  show.coinsSprite = "Boxes/Show/Coins";

  show.continueButton = EndButton(
      Kit::Button(root, {.text = "Continuar", .icon = "check", .color = Kit::GREEN, .size = END_BUTTON_HEIGHT})
          .SetName("ContinueButton")
          .At(Anchor::CENTER, END_BUTTON_SPOT));
  // Added last over the whole root and fully transparent. It must let the pointer through, or it
  // would cover the box and the continue button even while invisible.
  show.flashImage = Ui::Fill(root, {1, 1, 1, 0}).SetName("Flash");
  show.flashImage->blocksPointer = false;

  show.openBoxAudio = AudioClip("Boxes/Sounds/open");
  show.openBoxClapAudio = AudioClip("Boxes/Sounds/applause");
  show.whooshLowAudio = AudioClip("Boxes/Sounds/whoosh");
  show.shakeBoxAudio = AudioClip("Boxes/Sounds/rattle");
  show.drumRollLoop = AudioClip("Boxes/Sounds/drum_roll");
  show.drumRollSplash = AudioClip("Boxes/Sounds/cymbal");
}

void BuildRewardView(Node root) {
  auto& view = root.SetSize(TILE_SIZE).Add<RewardView>();
  // Content is the node to scale, from 0, while Floating inside it carries the idle motion, so the
  // entrance and the bobbing do not disturb each other.
  view.content = root.AddChild("Content").SetScale(0);
  const Node floating = view.content.AddChild("Floating");
  Idle::Add(floating, {.bob = 12, .sway = 2, .period = 1.8f});
  view.background = Ui::Picture(floating, "Boxes/Show/Medal", TILE_SIZE);
  view.image = Ui::Picture(floating, "", Vec2(340));
  const Widget<Label> amount = Kit::Title(floating, "", 112).Place(Anchor::CENTER, {0, -170}, {440, 170});
  // Keeps a long amount on one line instead of breaking it within the 440 width.
  amount->wrap = false;
  amount.Add<CanvasGroup>();
  view.rewardText = amount;
  view.rewardTextWrapper = amount.SetActive(false);
  view.SetAlpha(0, true, true);
}

}  // namespace Vantor::Kelvaro::Boxsys
