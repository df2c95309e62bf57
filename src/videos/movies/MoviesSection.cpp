/*
 * Fills the shelf of films, and shows the details of the one pressed or plays it. `MoviesSection`
 * makes a `MovieElement` for each film and gives it an action that calls `MoviesManager` with the
 * film's position. The manager looks the film up again at that moment.
 */
#include "videos/movies/MoviesSection.h"

#include "app/catalogue/InappsProvider.h"
#include "videos/Paddings.h"
#include "videos/grid/VideoGridController.h"
#include "videos/movies/MovieDialogs.h"
#include "videos/player/PlayerCaller.h"

namespace Vantor::Kelvaro::Videos {
namespace {

const MoviesInappsAsset* MovieAt(int index) {
  const std::vector<MoviesInappsAsset>& movies = InappsProvider::Instance().GetMovieInapps();
  // With 3 films, positions -1 and 3 both give null, which the callers that take a position from
  // outside must check.
  return index >= 0 && index < std::ssize(movies) ? &movies[index] : nullptr;
}

}  // namespace

void MoviesManager::OnDetailsClicked(int index) {
  const auto play = [](const MoviesInappsAsset& movie, ShopMovieDetailsDialogAlt&) { MovieHelper::PlayMovie(movie); };
  if (const MoviesInappsAsset* movie = MovieAt(index)) ShopMovieDetailsDialogAlt::Show(*movie, play);
}

void MoviesManager::OnComboDetailsClicked() { ShopMovieComboDetailsDialog::Show(); }

void MoviesManager::PlayMovie(int index) {
  if (const MoviesInappsAsset* movie = MovieAt(index)) MovieHelper::PlayMovie(*movie);
}

void MovieElement::Set(const MoviesInappsAsset& movieData, Action onDetail) {
  onDetailClicked = std::move(onDetail);
  placeholderTitle->text = movieData.title;
  // The title's parent is hidden only when the cover is there, so a film whose cover does not load
  // keeps its title.
  Cover->LoadSprite(movieData.coverVerticalImage, {this, [this] {
                                                     Cover->image->SetEnabled(true);
                                                     placeholderTitle->Object().Parent().SetActive(false);
                                                   }});
}

void MoviesSection::OnStart() {
  Instance = this;
  AddSafeMargins(content.Get<LineLayout>()->padding, Stage::FindFirst<Marrek::BaseUI::SafeArea>());
  const Ref<MoviesManager> manager = Object().Get<MoviesManager>();
  // 3 films give positions 2, 1, 0, and an empty list gives no pass. Each action keeps the film's
  // position in the list, not its place in the row.
  for (int index = std::ssize(InappsProvider::Instance().GetMovieInapps()) - 1; index >= 0; --index) {
    Instantiate(DeviceInfo::isTablet() ? movieElement : movieElementSmart, content)
        .Get<MovieElement>()
        ->Set(*MovieAt(index), {manager, [manager, index] { manager->OnDetailsClicked(index); }});
  }
}

void MoviesSection::OnAppFocus(bool focused) {
  if (!focused) return;
  HandOff::ResumeMusic();
  VideoGridController::shouldReloadContent = true;
}

}  // namespace Vantor::Kelvaro::Videos
