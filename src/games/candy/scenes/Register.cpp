/*
 * Registers the candy game's three scenes and its popups, opens the settings popup from the home
 * scene, and decorates a canvas with drifting clouds and optional trees.
 */
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "engine/ui/Ui.h"
#include "games/candy/scenes/CandyPopups.h"

namespace Tessaro::Game::Popups {
void RegisterAll();
}

namespace Tessaro::Game::Scenes {

void HomeScene::OpenSettings() {
  if (!scene) return;
  Play("PopupOpen");
  scene->OpenPopup<Popups::SettingsPopup>("Popups/SettingsPopup", [this](Popups::SettingsPopup& p) { p.Fill(this); });
}

void AddScenery(Node canvas, bool trees) {
  const Node scenery = canvas.AddChild("Scenery").Stretch();
  // From the first cloud to the last, the width falls from 420 to 300 and x runs from -1500 to
  // 1200, while y alternates between -140 and -250.
  for (int i = 0; i < 4; ++i) {
    const Node cloud = Ui::Picture(scenery, "Candy/Menu/Cloud", {420.0f - 40 * i, 200.0f - 20 * i});
    cloud.Get<Image>()->blocksPointer = false;
    At(cloud, Anchor::TOP, {-1500.0f + 900 * i, -140.0f - 110 * (i % 2)});
    Idle::Add(cloud, {.bob = 6, .period = 4, .drift = {30.0f + 8 * i, 0}, .wrap = {-1900, 1900}});
  }
  // The side is -1, then 1, which puts the trees at x -1060 and 1060; without trees the loop never
  // starts.
  for (int side = -1; trees && side <= 1; side += 2) {
    const Node tree = Ui::Picture(scenery, "Candy/Menu/Tree", {240, 440});
    tree.Get<Image>()->blocksPointer = false;
    At(tree, Anchor::BOTTOM, {side * 1060.0f, 140});
    Idle::Add(tree, {.sway = 3, .period = 2.4f});
  }
}

void RegisterScenes() {
  Stage::Register(HOME_SCENE, BuildHome, PACKAGE);
  Stage::Register(LEVEL_SCENE, BuildLevelMap, PACKAGE);
  Stage::Register(GAME_SCENE, BuildGame, PACKAGE);
  Popups::RegisterAll();
}

}  // namespace Tessaro::Game::Scenes
