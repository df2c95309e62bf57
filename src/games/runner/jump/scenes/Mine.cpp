/*
 * Builds the cave that levels and map share, out of a Grid of letters. AddScenery is the way in:
 * it sets the backdrop, adds dust, draws the rock through RockTile, then visits the cells and
 * decorates those that have a floor or ceiling. The choices come from Scatter or from the cell's
 * own coordinates, so the same grid gives the same tiles and plants each time. Grid answers ROCK
 * for cells outside it, which lets the drawing and the neighbour tests run past the edges without
 * checks of their own. The small helpers for sprites, lights, sparks and the camera also serve the
 * scene builders directly.
 */
#include "games/runner/jump/scenes/Mine.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/render/Light2D.h"
#include "framework/ui/kit/Kit.h"
#include "games/runner/jump/map/Scenery.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace Mine {
namespace {

/// How far the rock is drawn around the grid: enough for the widest view.
const Cell ROCK_MARGIN{16, 9};
// The index is also the number in the "Crystal" picture's name, so the order and count must follow
// those pictures.
constexpr std::array CRYSTAL_LIGHTS{Color::Hex(0xFF6FCB), Color::Hex(0x45DBFF), Color::Hex(0xFFD23F),
                                    Color::Hex(0x6CF09A), Color::Hex(0xB88CFF)};
constexpr Color LAMP_LIGHT = Color::Hex(0xFFE27A);

/// A number that looks random and is always the same for a cell, so that a level keeps its look.
unsigned Scatter(Cell cell) {
  // Unsigned arithmetic wraps by definition, so overflow and the negative cells of the margin give
  // stable results. Changing a constant here changes the look of existing levels.
  unsigned mixed = static_cast<unsigned>(cell.x) * 0x9E3779B1u + static_cast<unsigned>(cell.y) * 0x85EBCA77u;
  mixed = (mixed ^ mixed >> 15) * 0x2C1B3C6Du;
  return mixed ^ mixed >> 13;
}

/// The tile for the point where a cell meets those to its left and below it.
std::string RockTile(const Grid& grid, Cell corner) {
  constexpr int ALL_ROCK = 15;
  // Mostly plain, sometimes stones, seldom a gem.
  constexpr std::array DEEP_TILES{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 6};
  const auto rock = [&](int x, int y) { return grid.IsRock(corner + Cell(x, y)); };
  // Each of the four cells around the corner adds one bit: upper left 1, upper right 2, lower left
  // 4, lower right 8. On a flat floor just the lower two are rock, so 4 + 8 = 12 gives "Rock12".
  // All four give a "Deep" tile, and none gives an empty name, which AddRock skips.
  const int mask = rock(-1, 0) + 2 * rock(0, 0) + 4 * rock(-1, -1) + 8 * rock(0, -1);
  if (mask == ALL_ROCK) return fmt::format("Deep{}", DEEP_TILES[Scatter(corner) % DEEP_TILES.size()]);
  return mask == 0 ? "" : fmt::format("Rock{}", mask);
}

void AddRock(Node root, const Grid& grid, const std::string& folder) {
  // The half-cell shift centres tile (x, y) on the corner point (x, y), where RockTile looks at
  // the four cells that meet.
  Tilemap& tiles = AddTiles(root.AddChild("Rock").SetPosition(Vec2(-0.5f)), ROCK);
  // The upper bounds are included because a row of cells has one corner more than it has cells.
  for (int y = -ROCK_MARGIN.y; y <= grid.Size().y + ROCK_MARGIN.y; ++y) {
    for (int x = -ROCK_MARGIN.x; x <= grid.Size().x + ROCK_MARGIN.x; ++x) {
      if (const std::string tile = RockTile(grid, {x, y}); !tile.empty()) tiles.SetTile({x, y}, folder + tile);
    }
  }
}

// Every third column has a three in four chance of a lit crystal; other cells, and the columns
// that miss out, may get a small plant or a pick. Dividing the number before the next remainder
// keeps the later choice apart from the test already made.
void DecorateFloor(Node root, Cell cell) {
  const Vec2 ground = Vec2(cell) + Vec2(0.5f, 0);
  const unsigned choice = Scatter(cell);
  if (cell.x % 3 == 0 && choice % 4 != 0) {
    // Neighbouring crystals step through the colours: cell (6, 4) gives (2 + 4) % 5 = 1.
    const size_t gem = (cell.x / 3 + cell.y) % CRYSTAL_LIGHTS.size();
    const float scale = 0.7f + 0.12f * (choice / 4 % 4);
    const Node crystal = AddSprite(root, Piece(fmt::format("Crystal{}", gem)), DECOR, ground).Object().SetScale(scale);
    AddLight(crystal, CRYSTAL_LIGHTS[gem], 1.5f, {0, 0.6f});
  } else if (choice % 9 < 4) {
    constexpr std::array SMALL_THINGS{"Mushrooms", "Sprout", "Sprout", "Mushrooms", "Pick"};
    const Node thing = AddSprite(root, Piece(SMALL_THINGS[choice / 9 % SMALL_THINGS.size()]), DECOR, ground).Object();
    Idle::Add(thing, {.sway = 3});
  }
}

// Hangs pieces from the middle of the cell's top edge: a lantern in every fifth column, and
// stalactites in about two of five other cells, mirrored in even columns.
void DecorateCeiling(Node root, Cell cell, const std::string& folder) {
  const Vec2 ceiling = Vec2(cell) + Vec2(0.5f, 1);
  if (cell.x % 5 == 0) {
    const Node lantern = AddSprite(root, Piece("Lantern"), DECOR, ceiling).Object();
    Idle::Add(lantern, {.sway = 6});
    AddLight(lantern, LAMP_LIGHT, 1.8f, {0, -1.1f});
  } else if (Scatter(cell) % 5 < 2) {
    AddSprite(root, folder + "Stalactite", DECOR, ceiling).flipX = cell.x % 2 == 0;
  }
}

/// Motes that float at several depths, and so give the cave its depth as the camera moves.
void AddDust(Node root, Vec2 size) {
  constexpr float MOTES_PER_CELL = 0.012f;
  // The layers lie 12 and 16 units from a camera standing at -10, so in perspective they shift
  // more slowly than the rock at depth 0. A cave of 24 by 50 cells gives each a rate of 14.4.
  for (const float depth : {2.0f, 6.0f}) {
    Particles::InWorld(root.AddChild("Dust").SetPosition(Vec3(size / 2.0f, depth)),
                       {.sprites = {"Kit/Sparkle"},
                        .colors = {WHITE, WHITE, LAMP_LIGHT},
                        .rate = size.x * size.y * MOTES_PER_CELL,
                        .lifetime = {3, 5},
                        .area = size,
                        .speed = {0.05, 0.25},
                        .size = {0.25, 0.55},
                        .sizeOverLife = {0, 1, 0.6f, 1, 0},
                        .prewarm = true},
                       DUST);
  }
}

}  // namespace

char Grid::At(Cell cell) const {
  if (cell.y < 0 || cell.y >= std::ssize(rows_)) return ROCK;
  // Rows are stored from the top down while y counts from the bottom: with 10 rows, y = 0 reads
  // rows_[9]. The width is checked per row, so a short row is continued with rock.
  const std::string& row = rows_[rows_.size() - 1 - cell.y];
  return cell.x < 0 || cell.x >= std::ssize(row) ? ROCK : row[cell.x];
}

// Needs no bounds check for letters other than ROCK, because the rock around the grid ends such a
// run at the edge. The step must not be zero.
int Grid::Run(Cell cell, Cell step, char letter) const {
  int length = 0;
  while (At(cell + step * length) == letter) ++length;
  return length;
}

std::vector<Cell> Grid::Cells() const {
  std::vector<Cell> cells;
  for (int y = 0; y < Size().y; ++y) {
    for (int x = 0; x < Size().x; ++x) cells.emplace_back(x, y);
  }
  return cells;
}

SpriteRenderer& AddSprite(Node parent, const std::string& key, int order, Vec2 position) {
  // A key without a slash is kept whole as the name: rfind gives npos, and adding 1 wraps it to 0.
  auto& renderer = parent.AddChild(key.substr(key.rfind('/') + 1)).SetPosition(position).Add<SpriteRenderer>();
  renderer.sprite = Assets::LoadSprite(key);
  renderer.pixelsPerUnit = PIXELS_PER_UNIT;
  renderer.sortingOrder = order;
  return renderer;
}

Node AddLight(Node parent, Color color, float radius, Vec2 position) {
  auto& light = parent.AddChild("Light").SetPosition(position).Add<Light2D>();
  light.color = color;
  light.radius = radius;
  light.intensity = 1.2f;
  light.sortingOrder = LIGHT;
  light.Object().Add<LightBlink>();
  return light.Object();
}

Particles& AddSparks(Node parent, std::vector<Color> colors, int count) {
  return Particles::InWorld(parent.AddChild("Sparks"),
                            {.sprites = {"Kit/Star", "Kit/Sparkle"},
                             .colors = std::move(colors),
                             .burst = count,
                             .lifetime = {0.5, 1},
                             .speed = {3, 8},
                             .gravity = {0, -5},
                             .drag = 2.5f,
                             .size = {0.25, 0.55},
                             .spin = {-200, 200},
                             .worldSpace = true,
                             .playOnEnable = false},
                            EFFECT);
}

Camera& AddCamera(Node root) {
  auto& camera = root.AddChild("Camera").SetPosition({0, 0, -CAMERA_DISTANCE}).Add<Camera>();
  camera.orthographic = false;
  // Half the height over the distance is the tangent of half the angle: 2 * atan(4.5 / 10) is
  // about 48.5 degrees. It holds for things at depth 0.
  camera.fieldOfView = glm::degrees(2 * std::atan(VIEW_HEIGHT / 2 / CAMERA_DISTANCE));
  camera.background = Kit::VIOLET;
  return camera;
}

Tilemap& AddTiles(Node node, int order) {
  auto& renderer = node.Add<TilemapRenderer>();
  renderer.pixelsPerUnit = PIXELS_PER_UNIT;
  renderer.sortingOrder = order;
  return node.Add<Tilemap>();
}

void AddScenery(Node root, const Grid& grid, const std::string& theme) {
  const std::string folder = fmt::format("Jump/{}/", theme);
  Ui::Background(Ui::Screen(root, "Cave", {.sortingOrder = CAVE, .mode = CanvasMode::Camera}), folder + "Backdrop");
  AddDust(root, grid.Size());
  AddRock(root, grid, folder);
  const Node decor = root.AddChild("Decor");
  for (const Cell& cell : grid.Cells()) {
    // The comparison with ROCK works on character codes: air and rock are not above '#', while a
    // piece's letter such as 'C' is. A letter for a new piece must keep to this.
    if (grid.At(cell) != Grid::AIR || grid.At(cell + Cell(1, 0)) > Grid::ROCK ||
        grid.At(cell - Cell(1, 0)) > Grid::ROCK) {
      continue;  // Pieces need the room beside them.
    }
    // The two tests are independent, so a cell one high can get both a plant and something
    // hanging.
    if (grid.IsRock(cell - Cell(0, 1))) DecorateFloor(decor, cell);
    if (grid.IsRock(cell + Cell(0, 1))) DecorateCeiling(decor, cell, folder);
  }
}

Animator& DressChest(Node chest) {
  AddSprite(chest, Piece("Chest"), PIECE);
  // Starts from the star sparks and turns them into a burst of 14 coins. They wait for the
  // animator's "Opened" event, which also plays the sound.
  Particles& coins = AddSparks(chest, {}, 14);
  coins.Object().SetPosition(Vec2(0, 0.8f));
  coins.settings.sprites = {"Kit/Coin"};
  coins.settings.spread = 70;
  coins.settings.speed = {7, 11};
  coins.settings.gravity = {0, -18};
  coins.settings.drag = 0.5f;
  coins.settings.size = 0.55;

  auto& animator = chest.Add<Animator>(Animation::Load("Jump/Animations/Chest"));
  animator.OnEvent("Opened").Connect(coins, [&coins] {
    coins.Play();
    PlayEffect("JAChest", Sound("chest"));
  });
  return animator;
}

}  // namespace Mine

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
