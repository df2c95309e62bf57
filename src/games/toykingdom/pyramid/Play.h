// What the scenery and the puzzles ask of the play, in short.
#pragma once

#include "games/toykingdom/pyramid/Inventory.h"
#include "games/toykingdom/pyramid/Navigation.h"
#include "games/toykingdom/pyramid/PiramidGame.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame::Play {

using Item = PiramidGameState::Item;
using ItemState = PiramidGameState::ItemState;
using Puzzle = PiramidGameState::Puzzle;
using Location = PiramidNavigationController::PiramidLocations;
using Result = PiramidInventoryController::ObstacleRemoveResult;
using PiramidItems = PiramidInterfaceItem::PiramidItems;

/// A pick-up fades out in this time.
constexpr float PICK_FADE_TIME = 0.3f;

// Hands out a reference, so a write through it changes the play itself. It needs a live
// PiramidGame, whose Instance is set in OnWake and cleared in OnDestroy.
inline PiramidGameState& State() { return PiramidGame::Instance->gameState; }
inline bool Solved(Puzzle puzzle) { return State().IsSolved(puzzle); }
inline ItemState StateOf(Item item) { return State().StateOf(item); }
// Changes the state map only. Callers that pick something up also call PickItem, or the inventory
// would not hear of it.
inline void SetState(Item item, ItemState state) { State().itemsStateDictionary[item] = state; }
// Scenery handlers use this to ignore taps meant for a room the camera is not in.
inline bool In(Location location) { return PiramidNavigationController::Instance->currentLocation == location; }
inline PiramidInventoryController& Inventory() { return *PiramidInventoryController::Instance; }
inline bool Selected() { return Inventory().HasSelectedItem(); }

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame::Play
