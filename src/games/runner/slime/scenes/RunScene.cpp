// The waterfall. The camera sees ten units from top to bottom, with the origin in the middle.
#include "engine/animation/Idle.h"
#include "engine/physics2d/Physics2D.h"
#include "games/runner/slime/data/Tags.h"
#include "games/runner/slime/powerups/PowerUpProvider.h"
#include "games/runner/slime/run/Flow.h"
#include "games/runner/slime/run/Game.h"
#include "games/runner/slime/run/GameParameters.h"
#include "games/runner/slime/run/GameTime.h"
#include "games/runner/slime/run/RegionPresentationController.h"
#include "games/runner/slime/scenes/SlimeScenes.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

// Also the period of the flowing strips and the distance between bank tiles. The three have to
// agree, or the repeat would show.
constexpr float SCREEN_HEIGHT = 10;
/// From the middle to either shore; a tablet still shows some bank.
constexpr float SHORE = 4.4f;
constexpr float PLAYER_Y = -2.4f;
// Rows start 4.4 above the upper edge of the view, which lies at 5.
constexpr float SPAWN_Y = 9.4f, ROW_SPACING = 5.6f;
/// Out of sight, and about halfway to the row ahead.
constexpr float LANES_Y = 7, LANE_X = 2.2f;

Node AddFlow(Node parent, std::string name, Vec2 position, float speed, ObstacleSpawner& spawner) {
  auto& flow = parent.AddChild(std::move(name)).SetPosition(position).Add<Flow>();
  flow.period = SCREEN_HEIGHT;
  flow.speed = speed;
  flow.spawner = spawner;
  return flow.Object();
}

/// `side` is -1 for the left one. The other is its mirror image, half a screen further on.
void AddBank(Node scenery, float side, RegionPresentationController& regions, ObstacleSpawner& spawner) {
  constexpr float WIDTH = 8, OVER_THE_WATER = 1;
  // The bank's picture is taken as 8 wide. On the left that puts its centre at -7.4 and its inner
  // edge at -3.4, one unit past the shore at -4.4, so the ragged rim hangs over the water.
  const Vec2 position(side * (SHORE - OVER_THE_WATER + WIDTH / 2), side > 0 ? -SCREEN_HEIGHT / 2 : 0);
  const Node bank = AddFlow(scenery, "Bank", position, 0, spawner).SetScale(Vec2(-side, 1));
  // The two tiles lie one period apart, so moving the strip by a whole period puts the second
  // exactly where the first was.
  for (const float y : {0.0f, SCREEN_HEIGHT}) {
    // Both pictures start empty, and the region controller gets the pair to fill in. The banks are
    // listed left tiles first, then right.
    regions.banks.push_back(
        {AddSprite(bank, "", Depth::BANK, {0, y}), AddSprite(bank, "", Depth::COMING_BANK, {0, y})});
  }
  // A solid wall centred 5.4 from the middle and 2 wide, so its inner face is right at the shore.
  // It hangs on the scenery and not on the bank, and therefore stays put while the bank flows.
  // With a skin of 0.88, the player's centre can get as far as 3.52.
  scenery.AddChild("Shore").SetPosition(Vec2(side * (SHORE + 1), 0)).Add<BoxCollider2D>(Vec2(2, SCREEN_HEIGHT));
}

void AddScenery(Node root, RegionPresentationController& regions, ObstacleSpawner& spawner) {
  const Node scenery = root.AddChild("Scenery");
  regions.TransitionRegion.WaterfallColor = Color::Hex(0xBFF4FF);
  regions.CameraBG = scenery.AddChild("CameraBG").Add<SpriteRenderer>();
  // Switched off because it is there to hold a colour, not to be drawn.
  regions.CameraBG->SetEnabled(false);

  const Node water = AddFlow(scenery, "Water", {0, 0}, 3.5f, spawner);
  regions.WaterfallHighlightSprite = AddSprite(water, "Slime/Regions/Streaks", Depth::STREAKS, {0, SCREEN_HEIGHT / 2});
  for (const float side : {-1, 1}) AddBank(scenery, side, regions, spawner);

  regions.FoamSprite = AddSprite(scenery, "Slime/Regions/Foam", Depth::FOAM, {0, -4.8f});
  Idle::Add(regions.FoamSprite->Object(), {.bob = 0.09f, .pulse = 0.015f, .period = 0.9f});
  Particles::InWorld(scenery.AddChild("Spray").SetPosition(Vec2(0, -4.8f)),
                     {.sprites = {"Slime/Run/Bubble"},
                      .rate = 12,
                      .lifetime = {0.6f, 1.3f},
                      .area = {2 * SHORE, 0},
                      .spread = 40,
                      .speed = {1, 2.2f},
                      .drag = 1,
                      .size = {0.15f, 0.4f},
                      .prewarm = true},
                     Depth::SPRAY);
}

// Makes the spawner, the line that calls for the next row and the lanes for pick-ups, then fills
// them from the course. The spawner is returned because the flowing scenery needs it too.
ObstacleSpawner& AddCourse(Node root, Node content) {
  auto& spawner = root.AddChild("ObstacleSpawner").SetPosition(Vec2(0, SPAWN_Y)).Add<ObstacleSpawner>();
  spawner.parent = content.AddChild("Rows");

  // Deep, so that no row can jump over it in a long frame.
  constexpr float LINE_DEPTH = 4;
  // Reaches from 3.8 down to -0.2. A row made at 9.4 comes to the upper edge after 5.6 units,
  // which is when the next one is due, so rows keep about ROW_SPACING between them whatever their
  // speed. Half the depth is taken off because a position is the middle of the box.
  const Node line = root.AddChild("SpawnLine").SetPosition(Vec2(0, SPAWN_Y - ROW_SPACING - LINE_DEPTH / 2));
  line.Add<BoxCollider2D>(Vec2(2 * SHORE, LINE_DEPTH)).isTrigger = true;
  line.Add<ObstacleSpawnTrigger>().obstacleSpawner = spawner;

  const Node lanes = root.AddChild("PowerUpProvider").SetPosition(Vec2(0, LANES_Y));
  auto& provider = lanes.Add<PowerUpProvider>();
  provider.left = lanes.AddChild("Left").SetPosition(Vec2(-LANE_X, 0));
  provider.middle = lanes.AddChild("Middle");
  provider.right = lanes.AddChild("Right").SetPosition(Vec2(LANE_X, 0));
  FillCourse(spawner, provider);
  return spawner;
}

/// Golden confetti over the whole screen.
Particles& AddCoinRain(Node root) {
  // Starts half a unit above the view, so the pieces fall into sight instead of appearing in it.
  // It waits to be played.
  return Particles::InWorld(root.AddChild("CoinRain").SetPosition(Vec2(0, 5.5f)),
                            {.sprites = {"Kit/Sparkle", "Kit/Star", "Kit/Confetto"},
                             .colors = {Color::Hex(0xFFD23F), Color::Hex(0xFFF3A0), Color::Hex(0xFF961F)},
                             .rate = 45,
                             .lifetime = 2.6f,
                             .area = {22, 0},
                             .direction = -90,
                             .spread = 20,
                             .speed = {3, 5},
                             .size = {0.2f, 0.42f},
                             .angle = {0, 360},
                             .spin = {-200, 200},
                             .playOnEnable = false},
                            Depth::EFFECT);
}

// The names are short forms: "run" stands for "Slime/Sounds/slime_run".
void SetClips(Game& game) {
  const auto clip = [](const std::string& name) { return AudioClip("Slime/Sounds/slime_" + name); };
  game.gameplayBGM = clip("run");
  game.gameover = clip("gameover");
  game.coin = clip("coin");
  game.uiPop = clip("pop");
  game.unkillablePowerupBGM = clip("invincible");
  game.waterfallAmbiance = clip("waterfall");
  game.gameStart = clip("festival");
  game.scoreFew = clip("score_few");
  game.scoreMany = clip("score_many");
  game.scoreALot = clip("score_a_lot");
}

}  // namespace

void BuildRun(Node root) {
  // Lets a player on the INVINCIBLE layer pass through whatever MakeDeadly has put on HAZARD,
  // while coins and shores, which are not on that layer, still count.
  Physics2D::SetLayersCollide(Layers::INVINCIBLE, Layers::HAZARD, false);
  auto& camera = root.AddChild("Camera").SetPosition(Vec3(0, 0, -10)).Add<Camera>();
  // The camera takes half the height it shows, so 5 gives the ten units.
  camera.size = SCREEN_HEIGHT / 2;

  const Node controller = root.AddChild("Game");
  auto& parameters = controller.Add<GameParameters>();
  parameters._coinFestDuration = 10;
  parameters._unkillablePowerUpDuration = 8;
  parameters._powerUpMaxRun = 3;
  parameters._shrinkPowerUpDuration = 8;
  controller.Add<GameTime>().defaultDelay = 5;
  auto& regions = controller.Add<RegionPresentationController>();
  regions.MainCamera = camera;

  auto& game = controller.Add<Game>();
  game.mainCamera = camera;
  game.CharacterDataCollection = CharacterDataCollection::Load();
  game.WorldData = WorldData::Load();
  // The player is handed over as a template; the scene itself holds just the spot where it is to
  // appear.
  game.playerTemplate = {"Player", BuildPlayer};
  game.coinParticleSystem = AddCoinRain(root);
  game.gameContentTransform = root.AddChild("Content");
  game.playerSpawnPosition = root.AddChild("PlayerSpawn").SetPosition(Vec2(0, PLAYER_Y));
  SetClips(game);

  // AddCourse is an argument here, so it runs before AddScenery and the spawner is ready for the
  // strips. It places its rows under the content node, which therefore has to be made earlier.
  AddScenery(root, regions, AddCourse(root, game.gameContentTransform));
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
