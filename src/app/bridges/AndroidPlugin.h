// The app's calls to the device's plug-in: players, sharing, adverts and the notification permission. Each one is
// announced on `Device::onCall`. For adverts, features use `AdmobController`.
#pragma once

#include <optional>
#include <string>

#include "framework/Vantor.h"

namespace Vantor::Marrek::Entities {
struct Content;
}

namespace Vantor::Kelvaro {

namespace AndroidPlugin {

// A launch writes the player's files and starts it. Whether or not a player starts (the id may be unknown), the app
// loses focus and gets it back, and a film ends with the message "ReturnToMetaverseCinema".

/// Plays a playlist from its first video.
void LaunchPlayerFromPlaylist(const Marrek::Entities::Content& content, int playlistId, bool shouldDisplayAds);
/// Plays the catalogue's videos, starting at the one with that id.
void LaunchPlayerFromVideo(const Marrek::Entities::Content& content, int videoId, bool shouldDisplayAds);
void LaunchPlayerFromMovie(const Marrek::Entities::Content& content, int videoId);

void StartPlayerActivity(const std::string& playlistPath, const std::string& favoritesPath,
                         const std::optional<std::string>& reactionsPath, int index, bool shouldDisplayAds);
void StartMovieActivity(const std::string& playlistPath, const std::string& favoritesPath,
                        const std::optional<std::string>& reactionsPath, int index);

/// The pictures that are shared, in the storage's resources folder.
inline constexpr char AVATAR_IMAGE_FILE[] = "Avatar.png";
inline constexpr char PAINTING_IMAGE_FILE[] = "MyPainting.png";
void ShareAvatarImage();
void SharePaintingImage();

void InitializeAdmob();
void LoadInterstitial(const std::string& adUnitId);
void ShowInterstitial(const std::string& adUnitId);
void LoadRewarded(const std::string& adUnitId, const std::string& requestKey);
void ShowRewarded(const std::string& adUnitId, const std::string& requestKey);
/// How the last rewarded advert ended.
bool HasAdReward();
bool HasRewardDismissed();

void RequestNotificationPermission();

}  // namespace AndroidPlugin
}  // namespace Vantor::Kelvaro
