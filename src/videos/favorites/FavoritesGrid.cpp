#include "videos/favorites/FavoritesGrid.h"

#include "engine/core/Stage.h"
#include "framework/content/PlayerFiles.h"
#include "framework/navigation/BackController.h"
#include "videos/Paddings.h"
#include "videos/favorites/FavoriteContentElement.h"
#include "videos/player/PlayerCaller.h"
#include "videos/section/VideosWorldSceneManager.h"

namespace Vantor::Kelvaro::Videos {
namespace {

using Marrek::Entities::FAVORITES_FILE;
using Marrek::Entities::NativeFavorites;
using Marrek::Navigation::BackController;

constexpr char BACK_KEY[] = "VideoSearchGridBack";

std::string ReadFavorites() {
  return FileHelper::FileExists(FAVORITES_FILE) ? FileHelper::ReadJsonFromDownloads(FAVORITES_FILE) : "[]";
}

}  // namespace

void FavoritesDialog::Show() { Instantiate(TEMPLATE); }

void FavoritesGrid::OnWake() {
  BackController& back = BackController::Instance();
  back.UnregisterBackListener(VideosWorldSceneManager::BACK_KEY);
  back.RegisterModalBackListener(BACK_KEY, {this, [this] { baseDialog->AnimateDialogExit(); }});
}

void FavoritesGrid::OnStart() {
  shouldReloadContent = false;
  Init();
  if (!DeviceInfo::isTablet()) AddSafeMargins(Object().Get<LineLayout>()->padding, safeArea);
}

void FavoritesGrid::OnUpdate() {
  if (std::exchange(shouldReloadContent, false)) Init();
}

void FavoritesGrid::OnAppPause(bool paused) {
  if (!paused) Init();
}

void FavoritesGrid::OnDestroy() {
  BackController::Instance().UnregisterBackListener(BACK_KEY);
  VideosWorldSceneManager::ListenForBack();
}

void FavoritesGrid::Init() { PopulateListFromJson(ReadFavorites()); }

void FavoritesGrid::PopulateListFromJson(std::string_view json) {
  // Until the frame's end the old cells would still take up room, and push the new ones aside.
  for (const Node& cell : Object().Children()) Destroy(cell.SetActive(false));
  videosList = NativeFavorites::GetVideosListFromNativeFavoriteJson(json).value_or(std::vector<Video>());
  noFavoritesObject.SetActive(videosList.empty());
  PopulateGrid();
}

void FavoritesGrid::PopulateGrid() {
  for (const Video& video : videosList) {
    Instantiate(cellTemplate, Object())
        .Get<FavoriteContentElement>()
        ->Init(video, {this, [this, id = video.id] { OnItemClick(id); }}, {this, &FavoritesGrid::OnDelete});
  }
}

void FavoritesGrid::OnItemClick(int id) {
  std::vector<Video> playable = videosList;
  if (!DeviceInfo::isOnline()) std::erase_if(playable, std::not_fn(VideoDownloader::IsDownloaded));
  if (std::ranges::count(playable, id, &Video::id) == 0 && !HandOff::RequireConnection()) return;
  HandOff::Prepare("videoClickAudio", favoriteClickAudio);
  PlayerCaller::LaunchPlayerFromVideo(id, Content(std::move(playable)), false);
}

void FavoritesGrid::TriggerRebind() { DownloadBinder::RebindAll(); }

void FavoritesListController::TestFavorites() { NativeFavorites::GetVideosListFromNativeFavoriteJson(ReadFavorites()); }

}  // namespace Vantor::Kelvaro::Videos
