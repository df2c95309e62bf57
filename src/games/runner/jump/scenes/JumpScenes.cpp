/*
 * Enters the builders of the game's scenes and templates under their keys, so that each can be
 * built by name later on. Nothing is built here.
 */
#include "games/runner/jump/scenes/JumpScenes.h"

#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "games/runner/jump/flow/GameManager.h"
#include "games/runner/jump/level/WinDialog.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

void RegisterScenes() {
  constexpr char PACKAGE[] = "jump";
  Stage::Register(Scenes::JA_INTRO, BuildIntroScene, PACKAGE);
  Stage::Register(Scenes::JA_LOADING, BuildLoadingScene, PACKAGE);
  Stage::Register(Scenes::JA_MAP, BuildMapScene, PACKAGE);
  Stage::Register(Scenes::JA_LEVEL, BuildLevelScene, PACKAGE);
  Templates::Register(WinDialog::TEMPLATE, BuildWinDialog);
  // The lookup of the level keys sits in the builder, so it runs when the template is built and
  // not at registration.
  Templates::Register(LevelsProvider::TEMPLATE, [](Node root) {
    root.Add<LevelsProvider>().levelTemplatesAssetReferences = Assets::KeysUnder("Jump/Levels");
  });
}

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
