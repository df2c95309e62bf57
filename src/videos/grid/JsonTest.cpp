#include "videos/grid/JsonTest.h"

#include "framework/storage/BuildSettings.h"

namespace Vantor::Kelvaro::Videos {

void JsonTest::OnStart() {
  static const std::string FILE_NAME = "api.0.2.json";
  const auto show = [this] {
    text->plain = true;
    text->text = Json::Write(Content::GetFromJson(FileHelper::ReadJsonFromDownloads(FILE_NAME)));
  };
  MarrekFileDownloader::Instance().StartDownload({.url = Marrek::BuildSettings::Get("testStorage") + "/" + FILE_NAME,
                                                  .fileName = FILE_NAME,
                                                  .key = "jsonDownload",
                                                  .onFinish = {this, show}});
}

}  // namespace Vantor::Kelvaro::Videos
