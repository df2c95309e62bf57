// What the levels and the map are both made of: the rock, the cave behind it, its plants and lights, and chests.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/tilemap/Tilemap.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace Mine {

/// The pictures' units to a cell.
inline constexpr float PIXELS_PER_UNIT = 200;
/// The camera sees `VIEW_HEIGHT` cells from `CAMERA_DISTANCE` away.
inline constexpr float CAMERA_DISTANCE = 10, VIEW_HEIGHT = 9;
/// Where the close-up keeps the character: down and to the left of the middle, with the way ahead in view.
inline constexpr Vec2 FRAMING{1.4f, 1.6f};

/// Sorting orders, back to front.
enum Order { CAVE = -100, DUST, DECOR, LIGHT, AIM, PIECE, WATER, ROCK, BAND, PLAYER, EFFECT };

// Physics layers. The feet take whatever touches them for ground, so they must not feel the pieces' triggers.
inline constexpr int FEET_LAYER = 20, TRIGGER_LAYER = 21;

/// A grid of letters whose bottom left cell is 0, 0. All around it is rock.
class Grid {
 public:
  static constexpr char ROCK = '#', AIR = ' ';

  /// The top row first.
  explicit Grid(std::vector<std::string> rows) : rows_(std::move(rows)) {}

  Cell Size() const { return {rows_.at(0).size(), rows_.size()}; }
  char At(Cell cell) const;
  bool IsRock(Cell cell) const { return At(cell) == ROCK; }
  /// How many cells in a row, from `cell` on in steps of `step`, hold `letter`.
  int Run(Cell cell, Cell step, char letter) const;
  std::vector<Cell> Cells() const;

 private:
  std::vector<std::string> rows_;
};

inline std::string Piece(const std::string& name) { return "Jump/Pieces/" + name; }
inline AudioClip Sound(const std::string& name) { return AudioClip("Jump/Sounds/jump_" + name); }

/// A child with a sprite, named after the last part of its key.
SpriteRenderer& AddSprite(Node parent, const std::string& key, int order, Vec2 position = {0, 0});
Node AddLight(Node parent, Color color, float radius, Vec2 position = {0, 0});
/// A puff of stars that waits to be played.
Particles& AddSparks(Node parent, std::vector<Color> colors, int count);
Camera& AddCamera(Node root);
Tilemap& AddTiles(Node node, int order);

/// The cave, the rock as it is seen, and whatever grows on it or hangs from it.
void AddScenery(Node root, const Grid& grid, const std::string& theme);
/// Gives a chest its look and its animator, which reports "Collected" when it is over.
Animator& DressChest(Node chest);

}  // namespace Mine

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
