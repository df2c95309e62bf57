/*
 * Turns a level index from 0 to 4 into a playable 3D scene. Plan lays the course out as plain
 * data; BuildLevel then makes the view, the lava, the HUD and the player, and walks the blocks,
 * giving each one a solid body and handing it to the helper for what stands on it. One Level
 * value, passed by reference, carries the shared parts: AddHud fills the canvas groups and the
 * title, AddPlayer the player and its camera, and AddDragonChase reads them all, so that order
 * must hold. Index 4 runs towards negative z and ends in the chase instead of an exit portal. The
 * helpers only assemble nodes and settings; the attached components act later.
 */
#include "games/lavafloor/parkour/scenes/Levels.h"

#include <random>
#include "engine/audio/AudioSource.h"

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render3d/Draw3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/kit/Look.h"
#include "games/lavafloor/parkour/chase/Chase.h"
#include "games/lavafloor/parkour/enemies/Enemies.h"
#include "games/lavafloor/parkour/level/ParkourLevel.h"
#include "games/lavafloor/parkour/player/PlayerParkour.h"
#include "games/lavafloor/parkour/scenes/Figures.h"
#include "games/lavafloor/parkour/scenes/Models.h"
#include "games/lavafloor/race/RaceScenes.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

using Figures::Burst;
using Figures::Effect;
using Kit::GREEN;
using Kit::ORANGE;
using Kit::SKY;
using Kit::YELLOW;

/// How far to the side of the course the dragon flies.
constexpr float DRAGON_ASIDE = 7;

/// Each level has a look of its own: the blocks' colours and the sky.
struct Look {
  // `block` colours the body and `top` the upper face, though blocks that move get a white top
  // instead. The two sky colours go to Figures::World.
  Color block, top, skyTop, skyHorizon;
};
// One row for each level, read by level index without a check. It must keep as many rows, in the
// same order, as the mixes in Plan.
constexpr Look LOOKS[] = {
    {Color::Hex(0x8C5BD6), Color::Hex(0x5FD36B), Color::Hex(0x5CB4F5), Color::Hex(0xFFD9B8)},
    {Color::Hex(0x3FA7D6), Color::Hex(0xFFD23F), Color::Hex(0x7A8CF5), Color::Hex(0xFFC9A8)},
    {Color::Hex(0xE0568A), Color::Hex(0x7DE0E6), Color::Hex(0x8D6CE0), Color::Hex(0xFFB89A)},
    {Color::Hex(0x55B35A), Color::Hex(0xFF9A3C), Color::Hex(0x5C7FD6), Color::Hex(0xFFAE8A)},
    {Color::Hex(0x6B4A8F), Color::Hex(0xFF6A5C), Color::Hex(0x3B2E6B), Color::Hex(0xFF8A5C)},
};

/// What stands on a block of the course.
enum class Thing {
  // The default, which the start and exit blocks keep. BuildLevel may still hang a gem over such a
  // block when the level is short of gems.
  Nothing,
  Gem,
  Checkpoint,
  Bat,
  Ghost,
  Golem,
  Axe,
  // Falls, Shakes and Mover turn the block itself into the hazard: each gets a kinematic body on
  // the solid node and a white top.
  Falls,
  Shakes,
  Mover,
  Secret,
  // Wall, Stop and FinalGem occur only in the dragon's course. They build nothing beyond the block
  // in the main loop, which just remembers them, and the chase needs all three.
  Wall,
  Stop,
  FinalGem
};

// One slab of the course, as data only. `at` is the centre of the slab, not its top, so whatever
// stands on it must be raised by half of `size.y`.
struct Block {
  Vec3 at;
  Vec3 size{8, 2, 8};
  Thing thing = Thing::Nothing;
};

// What Plan hands to BuildLevel. The blocks are in running order, the start first and the exit
// block last; `exit` is the point on the last block where the portal stands.
struct Course {
  std::vector<Block> blocks;
  Vec3 exit{0};
};

/// The course of each level: it rises gently along z, with each level's hazards mixed in.
Course Plan(int index) {
  // A fixed seed for each level makes the course come out the same whenever it is built. The draws
  // are taken in sequence, so one more or one fewer call of `range` shifts every block after it.
  std::mt19937 draw(1000 + index);
  const auto range = [&draw](float low, float high) { return std::uniform_real_distribution<float>(low, high)(draw); };
  Course course;
  const bool dragon = index == 4;
  // The direction of running along z. Each step forward is multiplied by it, so the same code lays
  // out the dragon's course towards negative z.
  const float way = dragon ? -1.0f : 1.0f;
  // The start block leaves 8 clear units ahead of the spawn point, and more.
  course.blocks.push_back({{0, 4, way * 6}, {12, 2, 24}});
  // What stands on each block, in running order, one row for each level. Gem, Bat and Secret each
  // count as one gem: the first row has nine Gem entries and one Bat, which makes ten.
  const std::vector<std::vector<Thing>> mixes = {
      {Thing::Gem, Thing::Gem, Thing::Checkpoint, Thing::Bat, Thing::Gem, Thing::Axe, Thing::Gem, Thing::Gem,
       Thing::Checkpoint, Thing::Gem, Thing::Ghost, Thing::Gem, Thing::Gem, Thing::Gem},
      {Thing::Gem, Thing::Falls, Thing::Gem, Thing::Checkpoint, Thing::Ghost, Thing::Gem, Thing::Mover, Thing::Gem,
       Thing::Bat, Thing::Checkpoint, Thing::Gem, Thing::Gem, Thing::Secret, Thing::Gem, Thing::Gem},
      {Thing::Gem, Thing::Golem, Thing::Gem, Thing::Shakes, Thing::Gem, Thing::Checkpoint, Thing::Axe, Thing::Gem,
       Thing::Bat, Thing::Gem, Thing::Checkpoint, Thing::Falls, Thing::Gem, Thing::Gem, Thing::Gem},
      {Thing::Gem, Thing::Mover, Thing::Gem, Thing::Ghost, Thing::Checkpoint, Thing::Golem, Thing::Gem, Thing::Axe,
       Thing::Gem, Thing::Shakes, Thing::Gem, Thing::Checkpoint, Thing::Bat, Thing::Gem, Thing::Gem, Thing::Gem},
      {Thing::Gem, Thing::Gem, Thing::Checkpoint, Thing::Bat, Thing::Gem, Thing::Gem, Thing::Wall, Thing::Gem,
       Thing::Gem, Thing::Gem, Thing::Gem, Thing::Gem, Thing::Gem, Thing::Stop, Thing::FinalGem},
  };
  // The far edge of the start block: its centre is at 6 and half its length is 12, so the first
  // gap begins at 18. From here on `at.z` is the edge reached so far between two rounds of the
  // loop.
  Vec3 at(0, 4, way * 18);
  for (const Thing thing : mixes[index]) {
    const float gap = range(4.0f, 6.0f);
    // Things that need room to fight, rest or stage a scene get a block of 14 by 16 instead of 9
    // by 9.
    const bool big = thing == Thing::Golem || thing == Thing::Ghost || thing == Thing::Checkpoint ||
                     thing == Thing::Wall || thing == Thing::FinalGem;
    const float length = big ? 16.0f : 9.0f;
    // Moves from the last edge to the new block's centre; the second step, after the block is
    // stored, moves on to its far edge. With a gap of 5 and a length of 9, the centre lies 9.5
    // past the old edge and the new edge 14 past it.
    at.z += way * (gap + length * 0.5f);
    // Rising gently, and swaying from side to side.
    at.y += dragon ? 0 : range(0.0f, 1.2f);
    // The sway adds up from block to block, so it is clamped to keep the course within 6 units of
    // the middle. One step sideways is at most 3, which bounds the jump between neighbours.
    at.x = std::clamp(at.x + range(-3.0f, 3.0f), -6.0f, 6.0f);
    course.blocks.push_back({at, {big ? 14.0f : 9.0f, 2, length}, thing});
    at.z += way * length * 0.5f;
  }
  // The exit block is 16 long with its centre 12 ahead, so it begins after a gap of 4 units and
  // ends 20 units on. The portal's point is 16 ahead, 4 units short of the far edge, at the height
  // of the slab's upper face.
  course.blocks.push_back({{at.x, at.y, at.z + way * 12}, {14, 2, 16}});
  course.exit = {at.x, at.y + 1, at.z + way * 16};
  return course;
}

// What the build steps share while one level is put together. It lives only as long as BuildLevel
// runs, so components must take their own references from it and not keep a pointer to it.
struct Level {
  Node root;
  Look look;
  // Null until AddPlayer has run. The golem's and the secret island's cameras, as well as the
  // final gem, read it without a check.
  PlayerParkour* player = nullptr;
  Ref<VirtualCamera> playerCam;
  Ref<CanvasGroup> controls, info;
  Ref<Dragon> dragon;
  // Stays empty except in the dragon's level, where AddHud makes it.
  Node title;
  int index = 0;
};

// A block that can be stood on: model and collider on one node, so a body or script added to the
// result moves both together.
Node Solid(Node parent, Vec3 size, Vec3 at, Color color, Color top) {
  const Node block = parent.AddChild("Block").SetPosition(at);
  Models::Block(block, size, Vec3(0), color, top);
  // The box is 0.6 taller than the slab and raised by 0.3, so all of the extra height is on the
  // upper side. For a slab 2 high it runs from -1 to 1.6 about the centre.
  block.Add<BoxCollider3D>(Vec3(size.x, size.y + 0.6f, size.z)).center = {0, 0.3f, 0};
  return block;
}

// An invisible box that reports contact instead of blocking. It returns the node, so that callers
// can chain the component that reacts to it.
Node Trigger(Node parent, const std::string& name, Vec3 size, Vec3 at) {
  const Node node = parent.AddChild(name).SetPosition(at);
  node.Add<BoxCollider3D>(size).isTrigger = true;
  return node;
}

// Gives a node its own sound source, placed in the world, and returns it for the behaviour that
// will play it. `clip` is a name inside the Parkour folder.
Ref<AudioSource> Source(Node node, const std::string& clip) {
  auto& source = node.Add<AudioSource>();
  source.clip = AudioClip("Parkour/" + clip);
  source.spatialBlend = 1;
  return source;
}

// Builds nothing by itself: the lambda it returns makes a new, complete fireball under the given
// parent each time it is called, so a bat can spit as many as it likes.
Template FireballTemplate() {
  return [](Node parent) {
    const Node ball = parent.AddChild("Fireball");
    Models::Place(ball, "Fireball");
    // A trail of embers that stays behind it.
    Particles::In3D(ball, {.colors = {Color::Hex(0xFFB02E), Color::Hex(0xFF6A1A), Color::Hex(0xFFE45C)},
                           .rate = 24,
                           .lifetime = {0.25f, 0.45f},
                           .speed = {0.5f, 1.5f},
                           .area3D = Vec3(0.6f),
                           .size = {0.4f, 0.8f},
                           .sizeOverLife = {1, 0.6f, 0},
                           .worldSpace = true});
    // The ball is a kinematic trigger, so it is moved by script and passes through things, and it
    // carries the same LAVA mark as the lava floor. The 4 seconds given to AutoDestroyLF limit how
    // long a ball that hits nothing stays.
    ball.Add<Scripts::Fireball>();
    ball.Add<AutoDestroyLF>().seconds = 4;
    ball.Add<Body3D>().type = Body3D::Type::Kinematic;
    ball.Add<SphereCollider3D>(0.8f).isTrigger = true;
    ball.Add<TriggerReference>(TriggerReference::Triggers::LAVA);
    return ball;
  };
}

// The trigger, with a radius of 1.4, sits on the outer node and the model below it. Callers keep
// the count of gems themselves.
void AddGem(Node parent, Vec3 at) {
  const Node gem = parent.AddChild("Gem").SetPosition(at);
  gem.Add<SphereCollider3D>(1.4f).isTrigger = true;
  auto& behaviour = gem.Add<Scripts::Gem>();
  behaviour.animatedGem = Models::Gem(gem);
  behaviour.sparklesEffect = Burst(Effect::Sparkles, Color::Hex(0x9FF3FF), 1.2f);
  behaviour.gemEffect = AudioClip("Parkour/gem");
}

void AddCheckpoint(Node parent, Vec3 at) {
  const Node post = parent.AddChild("Checkpoint").SetPosition(at);
  // The model may have no part of that name. Then the turning and the glints are left out, and the
  // checkpoint is still built, with an empty aura.
  const Node aura = Models::Place(post, "Checkpoint").Find("Aura");
  if (aura) {
    Tween::RotateBy(aura, Vec3(0, 360, 0), 2).Loop();
    // Glints rise from the ring for as long as the checkpoint holds.
    Particles::In3D(aura.AddChild("Glints"), {.sprites = {"Kit/Sparkle"},
                                              .colors = {WHITE, Color::Hex(0xFFE45C), Color::Hex(0xFFB8E0)},
                                              .rate = 14,
                                              .lifetime = {0.8f, 1.3f},
                                              .shape = EmitterShape::Ring,
                                              .speed = {1.5f, 3},
                                              .area3D = {4.6f, 0.2f, 4.6f},
                                              .direction3D = {0, 1, 0},
                                              .spread3D = 10,
                                              .size = {0.35f, 0.7f},
                                              .sizeOverLife = {0, 1, 0},
                                              .spin = {-120, 120}});
  }
  const Node fireworks = post.AddChild("Fireworks").SetPosition({0, 6, 0});
  fireworks.Add<Figures::Fireworks>().burst = Burst(Effect::Sparkles, Color::Hex(0xFFD23F), 2.5f);
  // Starts hidden because showing it is what sets it off: Figures::Fireworks spawns its burst in
  // OnEnable, so hiding and showing it again gives another burst.
  fireworks.SetActive(false);
  auto& checkpoint = post.Add<ParkourCheckpoint>();
  checkpoint.auraEffect = aura;
  checkpoint.fireworks = fireworks;
  checkpoint.checkpointSound = AudioClip("Parkour/checkpoint");
  post.Add<BoxCollider3D>(Vec3(6, 6, 3)).isTrigger = true;
  // Raises the box by half its height, so that it reaches from the post's foot to 6 units above it
  // instead of being half sunk in the block.
  post.Get<BoxCollider3D>()->center = {0, 3, 0};
}

// Builds the flight as a fixed outer node with the bat inside it. The turn markers hang on the
// outer node, so they stay in place while the bat moves; `span` is their distance from the middle
// on either side.
void AddBat(Node parent, Vec3 at, float span) {
  const Node father = parent.AddChild("BatFlight").SetPosition(at);
  // Turned by 90 degrees so that its own forward axis lies along x, the line of flight. The mouth,
  // 1.2 units forward, therefore points along the flight too.
  const Node bat = father.AddChild("Bat").SetRotation({0, 90, 0});
  const Ref<Animator3D> flapping = Models::Bat(bat);
  bat.Add<Body3D>().type = Body3D::Type::Kinematic;
  bat.Add<BoxCollider3D>(Vec3(2.6f, 1.6f, 2));
  // The stomp zone reaches from 0.3 below the bat's centre to 2.9 above it, while the solid box
  // ends at 0.8. Feet coming down thus meet this trigger well before they land on the body.
  auto& above = bat.AddChild("Stomp").Add<SphereCollider3D>(1.6f);
  above.isTrigger = true;
  above.center = {0, 1.3f, 0};
  auto& behaviour = bat.Add<Bat>();
  behaviour.fatherObject = father;
  behaviour.animatedBat = flapping;
  behaviour.fireBallTemplate = FireballTemplate();
  behaviour.explodeEffect = Burst(Effect::Blast, Color::Hex(0xFF9A3C), 0.8f);
  behaviour.fireBallPoint = bat.AddChild("Mouth").SetPosition({0, 0, 1.2f});
  behaviour.delayForFire = 3;
  behaviour.mySource = Source(bat, "spit");
  behaviour.puffEffect = Burst(Effect::Puff, Color::Hex(0xC9B8FF), 1.5f);
  // The bat flies along x, between its two turn markers.
  Trigger(father, "BatBackward", {1, 4, 4}, {span, 0, 0});
  Trigger(father, "BatForward", {1, 4, 4}, {-span, 0, 0});
}

// One solid body and two triggers, each on a child of its own, so that the behaviour can switch
// them separately while the kinematic body on the parent carries them all.
void AddGhost(Node parent, Vec3 at) {
  const Node ghost = parent.AddChild("Ghost").SetPosition(at);
  const Ref<Animator3D> floating = Models::Ghost(ghost);
  ghost.Add<Body3D>().type = Body3D::Type::Kinematic;
  auto& behaviour = ghost.Add<Ghost>();
  behaviour.animator = floating;
  auto& body = ghost.AddChild("Body").Add<BoxCollider3D>(Vec3(2.6f, 3, 2.6f));
  body.center = {0, 1.8f, 0};
  // The wide ring, on from the start, with a radius of 4.5. The ghost stands 3 units to the side
  // of its block's middle, so at its widest the ring runs from -1.5 to 7.5 and leaves a free strip
  // from -7 to -1.5 on the block 14 units wide.
  auto& bite = ghost.AddChild("Bite").Add<SphereCollider3D>(4.5f);
  bite.isTrigger = true;
  bite.center = {0, 1.8f, 0};
  auto& biting = ghost.AddChild("Biting").Add<SphereCollider3D>(3.2f);
  biting.isTrigger = true;
  biting.center = {0, 1.8f, 0};
  // The narrower zone is off until the behaviour turns it on; left on, it would count from the
  // moment the level starts.
  biting.SetEnabled(false);
  behaviour.deathCollider = body;
  behaviour.biteCollider = bite;
  behaviour.bitingCollider = biting;
  behaviour.mySource = Source(ghost, "bite");
  behaviour.puffEffect = Burst(Effect::Puff, WHITE, 1.8f);
}

// Puts the golem 4 units to the left of the block's middle, with a solid body and a spin trigger
// that starts switched off.
void AddGolem(Node parent, Vec3 at) {
  const Node golem = parent.AddChild("Golem").SetPosition(at + Vec3(-4, 0, 0));
  const Ref<Animator3D> stomping = Models::Golem(golem);
  golem.Add<Body3D>().type = Body3D::Type::Kinematic;
  auto& body = golem.AddChild("Body").Add<BoxCollider3D>(Vec3(3, 3, 3));
  body.center = {0, 1.8f, 0};
  auto& hit = golem.AddChild("Spin").Add<BoxCollider3D>(Vec3(3.8f, 2.6f, 3.8f));
  hit.isTrigger = true;
  hit.center = {0, 1.5f, 0};
  hit.SetEnabled(false);
  auto& behaviour = golem.Add<RockGolem>();
  behaviour.animator = stomping;
  behaviour.bodyCollider = body;
  behaviour.hitCollider = hit;
  behaviour.mySource = Source(golem, "spin");
  behaviour.puffEffect = Burst(Effect::Puff, Color::Hex(0xB8A890), 2);
  // The far point comes first and the starting place second, so the patrol has somewhere to go at
  // once. The points hang on `parent`, not on the golem, or they would move along with it. With
  // the spin box 3.8 wide, the path reaches 5.9 from the middle, inside the block's 7.
  for (const float x : {4.0f, -4.0f})
    behaviour.waypoints.push_back(parent.AddChild("Waypoint").SetPosition(at + Vec3(x, 0, 0)));
}

// The axe node is the pivot, 9 units above the block, and PendulumAxe sits on it; the blade hangs
// below as a child and is carried along by the swing.
void AddAxe(Node parent, Vec3 at) {
  const Node frame = parent.AddChild("AxeFrame").SetPosition(at);
  Models::Place(frame, "AxeFrame");
  const Node axe = frame.AddChild("Axe").SetPosition({0, 9, 0});
  const Node model = Models::Place(axe, "Axe");
  Node blade = model.Find("Blade");
  // Stands in when the model has no Blade part, so that the axe still has something to hit with.
  // At rest it hangs 2.5 above the block, and its box covers heights from 1.6 to 3.4.
  if (!blade) blade = axe.AddChild("Blade").SetPosition({0, -6.5f, 0});
  blade.Add<Body3D>().type = Body3D::Type::Kinematic;
  blade.Add<BoxCollider3D>(Vec3(0.8f, 1.8f, 3)).isTrigger = true;
  blade.Add<TriggerReference>(TriggerReference::Triggers::LAVA);
  auto& swing = axe.Add<PendulumAxe>();
  swing.time = 1.2f;
  swing.mySource = Source(axe, "swing");
}

// Builds the canvas in two groups, `info` and `controls`, which the chase and the finale are given
// separately. It must run before AddDragonChase, which copies both groups and the title.
void AddHud(Level& level) {
  const Node canvas = Ui::Screen(level.root, "Hud");
  const Node info = canvas.AddChild("Info").Stretch();
  level.info = info.Add<CanvasGroup>();
  auto& hud = level.root.AddChild("ParkourInfo").Add<ParkourInfoController>();
  // Outlines and hearts are pushed in the same order, so entry i of both lists is the same heart.
  // The dark outline is larger, 150 against 130, and remains to be seen where the heart itself is
  // gone. The hearts stand at 120, 270 and 420 from the left.
  for (int i = 0; i < 3; ++i) {
    const auto outline = Ui::Picture(info, "Parkour/Heart", {150, 150}).At(Anchor::TOP_LEFT, {120 + i * 150.0f, -110});
    outline->color = Color{0, 0, 0, 0.35f};
    const auto heart = Ui::Picture(info, "Parkour/Heart", {130, 130}).At(Anchor::TOP_LEFT, {120 + i * 150.0f, -105});
    hud.heartsOutline.push_back(outline.operator->());
    hud.hearts.push_back(heart.operator->());
  }
  const auto plate = Kit::Pill(info, {420, 140}, Color{1, 1, 1, 0.92f}).At(Anchor::TOP, {0, -110});
  const auto well = Kit::Pill(plate, {220, 44}, Color::Hex(0xD8E9FF)).At(Anchor::CENTER, {50, -32});
  auto fill = Kit::Pill(well, {220, 44}, Color::Hex(0x35C8F0));
  // The bar is filled by its share from 0 to 1, so it starts empty, in step with the "0/10" beside
  // it. That text is written out here and does not follow LEVEL_GEMS.
  fill->fillAmount = 0;
  hud.gemFillImage = fill.operator->();
  const auto gem = Ui::Picture(plate, "Parkour/Gem", {130, 130}).At(Anchor::LEFT, {60, 0});
  hud.gemsImages.push_back(gem);
  hud.gemsText = Kit::Text(plate, "0/10", 72).Place(Anchor::CENTER, {50, 14}, {240, 90}).operator->();

  const Node controls = canvas.AddChild("Controls").Stretch();
  level.controls = controls.Add<CanvasGroup>();
  const auto pause =
      Kit::Button(controls, {.icon = "pause", .color = ORANGE, .size = 170}).At(Anchor::TOP_RIGHT, {-120, -110});
  pause.SetName("PauseButton");
  pause->onClick.Connect(pause, [] {
    if (ParkourGameManager::Instance) ParkourGameManager::Instance->PauseButton();
  });
  Kit::ThumbControls(controls, {.buttons = {{.name = "JumpButton"}}});
  if (level.index == 4) {
    // Hangs on the canvas and not in either group, so fading the controls or the info does not
    // take the title with it. It stays inactive until the dragon shows it.
    level.title =
        Kit::Title(canvas, "O DRAGÃO ACORDOU!", 150, Color::Hex(0x8A1A1A)).Place(Anchor::CENTER, {0, 250}, {1800, 220});
    level.title.SetActive(false);
  }

  // The continue panel, hidden until the last heart is lost.
  const Node panelRoot = canvas.AddChild("ContinuePanel").Stretch();
  // Hidden by its group and not by making the node inactive, so the controller on it stays live.
  // With `blocksPointer` off, the unseen panel lets touches through to the buttons of the game.
  auto& group = panelRoot.Add<CanvasGroup>();
  group.alpha = 0;
  group.interactable = false;
  group.blocksPointer = false;
  Ui::Fill(panelRoot, Color{0.1f, 0.05f, 0.25f, 0.6f});
  const auto panel = Kit::Panel(panelRoot, {1100, 900});
  Kit::Title(panel, "Continuar?", 120).Place(Anchor::TOP, {0, -120}, {1000, 160});
  const auto heart = Ui::Picture(panel, "Parkour/Heart", {200, 200}).At(Anchor::TOP, {0, -330});
  Tween::Scale(heart, 1.1f, 0.55f).Ease(Ease::InOutSine).PingPong();
  auto& offer = panelRoot.Add<ParkourADController>();
  offer.canvasGroup = group;
  const auto ad = Kit::Button(panel, {.text = "Assistir", .icon = "play", .color = GREEN, .size = {460, 160}})
                      .At(Anchor::CENTER, {0, -90});
  ad.SetName("AdButton");
  ad->onClick.Connect(ad, [] { ParkourADController::Instance->OnClickAD(); });
  // It has the same place and size as the ad button, so while both are active one covers the
  // other; the controller holds both and can choose between them. The 500 is only a label, as the
  // click passes no amount.
  const auto coins = Kit::Button(panel, {.text = "500", .icon = "Kit/Coin", .color = YELLOW, .size = {460, 160}})
                         .At(Anchor::CENTER, {0, -90});
  coins.SetName("CoinsButton");
  coins->onClick.Connect(coins, [] { ParkourADController::Instance->OnClickCoins(); });
  const auto restart = Kit::Button(panel, {.text = "Recomeçar", .icon = "replay", .color = SKY, .size = {460, 150}})
                           .At(Anchor::CENTER, {0, -290});
  restart.SetName("RestartButton");
  restart->onClick.Connect(restart, [] { ParkourADController::Instance->OnClickRestart(); });
  offer.adButton = ad;
  offer.continueButton = coins;
}

// Makes the player and the camera that follows it, and stores both in `level`. The spawn point is
// a node of its own, so it stays where the level began when the player moves away.
void AddPlayer(Level& level, Vec3 spawn, float yaw) {
  const Node spawnPoint = level.root.AddChild("SpawnPoint").SetPosition(spawn);
  const Node node = level.root.AddChild("Player").SetTag("Player").SetPosition(spawn).SetRotation({0, yaw, 0});
  auto& body = node.Add<Body3D>();
  // Keeps the physics from tipping the capsule over; the player stays upright whatever it bumps
  // into.
  body.freezeRotation = glm::bvec3(true);
  body.continuous = true;
  auto& capsule = node.Add<CapsuleCollider3D>(0.9f, 4.0f);
  // The capsule is 4 high and centred at 2, so its foot is at the node's origin, just as the
  // character's feet are.
  capsule.center = {0, 2, 0};
  // Running into a block's side must not hold the player up by rubbing.
  capsule.friction = 0;
  auto& player = node.Add<PlayerParkour>();
  player.animator = Figures::Character(node);
  player.spawnPoint = spawnPoint;
  player.portal = [](Node parent) {
    const Node portal = Figures::Portal(parent, Vec3(0));
    portal.Add<Portal>().spawnEffect = Burst(Effect::Puff, Color::Hex(0xB98CFF), 2);
    return portal;
  };
  player.dieSound = AudioClip("Parkour/die");
  player.chestSound = AudioClip("Parkour/coin");
  player.hitEnemyEffect = AudioClip("Parkour/stomp");
  player.portalEffect = AudioClip("Parkour/portal");
  player.jumpSound = AudioClip("Parkour/jump");
  // Comes after the character has been built, since it reaches only the nodes that are already in
  // the tree.
  node.SetLayerOfTree(PlayerParkour::LAYER);
  // The ears are on the child and not on a camera, so sounds keep their distance from the player
  // when the view cuts elsewhere.
  node.Add<AudioListener>();
  level.player = &player;

  auto& view = level.root.AddChild("PlayerCam").Add<VirtualCamera>();
  view.follow = node;
  // Turns the yaw back into a direction along z: 0 gives 1 and 180 gives -1. At 180 the offset -36
  // * way becomes +36, which is behind a child who runs towards negative z. Other angles would
  // give a shortened offset that is not behind the player.
  const float way = std::cos(glm::radians(yaw));
  // Over the dragon's level the view stands farther back and higher, so that the dragon chasing the child shows.
  const bool chased = yaw != 0;
  view.followOffset = chased ? Vec3(2, 18, -36 * way) : Vec3(0, 10, -17 * way);
  view.damping = {0.15f, 0.35f, 0.15f};
  view.lookAt = node;
  view.lookAtOffset = {0, 2, 6 * way};
  level.playerCam = view;
}

// Sets the whole chase up in advance and leaves it asleep: the dragon, the wall that wakes it, the
// trigger that stops it and the final gem with its cameras. It works in fixed z offsets for a
// course towards negative z, so +16 means behind the wall and -2 means past it.
void AddDragonChase(Level& level, const Block& wall, const Block& stop, const Block& finale) {
  const Node root = level.root;
  // The dragon waits below the wall, out of sight, until the player breaks through. It flies a little to one side
  // of the course, so that the view from behind the child shows it without it hiding the child, and a little slower
  // than a child who runs: close behind all the way, and upon one who stops.
  const Node dragonNode = root.AddChild("DragonFlight")
                              .SetPosition({wall.at.x + DRAGON_ASIDE, -14, wall.at.z + 16})
                              .SetRotation({0, 180, 0});
  const Ref<Animator3D> flying = Models::Dragon(dragonNode);
  const Node hurt = dragonNode.AddChild("Dragon");
  hurt.Add<Body3D>().type = Body3D::Type::Kinematic;
  // The box is 14 wide and the dragon starts 7 units to the side, so its near edge lies on the
  // wall's own x. The LAVA mark makes its touch count as the lava's does.
  auto& burn = hurt.Add<BoxCollider3D>(Vec3(14, 9, 12));
  burn.isTrigger = true;
  hurt.Add<TriggerReference>(TriggerReference::Triggers::LAVA);
  auto& dragon = dragonNode.Add<Dragon>();
  dragon.speed = 15;
  dragon.shakeValue = 20;
  dragon.mySource = Source(dragonNode, "roar");
  dragon.playerCam = level.playerCam;
  dragon.animatedDragon = flying;
  auto& dragonCam =
      root.AddChild("DragonCam").SetPosition({wall.at.x + 14, wall.at.y + 10, wall.at.z + 6}).Add<VirtualCamera>();
  dragonCam.lookAt = dragonNode;
  dragonCam.lookAtOffset = {0, 2, 0};
  dragonCam.SetEnabled(false);
  dragon.dragonCam = dragonCam;
  dragon.titleCanvas = level.title;
  dragon.controlCanvas = level.controls;
  dragon.dragonTheme = AudioClip("Parkour/chase_theme");
  // Put to sleep last, once its settings are in place; the references taken from it remain good
  // while it is inactive.
  dragonNode.SetActive(false);
  level.dragon = dragon;

  // The cracked wall that the player passes.
  const Node wallNode = root.AddChild("Wall").SetPosition(wall.at + Vec3(0, 1, 0));
  Models::Place(wallNode, "Wall");
  // As wide as the block, 14 units, so the player cannot slip by at the side. The player position
  // set below lies 2 units past the wall in the direction of running.
  auto& wallBreak = Trigger(wallNode, "WallBreak", {14, 8, 2}, {0, 3, 0}).Add<WallBreakTrigger>();
  wallBreak.dragon = dragon;
  wallBreak.playerPostion = wallNode.AddChild("PlayerPosition").SetPosition({0, 0, -2});
  // Wide enough for a dragon flying off to the side. Wall and stop blocks are each at most 6 from
  // the middle, so with the 7 units aside a dragon that keeps its x passes at most 19 from this
  // trigger's centre, within its 20.
  Trigger(root, "DragonStop", {40, 30, 4}, stop.at + Vec3(0, 10, 0)).Add<DragonStopTrigger>().dragon = dragon;

  // The final gem, on a stand, with its fireball and the two explosions.
  const Vec3 pose = FinalGem::PLAYER_POSE;
  const Node gemNode = root.AddChild("FinalGem").SetPosition(finale.at + Vec3(0, 3, 0));
  // Only the model turns. The trigger box is on the outer node, so it keeps its place and
  // direction.
  const Node gemObject = Models::Place(gemNode, "FinalGem", {0, 1, 0});
  Tween::RotateBy(gemObject, Vec3(0, 360, 0), 3).Loop();
  // Its shine: glints that rise about it for as long as it waits.
  const Node shine = gemNode.AddChild("Shine").SetPosition({0, 1, 0});
  Particles::In3D(shine, {.sprites = {"Kit/Sparkle"},
                          .colors = {WHITE, Color::Hex(0xFFE0F7), Color::Hex(0xFF9FE8)},
                          .rate = 10,
                          .lifetime = {0.8f, 1.4f},
                          .speed = {1, 2.5f},
                          .area3D = Vec3(4),
                          .size = {0.5f, 1},
                          .sizeOverLife = {0, 1, 0},
                          .spin = {-90, 90}});
  gemNode.Add<BoxCollider3D>(Vec3(4, 5, 4)).isTrigger = true;
  auto& finalGem = gemNode.Add<FinalGem>();
  finalGem.player = level.player->Object();
  finalGem.dragon = dragonNode;
  finalGem.animatedDragon = flying;
  finalGem.gem = gemNode;
  finalGem.gemObject = gemObject;
  finalGem.gemShine = shine;
  // gemNode and the fireball are both children of `root`, so the position of the one can be used
  // as a base for the other. Under different parents this sum would miss.
  const Node fireball = root.AddChild("FinalFireball").SetPosition(gemNode.Position() + Vec3(0, 22, 0));
  Models::Place(fireball, "Fireball").SetScale(Vec3(1.9f));
  finalGem.fireball = fireball;
  finalGem.fireballSound = Source(gemNode, "fireball");
  // Each explosion bursts as it is shown.
  finalGem.explosion1 = root.AddChild("Explosion1").SetPosition(fireball.Position());
  finalGem.explosion1.Add<Figures::Fireworks>().burst = Burst(Effect::Blast, Color::Hex(0xFFD23F), 3);
  finalGem.explosion1.SetActive(false);
  // Placed at the dragon's fixed x for the finale and not at its flight path, so this explosion
  // must move if DRAGON_X changes.
  finalGem.explosion2 = root.AddChild("Explosion2").SetPosition({FinalGem::DRAGON_X, 12, finale.at.z});
  finalGem.explosion2.Add<Figures::Fireworks>().burst = Burst(Effect::Blast, Color::Hex(0xFF6A1A), 5);
  finalGem.explosion2.SetActive(false);
  finalGem.dragonDeathSound = AudioClip("Parkour/dragon_death");
  finalGem.levelToLoad = "LF_ParkourDragonEnding";
  finalGem.cam1 = level.playerCam;
  // Makes one camera of the finale, switched off so that it does not compete with the player's
  // view until its turn comes.
  const auto camera = [&](const char* name, Vec3 at, Node look) {
    auto& cam = root.AddChild(name).SetPosition(at).Add<VirtualCamera>();
    cam.lookAt = look;
    cam.SetEnabled(false);
    return Ref<VirtualCamera>(cam);
  };
  finalGem.cam2 = camera("cam2", gemNode.Position() + Vec3(18, 8, 14), gemNode);
  finalGem.cam3 = camera("cam3", gemNode.Position() + Vec3(-10, 26, 24), fireball);
  // Set from the fixed pose in which FinalGem puts the player, while cam2 and cam3 are set from
  // the gem and so follow the course.
  finalGem.cam4 = camera("cam4", pose + Vec3(-14, 6, -12), level.player->Object());
  finalGem.controlCanvas = level.controls;
  finalGem.infoCanvas = level.info;
}

}  // namespace

// `index` must be from 0 to 4, as it is used directly to pick the look and the course. The scene
// is built under `root` in one go; the HUD and the player come before the blocks, because some
// blocks need the player and its camera.
void BuildLevel(Node root, int index) {
  Level level{.root = root, .look = LOOKS[index], .index = index};
  const bool dragonLevel = index == 4;
  const float yaw = dragonLevel ? 180 : 0;
  Figures::World(root, yaw, level.look.skyTop, level.look.skyHorizon);
  // Soft round shadows only: the sun's shadow map and the last touch of colour would cost a level its frame rate.
  Draw3D::SetQuality(Draw3D::Quality::Low);
  Kit::ScreenFade(root, true);
  auto& manager = root.AddChild("ParkourGameManager").Add<ParkourGameManager>();
  manager.parkourTheme = AudioClip("Parkour/level_theme");

  const Course course = Plan(index);
  const Node blocks = root.AddChild("Course");
  // The lava under everything, and what it does to whoever falls in.
  Models::Lava(root, 600, {0, 0, dragonLevel ? -200.0f : 200.0f});
  const float length = course.exit.z;
  // Splashes at 15, 40, 65 and 90 percent of the way to the exit, left and right by turns.
  // `length` is negative in the dragon's level, which puts them along its course without a special
  // case.
  for (int i = 0; i < 4; ++i) AddLavaSplash(root, {i % 2 ? 16.0f : -16.0f, 0, length * (0.15f + 0.25f * i)});
  // Covers z from -100 to 500, or its mirror image for the dragon. The longest course that Plan
  // can draw, the fourth, ends at 306 at most, so there is lava under all of it; a much longer mix
  // would need a longer box.
  Trigger(root, "Lava", {400, 2, 600}, {0, -0.5f, dragonLevel ? -200.0f : 200.0f})
      .Add<TriggerReference>(TriggerReference::Triggers::LAVA);

  AddHud(level);
  const Block& start = course.blocks.front();
  // The start block's centre is 6 units along the course, so stepping back 6 puts the spawn at z =
  // 0 in both directions, with 18 units of floor ahead.
  AddPlayer(level, start.at + Vec3(0, start.size.y * 0.5f + 0.1f, dragonLevel ? 6.0f : -6.0f), yaw);

  // These point into `course.blocks`, so the list must not grow or be copied between here and the
  // chase. They stay null in levels without such blocks.
  const Block *wall = nullptr, *stop = nullptr, *finale = nullptr;
  int gems = 0;
  for (const Block& block : course.blocks) {
    const Vec3 top = block.at + Vec3(0, block.size.y * 0.5f + 0.3f, 0);
    Node solid;
    if (block.thing == Thing::Mover || block.thing == Thing::Shakes || block.thing == Thing::Falls) {
      // A white top in every level marks the blocks that will not stay still.
      solid = Solid(blocks, block.size, block.at, level.look.block, Color::Hex(0xFFFFFF));
    } else {
      solid = Solid(blocks, block.size, block.at, level.look.block, level.look.top);
    }
    switch (block.thing) {
      case Thing::Gem:
        AddGem(root, top + Vec3(0, 2, 0));
        ++gems;
        break;
      case Thing::Checkpoint:
        AddCheckpoint(root, top + Vec3(4, 0, 0));
        break;
      case Thing::Bat:
        AddBat(root, top + Vec3(0, 1.6f, 0), 4);
        AddGem(root, top + Vec3(0, 6, 0));
        ++gems;
        break;
      case Thing::Ghost:
        AddGhost(root, top + Vec3(3, 0, 0));
        break;
      case Thing::Golem: {
        AddGolem(root, top);
        // Over the golem's floor the view rises, to show its whole path.
        auto& zone = Trigger(root, "CamZone", {block.size.x, 8, block.size.z}, top + Vec3(0, 4, 0)).Add<CamZone>();
        auto& high = root.AddChild("GolemCam").Add<VirtualCamera>();
        high.follow = level.player->Object();
        // Written for a course along positive z, where -14 is behind the player; the courses that
        // have a golem all run that way.
        high.followOffset = Vec3(0, 16, -14);
        high.lookAt = level.player->Object();
        high.damping = {0.2f, 0.4f, 0.2f};
        zone.virtualCamera = high;
        zone.changeOnExit = true;
        break;
      }
      case Thing::Axe:
        AddAxe(root, top);
        break;
      case Thing::Falls: {
        solid.Add<Body3D>().type = Body3D::Type::Kinematic;
        auto& falls = solid.Add<PlatformFallsOnExit>();
        (void)falls;
        // A zone over the platform, from its upper face to 3 units above, that notices feet coming
        // and going. As a child it sinks together with the platform.
        auto& feet = solid.AddChild("Feet").Add<BoxCollider3D>(Vec3(block.size.x, 3, block.size.z));
        feet.isTrigger = true;
        feet.center = {0, block.size.y * 0.5f + 1.5f, 0};
        break;
      }
      case Thing::Shakes: {
        solid.Add<Body3D>().type = Body3D::Type::Kinematic;
        auto& shakes = solid.Add<FallingPlatform>();
        shakes.upY = block.at.y;
        // Deep enough to vanish in the lava. Even the highest such block possible, the tenth thing
        // of its course, is at most at 4 + 10 * 1.2 = 16 and so goes down to -4.
        shakes.downY = block.at.y - 20;
        break;
      }
      case Thing::Mover: {
        solid.Add<Body3D>().type = Body3D::Type::Kinematic;
        auto& mover = solid.Add<MovementVertical>();
        mover.downY = block.at.y - 2;
        mover.upY = block.at.y + 3;
        mover.speed = 2.5f;
        break;
      }
      case Thing::Secret: {
        // A glowing door to a hidden island, high above, with gems and a way back down.
        const Vec3 hidden = block.at + Vec3(30, 14, 0);
        Solid(blocks, {14, 2, 14}, hidden, level.look.block, Color::Hex(0xFFE45C));
        AddGem(root, hidden + Vec3(0, 3.5f, 0));
        ++gems;
        const Node door = Figures::Portal(root, top + Vec3(3, 0, 0), 1.6f);
        auto& secret = Trigger(door, "SecretDoor", {3, 4, 2}, {0, 2, 0}).Add<SecretArea>();
        // Arrives near one edge of the island, at -4, while the way back stands at 5 with a
        // trigger from 4 to 6. The player must cross the island, past the gem, and is not sent
        // straight back.
        secret.spawnPoint = root.AddChild("SecretSpawn").SetPosition(hidden + Vec3(0, 1.5f, -4));
        secret.teleportEffect = Burst(Effect::Puff, Color::Hex(0xB98CFF), 2);
        auto& secretCam = root.AddChild("SecretCam").Add<VirtualCamera>();
        secretCam.follow = level.player->Object();
        secretCam.followOffset = Vec3(-6, 9, -14);
        secretCam.lookAt = level.player->Object();
        secretCam.lookAtOffset = {0, 2, 0};
        secretCam.SetEnabled(false);
        secret.secrectCam = secretCam;
        secret.playerCam = level.playerCam;
        // The way back: a door on the hidden island to the course ahead, which gives the view back.
        const Node back = Figures::Portal(root, hidden + Vec3(0, 1, 5), 1.6f);
        auto& home = Trigger(back, "WayBack", {3, 4, 2}, {0, 2, 0}).Add<SecretArea>();
        // Lands 3 units ahead of the block's middle and to the side of the secret door, whose
        // trigger ends 1 unit ahead, so the return does not set the door off again.
        home.spawnPoint = root.AddChild("BackSpawn").SetPosition(top + Vec3(0, 1, 3));
        home.teleportEffect = secret.teleportEffect;
        // The same component as the way in, with the two cameras swapped: arriving here turns the
        // player's view on and the island's off.
        home.secrectCam = level.playerCam;
        home.playerCam = secretCam;
        break;
      }
      case Thing::Wall:
        wall = &block;
        break;
      case Thing::Stop:
        stop = &block;
        break;
      case Thing::FinalGem:
        finale = &block;
        break;
      case Thing::Nothing:
        break;
    }
  }
  // Ten gems in every level: the rest float over the gaps.
  for (size_t i = 1; gems < ParkourInfoController::LEVEL_GEMS && i < course.blocks.size(); ++i) {
    // Starts after the start block and only adds, so a course that already has enough is left
    // alone. The third course plans nine and gets its tenth over the exit block; the fourth also
    // plans nine, and its mover takes the tenth.
    const Block& block = course.blocks[i];
    if (block.thing != Thing::Nothing && block.thing != Thing::Mover) continue;
    AddGem(root, block.at + Vec3(0, 4.5f, 0));
    ++gems;
  }
  // The chase needs all three blocks. Its level gets no exit portal, as the final gem loads the
  // next scene instead.
  if (dragonLevel && wall && stop && finale) {
    AddDragonChase(level, *wall, *stop, *finale);
  } else {
    const Node exit = Figures::Portal(root, course.exit, 3.5f);
    // Raised by half its height, so that the passage reaches from the floor to 7 units up.
    const Node passage = Trigger(exit, "Exit", {6, 7, 2}, {0, 3.5f, 0});
    passage.Add<TriggerReference>(TriggerReference::Triggers::PORTAL);
    passage.Add<Portal>().spawnEffect = Burst(Effect::Puff, Color::Hex(0xB98CFF), 2.5f);
  }
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
