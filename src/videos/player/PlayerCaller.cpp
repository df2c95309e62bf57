/*
 * Hands episodes, playlists and films to the device's player, with the connection check and the
 * music handled around it. Films and trailers go through `PlayStream`, which wraps a single stream
 * in a catalogue of its own. For episodes and playlists the caller brings the catalogue and calls
 * `Prepare` itself.
 */
#include "videos/player/PlayerCaller.h"

#include "app/bridges/AndroidPlugin.h"
#include "app/tables/AlertTemplates.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro::Videos {
namespace {

using Marrek::Sound::SoundManager;

void PlayStream(int id, const std::string& title, const std::string& stream) {
  // Comes first, so that a press while offline leaves the music playing.
  if (!HandOff::RequireConnection()) return;
  // The episodes' base links stay as they were last read, and the catalogue adds the films' own.
  const Content content({Video{.id = id, .title = title, ._surl = stream}},
                        Content::Config().value_or(Marrek::Entities::ApiConfig()));
  HandOff::Prepare();
  // The same `id` is on the catalogue's only video, so the launch names an entry that exists.
  PlayerCaller::LaunchPlayerFromMovie(id, content);
}

}  // namespace

void PlayerCaller::LaunchPlayerFromVideo(int videoId, const Content& content, bool shouldDisplayAds) {
  AndroidPlugin::LaunchPlayerFromVideo(content, videoId, shouldDisplayAds);
}

void PlayerCaller::LaunchPlayerFromPlaylist(int playlistId, const Content& content, bool shouldDisplayAds) {
  AndroidPlugin::LaunchPlayerFromPlaylist(content, playlistId, shouldDisplayAds);
}

void PlayerCaller::LaunchPlayerFromMovie(int movieId, const Content& content) {
  AndroidPlugin::LaunchPlayerFromMovie(content, movieId);
}

void MovieHelper::PlayMovie(const MoviesInappsAsset& movie) {
  PlayStream(movie.orderInList, movie.title, movie.hashcode);
}

void MovieHelper::PlayMovieTrailer(const MoviesInappsAsset& movie) {
  // A trailer goes out under its film's number; only the title and the stream differ.
  PlayStream(movie.orderInList, movie.title + " - Trailer", movie.trailerHashCode);
}

bool HandOff::RequireConnection() {
  if (DeviceInfo::isOnline()) return true;
  AlertTemplates::DisplayConnectionError();
  return false;
}

void HandOff::Prepare(const std::string& soundKey, const AudioClip& click) {
  SoundManager::Instance().PlaySound(soundKey, click);
  // Needs a later `ResumeMusic`, which the screens call when the app has the focus again.
  SoundManager::Instance().PauseAllBackgroundMusic();
}

void HandOff::ResumeMusic() { SoundManager::Instance().ResumeAllBackgroundMusic(); }

}  // namespace Vantor::Kelvaro::Videos
