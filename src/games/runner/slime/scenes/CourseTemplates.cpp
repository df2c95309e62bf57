// The rows and the pick-ups, from their plans in "Slime/Course".
#include "engine/animation/Idle.h"
#include "framework/ui/kit/Look.h"
#include "games/runner/slime/data/Tags.h"
#include "games/runner/slime/obstacles/Obstacle.h"
#include "games/runner/slime/obstacles/ObstacleSpawner.h"
#include "games/runner/slime/powerups/PickUps.h"
#include "games/runner/slime/powerups/PowerUpProvider.h"
#include "games/runner/slime/run/Player.h"
#include "games/runner/slime/scenes/SlimeScenes.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

// One row of the course as plain data. Every x counts from the middle of the row, with the left
// side negative.
struct RowPlan {
  std::string name;
  int odds = 0;
  /// How far to either side the whole row may lie.
  float shift = 0;
  /// The x of each one's two ends.
  std::vector<Vec2> trunks;
  // The x of each creature's centre; its size comes from CREATURE_RADIUS, not from the plan.
  std::vector<float> urchins, crabs;
  /// Gives the row a frog, who blows as far as this x. Such a row is planned with the frog on the left.
  std::optional<float> frogReach;
  KELVARO_RECORD(name, odds, shift, trunks, urchins, crabs, frogReach)
};

// A group of coins, each placed relative to the node the cluster is built on.
struct ClusterPlan {
  std::string name;
  std::vector<Vec2> coins;
  KELVARO_RECORD(name, coins)
};

struct Course {
  ObstacleSpeed speed;
  std::vector<RowPlan> rows;
  std::vector<ClusterPlan> clusters;
  KELVARO_RECORD(speed, rows, clusters)
};

constexpr float CREATURE_RADIUS = 0.58f;
// Serves both frogs, since the one on the right is the left one mirrored.
constexpr float FROG_X = -3.3f;

// As a trigger, the collider reports a touch without pushing the bubble aside. The layer matters
// as much: BuildRun stops INVINCIBLE from colliding with HAZARD, so a deadly thing on another
// layer would still be met by an invincible player.
void MakeDeadly(Collider2D& collider) {
  collider.isTrigger = true;
  collider.Object().SetLayer(Layers::HAZARD).Add<PlayerKiller>();
}

/// Answers its picture, which may move without its collider.
Node AddCreature(Node parent, const std::string& picture, float x) {
  // The circle sits on this node and the picture on a node of its own, so the sway and pulse that
  // AddHazards gives the picture leave the deadly area where it was planned.
  const Node creature = parent.AddChild(picture).SetPosition(Vec2(x, 0));
  MakeDeadly(creature.Add<CircleCollider2D>(CREATURE_RADIUS));
  return AddSprite(creature, "Slime/Run/" + picture, Depth::ROW).Object();
}

void AddHazards(Node parent, const RowPlan& plan) {
  constexpr float TRUNK_ART_HEIGHT = 170.0f / 150, TRUNK_THICKNESS = 0.56f, TRUNK_MARGIN = 0.12f;
  for (const Vec2& ends : plan.trunks) {
    // `ends.x` must be the left end, or the length turns negative. Ends at -4 and -1 give a length
    // of 3 around -2.5. The picture is then 3.24 wide, and its outer 0.12 at either end lies
    // beyond the collider, so a touch there does no harm.
    const float length = ends.y - ends.x;
    SpriteRenderer& trunk = AddSprite(parent, "Slime/Regions/ForestTrunk", Depth::ROW, {ends.x + length / 2, 0});
    trunk.size = Vec2(length + 2 * TRUNK_MARGIN, TRUNK_ART_HEIGHT);
    MakeDeadly(trunk.Object().SetTag(Tags::CHANGEABLE_SPRITE).Add<CapsuleCollider2D>(Vec2(length, TRUNK_THICKNESS)));
  }
  for (const float x : plan.urchins)
    Idle::Add(AddCreature(parent, "Urchin", x), {.sway = 12, .pulse = 0.06f, .period = 1});
  for (const float x : plan.crabs) Idle::Add(AddCreature(parent, "CrabRock", x), {.sway = 4, .period = 0.7f});
}

// Builds one whole version of the row, hazards and frog together. The right side has its x scale
// turned to -1, which mirrors the trunks and creatures along with the frog, so the way through
// stays on the side the plan meant it to be relative to the frog.
Node AddFrogSide(ObstacleFrog& frog, const RowPlan& plan, bool left) {
  constexpr float GUST_SPEED = 5, MOUTH = 0.7f;
  const Node side = frog.Object().AddChild(left ? "LeftSide" : "RightSide").SetScale(Vec2(left ? 1 : -1, 1));
  AddHazards(side, plan);
  // Frog1 is listed twice, so it shows for two frames out of three.
  const Flipbook puffs{"", {"Slime/Run/Frog1", "Slime/Run/Frog1", "Slime/Run/Frog0"}, 4};
  AddCreature(side, "Frog0", FROG_X)
      .Add<Animator>(Animation{.clips = {{.name = "Blow", .loop = true, .flipbooks = {puffs}}}});
  // The lifetime grows with the reach, so the gust looks as long as the push: a reach of 1.7 gives
  // (1.7 + 3.3) / 5 = 1 second. AddFrog builds the left side first, which puts the left gust first
  // in this list.
  frog.particleSystems.push_back(
      Particles::InWorld(side.AddChild("Gust").SetPosition(Vec2(FROG_X + MOUTH, 0.15f)),
                         {.sprites = {"Slime/Run/Bubble", "Slime/Run/Bubble", "Slime/Run/Gust"},
                          .rate = 26,
                          .lifetime = (*plan.frogReach - FROG_X) / GUST_SPEED,
                          .direction = 0,
                          .spread = 14,
                          .speed = GUST_SPEED,
                          .size = {0.3f, 0.55f},
                          .sizeOverLife = {0.4f, 1, 1.1f}},
                         Depth::GUST));
  return side;
}

// Needs a plan with `frogReach` set, as it is read here and in AddFrogSide without a check.
// BuildRow calls it for such plans alone.
Obstacle& AddFrog(Node row, const RowPlan& plan) {
  auto& frog = row.Add<ObstacleFrog>();
  frog.frogEnemy = AudioClip("Slime/Sounds/slime_frog");
  frog.leftSide = AddFrogSide(frog, plan, true);
  frog.rightSide = AddFrogSide(frog, plan, false);
  frog.pushingZone = row.AddChild("PushingZone").Add<PushingZone>();
  // Stretches from the frog to its reach: for 1.7, a width of 5 around -0.8, thus from -3.3 to
  // 1.7. It hangs on the row and not on a side, so the mirroring does not touch it, and it is laid
  // out here for the frog on the left.
  auto& zone = frog.pushingZone->Object().Add<BoxCollider2D>(Vec2(*plan.frogReach - FROG_X, 0.6f));
  zone.offset.x = (*plan.frogReach + FROG_X) / 2;
  zone.isTrigger = true;
  return frog;
}

void BuildRow(Node root, const RowPlan& plan) {
  Obstacle& row = plan.frogReach ? AddFrog(root, plan) : root.Add<Obstacle>();
  // A row with a frog already has its hazards, one set on each side; more of them here would close
  // the gaps.
  if (!plan.frogReach) AddHazards(root, plan);
  root.AddChild("Marker").SetTag(Tags::OBSTACLE).Add<CircleCollider2D>(0.05f).isTrigger = true;
  // Has to come after everything above, because it gathers the colliders that exist by now. That
  // takes in the marker and, in a frog's row, both sides and the pushing zone.
  row.colliders = root.GetAllInChildren<Collider2D>();
  // A shift of 1.5 lets the row lie anywhere from -1.5 to 1.5.
  row.maxLeft = -plan.shift;
  row.maxRight = plan.shift;
  row.levelUpSprites = true;
}

/// `idle` is what the picture's width does while it waits.
void DressPickUp(PickUp& pickUp, const std::string& picture, float size, std::vector<Keyframe> idle) {
  // The collider and both emitters belong to this node, while the animator further down sits on
  // the picture. The idle and pick animations can therefore scale the picture without changing the
  // area of touch.
  const Node root = pickUp.Object();
  root.Add<CircleCollider2D>(size / 2).isTrigger = true;
  SpriteRenderer& renderer = AddSprite(root, picture, Depth::PICK_UP);
  renderer.size = Vec2(size);
  // The rate follows the area: a coin of 0.66 gives off about 2.6 sparkles a second, a power-up of
  // 1.4 nearly 12.
  pickUp.particles = Particles::InWorld(root.AddChild("Twinkle"),
                                        {.sprites = {"Kit/Sparkle"},
                                         .rate = 6 * size * size,
                                         .lifetime = 0.6f,
                                         .shape = EmitterShape::Ring,
                                         .area = Vec2(size),
                                         .size = size * 0.45f,
                                         .sizeOverLife = {0, 1, 0}},
                                        Depth::PICK_UP);
  auto& stars = Particles::InWorld(root.AddChild("Stars"),
                                   {.sprites = {"Kit/Star", "Kit/Sparkle"},
                                    .colors = {Kit::YELLOW, WHITE},
                                    .burst = 7,
                                    .lifetime = 0.35f,
                                    .speed = {3 * size, 6 * size},
                                    .size = size * 0.4f,
                                    .playOnEnable = false},
                                   Depth::EFFECT);

  // "Picked" comes at the very start and sets off the stars, while "SelfDestruct" waits for the
  // picture to rise and shrink away. The stars live for the same 0.35 seconds; if they are to last
  // longer, the last event has to move as well.
  const AnimationClip pick{.name = "Pick",
                           .tracks = {{"", Channel::Y, {{0, 0}, {0.35f, 2, Ease::OutQuad}}},
                                      {"", Channel::Scale, {{0, 1}, {0.12f, 1.5f}, {0.35f, 0}}}},
                           .events = {{0, "Picked"}, {0.35f, "SelfDestruct"}}};
  const Node look = renderer.Object();
  pickUp.animator = look.Add<Animator>(
      Animation{.clips = {{.name = "Idle", .loop = true, .tracks = {{"", Channel::Scale, std::move(idle)}}}, pick},
                .transitions = {{.to = "Pick", .trigger = "Pick"}}});
  pickUp.animator->OnEvent("Picked").Connect(stars, &Particles::Play);
  pickUp.animator->OnEvent("SelfDestruct")
      .Connect(look.Add<PowerUpAnimationEvents>(), &PowerUpAnimationEvents::SelfDestruct);
}

void BuildCluster(Node root, const ClusterPlan& plan) {
  for (const Vec2& position : plan.coins) {
    auto& coin = root.AddChild("Coin").SetPosition(position).Add<CollectableCoin>();
    // Any faster, and coins would drift into the row ahead.
    coin.speed = 0.12f;
    // The coin rests for 0.6 seconds, narrows to 0.15 of its width and widens again, which looks
    // like a turn about its upright axis.
    DressPickUp(coin, "Kit/Coin", 0.66f, {{0, 1}, {0.6f, 1}, {0.85f, {0.15f, 1}}, {1.1f, 1}});
  }
}

// One name serves for both the template and the picture, so "Festival" needs a picture at
// "Slime/Run/Festival". The builder keeps its own copy of the name, as it runs long after this
// call.
template <class PowerUp>
ObjectTemplate PowerUpTemplate(const std::string& name) {
  return {name, [name](Node root) {
            DressPickUp(root.Add<PowerUp>(), "Slime/Run/" + name, 1.4f, {{0, 0.92f}, {0.35f, 1.1f}, {0.7f, 0.92f}});
          }};
}

}  // namespace

// Rows and clusters are added to what the lists already hold, whereas the power-ups replace
// theirs. A second call on the same spawner would put every row in twice.
void FillCourse(ObstacleSpawner& spawner, PowerUpProvider& provider) {
  const auto course = Json::LoadAsset<Course>("Slime/Course");
  spawner.speed = course.speed;
  for (const RowPlan& plan : course.rows) {
    // The plan is captured by value: `course` is gone once this function returns, and the builder
    // runs later.
    spawner.obstacles.push_back({{plan.name, [plan](Node root) { BuildRow(root, plan); }}, plan.odds});
  }
  for (const ClusterPlan& plan : course.clusters) {
    provider.coinTemplates.push_back({plan.name, [plan](Node root) { BuildCluster(root, plan); }});
  }
  provider.powerUpObjects = {PowerUpTemplate<CoinFestivalPowerUp>("Festival"),
                             PowerUpTemplate<UnkillablePowerUp>("Invincible")};
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
