/*
 * Builds the decoration around a screen's content: the fade cover, the backgrounds, the light rays
 * and the particle effects. A background picks one row of a table by its colourway and takes its
 * gradient, props and clouds from it, placing them at fixed spots given as fractions of the
 * screen. Particle effects go through `Emitter`, and lasting motion through `Idle`. Every one of
 * these motions is marked unscaled.
 */
#include <span>

#include "engine/animation/Idle.h"
#include "engine/render/Particles.h"
#include "framework/scenes/kit/Shapes.h"
#include "framework/ui/covers/FadeScreenView.h"

namespace Vantor::Kit {
namespace {

struct Scenery {
  const char* gradient;
  /// From Kit/Decor, in turn.
  std::array<const char*, 4> props;
  float propAlpha;
  bool clouds;
};

/// In the order of `Colorway`.
constexpr Scenery SCENERIES[] = {
    {"Violet", {"Star", "Balloon", "Rainbow", "Sparkles"}, 0.5f, false},
    {"Sky", {"Kite", "Balloon", "Rainbow", "Star"}, 0.85f, true},
    {"Candy", {"Lollipop", "Heart", "Candy", "Sparkles"}, 0.6f, false},
    {"Mint", {"Butterfly", "Blossom", "Clover", "Bubbles"}, 0.7f, true},
    {"Sunset", {"Balloon", "Star", "Kite", "Sparkles"}, 0.65f, true},
    {"Night", {"Planet", "Star", "Moon", "Comet"}, 0.8f, false},
};

struct Spot {
  /// As fractions of the screen.
  float x, y;
  // `size` is in canvas units, not a fraction, so props keep their size when the screen's shape
  // changes.
  float size, angle;
};

// Along the sides, where a screen's own content seldom is.
constexpr Spot PROP_SPOTS[] = {{0.08f, 0.72f, 210, 14}, {0.92f, 0.7f, 250, -10},   {0.09f, 0.2f, 270, 0},
                               {0.9f, 0.2f, 190, -14},  {0.035f, 0.47f, 120, -20}, {0.965f, 0.43f, 130, 18}};
// Low, like clouds on the horizon: a title runs along the top and a screen's rows cross its middle, and a cloud that
// drifts behind either of them makes them hard to read.
constexpr Spot CLOUD_SPOTS[] = {{0.2f, 0.3f, 280, 0}, {0.7f, 0.26f, 220, 0}};

Node Prop(Node parent, const std::string& name, const Spot& spot, float alpha) {
  const Widget<Image> prop = Ui::Picture(parent, "Kit/Decor/" + name, Vec2(spot.size)).At({spot.x, spot.y});
  prop->color.a = alpha;
  return prop.SetAngle(spot.angle);
}

// The node has no size of its own, so how widely particles start is up to `settings.area`. It is
// also kept out of any layout on the parent.
Node Emitter(Node parent, std::string name, const ParticleSettings& settings, Vec2 position = {0, 0}) {
  return Build(parent, std::move(name), [&](Node node) {
    Particles::OnCanvas(Layout::Ignore(node.Place(Anchor::CENTER, position, {0, 0})), settings);
  });
}

}  // namespace

Node ScreenFade(Node root, bool covered, Color color) {
  return Build(root, "ScreenFade", [&](Node node) {
    node.Add<Canvas>().sortingOrder = Order::FADE;
    auto& view = node.Add<Marrek::FadeScreenView>();
    // The cover is what surrounds the hole: a hole of size 0 hides the screen, and one of
    // `maxSize` leaves it open.
    view.rectTransform = node.AddChild("Hole").Place(Anchor::CENTER, {0, 0}, Vec2(covered ? 0 : view.maxSize));
    auto& cover = view.rectTransform.Add<Marrek::HoleCover>();
    cover.color = color;
    cover.rim = YELLOW;
  });
}

Node Background(Node parent, Colorway colorway, bool props) {
  // The enum's value is used as an index without a check, so a new colourway needs its row at the
  // same position in the table.
  const Scenery& scenery = SCENERIES[static_cast<int>(colorway)];
  const Node background =
      Ui::Background(parent, std::string("Kit/Backgrounds/") + scenery.gradient).SetName("Background");
  // At 3 a second and a life of 7 to 10 seconds, some 21 to 30 motes are present at a time.
  // Prewarming shows them from the first frame, and the alpha curve fades each one in and out.
  Emitter(background, "Motes",
          {.sprites = {"Kit/Star", "Kit/Circle", "Kit/Sparkle"},
           .rate = 3,
           .lifetime = {7, 10},
           .area = {3400, 1600},
           .spread = 30,
           .speed = {15, 45},
           .size = {20, 56},
           .alphaOverLife = {0, 0.4f, 0.4f, 0},
           .angle = {0, 90},
           .spin = {-20, 20},
           .prewarm = true,
           .unscaled = true});
  // A row without clouds yields a span of length 0, so the body never runs.
  for (const Spot& spot : std::span(CLOUD_SPOTS, scenery.clouds ? std::size(CLOUD_SPOTS) : 0)) {
    // Each hangs from its own spot, so the ends of its way are measured from there.
    const Vec2 way = Vec2(-spot.x, 1 - spot.x) * 3400.0f + Vec2(-spot.size, spot.size);
    // For the first cloud, at 0.2 and 280 in size, the way runs from -960 to 3000: its own size
    // beyond either side of a width of 3400. It therefore wraps out of sight. The speed follows
    // the size, 14 against 11 for the smaller cloud, so the larger one seems nearer.
    Idle::Add(Prop(background, "Cloud", spot, 0.9f), {.drift = {spot.size / 20, 0}, .wrap = way, .unscaled = true});
  }
  // There are six spots and four props, so the last two spots repeat the first two props.
  for (size_t i = 0; props && i < std::size(PROP_SPOTS); ++i) {
    const Node prop = Prop(background, scenery.props[i % scenery.props.size()], PROP_SPOTS[i], scenery.propAlpha);
    // The period grows from 4.5 to 6.5 across the spots, which keeps the props from moving in
    // step.
    Idle::Add(prop, {.bob = 22, .sway = 6, .period = 4.5f + 0.4f * i, .unscaled = true});
  }
  return background;
}

Widget<Image> Rays(Node parent, float size, Color color) {
  const Widget<Image> rays = Ui::Picture(parent, "Kit/Rays", Vec2(size));
  rays->color = color;
  Idle::Add(rays, {.spin = -14, .unscaled = true});
  return rays;
}

Node Sparkles(Node parent, Vec2 area) {
  return Emitter(parent, "Sparkles",
                 {.sprites = {"Kit/Sparkle"},
                  .colors = {WHITE, Color::Hex(0xFFE680)},
                  .rate = 7,
                  .lifetime = {0.8f, 1.4f},
                  .area = area,
                  .size = {45, 100},
                  .sizeOverLife = {0, 1, 0},
                  .spin = {-40, 40},
                  .prewarm = true,
                  .unscaled = true});
}

Node Confetti(Node parent, int count) {
  // Confetti takes two of the four sprite entries, so it outweighs stars and circles. Nothing here
  // removes the node when the burst is over; it is returned, and its removal is left to the caller
  // or the parent.
  return Emitter(parent, "Confetti",
                 {.sprites = {"Kit/Confetto", "Kit/Confetto", "Kit/Star", "Kit/Circle"},
                  .colors = {RED, ORANGE, YELLOW, GREEN, SKY, PINK, TEAL},
                  .burst = count,
                  .lifetime = {2, 3.2f},
                  .area = {300, 100},
                  .spread = 170,
                  .speed = {900, 3000},
                  .gravity = {0, -1100},
                  .drag = 1.8f,
                  .size = {32, 62},
                  .angle = {0, 360},
                  .spin = {-400, 400},
                  .unscaled = true});
}

// Returns no node, so the caller has nothing to clean up with; `destroyWhenDone` makes the emitter
// remove itself.
void Burst(Node parent, Vec2 position) {
  Emitter(parent, "Burst",
          {.sprites = {"Kit/Star", "Kit/Sparkle"},
           .colors = {WHITE, YELLOW, ORANGE},
           .burst = 14,
           .lifetime = {0.4f, 0.7f},
           .speed = {400, 900},
           .drag = 3,
           .size = {40, 80},
           .sizeOverLife = {1, 1, 0.2f},
           .spin = {-300, 300},
           .destroyWhenDone = true,
           .unscaled = true},
          position);
}

}  // namespace Vantor::Kit
