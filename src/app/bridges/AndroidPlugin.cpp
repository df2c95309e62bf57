/*
 * Turns the app's requests into calls on the installed `NativePlugin`, each announced first as a
 * method name with its arguments in JSON. A launch from the catalogue writes the playlist,
 * favourites and configuration files and then starts the player with their paths, while the two
 * `Start...Activity` functions take finished paths and go straight to the start. A file that
 * cannot be prepared and a player that answers false end in the same way: the app pauses and
 * resumes as if a player had opened and closed, so whoever waits for its return goes on.
 */
#include "app/bridges/AndroidPlugin.h"

#include "app/bridges/NativePlugin.h"
#include "app/profile/Repair.h"
#include "app/startup/BackgroundWatcher.h"
#include "engine/core/Log.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Overlay.h"
#include "engine/storage/Files.h"
#include "framework/content/PlayerFiles.h"
#include "framework/storage/FileHelper.h"

namespace Vantor::Kelvaro::AndroidPlugin {
namespace {

namespace FileHelper = Marrek::Files::FileHelper;
using namespace Marrek::Entities;

constexpr char CONFIG_FILE[] = "Config.json";
/// Stands for the app's activity among the arguments of a call.
const std::string ACTIVITY = "activity";

enum class Player { Episodes, Film };

/// Announces a call, and answers whom to make it on.
template <class... Args>
NativePlugin& Call(const std::string& method, const Args&... args) {
  // Emitted before the plug-in is called, so listeners hear of a call even when the plug-in then
  // declines it.
  Device::onCall.Emit(method, Json::WriteArray(args...));
  return NativePlugin::Current();
}

/// Callers wait for the app to come back to the front, so something that did not start must seem to have closed.
void PauseAndResume(const std::string& overlayName) {
  // Only an overlay that did open is closed. Its builder is empty, since just the loss and return
  // of focus matter.
  if (Overlay::Open(overlayName, [](Node) {}, {.opaque = false})) Overlay::Close();
}

void CloseUnstarted(Player player) {
  PauseAndResume("player");
  // This is posted, not delivered here, so it arrives in a later frame, after the overlay has
  // opened and closed.
  if (player == Player::Film)
    NativePlugin::SendMessage(BackgroundWatcher::OBJECT_NAME, BackgroundWatcher::FILM_ENDED_MESSAGE);
}

void Start(Player player, const std::string& playlist, const std::string& favorites,
           const std::optional<std::string>& reactions, int index, bool ads) {
  const std::string folder = FileHelper::GetDefaultResourcesFolder();
  const std::string config = FileHelper::GetFilePathFromDownloads(CONFIG_FILE);
  // The fields are filled by position, so this order must match `PlayerLaunch`: the
  // configuration's path stands after the reactions and before the index.
  const PlayerLaunch launch{folder, playlist, favorites, reactions, config, index, ads};
  // Only the episode player's announcement carries `ads`; both ways to start a film pass false for
  // it.
  const bool started = player == Player::Film
                           ? Call("startMoviePlayer", folder, playlist, favorites, reactions, config, index, ACTIVITY)
                                 .StartMoviePlayer(launch)
                           : Call("startPlayer", folder, playlist, favorites, reactions, config, index, ads, ACTIVITY)
                                 .StartPlayer(launch);
  if (!started) CloseUnstarted(player);
}

// When there is no configuration a default `ApiConfig` is written, so the file holds valid
// settings either way. A failed write throws, which `Launch` turns into a player that did not
// start.
void WriteConfig() {
  // The films' link may carry a token.
  const std::string json = Content::Config().value_or(ApiConfig()).ToJson();
  if (!Files::Write(FileHelper::GetFilePathFromDownloads(CONFIG_FILE), json, Files::Access::OwnerOnly)) {
    throw std::runtime_error("its configuration cannot be written");
  }
}

/// `writeLists` answers the path of the list to play and the index to start at, or throws.
void Launch(Player player, bool ads, const std::function<std::pair<std::string, int>()>& writeLists) {
  std::string playlist, favorites;
  int index = 0;
  // The player starts only after all the files are written, so it never runs on half of a set.
  // Only `std::runtime_error` and types derived from it are caught; another exception passes on to
  // the caller.
  try {
    // This runs first, so an unknown id throws before the favourites and the configuration are
    // written.
    std::tie(playlist, index) = writeLists();
    favorites = PlayableVideo::GenerateFavoritesJsonFile();
    WriteConfig();
  } catch (const std::runtime_error& failure) {
    Log::Warning("The player did not start: {}", failure.what());
    return CloseUnstarted(player);
  }
  Start(player, playlist, favorites, std::nullopt, index, ads);
}

void LaunchAtVideo(Player player, const Content& content, int videoId, bool ads) {
  // Capturing by reference holds because `Launch` runs the lambda before it returns and does not
  // keep it.
  Launch(player, ads, [&] {
    const Video* video = FindBy(content.videos, &Video::id, videoId);
    if (!video) throw std::runtime_error(fmt::format("the catalogue has no video {}", videoId));
    PlayableVideo::GenerateReactionJsonFile();
    // `video` points into `content.videos`, so its distance from the first element is the start
    // index: with the ids 7, 9 and 12, a wanted 9 gives 1. The playlist file is generated from the
    // same vector.
    return std::pair(PlayableVideo::GenerateJsonFileFromVideosList(content.videos),
                     static_cast<int>(video - content.videos.data()));
  });
}

// The picture must already lie at this path, as nothing here writes it.
void Share(const std::string& fileName) {
  const std::string path = FileHelper::GetFilePathFromDownloads(fileName);
  Call("shareImage", path, ACTIVITY).ShareImage(path);
}

}  // namespace

void LaunchPlayerFromPlaylist(const Content& content, int playlistId, bool shouldDisplayAds) {
  Launch(Player::Episodes, shouldDisplayAds, [&] {
    const Playlist* playlist = FindBy(content.playlists, &Playlist::id, playlistId);
    if (!playlist) throw std::runtime_error(fmt::format("the catalogue has no playlist {}", playlistId));
    return std::pair(PlayableVideo::GenerateJsonFileFromPlaylist(*playlist), 0);
  });
}

void LaunchPlayerFromVideo(const Content& content, int videoId, bool shouldDisplayAds) {
  LaunchAtVideo(Player::Episodes, content, videoId, shouldDisplayAds);
}

void LaunchPlayerFromMovie(const Content& content, int videoId) {
  LaunchAtVideo(Player::Film, content, videoId, false);
}

void StartPlayerActivity(const std::string& playlistPath, const std::string& favoritesPath,
                         const std::optional<std::string>& reactionsPath, int index, bool shouldDisplayAds) {
  Start(Player::Episodes, playlistPath, favoritesPath, reactionsPath, index, shouldDisplayAds);
}

void StartMovieActivity(const std::string& playlistPath, const std::string& favoritesPath,
                        const std::optional<std::string>& reactionsPath, int index) {
  Start(Player::Film, playlistPath, favoritesPath, reactionsPath, index, false);
}

void ShareAvatarImage() { Share(AVATAR_IMAGE_FILE); }

void SharePaintingImage() { Share(PAINTING_IMAGE_FILE); }

void InitializeAdmob() { Call("initializeAdmob", ACTIVITY).InitializeAdmob(); }

void LoadInterstitial(const std::string& adUnitId) {
  // The unit's id also serves as its request key.
  Call("loadInterstitial", ACTIVITY, adUnitId, adUnitId).LoadInterstitial(adUnitId, adUnitId);
}

void ShowInterstitial(const std::string& adUnitId) {
  Call("showInterstitial", ACTIVITY, adUnitId, adUnitId).ShowInterstitial(adUnitId, adUnitId);
}

void LoadRewarded(const std::string& adUnitId, const std::string& requestKey) {
  Call("loadRewarded", ACTIVITY, adUnitId, requestKey).LoadRewarded(adUnitId, requestKey);
}

void ShowRewarded(const std::string& adUnitId, const std::string& requestKey) {
  // `AdmobController` runs its stored callback on a resume, so an advert that did not start still
  // needs one, or the caller would wait on.
  if (!Call("showRewarded", ACTIVITY, adUnitId, requestKey).ShowRewarded(adUnitId, requestKey))
    PauseAndResume("advert");
}

bool HasAdReward() { return Call("hasAdReward").HasAdReward(); }

bool HasRewardDismissed() { return Call("hasRewardDismissed").HasRewardDismissed(); }

void RequestNotificationPermission() {
  Call("RequestNotificationPermission", ACTIVITY).RequestNotificationPermission();
}

}  // namespace Vantor::Kelvaro::AndroidPlugin
