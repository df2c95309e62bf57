/*
 * Keeps one remembered answer per label, which size queries and finished downloads both write, so
 * a download's outcome is what later queries hear.
 */
#include "framework/content/AddressablesDownloadManager.h"

#include <map>

#include "engine/assets/Packages.h"

namespace Vantor::Marrek::Addressables::AddressablesDownloadManager {
namespace {

constexpr float PROGRESS_PERIOD = 0.05f;

// A label that is missing here has no answer yet; false may also stand for a query still under
// way.
std::map<std::string, bool> labelsDownloaded;

}  // namespace

void IsLabelDownloadedAsync(const std::string& label, Callback<bool> onComplete) {
  // The check itself enters false for an unknown label, so a second caller does not start another
  // query.
  if (CheckLabelIsCached(label)) return onComplete(labelsDownloaded.at(label));
  const auto onSize = [label, onComplete](std::optional<int64_t> size) {
    if (size) {
      labelsDownloaded[label] = size == 0;
    } else {
      // Dropping the placeholder lets the next call ask the server again.
      labelsDownloaded.erase(label);
    }
    // An empty size never equals 0, so a failed query answers false.
    onComplete(size == 0);
  };
  GetDownloadSize(label, {Owner::Forever(), onSize});
}

bool CheckLabelIsCached(const std::string& label) { return !labelsDownloaded.try_emplace(label, false).second; }

void GetDownloadSize(const std::string& label, Callback<std::optional<int64_t>> onComplete) {
  Packages::SizeToFetch(label, std::move(onComplete));
}

Routine DownloadAssetsAsync(std::string label, Action onComplete, Action onSucceeded, Action onFail,
                            Callback<float> onLoading) {
  // The download goes on when the screen that asked has gone, and the next screen must hear how it ended.
  const auto succeeded = std::make_shared<std::optional<bool>>();
  // Holds the result by shared pointer, so it can still be written after the routine is gone.
  const auto onDone = [label, succeeded](bool done) { *succeeded = labelsDownloaded[label] = done; };
  Packages::Download(label, {Owner::Forever(), onDone});
  while (!succeeded->has_value()) {
    onLoading(Packages::Progress(label));
    co_await Seconds(PROGRESS_PERIOD);
  }
  (**succeeded ? onSucceeded : onFail)();
  onComplete();
}

}  // namespace Vantor::Marrek::Addressables::AddressablesDownloadManager
