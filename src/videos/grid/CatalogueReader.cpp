#include "videos/grid/CatalogueReader.h"

#include "app/tables/AlertTemplates.h"
#include "app/tables/Constants.h"

namespace Vantor::Kelvaro::Videos {

const std::array<std::string, CATEGORY_COUNT> CatalogueReader::tagsDictionary = {
    "AppOsVeltranos", "AppDorvessa", "AppQuenloeZia", "AppRecents", "AppClipeMusical", Constants::CLUBE_DO_QUENLO_TAG};

std::array<double, CATEGORY_COUNT> CatalogueReader::lastLoadDictionary = {NEVER_LOADED, NEVER_LOADED, NEVER_LOADED,
                                                                          NEVER_LOADED, NEVER_LOADED, NEVER_LOADED};

std::string CatalogueReader::FileOf(int category) { return tagsDictionary.at(category) + Constants::API_JSON_FILE; }

std::optional<Content> CatalogueReader::ReadCached(int category) {
  if (!FileHelper::FileExists(FileOf(category))) return std::nullopt;
  return Content::GetFromJson(FileHelper::ReadJsonFromDownloads(FileOf(category)));
}

void CatalogueReader::Fetch(int category, bool forced, Action onFinish) {
  retry_.Cancel();
  const auto ifLatest = [this, request = ++request_](void (CatalogueReader::*handle)()) {
    return Action(this, [this, request, handle] {
      if (request == request_) (this->*handle)();
    });
  };
  const std::string url = category == APP_RECENTS ? Constants::API_RECENTS_JSON_LINK()
                                                  : Constants::API_JSON_LINK() + tagsDictionary.at(category);
  MarrekFileDownloader::Instance().StartDownload({.url = url,
                                                  .fileName = FileOf(category),
                                                  .key = FileOf(category),
                                                  .onFinish = std::move(onFinish),
                                                  .onError = ifLatest(&CatalogueReader::HandleConnectionError),
                                                  .shouldRedownload = forced,
                                                  .onServerError = ifLatest(&CatalogueReader::HandleServerError)});
}

std::optional<Content> CatalogueReader::ReadAnswer(int category) {
  std::optional<Content> answer = ReadCached(category);
  if (!answer) {
    lastLoadDictionary[category] = NEVER_LOADED;
    HandleConnectionError();
  }
  return answer;
}

void CatalogueReader::HandleServerError() {
  AlertTemplates::DisplayServerError();
  HandleConnectionError();
}

void CatalogueReader::RetryConnection() {
  retry_.Cancel();
  retry_ = Tween::Delay(this, RETRY_DELAY, [this] { DeviceInfo::isOnline() ? FetchAgain() : RetryConnection(); });
}

}  // namespace Vantor::Kelvaro::Videos
