/*
 * Posters and totems start films along two routes that meet in MVCinemaSceneManager::PlayMovie. A
 * poster tap goes through OpenMovieDetails, which locks the display and shows a dialog whose play
 * action calls PlayMovie after a short delay; a totem tap calls PlayMovie directly. PlayMovie
 * checks the connection and the fade, then fades in, fills the static fields of
 * MVCinemaBlackScreenSceneManager and navigates to the black scene, whose OnStart hands them to
 * the player. The builders below assemble both scenes, and they can be reached by name once
 * RegisterCinema has run.
 */
#include "world/places/Cinema.h"

#include "app/catalogue/InappsProvider.h"
#include "app/startup/BackgroundWatcher.h"
#include "app/tables/AlertTemplates.h"
#include "app/tables/Constants.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render3d/Model.h"
#include "engine/runtime/Device.h"
#include "engine/ui/Canvas.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/covers/FadeScreenView.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "framework/ui/kit/Kit.h"
#include "videos/movies/MovieDialogs.h"
#include "videos/player/PlayerCaller.h"
#include "world/hud/UISceneManager.h"
#include "world/places/SceneEffects.h"
#include "world/places/WorldPlaces.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
using Marrek::Sound::SoundManager;
using Videos::ShopMovieDetailsDialogAlt;

// Does nothing where no display exists, so callers need not check for one.
void LockHud(bool locked) {
  if (UISceneManager::Instance) UISceneManager::Instance->LockInteraction(locked);
}

}  // namespace

// ---- Taps on the world ---------------------------------------------------------------------------------------------

bool Selectable3D::TakesPress() const {
  using Marrek::Interactions::ClickableGameElement;
  // A press is refused while even one dialog is in front or clicks are blocked, so a tap meant for
  // a dialog does not also select the poster behind it.
  return ClickableGameElement::dialogsInFront == 0 && !ClickableGameElement::clickBlocked;
}

// The flag is set before the signal because listeners such as MVMovie::OnClick call Deselect at
// once; set afterwards, it would stay true.
void Selectable3D::OnClick(const PointerEvent&) {
  selected_ = true;
  onSelect.Emit();
}

bool PlayerMetaverseState::ChangeSceneIsBlock() { return LoadScene::ChangeSceneIsBlock(); }

// Asking Has first turns an unknown key into an empty sprite, which callers can test to choose
// another picture.
Sprite PosterSprite(const std::string& key) {
  if (key.empty() || !Assets::Has(key)) return {};
  return Assets::LoadSprite(key);
}

// ---- The cinema's controller ---------------------------------------------------------------------------------------

void MVCinemaSceneManager::OnDestroy() {
  // Another manager may have woken and taken Instance before this one is destroyed; clearing it
  // unconditionally would drop the newer one.
  if (Instance.Get() == this) Instance = nullptr;
}

// Releases the display only if this manager locked it. PlayMovie also ends here when a totem's
// film fails, with no lock taken, and a lock held by someone else must then survive. Calling it
// twice is harmless: the second call finds _locked already false.
void MVCinemaSceneManager::Unlock() {
  _requesting = false;
  if (std::exchange(_locked, false)) LockHud(false);
}

void MVCinemaSceneManager::OpenMovieDetails(const MoviesInappsAsset& movie) {
  // A second tap while one is on its way or open is not another dialog.
  if (_requesting) return;
  // Both flags are set before Show, so that Unlock, however soon it comes, finds a complete state
  // to undo.
  _requesting = true;
  _locked = true;
  LockHud(true);
  _movieInappSO = movie;
  const ShopMovieDetailsDialogAlt::PlayAction play(
      *this, [this](const MoviesInappsAsset& shown, ShopMovieDetailsDialogAlt& dialog) {
        dialog.AnimateDialogExitV2();
        // The dialog's own film, whatever was asked for since.
        After(Seconds(PLAY_DELAY), [this, shown] { PlayMovie(shown); });
      });
  const Action close(*this, [this] { Unlock(); });
  if (_detailsReference.empty()) {
    ShopMovieDetailsDialogAlt::Show(movie, play, close);
  } else {
    ShopMovieDetailsDialogAlt::Show(_detailsReference, movie, play, close);
  }
  StartRoutine(WatchDetails());
}

// Covers only the case where no dialog appears. The wait ends when presenting stops or a dialog is
// found; with a dialog there, its close action does the unlocking instead.
Routine MVCinemaSceneManager::WatchDetails() {
  // The dialog may never come: a template that is missing or fails to load leaves nothing to close.
  co_await Until([] {
    return !ShopMovieDetailsDialogAlt::IsPresenting || static_cast<bool>(Stage::FindFirst<ShopMovieDetailsDialogAlt>());
  });
  if (!Stage::FindFirst<ShopMovieDetailsDialogAlt>()) Unlock();
}

// Shared by the dialog's play action and the totems. Each failing branch clears the plaza flag and
// calls Unlock, so the next tap starts afresh. On success the display stays locked if it was,
// since the scene is being left.
void MVCinemaSceneManager::PlayMovie(const MoviesInappsAsset& movie) {
  if (!Device::IsOnline()) {
    AlertTemplates::DisplayConnectionError();
    // The child stays: a totem's return to the plaza must not carry over to the next film.
    BackgroundWatcher::Instance().ShouldReturnToMetaversePlaza = false;
    Unlock();
    return;
  }
  if (!Templates::IsRegistered(_fadeScreenViewReference)) {
    Log::Error("The cinema has no fade \"{}\"", _fadeScreenViewReference);
    BackgroundWatcher::Instance().ShouldReturnToMetaversePlaza = false;
    Unlock();
    return;
  }
  const Node fade =
      Instantiate(_fadeScreenViewReference, _fadeScreenViewTransform ? _fadeScreenViewTransform : Object());
  const Ref<Marrek::FadeScreenView> view = fade.GetInChildren<Marrek::FadeScreenView>();
  // Captures the film by value: it runs as the fade's callback, when the caller's reference may no
  // longer be valid.
  const auto leave = [movie] {
    SoundManager::Instance().KillAllSounds();
    Marrek::Entities::Video video;
    video.id = movie.orderInList;
    video.title = movie.title;
    video._surl = movie.hashcode;
    const Marrek::Entities::ApiConfig config("", "", "", Constants::MOVIES_API_LINK());
    // The black scene reads these statics in its OnStart, so they must be filled before Navigate.
    MVCinemaBlackScreenSceneManager::movieID = movie.orderInList;
    MVCinemaBlackScreenSceneManager::content = Marrek::Entities::Content({video}, config);
    Navigator::Navigate(Scenes::METAVERSE_CINEMA_BLACKSCREEN);
  };
  if (!view) {
    Log::Error("The cinema's fade \"{}\" has no view", _fadeScreenViewReference);
    BackgroundWatcher::Instance().ShouldReturnToMetaversePlaza = false;
    Unlock();
    return;
  }
  view->FadeIn({*this, leave});
}

// ---- Posters and totems --------------------------------------------------------------------------------------------

void MVMovie::OnWake() {
  if (_posterMeshRenderer) _posterMeshRenderer->sprite = PosterSprite(_movieInappSO.GetPosterMaterial());
  if (_leanSelectable) _leanSelectable->onSelect.Connect(*this, &MVMovie::OnClick);
}

void MVMovie::OnClick() {
  if (_leanSelectable) _leanSelectable->Deselect();
  if (MVCinemaSceneManager::Instance) MVCinemaSceneManager::Instance->OpenMovieDetails(_movieInappSO);
}

// The order matters. A running quest stops everything before any state changes. The plaza flag is
// written before PlayMovie, because PlayMovie clears it on failure; written afterwards, it would
// stay true for a film that never started. Writing false also matters, as it replaces a value left
// by an earlier totem.
void MovieTotem::OnClick() {
  if (PlayerMetaverseState::ChangeSceneIsBlock()) return;
  if (_spawnPoint && _spawnPositionSO) _spawnPositionSO->Set(_spawnPoint.WorldPosition());
  BackgroundWatcher::Instance().ShouldReturnToMetaversePlaza = _shouldReturnToMetaversePlaza;
  if (MVCinemaSceneManager::Instance) MVCinemaSceneManager::Instance->PlayMovie(_movieSO);
}

// Draws again until the parity fits. With 5 films and the flag set, wanted is 1: a drawn 4 is
// rejected, and 1 or 3 is returned.
int CinemaRandomPosterComponent::Draw(int count) const {
  // The parity that is wanted: odd with the flag, even without.
  const int wanted = UseEvenIndexNumbers ? 1 : 0;
  // Also guarantees that the loop ends: a count above wanted means the index wanted itself can be
  // drawn. One film with the flag set gives -1, as does an empty list without it.
  if (count <= wanted) return -1;
  int index = Random::Range(0, count);
  while (index % 2 != wanted) index = Random::Range(0, count);
  return index;
}

void CinemaRandomPosterComponent::OnStart() {
  const std::vector<MoviesInappsAsset>& movies = InappsProvider::Instance().GetCurrentMovieComboInapp().movies;
  if (movies.empty() || !_posterMeshRenderer) return;
  const int index = Draw(int(movies.size()));
  Sprite sprite = index >= 0 ? PosterSprite(movies[index].GetPosterMaterial()) : Sprite();
  // Reached when no index fits or the drawn film has no picture. A single film with the flag set
  // draws -1 and so shows movies.front().
  if (!sprite) sprite = PosterSprite((UseEvenIndexNumbers ? movies.front() : movies.back()).GetPosterMaterial());
  // No film at all: the poster stays as it is.
  if (sprite) _posterMeshRenderer->sprite = sprite;
}

// Relies on PlayMovie having filled movieID and content before navigating here. The return flag is
// raised before the player is launched.
void MVCinemaBlackScreenSceneManager::OnStart() {
  BackgroundWatcher::Instance().ShouldReturnToMetaverse = true;
  Videos::PlayerCaller::LaunchPlayerFromMovie(movieID, content);
}

// BuildCinemaScene gives the totems the address of this same _spawnPositionAsset, so the place
// MovieTotem::OnClick stores is the one asked for here, with the door as default.
void CinemaSession::OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) {
  SpawnAvatar(runner, localPlayer, _spawnPositionAsset.Get(_defaultPlayerPosition), {0, 0, 0});
}

// ---- Scenes --------------------------------------------------------------------------------------------------------

namespace {

/// A framed poster with a picture on a world canvas of its own.
Ref<Image> BuildPoster(Node parent, const std::string& name, Vec3 at, float yaw) {
  const Node poster = PlaceModel(parent, "World/Places/PosterFrame", at, yaw, false).SetName(name);
  // A canvas faces the way a model's back does: turned round, it lies on the frame's front.
  const Node face = poster.AddChild("Picture").SetPosition({0, 2.25f, 0.12f}).SetScale(Vec3(0.01f));
  face.Add<Canvas>().mode = CanvasMode::World;
  face.SetRotation({0, 180, 0});
  // At the face's scale of 0.01 the picture measures 3 by 4.2 units, which the 3.4 by 4.6 tap box
  // in BuildCinemaScene covers with a small margin.
  auto picture = Ui::Picture(face, "", {300, 420});
  picture->color = WHITE;
  return picture;
}

void BuildFade(Node root) { Kit::ScreenFade(root, false, Kit::INK); }

/// The big screen between films: the programme's first film, its picture beside its title, under "Em cartaz".
void BuildScreenSlide(Node root, const std::vector<MoviesInappsAsset>& movies) {
  constexpr Vec2 SIZE{2160, 880};
  const Node slide = root.AddChild("ScreenSlide").SetPosition({0, 6.2f, 19.2f}).SetScale(Vec3(0.01f)).SetSize(SIZE);
  slide.Add<Canvas>().mode = CanvasMode::World;
  Kit::Rounded(slide, SIZE, Color::Hex(0x1C1250), 40);
  // Everything below reads movies.front(), so an empty combo must end here, with the cinema's name
  // on the screen.
  if (movies.empty()) {
    Kit::Title(slide, "Cinema", 220, Kit::INK).Place(Anchor::CENTER, {0, 0}, {1600, 300});
    return;
  }
  const MoviesInappsAsset& movie = movies.front();
  // The white plate is 30 larger than the cover each way and shares its centre, which leaves a
  // border of 15 on every side.
  Kit::Rounded(slide, {1180, 680}, WHITE, 30).At(Anchor::LEFT, {670, 0});
  auto cover = Ui::Picture(slide, movie.coverHorizontalImage, {1150, 650});
  cover.At(Anchor::LEFT, {670, 0});
  // A film without its wide cover shows its poster picture instead.
  if (!Assets::Has(movie.coverHorizontalImage)) cover->sprite = PosterSprite(movie.GetPosterMaterial());
  Kit::Tag(slide, {.text = "Em cartaz", .icon = "star", .color = Kit::ORANGE, .size = {560, 120}})
      .At(Anchor::CENTER, {600, 250});
  Kit::Title(slide, movie.title, 104, Kit::INK).Place(Anchor::CENTER, {600, -40}, {780, 330});
  for (const float x : {-130.0f, 0.0f, 130.0f}) {
    Kit::Icon(slide, "star", 100, Kit::YELLOW).At(Anchor::CENTER, {600 + x, -300});
  }
}

const std::vector<MoviesInappsAsset>& ComboMovies() {
  return InappsProvider::Instance().GetCurrentMovieComboInapp().movies;
}

void BuildCinemaScene(Node root) {
  BuildStage(root, {0, 9, -24}, Color::Hex(0x2A1A66));
  const Node hud = BuildControls(root);
  // The screen at the far end, the seats facing it.
  PlaceModel(root, "World/Places/CinemaHall", {0, 0, 0}, 180);
  // Each row stands 4 further from the screen and 0.6 higher than the one before: z is 4, 0 and
  // -4, y is 0, 0.6 and 1.2.
  for (int row = 0; row < 3; ++row) {
    PlaceModel(root, "World/Places/SeatRow", {0, row * 0.6f, 4.0f - row * 4.0f});
  }
  auto& cinema = root.AddChild("MVCinemaSceneManager").Add<MVCinemaSceneManager>();
  cinema._fadeScreenViewTransform = root.AddChild("Fades");

  const std::vector<MoviesInappsAsset>& movies = ComboMovies();
  BuildScreenSlide(root, movies);
  // A poster for each film of the combo, along the two side walls.
  for (size_t i = 0; i < movies.size(); ++i) {
    // Even indices go to the left wall and odd ones to the right, and each pair moves 9 towards
    // the entrance. Film 3 has side 1 and pair 1, so it hangs at x 16.4, z -1, turned -90 to face
    // the room.
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const size_t pair = i / 2;
    const float z = 8.0f - static_cast<float>(pair) * 9.0f;
    const Ref<Image> picture = BuildPoster(root, "Poster" + std::to_string(i), {side * 16.4f, 1.6f, z}, -side * 90);
    // BuildPoster returns the picture, which lies in the "Picture" node inside the frame, so two
    // steps up reach the frame. A change of nesting there must be matched here.
    const Node poster = picture->Object().Parent().Parent();
    auto& movie = poster.Add<MVMovie>();
    movie._movieInappSO = movies[i];
    movie._posterMeshRenderer = picture;
    poster.AddChild("Tap").Add<BoxCollider3D>(Vec3(3.4f, 4.6f, 0.8f)).center = {0, 2.25f, -0.3f};
    // Picks up the "Tap" node by its place as the last child; a child added between these two
    // lines would receive the Selectable3D instead, away from the collider.
    movie._leanSelectable = poster.Child(poster.ChildCount() - 1).Add<Selectable3D>();
  }
  // Two decorative posters by the entrance, one of each parity.
  for (const bool even : {true, false}) {
    // The flag selects odd indices in Draw, hence the name "RandomPosterOdd" when it is true.
    const Ref<Image> picture =
        BuildPoster(root, even ? "RandomPosterOdd" : "RandomPosterEven", {even ? -7.0f : 7.0f, 1.6f, -25.4f}, 180);
    auto& random = picture->Object().Add<CinemaRandomPosterComponent>();
    random.UseEvenIndexNumbers = even;
    random._posterMeshRenderer = picture;
  }
  // Totems by the screen: each plays its film at once.
  auto& session = root.AddChild("Manager").Add<CinemaSession>();
  // At most two totems, the first film's on the left and the second's on the right. They pass
  // false for the plaza, so their films lead back to the cinema.
  for (size_t i = 0; i < movies.size() && i < 2; ++i) {
    BuildTotem(root, movies[i], {i == 0 ? -9.0f : 9.0f, 0, 14}, 180, false, &session._spawnPositionAsset);
  }
  BuildButtonDoor(root, hud, {0, 0, -25}, 0, Scenes::METAVERSE_PLAZA, "Cinema");
  Ambience(root, "World/cinema_theme");
}

void BuildBlackScreen(Node root) {
  root.AddChild("MVCinemaBlackScreenSceneManager").Add<MVCinemaBlackScreenSceneManager>();
  const Node canvas = Ui::Screen(root, "Canvas");
  Ui::Fill(canvas.AddChild("Black").Stretch(), BLACK);
}

}  // namespace

// The totem keeps spawnPosition as a bare pointer, so what it points to must outlive the totem.
Node BuildTotem(Node parent, const MoviesInappsAsset& movie, Vec3 at, float yaw, bool toPlaza,
                PlayerSpawnPosition* spawnPosition) {
  const Node totem = PlaceModel(parent, "World/Places/Totem", at, yaw, false).SetName("MovieTotem");
  auto& film = totem.Add<MovieTotem>();
  film._movieSO = movie;
  film._shouldReturnToMetaversePlaza = toPlaza;
  film._spawnPositionSO = spawnPosition;
  // Set in the totem's own space, so it turns with it: for a totem at z 14 with yaw 180, the
  // child's place lies in front at z 11.
  film._spawnPoint = totem.AddChild("SpawnPoint").SetPosition({0, 0.5f, 3});
  const Node tap = totem.AddChild("Tap");
  tap.Add<BoxCollider3D>(Vec3(1.8f, 5, 1.4f)).center = {0, 2.5f, 0};
  tap.Add<Selectable3D>().onSelect.Connect(film, &MovieTotem::OnClick);
  AddNearOutline(totem);
  return totem;
}

// The fade's name must equal the default of _fadeScreenViewReference, or PlayMovie stops with an
// error before any film. The plaza's manager uses the same template.
void RegisterCinema() {
  Templates::Register("World/CinemaFade", BuildFade);
  Stage::Register(Scenes::METAVERSE_CINEMA, BuildCinemaScene);
  Stage::Register(Scenes::METAVERSE_CINEMA_BLACKSCREEN, BuildBlackScreen);
}

}  // namespace Vantor::Kelvaro::Metaverse
