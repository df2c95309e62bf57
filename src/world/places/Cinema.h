// The world's cinema: posters that open a film's details, totems that start their film at once, and decorative
// posters of the current combo. A film leaves the world for a black scene that hands it to the device's player; the
// player's film-end message brings the child back, to the cinema or, when a totem asked, to the plaza.
#pragma once

#include "app/catalogue/InappsAssets.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"
#include "framework/content/Content.h"
#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

/// A world object that a tap selects: its collider takes the press.
class Selectable3D : public Component, public PressHandler {
 public:
  bool IsSelected() const { return selected_; }
  void Deselect() { selected_ = false; }

  void OnClick(const PointerEvent&) override;
  bool TakesPress() const override;

  Signal<> onSelect;

 private:
  bool selected_ = false;
};

/// Whether a running quest keeps the child from leaving: the quests answer, and say so in a notice.
namespace PlayerMetaverseState {
inline std::function<bool()> questRunning = [] { return false; };
/// True, with the notice "Você está ocupado.", while a quest runs.
bool ChangeSceneIsBlock();
}  // namespace PlayerMetaverseState

class MVCinemaSceneManager : public Component {
 public:
  static inline Ref<MVCinemaSceneManager> Instance;
  static constexpr float PLAY_DELAY = 0.5f;

  /// Ignored while another request is open.
  void OpenMovieDetails(const MoviesInappsAsset& movie);
  void PlayMovie(const MoviesInappsAsset& movie);
  bool IsBusy() const { return _requesting; }

  /// The fade's template, and where it is made.
  std::string _fadeScreenViewReference = "World/CinemaFade";
  Node _fadeScreenViewTransform;
  /// The details dialog's template.
  std::string _detailsReference;

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override;

 private:
  void Unlock();
  Routine WatchDetails();

  std::optional<MoviesInappsAsset> _movieInappSO;
  bool _requesting = false;
  bool _locked = false;
};

/// A poster on the wall that opens its film's details.
class MVMovie : public Component {
 public:
  void OnClick();

  MoviesInappsAsset _movieInappSO;
  Ref<Selectable3D> _leanSelectable;
  /// The picture of the poster.
  Ref<Image> _posterMeshRenderer;

 protected:
  void OnWake() override;
};

/// A totem that plays its film at once.
class MovieTotem : public Component {
 public:
  void OnClick();

  MoviesInappsAsset _movieSO;
  bool _shouldReturnToMetaversePlaza = false;
  PlayerSpawnPosition* _spawnPositionSO = nullptr;
  Node _spawnPoint;
};

/// A poster of a random film of the current combo: of odd index with `UseEvenIndexNumbers`, of even index without.
class CinemaRandomPosterComponent : public Component {
 public:
  /// The index it would draw from `count` films; -1 when none fits.
  int Draw(int count) const;

  bool UseEvenIndexNumbers = false;
  Ref<Image> _posterMeshRenderer;

 protected:
  void OnStart() override;
};

/// The black scene between the world and the device's player.
class MVCinemaBlackScreenSceneManager : public Component {
 public:
  static inline int movieID = 0;
  static inline Marrek::Entities::Content content;

 protected:
  void OnStart() override;
};

/// The cinema's session: the child appears at the door.
class CinemaSession : public MultiplayerSceneManager {
 public:
  MultiplayerMapID GetMapID() const override { return MultiplayerMapID::CINEMA; }
  PlayerSpawnPosition _spawnPositionAsset{"Cinema"};
  Vec3 _defaultPlayerPosition{0, 0.5f, -6};

 protected:
  void OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) override;
};

/// A poster's picture from its material key; empty if it is not there.
Sprite PosterSprite(const std::string& key);
/// A totem with its film, a tap area and an outline while the child is near.
Node BuildTotem(Node parent, const MoviesInappsAsset& movie, Vec3 at, float yaw, bool toPlaza,
                PlayerSpawnPosition* spawnPosition);
void RegisterCinema();

}  // namespace Vantor::Kelvaro::Metaverse
