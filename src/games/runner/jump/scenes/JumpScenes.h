#pragma once

#include "games/runner/jump/flow/LevelTemplate.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

/// Registers the game's four scenes, its win dialog and its list of levels.
void RegisterScenes();

void BuildIntroScene(Node root);
void BuildLoadingScene(Node root);
void BuildMapScene(Node root);
void BuildLevelScene(Node root);
void BuildWinDialog(Node root);
void BuildLevel(Node root, const LevelTemplate& level);

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
