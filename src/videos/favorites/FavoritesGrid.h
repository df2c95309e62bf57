// The favourites are marked in the device's player, which keeps them in a file. The dialog only reads and removes them.
#pragma once

#include "framework/ui/dialogs/BaseDialog.h"
#include "framework/ui/layout/SafeArea.h"
#include "videos/Videos.h"

namespace Vantor::Kelvaro::Videos {

namespace FavoritesDialog {
inline constexpr char TEMPLATE[] = "Dialogs/FavoritesDialog";
void Show();
}  // namespace FavoritesDialog

/// The list in the dialog; its object is the row that holds the cells. While it lives, the back key only closes it.
class FavoritesGrid : public Component {
 public:
  /// Asks for `Init` in the next frame.
  static inline bool shouldReloadContent = false;

  /// Reads the file again.
  void Init();
  void PopulateListFromJson(std::string_view json);
  /// Offline, only what was downloaded plays.
  void OnItemClick(int id);
  void OnDelete() { Init(); }
  void TriggerRebind();

  Ref<Marrek::BaseUI::BaseDialog> baseDialog;
  /// The name of a template with a `FavoriteContentElement`.
  std::string cellTemplate;
  Node noFavoritesObject;
  AudioClip favoriteClickAudio;
  Ref<Marrek::BaseUI::SafeArea> safeArea;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

 private:
  void PopulateGrid();

  std::vector<Video> videosList;
};

/// Only reads the favourites, which leaves them in `NativeFavorites`.
class FavoritesListController : public Component {
 public:
  void TestFavorites();

 protected:
  void OnStart() override { TestFavorites(); }
};

}  // namespace Vantor::Kelvaro::Videos
