#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Ui.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::ToyCity {

/// The package that holds the toy city and its games.
inline constexpr char PACKAGE[] = "toycity";

void RegisterScenes();

void BuildToyCityScene(Node root);

/// A list that scrolls along one axis and hands drags along the other to the views around it.
Widget<ScrollView> NestedScrollList(Node parent, Axis direction, const LineOptions& options = {});

class WinDialog;
/// The look and the buttons of a win dialog, around the dialog that `root` carries.
void BuildWinDialog(Node root, WinDialog& dialog);

}  // namespace Vantor::Kelvaro::Minigames::ToyCity

namespace Vantor::Kelvaro::Minigames::MemoryGame {

void RegisterScenes();

}  // namespace Vantor::Kelvaro::Minigames::MemoryGame

namespace Vantor::Kelvaro::Minigames::PuzzleGame {

void RegisterScenes();

}  // namespace Vantor::Kelvaro::Minigames::PuzzleGame

namespace Vantor::Kelvaro::Minigames::PaintingGame {

void RegisterScenes();

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
