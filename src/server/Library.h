#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "server/Folder.h"

namespace Server {

/// What the operator wrote in "library.json", and the catalogue documents that the app makes of it. It is read anew
/// for every request, so an edit shows without a restart.
class Library {
 public:
  struct Entry {
    int id = 0;
    std::string title;
    std::vector<std::string> tags;
    std::chrono::system_clock::time_point published;
  };
  struct Video : Entry {
    std::string file;
    int seconds = 0;
  };
  struct Playlist : Entry {
    std::string thumb;
    std::vector<Video> videos;
  };

  /// A missing file is an empty library. A broken one throws, saying what is wrong.
  Library(const Folder& folder, std::string baseUrl, std::chrono::system_clock::time_point now);

  /// The videos and playlists that carry a tag, newest first; all of them for the empty tag.
  std::string Catalogue(std::string_view tag) const;
  /// The videos whose titles hold every word, whatever the case and the accents.
  std::string Search(std::string_view words) const;

 private:
  std::string Document(const std::vector<Video>& someVideos, const std::vector<Playlist>& somePlaylists) const;

  const Folder& folder;
  std::string baseUrl;
  std::vector<Video> videos;
  std::vector<Playlist> playlists;
};

}  // namespace Server
