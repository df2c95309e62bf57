// The world's game room: an arcade machine for each downloadable game of the hub. A machine fetches its game first
// when it is not on the device, with the island's progress view on the display, then leaves the world for it; the
// game's back handler brings the child back here.
#pragma once

#include "framework/content/AddressableDownloadView.h"
#include "framework/navigation/NavigatorData.h"
#include "world/places/Cinema.h"

namespace Vantor::Kelvaro::Metaverse {

class Arcade : public Component {
 public:
  static constexpr char UI_SHARED_CANVAS[] = "UISharedCanvas";
  static constexpr char ADDRESSABLE_DOWNLOAD_VIEW[] = "AddressableDownloadView";

  void OnClick();
  /// Whether some machine is checking or fetching its game: taps wait until it is done.
  static bool IsBusy() { return busy_; }

  std::string _label;
  Marrek::Navigation::SceneReference _assetSceneReference;
  Ref<Selectable3D> _leanSelectable;
  Ref<HubWorld::AddressableDownloadView> _downloadView;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void OnChecked(bool downloaded);
  void OpenGame();
  void OnDownloadFailed();
  Node DownloadViewObject() const;

  static inline bool busy_ = false;
  bool mine_ = false;
};

/// The game room's session: the child appears at the door, or where it left for a game.
class GameroomSession : public MultiplayerSceneManager {
 public:
  MultiplayerMapID GetMapID() const override { return MultiplayerMapID::GAMEROOM; }
  PlayerSpawnPosition _spawnPositionAsset{"Gameroom"};
  Vec3 _defaultPlayerPosition{0, 0.5f, -1};

 protected:
  void OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) override;
};

void RegisterGameroom();

}  // namespace Vantor::Kelvaro::Metaverse
