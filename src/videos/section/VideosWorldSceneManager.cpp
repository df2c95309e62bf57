/*
 * Ties the back key and the texture cache to the life of the section. `current_` names the
 * instance that holds the key, from its start until it is destroyed.
 */
#include "videos/section/VideosWorldSceneManager.h"

#include "app/tables/Scenes.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "videos/favorites/FavoritesGrid.h"
#include "videos/search/VideoSearchGrid.h"

namespace Vantor::Kelvaro::Videos {

using namespace Marrek::Navigation;

void VideosWorldSceneManager::ListenForBack() {
  if (current_) BackController::Instance().RegisterBackListener(BACK_KEY, {current_, [] { Navigator::QuitApp(); }});
}

void VideosWorldSceneManager::DisplaySearchDialog() { SearchDialog::Show(); }

void VideosWorldSceneManager::DisplayFavoritesDialog() { FavoritesDialog::Show(); }

void VideosWorldSceneManager::OnStart() {
  current_ = this;
  Navigator::SetBackScene(Scenes::HOME);
  ListenForBack();
}

void VideosWorldSceneManager::OnDestroy() {
  // If another instance has started in the meantime, the key and the textures are its own now and
  // must stay.
  if (current_.Get() != this) return;
  current_ = {};
  BackController::Instance().UnregisterBackListener(BACK_KEY);
  FileHelper::ClearTextureDictionary();
}

}  // namespace Vantor::Kelvaro::Videos
