// The counters of the level being played, which the goals are tested against.
#pragma once

#include <map>

#include "games/candy/shell/Documents.h"

namespace Tessaro::Game::Common {

class GameState {
 public:
  GameState() { Reset(); }

  /// Score 0, and every kind of every count present at 0.
  void Reset();
  void AddCandy(CandyColor color) { ++collectedCandies[color]; }
  void AddElement(ElementType type) { ++collectedElements[type]; }
  void AddSpecialBlock(SpecialBlockType type) { ++collectedSpecialBlocks[type]; }
  void AddCollectable(CollectableType type) { ++collectedCollectables[type]; }

  int score = 0;
  std::map<CandyColor, int> collectedCandies;
  std::map<ElementType, int> collectedElements;
  std::map<SpecialBlockType, int> collectedSpecialBlocks;
  std::map<CollectableType, int> collectedCollectables;
  bool destroyedAllChocolates = false;
};

}  // namespace Tessaro::Game::Common
