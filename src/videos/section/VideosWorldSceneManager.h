#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Videos {

/// The section's back key, which quits the app, and the two dialogs that it can open.
class VideosWorldSceneManager : public Component {
 public:
  static constexpr char BACK_KEY[] = "VideosWorldBack";

  /// Gives the back key to the section, if there still is one.
  static void ListenForBack();

  void DisplaySearchDialog();
  void DisplayFavoritesDialog();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline Ref<VideosWorldSceneManager> current_;
};

}  // namespace Vantor::Kelvaro::Videos
