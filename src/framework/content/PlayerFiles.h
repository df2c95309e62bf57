// The list files that the app and the device's player share, in the resources folder. Each is a JSON array with no
// backslash in it: quotes, backslashes and control characters are dropped from the values.
#pragma once

#include "framework/content/Content.h"

namespace Vantor::Marrek::Entities {

inline constexpr char PLAYLIST_FILE[] = "Playlist.json";
inline constexpr char FAVORITES_FILE[] = "Favorites.json";
inline constexpr char REACTIONS_FILE[] = "Reactions.json";

/// An entry of the list to play. Each of its operations answers the path of the file.
struct PlayableVideo {
  static std::string GenerateJsonFileFromVideosList(const std::vector<Video>& videos);
  static std::string GenerateJsonFileFromPlaylist(const Playlist& playlist);
  /// An empty list, unless the file is there already.
  static std::string GenerateFavoritesJsonFile();
  /// Always an empty list.
  static std::string GenerateReactionJsonFile();

  int id = 0;
  std::string title;
  /// These two lack their base links.
  std::string thumb;
  std::string m3u8;
  /// The name of the downloaded episode, or empty.
  std::string videoFile;
  std::string duration;
  KELVARO_RECORD(id, title, thumb, m3u8, videoFile, duration)
};

/// An entry of the favourites, which the player keeps.
struct NativeFavorites {
  /// Keeps the entries in `nativeFavorites`. Nothing if the text is no such list.
  static std::optional<std::vector<Video>> GetVideosListFromNativeFavoriteJson(std::string_view json);
  /// Takes the first entry with that id out of the list last read, and writes the rest.
  static void RemoveVideo(int id);
  /// Writes `entries` as the favourites file.
  static void Save(std::vector<NativeFavorites> entries);

  static std::vector<NativeFavorites> nativeFavorites;

  int id = 0;
  std::string title;
  int reaction = 0;
  std::string thumb;
  std::string m3u8;
  std::string duration;
  std::string videoFile;
  KELVARO_RECORD(id, title, reaction, thumb, m3u8, duration, videoFile)
};

}  // namespace Vantor::Marrek::Entities
