/*
 * Reads "library.json" into videos and playlists, and writes them out as the catalogue document
 * that the app expects. The constructor does all the reading, checking and sorting; after that,
 * Catalogue and Search only select entries, and both pass their choice to Document. The folder is
 * consulted again while a document is written, to choose each video's stream.
 */
#include "server/Library.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/BrazilTime.h"

namespace Server {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

// Text that does not match leaves zeros, and month 0 fails the check just as 2025-02-30 does. The
// result is midnight in Brazil, so 2025-03-15 is stored as 03:00 UTC.
system_clock::time_point ReadDate(const std::string& text) {
  int y = 0;
  unsigned m = 0;
  unsigned d = 0;
  std::sscanf(text.c_str(), "%4d-%2u-%2u", &y, &m, &d);
  const year_month_day date{year(y), month(m), day(d)};
  if (!date.ok()) throw std::runtime_error(fmt::format("\"{}\" is not a date like 2025-03-15", text));
  return sys_days(date) + BRAZIL_BEHIND_UTC;
}

// Missing "id" or "title" throws, while missing tags give an empty list. "daysAgo" takes
// precedence over "published" and may be a fraction: 0.5 means 43200 seconds before `now`.
void ReadEntry(const Json& json, system_clock::time_point now, Library::Entry& entry) {
  entry.id = json.at("id");
  entry.title = json.at("title");
  entry.tags = json.value("tags", std::vector<std::string>{});
  if (json.contains("daysAgo")) {
    entry.published = now - duration_cast<seconds>(duration<double, days::period>(json["daysAgo"].get<double>()));
  } else {
    entry.published = ReadDate(json.at("published"));
  }
}

Library::Video ReadVideo(const Json& json, system_clock::time_point now) {
  Library::Video video;
  ReadEntry(json, now, video);
  video.file = json.at("file");
  video.seconds = json.value("seconds", 0);
  // The app finds a favourite's download by cutting its thumbnail's path at the first dot.
  if (video.file.find('.') != std::string::npos) {
    throw std::runtime_error(fmt::format("the file \"{}\" must be named without any dot", video.file));
  }
  return video;
}

// Copies the videos in the order in which the playlist names them. An id that no video has throws;
// where several videos share an id, the first is taken.
Library::Playlist ReadPlaylist(const Json& json, system_clock::time_point now,
                               const std::vector<Library::Video>& videos) {
  Library::Playlist playlist;
  ReadEntry(json, now, playlist);
  playlist.thumb = json.at("thumb");
  for (const int id : json.at("videos")) {
    const auto video = std::ranges::find(videos, id, &Library::Video::id);
    if (video == videos.end()) throw std::runtime_error(fmt::format("playlist {} has no video {}", playlist.id, id));
    playlist.videos.push_back(*video);
  }
  return playlist;
}

/// Lower case, with the accented letters of Latin-1 made plain.
std::string Fold(std::string_view text) {
  constexpr char LATIN_LEAD = '\xC3';
  constexpr std::string_view PLAIN_LETTERS = "aaaaaaaceeeeiiiidnooooo*ouuuuyty";
  std::string folded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == LATIN_LEAD && i + 1 < text.size()) {
      // In UTF-8, "Ã" is C3 83 and "ã" is C3 A3. The second bytes of such a pair differ by 32, the
      // length of the table, so both give index 3, an "a". The increment skips that second byte.
      folded += PLAIN_LETTERS[static_cast<unsigned char>(text[++i]) % PLAIN_LETTERS.size()];
    } else {
      folded += text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    }
  }
  return folded;
}

// Works on its own copy, so the library stays whole. The order is kept, and a tag must match
// exactly, case included.
template <class Item>
std::vector<Item> Tagged(std::vector<Item> items, std::string_view tag) {
  std::erase_if(items, [&](const Item& item) { return !tag.empty() && std::ranges::count(item.tags, tag) == 0; });
  return items;
}

Json Describe(const Library::Entry& entry) {
  return {{"id", entry.id},
          {"title", entry.title},
          {"timestamp", duration_cast<milliseconds>(entry.published.time_since_epoch()).count()}};
}

// These paths are relative to the base addresses that Document puts in "config". "surl" may name a
// stream's playlist, while "durl" is the plain .mp4. Minutes are not split into hours: 125 seconds
// give "02:05", 3725 give "62:05".
Json Describe(const std::vector<Library::Video>& videos, const Folder& folder) {
  constexpr int MINUTE = 60;
  Json list = Json::array();
  for (const Library::Video& video : videos) {
    Json& json = list.emplace_back(Describe(video));
    json["thumb"] = EncodePath(video.file + ".jpg");
    json["duration"] = fmt::format("{:02}:{:02}", video.seconds / MINUTE, video.seconds % MINUTE);
    json["surl"] = EncodePath(folder.StreamOf(video.file));
    json["durl"] = EncodePath(video.file + ".mp4");
    json["tags"] = fmt::format("{}", fmt::join(video.tags, ","));
  }
  return list;
}

}  // namespace

// Keeps a reference to `folder`, which must therefore outlive the library.
Library::Library(const Folder& folder, std::string baseUrl, system_clock::time_point now)
    : folder(folder), baseUrl(std::move(baseUrl)) {
  const Json json = Json::parse(folder.Read("library.json").value_or("{}"));
  // The file may replace the address. `this->` is needed because the parameter of the same name
  // has been moved from.
  this->baseUrl = json.value("baseUrl", this->baseUrl);
  // Videos come first, since ReadPlaylist looks them up.
  for (const Json& video : json.value("videos", Json::array())) videos.push_back(ReadVideo(video, now));
  for (const Json& list : json.value("playlists", Json::array())) playlists.push_back(ReadPlaylist(list, now, videos));
  // A stable sort leaves entries of the same moment in the file's order. Videos inside a playlist
  // are not sorted.
  std::ranges::stable_sort(videos, std::greater{}, &Video::published);
  std::ranges::stable_sort(playlists, std::greater{}, &Playlist::published);
}

std::string Library::Catalogue(std::string_view tag) const {
  return Document(Tagged(videos, tag), Tagged(playlists, tag));
}

std::string Library::Search(std::string_view words) const {
  std::vector<Video> found;
  std::istringstream stream(Fold(words));
  const std::vector<std::string> wanted{std::istream_iterator<std::string>(stream), {}};
  std::ranges::copy_if(videos, std::back_inserter(found), [&](const Video& video) {
    const std::string title = Fold(video.title);
    // all_of is true for an empty list, so without the first test a blank search would match every
    // video. A word may match inside another: "cao" finds "Canção", folded to "cancao".
    return !wanted.empty() &&
           std::ranges::all_of(wanted, [&](const std::string& word) { return title.find(word) != std::string::npos; });
  });
  return Document(found, {});
}

// A playlist's own thumbnail gets the full address here, unlike the paths of its videos.
std::string Library::Document(const std::vector<Video>& someVideos, const std::vector<Playlist>& somePlaylists) const {
  const std::string files = baseUrl + "/";
  Json lists = Json::array();
  for (const Playlist& playlist : somePlaylists) {
    Json& json = lists.emplace_back(Describe(playlist));
    json["thumb"] = files + EncodePath(playlist.thumb);
    json["videos"] = Describe(playlist.videos, folder);
  }
  const Json config = {{"baseDownloadUrl", files},
                       {"baseStreamingUrl", files},
                       {"baseThumbUrl", files},
                       {"baseMovieStreamingUrl", files + "api/v1/movies/playlist/?m="}};
  return Json{{"videos", Describe(someVideos, folder)}, {"playlists", lists}, {"config", config}}.dump();
}

}  // namespace Server
