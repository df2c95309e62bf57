/*
 * Reads the feed from the downloads, testing for the file first so that a missing one gives
 * nullopt without any parsing.
 */
#include "home/news/Notification.h"

#include "app/tables/Constants.h"
#include "framework/storage/FileHelper.h"

namespace Vantor::Kelvaro::Notifications {

std::optional<Feed> ReadDownloadedFeed() {
  using namespace Marrek::Files;
  if (!FileHelper::FileExists(Constants::NOTIFICATIONS_FILE)) return std::nullopt;
  return Json::Read<Feed>(FileHelper::ReadJsonFromDownloads(Constants::NOTIFICATIONS_FILE));
}

}  // namespace Vantor::Kelvaro::Notifications
