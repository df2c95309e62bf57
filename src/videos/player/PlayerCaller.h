// Nothing plays inside the app: episodes, playlists and films all go to the device's player.
#pragma once

#include "app/catalogue/InappsAssets.h"
#include "engine/audio/AudioClip.h"
#include "videos/Videos.h"

namespace Vantor::Kelvaro::Videos {

/// The bare launches; they leave the music to the caller.
namespace PlayerCaller {

void LaunchPlayerFromVideo(int videoId, const Content& content, bool shouldDisplayAds);
void LaunchPlayerFromPlaylist(int playlistId, const Content& content, bool shouldDisplayAds);
void LaunchPlayerFromMovie(int movieId, const Content& content);

}  // namespace PlayerCaller

/// Offline these show the connection alert. Otherwise they pause the music, which the caller's screen resumes when the
/// app has the focus again.
namespace MovieHelper {

void PlayMovie(const MoviesInappsAsset& movie);
void PlayMovieTrailer(const MoviesInappsAsset& movie);

}  // namespace MovieHelper

/// The steps around a launch that the section's screens share.
namespace HandOff {

/// Shows the connection alert if the answer is no.
bool RequireConnection();
/// Plays the click, if there is one, and pauses the music.
void Prepare(const std::string& soundKey = {}, const AudioClip& click = {});
void ResumeMusic();

}  // namespace HandOff
}  // namespace Vantor::Kelvaro::Videos
