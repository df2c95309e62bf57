// File names, requests, tags and advert placements. What depends on the build's settings is a function.
#pragma once

#include "framework/content/VideoTags.h"
#include "framework/storage/BuildSettings.h"

namespace Vantor::Kelvaro {
namespace Constants {

/// A category's catalogue is its tag followed by this.
inline constexpr char API_JSON_FILE[] = "api.json";
inline constexpr char SEARCH_FILE[] = "search.json";
inline constexpr char FAVORITES_FILE[] = "Favorites.json";
// The splash uses this both as the file name and as the key of the download.
inline constexpr char NOTIFICATIONS_FILE[] = "Notifications.json";
inline constexpr char RESOURCES_FOLDER[] = "Resources";

// Joins the two as they stand: the paths below bring their own leading slash, so a setting that
// ends in one would give two.
inline std::string OnContentServer(const std::string& path) {
  return Marrek::BuildSettings::Get(Marrek::BuildSettings::CONTENT_SERVER) + path;
}

inline std::string NOTIFICATIONS_JSON_LINK() { return OnContentServer("/api/v1/notifications/?version=84&platform=0"); }
/// A category's tag is appended.
inline std::string API_JSON_LINK() { return OnContentServer("/api/v1/home/?v=1&tag="); }
// The same request as `API_JSON_LINK` but with no tag parameter, so it is complete as it stands.
inline std::string API_RECENTS_JSON_LINK() { return OnContentServer("/api/v1/home/?v=1"); }
/// Holds a token: never log it.
inline std::string MOVIES_API_LINK() {
  // The token sits in the middle because the address ends in an open `m=`, whose value has to be
  // appended. It is inserted without URL escaping, so the setting must already be fit for a query.
  return OnContentServer("/api/v1/movies/playlist/?at=" + Marrek::BuildSettings::Get("moviesAccessToken") + "&m=");
}

using namespace Marrek::Entities::VideoTags;

namespace Links {
/// The search text is appended.
inline std::string SEARCH_URL() { return OnContentServer("/api/v1/search/?q="); }
}  // namespace Links

namespace Audios {
inline constexpr char HOME_BACKGROUND[] = "HomeBackgrooud";
}

namespace Admob {

// Looked up at each call, so the placement can differ between builds without a change here. The
// argument is the setting's name and must match it exactly; the compiler cannot catch a slip in
// it.
inline std::string INTRO_INTERSTITIAL() { return Marrek::BuildSettings::Get("adIntroInterstitial"); }
inline std::string PLAYER_INTERSTITIAL() { return Marrek::BuildSettings::Get("adPlayerInterstitial"); }
inline std::string CHRISTMAS_REWARDED() { return Marrek::BuildSettings::Get("adChristmasRewarded"); }
inline std::string SLIME_REPLAY_REWARDED() { return Marrek::BuildSettings::Get("adSlimeReplayRewarded"); }
inline std::string SLIME_INTERSTITIAL() { return Marrek::BuildSettings::Get("adSlimeInterstitial"); }
inline std::string CANDY_INTERSTITIAL() { return Marrek::BuildSettings::Get("adCandyInterstitial"); }
inline std::string CANDY_REWARDED() { return Marrek::BuildSettings::Get("adCandyRewarded"); }
inline std::string JUMP_ADVENTURE_INTERSTITIAL() { return Marrek::BuildSettings::Get("adJumpAdventureInterstitial"); }
inline std::string JUMP_ADVENTURE_REWARDED() { return Marrek::BuildSettings::Get("adJumpAdventureRewarded"); }
// A placement of its own, with a setting apart from those of the interstitial and the rewarded one
// above.
inline std::string JUMP_ADVENTURE_INTERSTITIAL_REWARDED() {
  return Marrek::BuildSettings::Get("adJumpAdventureInterstitialRewarded");
}
inline std::string SLITHER_INTERSTITIAL() { return Marrek::BuildSettings::Get("adSlitherInterstitial"); }
inline std::string LAVA_FLOOR_INTERSTITIAL() { return Marrek::BuildSettings::Get("adLavaFloorInterstitial"); }
inline std::string LAVA_FLOOR_PARKOUR_INTERSTITIAL() {
  return Marrek::BuildSettings::Get("adLavaFloorParkourInterstitial");
}
inline std::string LAVA_FLOOR_PARKOUR_REWARD() { return Marrek::BuildSettings::Get("adLavaFloorParkourReward"); }
inline std::string METAVERSE_WHACK_A_MOLE() { return Marrek::BuildSettings::Get("adMetaverseWhackAMole"); }
// Reads no setting, unlike the others here, so it answers the same in all builds.
inline std::string BOXSYS_REWARDED() { return {}; }

// Request keys are fixed text and so plain constants; they do not change with the build's
// settings.
inline constexpr char CANDY_REWARDED_REQUESTKEY[] = "candyRewarded";
inline constexpr char LAVA_FLOOR_PARKOUR_REWARDED_REQUESTKEY[] = "LavaFloorParkourRewarded";

}  // namespace Admob
}  // namespace Constants

struct AppConfig {
  bool isHardControlsEnabled = false;
};

struct KelvaroApplication {};

}  // namespace Vantor::Kelvaro
