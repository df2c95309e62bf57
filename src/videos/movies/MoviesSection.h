#pragma once

#include "app/catalogue/InappsAssets.h"
#include "engine/text/Label.h"
#include "framework/ui/layout/LazyImage.h"

namespace Vantor::Kelvaro::Videos {

/// Opens the catalogue's films, by their position in it; a position with no film is ignored.
class MoviesManager : public Component {
 public:
  void OnDetailsClicked(int index);
  void OnComboDetailsClicked();
  void PlayMovie(int index);
};

/// One cover on the shelf.
class MovieElement : public Component {
 public:
  void Set(const MoviesInappsAsset& movieData, Action onDetail);
  void DetailsClick() { onDetailClicked(); }

  Ref<Marrek::Components::LazyImage> Cover;
  /// Its parent stands in for the cover until that has been downloaded.
  Ref<Label> placeholderTitle;

 private:
  Action onDetailClicked;
};

/// The shelf of the movies tab, last film first. Its object also has the `MoviesManager`.
class MoviesSection : public Component {
 public:
  static inline Ref<MoviesSection> Instance;

  /// A row.
  Node content;
  /// The names of the covers' templates, for tablets and for phones.
  std::string movieElement, movieElementSmart;

 protected:
  void OnStart() override;
  void OnAppFocus(bool focused) override;
};

}  // namespace Vantor::Kelvaro::Videos
