/*
 * Builds the sea view that the islands stand in: camera, sky, waves, foreground, and the scenery,
 * tap area and name plate of a single island. `BuildSea` stacks layers that follow the camera by
 * different shares, which gives the view its depth, and fills each just as far as the camera can
 * see along it. Props come from JSON layouts and are built recursively, drawn in the order in
 * which they are listed. The `Depth` values order the layers among themselves and against the
 * islands at 0. Placement is computed without random numbers, so it repeats from visit to visit.
 */
#include "home/scenes/Seascape.h"

#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "framework/ui/kit/Kit.h"
#include "home/hub/IslandProps.h"

namespace Vantor::Kelvaro::Home::Seascape {
namespace {

using namespace HubWorld;
using Marrek::Interactions::ClickableGameElement;
using Modules::HubWorld::Islands::Scripts::SlitherDiving;

constexpr float HORIZON = 5;
/// More than the widest screen shows, and more than a drag can bring into view above or below.
constexpr float BACKDROP_SIZE = 60;
/// The ends of the backdrop's gradient.
constexpr Color ZENITH = Color::Hex(0x6EC3FF), DEEP_SEA = Color::Hex(0x1C8AE6);

/// Sorting orders. Islands are at 0.
enum Depth { DRAG_SURFACE = -50, BACKDROP, SUN, CLOUDS, COAST, WAVES, FOAM, FOREGROUND = 5 };

/// One picture of a scenery, and how it moves. The motions are those of `IdleMotion`.
struct Prop {
  // May be empty: the prop then only groups, moves or emits particles.
  std::string sprite;
  Vec2 position{0};
  // Zero means no such motion.
  float bob = 0, sway = 0, pulse = 0, spin = 0, period = 3;
  /// How far it patrols to either side, and in how many seconds.
  Vec2 reach{0};
  float round = 8;
  /// The places at which it comes out of the water.
  std::vector<Vec2> dives;
  /// "bubbles", "smoke", "embers" or "sparkles"; or "ferrisWheel" or "slide".
  std::string kind;
  // Placed relative to this prop's picture, and carried along by its motion.
  std::vector<Prop> children;
  // `Json::LoadAsset` fills a `Prop` through this list, so a new field has to be named here too.
  KELVARO_RECORD(sprite, position, bob, sway, pulse, spin, period, reach, round, dives, kind, children)
};

// The node is named after the last part of the key: "Sea/Backdrop/Plain" becomes "Plain". A key
// without a slash is kept whole, as `npos + 1` wraps to 0.
SpriteRenderer& AddSprite(Node parent, const std::string& key, Vec2 position, int order) {
  auto& renderer = parent.AddChild(key.substr(key.rfind('/') + 1)).SetPosition(position).Add<SpriteRenderer>();
  renderer.sprite = Assets::LoadSprite(key);
  renderer.sortingOrder = order;
  return renderer;
}

// Returns nothing for an empty kind, for "ferrisWheel" and "slide", and for a name it does not
// know, so `BuildProp` adds no emitter.
std::optional<ParticleSettings> ParticlesOf(const std::string& kind) {
  // clang-format off
  if (kind == "bubbles") {
    // The rate times the mean lifetime gives the number in view: 2.2 * 3.05 is about 7 bubbles.
    // `prewarm` has them there from the first frame.
    return {{.sprites = {"Sea/Bubble"}, .rate = 2.2f, .lifetime = {2.5, 3.6}, .area = {8, 1}, .spread = 24,
             .speed = {1, 1.6}, .size = {0.4, 1}, .sizeOverLife = {0, 1, 1, 1, 1.1f}, .prewarm = true}};
  }
  if (kind == "smoke") {
    return {{.sprites = {"Sea/Puff"}, .rate = 2.2f, .lifetime = {2, 2.6}, .direction = 80, .spread = 50,
             .speed = {0.7, 1}, .size = {1.3, 1.8}, .sizeOverLife = {0.3f, 0.9f, 1.2f}, .angle = {-25, 25},
             .prewarm = true}};
  }
  if (kind == "embers") {
    return {{.sprites = {"Kit/Circle"}, .colors = {Kit::YELLOW, Kit::ORANGE}, .rate = 6, .lifetime = {1, 1.4},
             .spread = 70, .speed = {3, 4.4}, .gravity = {0, -6}, .size = {0.14, 0.3}, .prewarm = true}};
  }
  if (kind == "sparkles") {
    return {{.sprites = {"Kit/Sparkle"}, .rate = 4, .lifetime = {0.8, 1.3}, .area = {8.5f, 3.6f}, .size = {0.35, 0.7},
             .sizeOverLife = {0, 1, 0}, .spin = {-60, 60}, .prewarm = true}};
  }
  // clang-format on
  return std::nullopt;
}

// A scale of 0 stands for being under water. One round lasts 0.5 + 2 + 0.4 + 0.5 = 3.4 seconds,
// and the place changes at its end, while the diver is too small to be seen jumping. `places` must
// not be empty, which `BuildProp` checks.
void MakeDive(Node node, const std::vector<Vec2>& places) {
  auto& diver = node.Add<SlitherDiving>();
  diver.positions = places;
  node.SetScale(0);
  Tween::Sequence(Tween::Scale(node, 1, 0.5f).Ease(Ease::OutBack), Tween::Delay(node, 2),
                  Tween::Scale(node, 0, 0.4f).Ease(Ease::InBack),
                  Tween::Delay(node, 0.5f, [&diver] { diver.ChangePosition(); }))
      .Loop();
}

/// Each prop is drawn over those before it, which `order` counts.
void BuildProp(Node parent, const Prop& prop, int& order) {
  // This outer node takes the patrol and the dive, and the sprite below it the idle motion, so the
  // two do not overwrite each other's position or scale.
  Node node = parent.AddChild("Prop").SetPosition(prop.position);
  if (prop.reach != Vec2(0)) {
    auto& patrol = node.Add<Patrol>();
    patrol.reach = prop.reach;
    patrol.period = prop.round;
  }
  if (!prop.dives.empty()) MakeDive(node, prop.dives);
  if (prop.kind == "ferrisWheel") node.Add<FerrisWheel>();
  if (prop.kind == "slide") node.Add<SlideTrigger>();
  // Particles take their number before the sprite does, so they rise from behind it. With `order`
  // at 3, the particles get 3, the sprite 4 and the first child 5.
  if (const auto particles = ParticlesOf(prop.kind)) Particles::InWorld(node, *particles, order++);

  // From here on `node` is the sprite, so the idle motion and the children attach to it. Without a
  // sprite they attach to the outer node.
  if (!prop.sprite.empty()) node = AddSprite(node, prop.sprite, {0, 0}, order++).Object();
  if (prop.bob || prop.sway || prop.pulse || prop.spin) {
    Idle::Add(node,
              {.bob = prop.bob, .sway = prop.sway, .pulse = prop.pulse, .period = prop.period, .spin = prop.spin});
  }
  for (const Prop& child : prop.children) BuildProp(node, child, order);
}

void BuildProps(Node parent, const std::string& layoutKey, int groupOrder) {
  // The group keeps the props' own numbers, which count up from 0, from mixing with the `Depth`
  // values outside. Otherwise an island's sixth prop would already reach the foreground's 5.
  parent.Add<SortingGroup>().sortingOrder = groupOrder;
  int order = 0;
  for (const Prop& prop : Json::LoadAsset<std::vector<Prop>>(layoutKey)) BuildProp(parent, prop, order);
}

/// A layer of the view, and the stretch of it that passes the camera.
struct Layer {
  // A layer that follows the camera by `share` passes it by only the rest of the way, plus half a
  // screen at the end. For a length of 95.4, a share of 1 ends at 30, a share of 0 at 125.4, and a
  // share of -0.5, which moves against the camera, at 173.1.
  Layer(Node sea, Node camera, float length, const std::string& name, float share)
      : node(sea.AddChild(name)), end(length * (1 - share) + BACKDROP_SIZE / 2) {
    auto& parallax = node.Add<Parallax>();
    parallax.camera = camera;
    parallax.share = share;
  }

  Node node;
  float begin = -BACKDROP_SIZE / 2, end;
};

/// An even but irregular spread from 0 to 1, the same on every visit.
float Scatter(int index) {
  constexpr float GOLDEN_RATIO = 0.618034f;
  // The first values are 0, 0.618, 0.236 and 0.854: neighbours land far apart and no short pattern
  // shows.
  return Wrap(index * GOLDEN_RATIO, 1);
}

void BuildSky(const Layer& backdrop, const Layer& far) {
  SpriteRenderer& gradient = AddSprite(backdrop.node, "Sea/Backdrop/Gradient", {0, HORIZON}, BACKDROP);
  gradient.size = Vec2(BACKDROP_SIZE, gradient.Bounds().Size().y);
  const float top = HORIZON + gradient.Bounds().max.y;
  // The plain sky starts 0.1 below the top of the gradient, so that no seam opens between them.
  SpriteRenderer& zenith =
      AddSprite(backdrop.node, "Sea/Backdrop/Plain", {0, top + BACKDROP_SIZE / 2 - 0.1f}, BACKDROP);
  zenith.size = Vec2(BACKDROP_SIZE);
  zenith.color = ZENITH;
  Idle::Add(AddSprite(backdrop.node, "Sea/Sun", {-4.4f, 7.7f}, SUN).Object(), {.sway = 8, .pulse = 0.03f, .period = 6});

  constexpr float CLOUD_GAP = 7, COAST_GAP = 12;
  for (int i = 0; far.begin + i * CLOUD_GAP < far.end; ++i) {
    // One value sets height, size and speed together, so higher clouds are also larger and faster.
    // The second cloud has 0.618, which puts it at y = 6.6 with a scale of 0.7.
    const float height = Scatter(i);
    const Vec2 position(far.begin + i * CLOUD_GAP, HORIZON + 0.8f + 1.3f * height);
    const Node cloud = AddSprite(far.node, "Sea/Cloud", position, CLOUDS).Object().SetScale(0.45f + 0.4f * height);
    Idle::Add(cloud, {.bob = 0.06f, .period = 7, .drift = {0.1f + 0.12f * height, 0}, .wrap = {far.begin, far.end}});
  }
  for (int i = 0; far.begin + i * COAST_GAP < far.end; ++i) {
    // The shift stays below 4 and the gap is 12, so the coasts keep their order. Every second one
    // is mirrored to hide the repetition.
    AddSprite(far.node, "Sea/Coast", {far.begin + i * COAST_GAP + 4 * Scatter(i), HORIZON}, COAST).flipX = i % 2;
  }
}

/// A row of waves that run with the wind. Rows further down are nearer: larger, and quicker to pass.
void BuildWaves(const Layer& row, float y, float scale, int seed) {
  const float gap = 6.5f * scale;
  for (int i = 0; row.begin + i * gap < row.end; ++i) {
    // The shift is at most 0.7 of a gap, so two neighbours start at least 0.3 of a gap apart.
    const Vec2 position(row.begin + (i + 0.7f * Scatter(i + seed)) * gap, y + scale * (Scatter(3 * i + seed) - 0.5f));
    const Node wave = AddSprite(row.node, (i + seed) % 2 ? "Sea/Wave" : "Sea/Glint", position, WAVES).Object();
    Idle::Add(wave.SetScale(scale),
              {.bob = 0.09f * scale, .pulse = 0.14f, .drift = {0.3f * scale, 0}, .wrap = {row.begin, row.end}});
  }
}

}  // namespace

Camera& BuildCamera(Node root) {
  auto& camera = root.AddChild("Camera").SetPosition(Vec3(0, EYE_HEIGHT, -10)).Add<Camera>();
  // Half the height of the view in world units. It makes a world canvas scaled by `CANVAS_UNIT`
  // appear at the size it would have on the screen.
  camera.size = Canvas::REFERENCE_HEIGHT / 2 * CANVAS_UNIT;
  camera.background = DEEP_SEA;
  return camera;
}

// `length` is how far the camera travels from x = 0, here from the first island to the last.
void BuildSea(Node root, Node camera, float length) {
  const Node sea = root.AddChild("Sea");
  const auto layer = [&](const std::string& name, float share) { return Layer(sea, camera, length, name, share); };
  BuildSky(layer("Backdrop", 1), layer("Horizon", 0.85f));

  struct WaveRow {
    float y, scale, share;
  };
  int seed = 0;
  // From the horizon to the front. The third row has a share of 0 and stands still among the
  // islands; the negative shares after it pass faster than they do. Each row gets its own seed, so
  // the rows do not line up.
  for (const WaveRow& row :
       {WaveRow{4.3f, 0.45f, 0.7f}, {2.8f, 0.65f, 0.4f}, {0.3f, 0.85f, 0}, {-2.4f, 1, -0.25f}, {-5, 1.2f, -0.5f}}) {
    BuildWaves(layer("Waves", row.share), row.y, row.scale, seed += 5);
  }
  BuildProps(layer("Foreground", -0.4f).node, "Sea/Layout", FOREGROUND);
}

Node BuildScenery(Node parent, const std::string& name) {
  const Node scenery = parent.AddChild("Scenery");
  // The foam stays out of the props' sorting group: at its own depth it lies behind the props of
  // every island, and still scales with the scenery.
  Idle::Add(AddSprite(scenery, "Sea/Foam", {0, -0.7f}, FOAM).Object(), {.pulse = 0.028f, .period = 3.4f});
  BuildProps(scenery.AddChild("Props"), "Islands/" + name + "/Layout", 0);
  return scenery;
}

// The press shrinks only the scenery. The tap area sits on the island itself, so it does not
// shrink away from under the finger, and the signs keep their size.
ClickableGameElement& MakeTappable(Node island, Node scenery) {
  auto& area = island.Add<TapArea>();
  area.center = {0, 1.4f};
  area.size = {13, 10.4f};
  area.round = true;

  const auto springTo = [scenery](float scale) {
    // A quick tap releases before the press has finished; without this, both tweens would pull at
    // the scale.
    Tween::Cancel(scenery);
    Tween::Scale(scenery, scale, 0.3f).Ease(Ease::OutBack);
  };
  auto& clickable = island.Add<ClickableGameElement>();
  clickable.onPress.Connect(island, [springTo] { springTo(0.96f); });
  clickable.onReleasePress.Connect(island, [springTo] { springTo(1); });
  clickable.onSelect.Connect([] { Kit::Play(Kit::Sounds::POP); });
  return clickable;
}

Node BuildNamePlate(Node parent, const std::string& title, const std::string& icon, Color color, bool comingSoon) {
  const Node plate =
      Kit::Plate(parent, {.text = title, .icon = icon, .color = color, .size = 164}).SetName("NamePlate");
  // Invisible at first, even when active: whoever shows the plate has to raise this alpha.
  plate.Add<CanvasGroup>().alpha = 0;
  if (comingSoon) {
    const Node tag = Kit::Tag(plate, {.text = "Em breve", .icon = "clock", .color = Kit::ORANGE, .size = 88});
    // The tag sits on the plate's upper edge, and `Layout::Ignore` keeps the plate from making
    // room for it in its row.
    Layout::Ignore(tag.Place(Anchor::TOP, {0, 26}, tag.Size()));
  }
  return plate;
}

// Covers the screen at the lowest of the sorting orders, behind the sky and the islands. The
// caller adds what reacts to the drag.
Node BuildDragSurface(Node root, Camera& camera) {
  return Ui::Screen(root, "DragCanvas", {.sortingOrder = DRAG_SURFACE, .mode = CanvasMode::Camera, .camera = camera})
      .AddChild("DragSurface")
      .Stretch();
}

}  // namespace Vantor::Kelvaro::Home::Seascape
