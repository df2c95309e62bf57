#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "videos/Videos.h"

namespace Vantor::Kelvaro::Videos {

/// What the grid and the club's header share: fetching a category's catalogue into its file, and trying again, without
/// end, when that fails. The attempts go on while the object is hidden.
class CatalogueReader : public Component {
 public:
  static constexpr double NEVER_LOADED = -1;
  static constexpr float RETRY_DELAY = 5;

  /// The categories' names in requests and in file names.
  static const std::array<std::string, CATEGORY_COUNT> tagsDictionary;
  /// The running time at which each category last reached the grid.
  static std::array<double, CATEGORY_COUNT> lastLoadDictionary;

  static std::string FileOf(int category);
  /// Nothing if the file is missing or is no catalogue.
  static std::optional<Content> ReadCached(int category);

  virtual void HandleConnectionError() { RetryConnection(); }
  void HandleServerError();
  void RetryConnection();

 protected:
  /// Unless `forced`, a file that is there already is used, and `onFinish` runs at once.
  void Fetch(int category, bool forced, Action onFinish);
  /// Reads what `Fetch` brought. An unreadable answer is handled as a failed download, and gives nothing.
  std::optional<Content> ReadAnswer(int category);

 private:
  virtual void FetchAgain() = 0;

  /// Only the latest request's failure matters.
  int request_ = 0;
  TweenHandle retry_;
};

}  // namespace Vantor::Kelvaro::Videos
