/*
 * Ties a scene's back key to its back scene from start to destruction, so both fields must be set
 * before the scene starts.
 */
#include "app/tables/BaseSceneManager.h"

#include "app/tables/Scenes.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"

namespace Vantor::Kelvaro {

using namespace Marrek::Navigation;

void BaseSceneManager::EnterScene() {
  Navigator::SetBackScene(backScene);
  BackController::Instance().RegisterBackListener(backKey, {this, &BaseSceneManager::BackCallback});
  Navigator::Clear();
}

// `backKey` must still hold the name given at registration.
void BaseSceneManager::LeaveScene() { BackController::Instance().UnregisterBackListener(backKey); }

void BaseSceneManager::BackCallback() { Navigator::NavigateWithTransition(backScene, Scenes::JA_LOADING); }

}  // namespace Vantor::Kelvaro
