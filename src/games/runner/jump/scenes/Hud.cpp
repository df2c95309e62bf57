/*
 * Lays a canvas over a scene and wires its back button to the scene's manager, which is told the
 * scene to return to and takes the root's name as its key.
 */
#include "games/runner/jump/scenes/Hud.h"

#include "engine/core/Stage.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

Node AddHud(Node root, BaseSceneManager& manager, const std::string& backScene) {
  manager.backKey = root.Name();
  manager.backScene = backScene;
  const Node hud = Ui::Screen(root, "Hud", {.sortingOrder = Kit::Order::HUD});
  Kit::BackButton(hud)->onClick.Connect(manager, &BaseSceneManager::OnBackButtonPressed);
  return hud;
}

Ref<Label> AddCoinCounter(Node hud) { return Kit::CoinCounter(hud).At(Anchor::TOP_RIGHT, {-270, -130}); }

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
