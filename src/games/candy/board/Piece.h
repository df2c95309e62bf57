// A piece of the candy board as the rules see it: a value with an identity, the pool it came from and its cell.
#pragma once

#include <string>

#include "games/candy/shell/Documents.h"

namespace Tessaro::Game::Common {

enum class StripeDirection { Horizontal, Vertical };

/// The kinds of piece, told apart as the scene tells its components apart. Striped and wrapped candies are candies.
enum class PieceKind { None, Candy, Striped, Wrapped, ColorBomb, Collectable, Block, Overlay };

/// The templates, in the order of the piece pools.
namespace Pools {
inline constexpr int CANDY = 0;
inline constexpr int HORIZONTAL_STRIPED = 6;
inline constexpr int VERTICAL_STRIPED = 12;
inline constexpr int WRAPPED = 18;
inline constexpr int COLOR_BOMB = 24;
inline constexpr int HONEY = 25;
inline constexpr int ICE = 26;
inline constexpr int SYRUP1 = 27;
inline constexpr int SYRUP2 = 28;
inline constexpr int MARSHMALLOW = 29;
inline constexpr int CHOCOLATE = 30;
inline constexpr int UNBREAKABLE = 31;
inline constexpr int CHERRY = 32;
inline constexpr int WATERMELON = 33;
inline constexpr int LIGHT_BG = 34;
inline constexpr int DARK_BG = 35;
inline constexpr int COUNT = 36;
}  // namespace Pools

struct Piece {
  /// Never reused, so a piece that left the board is never taken for the one that came after it. 0 is no piece.
  int id = 0;
  int pool = 0;
  PieceKind kind = PieceKind::None;
  CandyColor color = CandyColor::Blue;
  StripeDirection direction = StripeDirection::Horizontal;
  CollectableType collectable = CollectableType::Cherry;
  SpecialBlockType block = SpecialBlockType::Marshmallow;
  ElementType element = ElementType::None;
  /// False only for the unbreakable block, which nothing explodes.
  bool destructable = true;
  int x = 0;
  int y = 0;

  explicit operator bool() const { return id != 0; }
  bool IsCandy() const { return kind == PieceKind::Candy || kind == PieceKind::Striped || kind == PieceKind::Wrapped; }
  bool IsNormalCandy() const { return kind == PieceKind::Candy; }
  bool IsSpecialCandy() const {
    return kind == PieceKind::Striped || kind == PieceKind::Wrapped || kind == PieceKind::ColorBomb;
  }
  bool IsBlock() const { return kind == PieceKind::Block; }
  bool IsBlock(SpecialBlockType type) const { return kind == PieceKind::Block && block == type; }
  bool IsCollectable() const { return kind == PieceKind::Collectable; }

  /// The template's name, which the scene's objects carry: "RedCandy", "BlueHorizontalStriped", "Chocolate"...
  std::string Name() const;
};

/// The template of a candy kind in a colour.
inline int CandyPool(PieceKind kind, CandyColor color, StripeDirection direction = StripeDirection::Horizontal) {
  const int base = kind == PieceKind::Wrapped   ? Pools::WRAPPED
                   : kind == PieceKind::Striped ? (direction == StripeDirection::Horizontal ? Pools::HORIZONTAL_STRIPED
                                                                                            : Pools::VERTICAL_STRIPED)
                                                : Pools::CANDY;
  return base + static_cast<int>(color);
}

}  // namespace Tessaro::Game::Common
