/*
 * Runs one play of the pyramid room, from the intro to the win. OnStart blocks taps on the
 * scenery, resets the play state and starts the intro, whose end starts the game music. Puzzles
 * and scenery then report to the Instance, which records each pick, use and solved puzzle in
 * gameState and passes picks and uses on to the inventory. EntryDoor reads the same state to
 * choose between a hint and the win.
 */
#include "games/toykingdom/pyramid/PiramidGame.h"

#include "framework/platform/DeviceInfo.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "games/toykingdom/pyramid/Inventory.h"
#include "games/toykingdom/pyramid/SceneManager.h"
#include "games/toykingdom/pyramid/Speech.h"
#include "games/toykingdom/pyramid/SphinxQuiz.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

using Marrek::Interactions::ClickableGameElement;
using Marrek::Sound::SoundManager;
using PiramidItems = PiramidInterfaceItem::PiramidItems;

PiramidGameState::PiramidGameState() {
  // Both maps are filled in full because IsSolved, IsPicked and StateOf read them with at(), which
  // throws for a missing key. A new enum value needs a higher count.
  for (int item = 0; item < ITEM_COUNT; ++item) itemsStateDictionary[Item(item)] = ItemState::onStage;
  for (int puzzle = 0; puzzle < PUZZLE_COUNT; ++puzzle) puzzleStateDictionary[Puzzle(puzzle)] = PuzzleState::unsolved;
}

void PiramidGame::OnStart() {
  // This counter is static and outlives the scene, so EnableClicks is called both when the intro
  // speech closes and in OnDestroy, in case the scene ends first.
  ++ClickableGameElement::dialogsInFront;
  gameState = PiramidGameState();
  inventoryController = PiramidInventoryController::Instance;
  SoundManager& sounds = SoundManager::Instance();
  sounds.StopSound("HomeBackgrooud");
  sounds.PlaySound("introAudio", introAudio, SoundManager::backgroundMusic, false,
                   {this, [this] { SoundManager::Instance().PlayMusic("piramidBackgroundSound", gameAudio); }});
}

void PiramidGame::OnDestroy() {
  ClickableGameElement::EnableClicks();
  SoundManager& sounds = SoundManager::Instance();
  // The last two sounds are started by other components, so these keys must match the ones used
  // there.
  for (const char* key : {"piramidBackgroundSound", "introAudio", "Fountain", "watherClip"}) sounds.StopSound(key);
  Instance = nullptr;
}

void PiramidGame::Pick(Item item) {
  gameState.itemsStateDictionary[item] = PiramidGameState::ItemState::onInventory;
  // The inventory's numbering runs one above Item, so both enums must keep the same order: shovel
  // is 3 here and is passed as 4.
  inventoryController->PickItem(PiramidItems(int(item) + 1));
}

void PiramidGame::Use(Item item) {
  gameState.itemsStateDictionary[item] = PiramidGameState::ItemState::used;
  PiramidInventoryController::Instance->InformItemUsed();
}

void PiramidGame::DisplayintroSpeech() {
  Say("intro", {this, [] { ClickableGameElement::EnableClicks(); }});
}

void PiramidGame::StartSphynxminiGame() { SphynxMiniGame::Show(); }

void EntryDoor::OnClick() {
  const PiramidGameState& state = PiramidGame::Instance->gameState;
  if (!state.IsSolved(PiramidGameState::Puzzle::jewelPuzzle)) {
    return Say(PiramidInventoryController::Instance->HasSelectedItem() ? "entryDoor3" : "entryDoor1");
  }
  // Reached only with the stones placed, so this hint is about the ropes alone.
  if (!state.IsSolved(PiramidGameState::Puzzle::ropePuzzle)) return Say("entryDoor2");
  PiramidWinDialog::Show();
  for (const Node node : winDestroyList) {
    if (node) Destroy(node);
  }
  Marrek::Devices::QualityActions::ClearMemory();
}

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
