#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/ui/layout/SafeArea.h"
#include "videos/grid/Thumbnail.h"
#include "videos/section/VideoWorldController.h"

namespace Vantor::Kelvaro::Videos {

/// The search on its own, in front of the screen.
namespace SearchDialog {
inline constexpr char TEMPLATE[] = "Dialogs/SearchDialog";
void Show();
}  // namespace SearchDialog

/// One result.
class SearchElement : public Component {
 public:
  void Init(const Video& episode, Action onClick);
  void ClickHandler() { onClickAction(); }

  Node goSpinner, goTagNew;
  Ref<Thumbnail> thumb;
  Ref<Label> textTitle;

 private:
  Action onClickAction;
  Video video;
};

/// The results area. It asks the server when the child has finished typing, and forgets everything when it is hidden.
class VideoSearchGrid : public Component {
 public:
  /// An empty text leaves search mode.
  void OnSearch(const std::string& search);
  void GetSearchListFromServer(const std::string& search);
  void PopulateListFromJson(std::string_view json, const std::string& searchWord);
  void PopulateGrid(const std::vector<Video>& videos);
  void VideosClear() { DestroyChildren(goContent); }
  void OnItemClick(int id);
  void TriggerRebind();

  AudioClip videoClickAudio;
  /// `goContent` has the grid layout.
  Node goContent, goScroll, loadingIndicator, noVideosObject;
  /// Fills the area until there is a search.
  Node invitation;
  /// The name of a template with a `SearchElement`.
  std::string cellTemplate;
  Ref<Marrek::BaseUI::SafeArea> safeArea;
  Ref<TextField> inputField;
  Ref<Label> textSearchTerm;
  /// Empty in the dialog, which has no search mode to leave.
  Ref<VideoWorldController> videoWorldController;

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnAppFocus(bool focused) override;

 private:
  /// Drops the search before it, with its downloads and its results.
  void BeginSearch(const std::string& search);

  Content content;
  std::string currentSearch;
};

}  // namespace Vantor::Kelvaro::Videos
