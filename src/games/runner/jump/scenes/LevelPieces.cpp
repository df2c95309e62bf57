// Turns the letters of a level's map into objects. docs/levels.md has the legend.
#include "engine/animation/Animator.h"
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "framework/ui/kit/Kit.h"
#include "games/runner/jump/level/LevelSceneManager.h"
#include "games/runner/jump/map/Scenery.h"
#include "games/runner/jump/pieces/Machines.h"
#include "games/runner/jump/pieces/Platforms.h"
#include "games/runner/jump/pieces/Triggers.h"
#include "games/runner/jump/scenes/JumpScenes.h"
#include "games/runner/jump/scenes/Mine.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

using namespace Mine;

// Steps on the grid, where y counts upwards.
const Cell RIGHT{1, 0}, UP{0, 1};
/// So rough that the character stops where it lands.
constexpr float GRIP = 4;
constexpr float SPRING_LEAN = 20, SPRING_FORCE = 950;
constexpr float FAN_ANGLE = 78, FAN_FORCE = 36;
// Measured in the fan's own frame: x runs along the wind, y across it.
const Vec2 WIND_SIZE{9, 3.6f};
const Vec2 TROLLEY_SIZE{3, 0.45f};
constexpr float TROLLEY_SPEED = 1.5f;
// The distance between two stacked rope sprites.
constexpr float ROPE_LENGTH = 8;

/// Where a piece is built.
struct Site {
  /// A new object, at a point of the cell given in fractions of its size.
  Node Add(const std::string& name, Vec2 anchor = Anchor::CENTER) const {
    // One cell is one unit, so in cell (3, 2) the anchor (0.5, 0.15) lands at (3.5, 2.15).
    return root.AddChild(name).SetPosition(Vec2(cell) + anchor);
  }
  char Letter() const { return grid.At(cell); }
  /// How many cells from here to the right hold this letter.
  int Width() const { return grid.Run(cell, RIGHT, Letter()); }

  // The level and the grid are held by reference, so a Site serves while BuildLevel runs. Nothing
  // connected for later may keep one.
  Node root;
  const LevelTemplate& level;
  const Grid& grid;
  Cell cell;
};

// Changes the layer of the node itself. LevelScene switches off contact between this layer and the
// feet, so standing in a trigger does not pass for standing on ground.
Node MakeTrigger(Node node, Vec2 size, Vec2 offset = {0, 0}) {
  auto& collider = node.SetLayer(TRIGGER_LAYER).Add<BoxCollider2D>(size);
  collider.isTrigger = true;
  collider.offset = offset;
  return node;
}

/// What a piece does to be noticed: its sparks fly, with a sound.
Action Flourish(Particles& sparks, const std::string& sound) {
  // The clip is looked up once, when the piece is built, and copied into the action. The sparks
  // are held by reference and have to outlive every call.
  return {sparks, [&sparks, clip = Sound(sound)] {
            sparks.Play();
            PlayEffect(clip.Name(), clip);
          }};
}

// All the rock shares one tilemap and one collider, instead of an object for each cell.
void AddWalls(Node root, const Grid& grid) {
  const Node walls = root.AddChild("Walls");
  auto& tiles = walls.Add<Tilemap>();
  for (const Cell& cell : grid.Cells()) {
    if (grid.IsRock(cell)) tiles.SetTile(cell, Piece("CrackedMiddle"));
  }
  walls.Add<TilemapCollider2D>().friction = GRIP;
  walls.Add<TilemapColliderHider>();
}

/// A row of tiles. Its object is in the middle, so that it shakes about that.
Node AddLedge(const Site& site, const std::string& look) {
  // The division drops the fraction. Width 4 gives first -2: the object sits two cells to the
  // right and the tiles run from -2 to 1. Width 3 gives -1, with tiles from -1 to 1. Either way
  // they cover exactly the letters of the row.
  const int width = site.Width(), first = -width / 2;
  const Node ledge = site.Add(look + "Platform", {-first, 0});
  Tilemap& tiles = AddTiles(ledge, PIECE);
  for (int i = 0; i < width; ++i) {
    // The left end is tested first, so a ledge of one tile gets the left piece.
    tiles.SetTile({first + i, 0}, Piece(look + (i == 0 ? "Left" : i == width - 1 ? "Right" : "Middle")));
  }
  ledge.Add<TilemapCollider2D>().friction = GRIP;
  return ledge;
}

void AddBreakingPlatform(const Site& site) {
  const Node ledge = AddLedge(site, "Cracked");
  // Kinematic, so that gravity leaves the ledge hanging until the platform's own code moves it.
  ledge.Add<Body2D>().type = Body2D::Type::Kinematic;
  auto& platform = ledge.Add<DestructiblePlatform>();
  // Long enough for small hands to aim again.
  platform.shakeTime = 0.25f;
  platform.shakeLoop = 7;
  platform.shakeIntensity = 1;
  platform.disappearDelay = 0.3f;
  Particles& crumbs = AddSparks(ledge, {Color::Hex(0xD98A43), Color::Hex(0xF6B465)}, 14);
  crumbs.settings.sprites = {"Kit/Circle"};
  crumbs.settings.area = {site.Width(), 0.5f};
  crumbs.settings.speed = {0, 2};
  crumbs.settings.size = {0.12, 0.3};
  platform.onShake.Connect(Flourish(crumbs, "crack"));
  platform.onFall.Connect(Flourish(crumbs, "crumble"));
}

void AddInvisiblePlatform(const Site& site) {
  auto& platform = AddLedge(site, "Glass").Add<InvisiblePlatform>();
  platform.minAlpha = 0.3f;
  platform.multiplierAlpha = 0.01f;
}

/// A trolley, and the track along which it travels `way`.
Node AddTrolley(const Site& site, Vec2 way) {
  // The top of the cell is where the deck's surface goes, so the character rides level with the
  // upper edge of the letter.
  const Vec2 top = Vec2(site.cell) + Anchor::TOP;
  SpriteRenderer& track = AddSprite(site.root, Piece("Track"), DECOR, top + way / 2.0f - Vec2(0, 0.6f));
  // The trolley is centred on its stops and sticks out past both. A way of 4 to the right needs a
  // track of 4 + 3 = 7, while a way of 4 upwards gets 4 + 1 = 5.
  track.size = {glm::length(way) + (way.y == 0 ? TROLLEY_SIZE.x : 1), 0.22f};
  // The length is always in size.x, so an upright track is the same sprite turned by 90 degrees.
  track.Object().SetAngle(way.y == 0 ? 0 : 90);

  const Node trolley = AddSprite(site.root, Piece("Trolley"), PIECE, top).Object();
  trolley.Add<Body2D>().type = Body2D::Type::Kinematic;
  auto& deck = trolley.Add<BoxCollider2D>(TROLLEY_SIZE);
  // Half the height down, which puts the top of the deck at the object's origin.
  deck.offset.y = -TROLLEY_SIZE.y / 2;
  deck.friction = GRIP;
  return trolley;
}

void AddShuttle(const Site& site) {
  // The dashes after the letter are the way: 'H---' gives 3, and the trolley travels from its own
  // cell to the one 3 to the right. With no dashes both ends coincide.
  const int length = site.grid.Run(site.cell + RIGHT, RIGHT, '-');
  auto& mover = AddTrolley(site, RIGHT * length).Add<MovementHorizontal>();
  mover.leftX = mover.Object().Position().x;
  mover.rightX = mover.leftX + length;
  mover.speed = TROLLEY_SPEED;
}

void AddLift(const Site& site) {
  // The same as the shuttle, but read upwards: each '|' above the letter adds one cell of height.
  const int length = site.grid.Run(site.cell + UP, UP, '|');
  auto& mover = AddTrolley(site, UP * length).Add<MovementVertical>();
  mover.downY = mover.Object().Position().y;
  mover.upY = mover.downY + length;
  mover.speed = TROLLEY_SPEED;
}

void AddSpring(const Site& site) {
  // The sign of the lean is all that tells '>' from '<'.
  const Node node = site.Add("Spring", {0.5f, -0.15f}).SetAngle(site.Letter() == '>' ? -SPRING_LEAN : SPRING_LEAN);
  AddSprite(node, Piece("Spring"), PIECE).Object().SetName("Coil");
  auto& pad = node.Add<BoxCollider2D>(Vec2(1.5f, 1.2f));
  // The pad stands on the node's origin, so that it leans about its foot together with the coil.
  pad.offset.y = pad.size.y / 2;
  pad.friction = GRIP;
  node.Add<Animator>(Animation::Load("Jump/Animations/Spring"));
  auto& spring = node.Add<Spring>();
  spring.clip = Sound("spring");
  spring.delay = 0.06f;
  spring.force = SPRING_FORCE;
}

void AddFan(const Site& site) {
  // The trigger and the gusts are laid out along the node's x axis, and this turn points them
  // nearly straight up. The box is moved by 9 / 2 = 4.5, so the wind starts at the fan and not
  // behind it.
  const Node node = site.Add("Fan", {0.5f, 0.15f}).SetAngle(FAN_ANGLE);
  auto& fan = MakeTrigger(node, WIND_SIZE, {WIND_SIZE.x / 2, 0}).Add<Fan>();
  fan.force = FAN_FORCE;
  fan.clip = Sound("wind");
  AddSprite(node, Piece("Fan"), PIECE);
  Tween::ScaleY(AddSprite(node, Piece("Blades"), PIECE, {0.5f, 0}).Object(), 0.25f, 0.09f).PingPong();
  // At speeds of 6 to 7.5 for 1.2 seconds the gusts travel 7.2 to 9 units, about the length of the
  // wind's trigger.
  Particles::InWorld(node.AddChild("Wind").SetPosition(Vec2(1, 0)),
                     {.sprites = {Piece("Gust")},
                      .colors = {WHITE, Kit::SKY},
                      .rate = 14,
                      .lifetime = 1.2,
                      .area = {0, WIND_SIZE.y - 1},
                      .direction = 0,
                      .spread = 0,
                      .speed = {6, 7.5},
                      .size = {0.7, 1.1},
                      .prewarm = true},
                     AIM);
}

void AddPool(const Site& site) {
  const int width = site.Width();
  const Node pool = site.Add("Pool", Anchor::BOTTOM_LEFT);
  // It reaches behind the rock on both sides, so that it can lap.
  Tilemap& water = AddTiles(pool.AddChild("Water").SetPosition(Vec2(-0.75f, -0.12f)), WATER);
  // One tile more than the pool is wide. At width 4 the five tiles slide between -0.75 to 4.25 and
  // -0.25 to 4.75, so the gap from 0 to 4 stays covered.
  for (int x = 0; x <= width; ++x) water.SetTile({x, 0}, Piece("Water"));
  Tween::MoveX(water.Object(), -0.25f, 1.6f).Ease(Ease::InOutSine).PingPong();

  Particles& splash = AddSparks(pool, {WHITE, Color::Hex(0x62E6FF), Kit::SKY}, 26);
  splash.settings.sprites = {"Kit/Circle"};
  splash.settings.spread = 80;
  splash.settings.size = {0.15, 0.4};
  // The pool's origin is its lower left corner, hence the offset by half the size. The trigger is
  // a thin strip along the bottom.
  auto& hole = MakeTrigger(pool, {width, 0.3f}, {width / 2.0f, 0.15f}).Add<Hole>();
  // Connected ahead of the flourish, which is meant to play where the character fell in and not at
  // the pool's corner.
  hole.onTouched.Connect(
      splash, [&splash] { splash.Object().SetWorldPosition(PlayerController::Instance->Object().WorldPosition()); });
  hole.onTouched.Connect(Flourish(splash, "splash"));
}

// End is PortalIN or PortalOUT, and besides it the two differ just in sprite and light.
template <class End>
void AddPortal(const Site& site, const std::string& look, Color color) {
  const Node node = MakeTrigger(site.Add(look), Vec2(1.4f));
  Idle::Add(AddSprite(node, Piece(look), PIECE).Object(), {.pulse = 0.06f, .period = 1.4f, .spin = -110});
  AddLight(node, color, 2.4f);
  node.Add<End>().onArrival.Connect(Flourish(AddSparks(node, {WHITE, color}, 22), "portal"));
}

void AddChest(const Site& site) {
  // The node is on the floor of the cell, so the box is raised by half its height to stand there
  // too.
  const Node node = MakeTrigger(site.Add("Chest", Anchor::BOTTOM), {1.6f, 1.8f}, {0, 0.9f});
  auto& chest = node.Add<Chest>();
  chest.chestValue = site.level.chestValue;
  DressChest(node).OnEvent("Collected").Connect(chest, &Chest::SelfDestruct);
  AddLight(node, Kit::YELLOW, 1.5f, {0, 0.6f});
}

void AddRope(const Site& site) {
  // The rope's own cell and the air above it. With 3 free cells room is 4, and the trigger is 4.5
  // high around 1.75: from half a cell below the floor up to the ceiling.
  const float room = 1 + site.grid.Run(site.cell + UP, UP, Grid::AIR);
  const Node node = MakeTrigger(site.Add("Rope", Anchor::BOTTOM), {0.9f, room + 0.5f}, {0, (room - 0.5f) / 2});
  AddSprite(node, Piece("Daylight"), LIGHT, {0, room}).size = {5, room + 2};
  auto& rope = node.Add<Rope>();
  rope.graphicTransform = node.AddChild("Graphic");
  // As many sprites as it takes to reach the ceiling: a room of 8 needs one, a room of 9 needs a
  // second at y 8.
  for (float y = 0; y < room; y += ROPE_LENGTH) AddSprite(rope.graphicTransform, Piece("Rope"), PIECE, {0, y});
  Idle::Add(AddSprite(rope.graphicTransform, Piece("Pennant"), AIM, {0, 1.9f}).Object(), {.sway = 7, .period = 1.2f});

  Particles& confetti = AddSparks(node, {Kit::YELLOW, Kit::PINK, Kit::SKY, Kit::GREEN, WHITE}, 50);
  confetti.Object().SetPosition(Vec2(0, 1.5f));
  confetti.settings.speed = {4, 13};
  confetti.settings.lifetime = {1, 1.7};
  rope.onTouched.Connect(Flourish(confetti, "rope"));
  // The win is completed by the event at the end of the rope's animation, not by the touch.
  node.Add<Animator>(Animation::Load("Jump/Animations/Rope"))
      .OnEvent("Finished")
      .Connect(rope, &Rope::OnWinAnimationFinish);
}

void AddBagpile(const Site& site) {
  const Node node = AddSprite(site.root, Piece("Bagpile"), DECOR, Vec2(site.cell) + Anchor::BOTTOM).Object();
  auto& pile = MakeTrigger(node, {2, 1}, {0, 0.5f}).Add<Bagpile>();
  pile.sortingOrder = PIECE;
  pile.onTouched.Connect(Flourish(AddSparks(node, {WHITE, Kit::SKY, Kit::YELLOW}, 16), "chest"));
}

/// It spans its column, so that no jump clears it.
void AddTutorial(const Site& site) {
  const float height = site.grid.Size().y;
  const Node node = site.Add("TutorialTrigger");
  // The box is centred on its cell, so it takes twice the height to reach top and bottom from
  // whichever row holds the digit.
  auto& trigger = MakeTrigger(node, {1, 2 * height}).Add<TutorialTrigger>();
  trigger.tutorialIndex = site.Letter() - '1';
  // The first is in the way of the opening fall, and waits for the landing.
  if (trigger.tutorialIndex == 0) node.Get<BoxCollider2D>()->size = {2, 1};
  // Each digit in the map needs its speech in the level: '1' reads index 0 and '2' index 1.
  const LevelTemplate::Speech& speech = site.level.speeches.at(trigger.tutorialIndex);
  trigger.speechController = Marrek::Speech::Scripts::SpeechController::Instance;
  trigger.tutorial1Speech = {speech.narration, speech.text, AudioClip(speech.narration),
                             Assets::LoadSprite("JumpAdventure/Cheer")};
}

void AddStart(const Site& site) {
  // Relies on BuildLevel having added the Level component before the pieces.
  site.root.Get<Level>()->playerStartPositionTransform = site.Add("PlayerStart");
  // A level with a tutorial is presented after its first speech.
  if (site.level.speeches.empty()) MakeTrigger(site.Add("ShowDown"), Vec2(1)).Add<LevelShowDownTrigger>();
}

void AddPiece(const Site& site) {
  // Pieces that span a row are built once, from the leftmost letter, which measures the width. In
  // '===' the second and third letters find the same letter on their left and build nothing.
  const bool continuesRow = site.grid.At(site.cell - RIGHT) == site.Letter();
  // clang-format off
  switch (site.Letter()) {
    // Rock is laid by AddWalls, and the dashes and bars are read by the trolley they belong to.
    case Grid::ROCK: case Grid::AIR: case '-': case '|': return;
    case 'S': return AddStart(site);
    case 'R': return AddRope(site);
    case 'C': return AddChest(site);
    case '=': return continuesRow ? void() : AddBreakingPlatform(site);
    case ':': return continuesRow ? void() : AddInvisiblePlatform(site);
    case '~': return continuesRow ? void() : AddPool(site);
    case 'H': return AddShuttle(site);
    case 'V': return AddLift(site);
    case '<': case '>': return AddSpring(site);
    case 'F': return AddFan(site);
    case 'A': return AddPortal<PortalIN>(site, "PortalIn", Kit::SKY);
    case 'B': return AddPortal<PortalOUT>(site, "PortalOut", Kit::ORANGE);
    case 'b': return AddBagpile(site);
    case '1': case '2': return AddTutorial(site);
    // The letter is reported and skipped, and the rest of the level is still built.
    default: Log::Error("A level's map has the unknown letter '{}'", site.Letter());
  }
  // clang-format on
}

/// From where the whole level is seen, below the scoreboard.
Vec3 Overview(Vec2 size) {
  constexpr float SCOREBOARD_SHARE = 0.2f;
  const Vec2 screen = Screen::Size();
  // The larger of two needs: the level's height plus 1 within the lower 80 percent, or its width
  // across the screen. A level of 20 by 7 on a 1920 by 1080 screen needs 8 / 0.8 = 10 or 11.25, so
  // 11.25 wins.
  const float height = std::max((size.y + 1) / (1 - SCOREBOARD_SHARE), size.x * screen.y / screen.x);
  // Looking higher by half the scoreboard's share pushes the level down the screen. In that
  // example y is 3.5 + 1.125 = 4.625. The distance grows in proportion to the height to be seen.
  return {size.x / 2, size.y / 2 + height * SCOREBOARD_SHARE / 2, -CAMERA_DISTANCE * height / VIEW_HEIGHT};
}

}  // namespace

// The Level component comes first because the start piece looks it up on the root. Every cell is
// then offered to AddPiece, which decides whether anything begins there.
void BuildLevel(Node root, const LevelTemplate& level) {
  const Grid grid(level.map);
  auto& component = root.Add<Level>();
  component.jumpsGoal = level.jumpsGoal;
  component.mapCameraStartPositionTransform = root.AddChild("MapCameraStart").SetPosition(Overview(grid.Size()));
  AddScenery(root, grid, level.theme);
  AddWalls(root, grid);
  for (const Cell& cell : grid.Cells()) AddPiece({root, level, grid, cell});
}

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
