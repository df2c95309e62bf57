#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

/// Registers the pyramid's scene and its dialogs, which come with the package "Pyramid".
void RegisterScenes();

void BuildPyramidScene(Node root);
void BuildWinDialog(Node root);
void BuildPapyrusDialog(Node root);
void BuildSphinxDialog(Node root);

/// The speakers' faces, and the sounds of the room, by name.
Sprite Face(const std::string& name);
AudioClip Sound(const std::string& name);

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
