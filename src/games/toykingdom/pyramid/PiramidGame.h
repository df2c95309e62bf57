// The pyramid escape room: the play state and the controller that every other part of the room reaches.
#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

class PiramidInventoryController;

/// What has become of each item and each puzzle in this play. A new one is made at every start of the scene.
class PiramidGameState {
 public:
  enum class Item : int32_t { flyingCreature, hippoCreature, gnuCreature, shovel, javelin, sickle };
  enum class ItemState : int32_t { onStage, onInventory, inventorySelected, used };
  enum class Puzzle : int32_t {
    sphynx,
    warrior,
    creatureStonesHolderReveal,
    hiddenStairsReveal,
    chestPuzzle,
    ropePuzzle,
    jewelPuzzle,
    ropeFountain
  };
  enum class PuzzleState : int32_t { solved, unsolved };

  static constexpr int ITEM_COUNT = 6, PUZZLE_COUNT = 8;

  PiramidGameState();

  bool IsSolved(Puzzle puzzle) const { return puzzleStateDictionary.at(puzzle) == PuzzleState::solved; }
  /// In any state but `onStage`.
  bool IsPicked(Item item) const { return itemsStateDictionary.at(item) != ItemState::onStage; }
  ItemState StateOf(Item item) const { return itemsStateDictionary.at(item); }

  std::map<Item, ItemState> itemsStateDictionary;
  std::map<Puzzle, PuzzleState> puzzleStateDictionary;
};

/// The scene's controller: it owns the play state, plays the music and the intro, and moves items and puzzles on.
class PiramidGame : public Component {
 public:
  using Item = PiramidGameState::Item;
  using Puzzle = PiramidGameState::Puzzle;

  static inline Ref<PiramidGame> Instance;

  void PickFlyingCreature() { Pick(Item::flyingCreature); }
  void PickHippoCreature() { Pick(Item::hippoCreature); }
  void PickGnuCreature() { Pick(Item::gnuCreature); }
  void PickShovel() { Pick(Item::shovel); }
  void PickJavelin() { Pick(Item::javelin); }
  void PickSickle() { Pick(Item::sickle); }

  void UseFlyingCreature() { Use(Item::flyingCreature); }
  void UseHippoCreature() { Use(Item::hippoCreature); }
  void UseGnuCreature() { Use(Item::gnuCreature); }
  void UseShovel() { Use(Item::shovel); }
  void UseJavelin() { Use(Item::javelin); }
  void UseSickle() { Use(Item::sickle); }

  void SolveSphynx() { Solve(Puzzle::sphynx); }
  void SolveWarrior() { Solve(Puzzle::warrior); }
  void SolveCreatureStonesHolderReveal() { Solve(Puzzle::creatureStonesHolderReveal); }
  void SolveHiddenStairsReveal() { Solve(Puzzle::hiddenStairsReveal); }
  void SolveChestPuzzle() { Solve(Puzzle::chestPuzzle); }
  void SolveRopePuzzle() { Solve(Puzzle::ropePuzzle); }
  void SolveJewelPuzzle() { Solve(Puzzle::jewelPuzzle); }
  void SolveRopeFountainPuzzle() { Solve(Puzzle::ropeFountain); }

  /// Shows "intro"; its close lets the child tap the scenery.
  void DisplayintroSpeech();
  void StartSphynxminiGame();

  AudioClip introAudio, gameAudio;
  Ref<PiramidInventoryController> inventoryController;
  PiramidGameState gameState;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Pick(Item item);
  void Use(Item item);
  void Solve(Puzzle puzzle) { gameState.puzzleStateDictionary[puzzle] = PiramidGameState::PuzzleState::solved; }
};

/// The way out: a hint until the sun is back and the stones are home, then the win.
class EntryDoor : public Component {
 public:
  void OnClick();

  std::vector<Node> winDestroyList;
};

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
