/*
 * Takes a search from the text field to a grid of results. The end of an edit reaches `OnSearch`,
 * which resets the area through `BeginSearch` and starts a download; when that finishes, the file
 * is read and one element is made for each video. `currentSearch` ties the steps together, since
 * an answer is shown only while its word is still the current one. Hiding the component goes back
 * to the empty search.
 */
#include "videos/search/VideoSearchGrid.h"

#include "app/tables/Constants.h"
#include "engine/core/Stage.h"
#include "engine/ui/ScrollView.h"
#include "videos/Paddings.h"
#include "videos/favorites/VideoDownloader.h"
#include "videos/grid/GridElement.h"
#include "videos/player/PlayerCaller.h"

namespace Vantor::Kelvaro::Videos {
namespace {

constexpr float TABLET_PADDING = 57, PHONE_PADDING = 38;
constexpr float PHONE_SCALE = 1.43f;

}  // namespace

void SearchDialog::Show() { Instantiate(TEMPLATE); }

void SearchElement::Init(const Video& episode, Action onClick) {
  video = episode;
  // The callback reads the member `video`, not the parameter, so the copy above has to come first.
  thumb->Fetch(MarrekPriorityDownloader::Instance(), video, {this, [this] {
                                                               goTagNew.SetActive(IsRecent(video.timestamp));
                                                               Destroy(goSpinner);
                                                             }});
  textTitle->text = video.title;
  onClickAction = std::move(onClick);
}

void VideoSearchGrid::OnStart() {
  inputField->onEndEdit.Connect(this, &VideoSearchGrid::OnSearch);

  const bool tablet = DeviceInfo::isTablet();
  GridLayout& grid = *goContent.Get<GridLayout>();
  grid.rows = tablet ? 2 : 1;
  grid.padding.left = grid.padding.right = tablet ? TABLET_PADDING : PHONE_PADDING;
  if (tablet) return;
  AddSafeMargins(grid.padding, safeArea);
  // Enlarged, the view still covers just its parent.
  const Vec2 reach(0.5f / PHONE_SCALE);
  // With 0.5 / 1.43 = 0.35 on each side of the centre, the view spans about 0.7 of its parent, and
  // 0.7 * 1.43 is 1 again.
  goScroll.SetScale(Vec3(PHONE_SCALE)).Stretch(Anchor::CENTER - reach, Anchor::CENTER + reach);
}

void VideoSearchGrid::OnDisable() {
  // With `currentSearch` empty, a late answer no longer matches its word and is dropped.
  BeginSearch({});
  if (inputField) inputField->SetTextSilently({});
}

void VideoSearchGrid::OnAppFocus(bool focused) {
  // The grid and the shelf, which see to this otherwise, are hidden during a search.
  if (focused) HandOff::ResumeMusic();
}

void VideoSearchGrid::OnSearch(const std::string& search) {
  // The field also ends its editing when it goes away along with this area.
  if (!IsLive()) return;
  if (search.empty()) {
    BeginSearch({});
    if (videoWorldController) videoWorldController->OnClickHideSearch();
  } else if (search != currentSearch) {
    // A word that is already the current one does not get here, so ending the edit twice on the
    // same text keeps the results as they are.
    BeginSearch(search);
    GetSearchListFromServer(search);
  }
}

void VideoSearchGrid::BeginSearch(const std::string& search) {
  currentSearch = search;
  textSearchTerm->text = search.empty() ? "" : '"' + search + '"';
  // The thumbnails come through this same downloader, so those still on their way for the old
  // results are dropped too.
  MarrekPriorityDownloader::Instance().CancelAllDownloads();
  VideosClear();
  loadingIndicator.SetActive(!search.empty());
  noVideosObject.SetActive(false);
  invitation.SetActive(search.empty());
}

void VideoSearchGrid::GetSearchListFromServer(const std::string& search) {
  // `search` is captured by value, because the callback runs after this call has returned.
  const auto show = [this, search] {
    PopulateListFromJson(FileHelper::ReadJsonFromDownloads(Constants::SEARCH_FILE), search);
  };
  // Every search is saved under the same file name. Without `shouldRedownload`, the file of an
  // earlier word could pass for the answer to this one.
  MarrekPriorityDownloader::Instance().StartDownload({.url = Constants::Links::SEARCH_URL() + Http::Escape(search),
                                                      .fileName = Constants::SEARCH_FILE,
                                                      .key = Constants::SEARCH_FILE,
                                                      .onFinish = {this, show},
                                                      .shouldRedownload = true});
}

void VideoSearchGrid::PopulateListFromJson(std::string_view json, const std::string& searchWord) {
  // If "cat" is answered after the child has moved on to "dog", the answer stops here.
  if (searchWord != currentSearch) return;
  std::optional<Content> answer = Content::GetFromJson(json);
  // Like any failed request, this changes nothing on the screen.
  if (!answer) return;
  VideosClear();
  // Kept beyond this call, because `OnItemClick` hands the whole list to the player along with the
  // chosen id.
  content = std::move(*answer);
  noVideosObject.SetActive(content.videos.empty());
  PopulateGrid(content.videos);
}

void VideoSearchGrid::PopulateGrid(const std::vector<Video>& videos) {
  for (const Video& video : videos) {
    Instantiate(cellTemplate, goContent).Get<SearchElement>()->Init(video, {this, [this, id = video.id] {
                                                                              OnItemClick(id);
                                                                            }});
  }
  goScroll.Get<ScrollView>()->ScrollToStart();
  loadingIndicator.SetActive(false);
}

void VideoSearchGrid::OnItemClick(int id) {
  if (!HandOff::RequireConnection()) return;
  HandOff::Prepare("buttonClickAudio", videoClickAudio);
  PlayerCaller::LaunchPlayerFromVideo(id, content, false);
}

void VideoSearchGrid::TriggerRebind() { DownloadBinder::RebindAll(); }

}  // namespace Vantor::Kelvaro::Videos
