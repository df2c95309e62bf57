/*
 * Ties one scene and three dialog templates to the builders that fill their root nodes, all under
 * one package name, and turns bare face and sound names into asset paths.
 */
#include "games/toykingdom/pyramid/scenes/PyramidScenes.h"

#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "games/toykingdom/pyramid/SceneManager.h"
#include "games/toykingdom/pyramid/SphinxQuiz.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

void RegisterScenes() {
  constexpr char PACKAGE[] = "Pyramid";
  Stage::Register(Scenes::PIRAMID_KINGDOM, BuildPyramidScene, PACKAGE);
  Templates::Register(PiramidWinDialog::TEMPLATE, BuildWinDialog, PACKAGE);
  Templates::Register(PapyrusDialog::TEMPLATE, BuildPapyrusDialog, PACKAGE);
  Templates::Register(SphynxMiniGame::TEMPLATE, BuildSphinxDialog, PACKAGE);
}

// The name is appended unchanged, so "a" loads "Pyramid/Faces/a".
Sprite Face(const std::string& name) { return Assets::LoadSprite("Pyramid/Faces/" + name); }

AudioClip Sound(const std::string& name) { return AudioClip("Pyramid/Sounds/" + name); }

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
