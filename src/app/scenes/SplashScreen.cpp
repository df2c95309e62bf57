/*
 * Builds the splash from tables of pictures, without starting the show itself. The letters,
 * friends, confetti and motto are handed to `SplashIntro`, which animates them, and the sparkles
 * to `SplashScreenManager`, which switches them on. The two components know each other only
 * through the signals connected here: the intro's end goes to the manager, and the showing of the
 * terms comes back to the intro as a cue for music.
 */
#include "app/scenes/Builders.h"
#include "app/startup/SplashIntro.h"
#include "app/startup/SplashScreenManager.h"
#include "engine/animation/Idle.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Kelvaro {
namespace {

// The unit of `position` depends on the table: an offset from an anchor for letters and friends, a
// fraction of the screen for gems.
struct Piece {
  const char* sprite;
  Vec2 position;
  float angle = 0;
  /// Of a friend.
  float height = 0;
};

const Piece LETTERS[] = {
    {"Splash/Letter_K", {-730, 0}, 5},  {"Splash/Letter_e", {-425, -4}, -3}, {"Splash/Letter_l", {-205, 12}, 3},
    {"Splash/Letter_v", {10, 14}, -2},  {"Splash/Letter_a", {290, 10}, 3},   {"Splash/Letter_r", {560, 4}, -3},
    {"Splash/Letter_o", {815, -8}, -6},
};

/// From the middle of the bottom edge, in the order in which they jump up.
const Piece FRIENDS[] = {
    {"Mascot/QuenloCheer", {0, 345}, 0, 580}, {"Splash/Zia", {-400, 310}, 5, 510},
    {"Splash/Dorvessa", {400, 315}, -5, 520}, {"Splash/Blue", {-770, 290}, 9, 420},
    {"Splash/Green", {770, 290}, -9, 420},
};

/// As fractions of the screen.
const Piece GEMS[] = {
    {"Gems/stone_blue", {0.07f, 0.86f}, 16},  {"Gems/stone_yellow", {0.3f, 0.92f}, -12},
    {"Gems/stone_green", {0.68f, 0.9f}, 10},  {"Gems/stone_red", {0.92f, 0.84f}, -16},
    {"Gems/stone_pink", {0.06f, 0.42f}, -10}, {"Gems/stone_aqua", {0.94f, 0.4f}, 14},
};

/// The intro moves the holder, while the picture in it idles.
Node Holder(Node parent, Vec2 anchor, const Piece& piece, const IdleMotion& motion) {
  const Node holder = parent.AddChild("Holder").Place(anchor, piece.position, {0, 0}).SetAngle(piece.angle);
  const Widget<Image> picture = Ui::Picture(holder, piece.sprite);
  // One factor for both sides keeps the proportions: a picture of 600 by 800 with a height of 420
  // becomes 315 by 420. Letters leave the height at zero and keep their own size.
  if (piece.height > 0) picture.SetSize(picture.Size() * piece.height / picture.Size().y);
  Idle::Add(picture, motion);
  return holder;
}

}  // namespace

void BuildSplashScreen(Node root) {
  const Node screen = Ui::Screen(root);
  auto& manager = screen.Add<SplashScreenManager>();
  auto& intro = screen.Add<SplashIntro>();
  intro.fanfare = AudioClip("Splash/fanfare");
  intro.waitingMusic = AudioClip("Splash/welcome_theme");
  intro.onEnd.Connect(manager, &SplashScreenManager::OnIntroAnimationEnd);
  manager.onTermsShown.Connect(intro, &SplashIntro::PlayWaitingMusic);

  Ui::Background(screen, "Splash/Sky");
  for (const Piece& gem : GEMS) {
    Idle::Add(Ui::Picture(screen, gem.sprite, Vec2(150)).At(gem.position).SetAngle(gem.angle), {.bob = 18, .sway = 8});
  }
  manager.Particles.push_back(Kit::Sparkles(screen, {2600, 1300}));

  for (const Piece& figure : FRIENDS) {
    intro.friends.push_back(Holder(screen, Anchor::BOTTOM, figure, {.bob = 12, .sway = 3, .period = 1.3f}));
  }
  Idle::Add(Ui::Picture(screen, "Splash/Clouds").At(Anchor::BOTTOM, {0, 10}), {.bob = 6, .period = 4});

  const Node logo = screen.AddChild("Logo").Place(Anchor::CENTER, {-38, 380}, {0, 0}).SetScale(0.95f);
  intro.confetti = Kit::Confetti(logo).SetActive(false);
  // Each letter's phase is 0.12 less than the one before, from 0 for the first to -0.72 for the
  // seventh, so they bob one after another instead of in step.
  for (float phase = 0; const Piece& letter : LETTERS) {
    intro.letters.push_back(Holder(logo, Anchor::CENTER, letter, {.bob = 10, .period = 2, .phase = phase}));
    phase -= 0.12f;
  }
  intro.motto = Kit::Plate(screen, {.text = "Assistir, brincar e imaginar!", .color = Kit::VIOLET, .size = {1100, 164}})
                    .At(Anchor::CENTER, {0, 0});
}

}  // namespace Vantor::Kelvaro
