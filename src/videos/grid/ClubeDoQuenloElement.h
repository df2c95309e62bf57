#pragma once

#include "engine/text/Label.h"
#include "videos/grid/CatalogueReader.h"
#include "videos/grid/Thumbnail.h"

namespace Vantor::Kelvaro::Videos {

/// The cell in front of a grid that features the club's newest episode. It fetches the club's catalogue by itself.
class ClubeDoQuenloElement : public CatalogueReader {
 public:
  void DownloadJSON();
  void OnButtonPressed();

  Ref<Thumbnail> _thumb;
  Ref<Label> _title;
  Node _contentGO, _spinnerGO;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void FetchAgain() override { DownloadJSON(); }
  void OnJSONDownloadFinish();
  void SetLoading(bool loading);

  std::optional<Video> _video;
  Content _content;
};

}  // namespace Vantor::Kelvaro::Videos
