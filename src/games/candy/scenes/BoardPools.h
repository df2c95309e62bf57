// The game screen's pools: a pool of pictures for every piece, overlay and background template, and one for every
// effect, filled once when the screen opens. Pieces and effects are taken from them and go back, never made and
// destroyed during play.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "games/candy/board/Board.h"
#include "games/candy/shell/ObjectPool.h"

namespace Tessaro::Game::Common {

using Engine::Node;
using Engine::Ref;

/// The 36 templates' pools, in the order of the board's pools: the candies, striped, wrapped and colour bomb, the
/// overlays, the blocks, the fruit and the two background squares.
class TilePool : public Engine::Component {
 public:
  std::vector<Ref<Core::ObjectPool>> pools;
  /// Per colour, by `CandyColor`.
  std::vector<Ref<Core::ObjectPool>> candies, horizontalStripedCandies, verticalStripedCandies, wrappedCandies;
  std::vector<Ref<Core::ObjectPool>> specialBlocks, collectables;

  /// Makes the pools; `dress` finishes each new piece of a pool (pieces that take the pointer get their handler).
  void Build(const std::function<void(Engine::Node, int)>& dress);
  Core::ObjectPool& Get(int pool) { return *pools[pool]; }
  Core::ObjectPool& GetCandyPool(CandyColor color) { return *candies[static_cast<int>(color)]; }
  Core::ObjectPool& GetStripedCandyPool(StripeDirection direction, CandyColor color) {
    return *(direction == StripeDirection::Horizontal ? horizontalStripedCandies
                                                      : verticalStripedCandies)[static_cast<int>(color)];
  }
  Core::ObjectPool& GetWrappedCandyPool(CandyColor color) { return *wrappedCandies[static_cast<int>(color)]; }
  Core::ObjectPool& GetSpecialBlockPool(SpecialBlockType type) { return *specialBlocks[static_cast<int>(type)]; }
  Core::ObjectPool& GetCollectablePool(CollectableType type) { return *collectables[static_cast<int>(type)]; }
};

/// The effects' pools. An effect plays by itself when it is taken and goes back by itself a moment later.
class FxPool : public Engine::Component {
 public:
  Ref<Core::ObjectPool> spawnParticles, blueCandyExplosion, greenCandyExplosion, orangeCandyExplosion,
      purpleCandyExplosion, redCandyExplosion, yellowCandyExplosion, horizontalStripedCandyExplosion,
      verticalStripedCandyExplosion, wrappedCandyExplosion, colorBombExplosion, honeyExplosion, iceExplosion,
      syrupExplosion, marshmallowExplosion, chocolateExplosion, collectableExplosion, complimentTextPool;
  std::vector<Ref<Core::ObjectPool>> candyExplosions, elementExplosions, specialBlockExplosions;

  void Build();
  /// Every pool, in the order of the fields.
  std::vector<Ref<Core::ObjectPool>> All() const;
  Core::ObjectPool* GetCandyExplosionPool(CandyColor color) { return candyExplosions[static_cast<int>(color)].Get(); }
  Core::ObjectPool* GetStripedCandyExplosionPool(StripeDirection direction) {
    return (direction == StripeDirection::Horizontal ? horizontalStripedCandyExplosion : verticalStripedCandyExplosion)
        .Get();
  }
  /// None has no pool; both syrups share one.
  Core::ObjectPool* GetElementExplosion(ElementType type) { return elementExplosions[static_cast<int>(type)].Get(); }
  /// The unbreakable block has none.
  Core::ObjectPool* GetSpecialBlockExplosion(SpecialBlockType type) {
    return specialBlockExplosions[static_cast<int>(type)].Get();
  }
};

/// A burst of sparks, a ring or a beam that plays each time its object is taken from its pool.
class EffectPlayer : public Engine::Component {
 public:
  enum class Shape { Sparks, Ring, Beam };
  Shape shape = Shape::Sparks;
  float reach = 0.7f;
  void OnEnable() override;

 private:
  int plays_ = 0;
};

/// "Muito bem!", "Incrível!" or "Delícia!" as a picture that pops up, rises and fades, with its sound.
class ComplimentText : public Engine::Component {
 public:
  Ref<Engine::Image> complimentImage;
  std::string goodSprite = "Game/ComplimentGood", superSprite = "Game/ComplimentSuper",
              yummySprite = "Game/ComplimentYummy";

  void SetComplimentType(ComplimentType type);
};

}  // namespace Tessaro::Game::Common
