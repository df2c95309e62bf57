#include "framework/content/PlayerFiles.h"

#include "framework/storage/FileHelper.h"

namespace Vantor::Marrek::Entities {
namespace {

namespace FileHelper = Files::FileHelper;

/// Writes a list of either kind of entry, and answers the file's path.
template <class Entry>
std::string WriteList(const char* fileName, std::vector<Entry> entries) {
  for (Entry& entry : entries) {
    for (std::string* text : {&entry.title, &entry.thumb, &entry.m3u8, &entry.videoFile, &entry.duration}) {
      *text = FileHelper::PlainValue(std::move(*text));
    }
  }
  FileHelper::SaveTextFile(fileName, Json::Write(entries));
  return FileHelper::GetFilePathFromDownloads(fileName);
}

}  // namespace

std::string PlayableVideo::GenerateJsonFileFromVideosList(const std::vector<Video>& videos) {
  std::vector<PlayableVideo> entries;
  entries.reserve(videos.size());
  for (const Video& video : videos) {
    entries.push_back({.id = video.id,
                       .title = video.title,
                       .thumb = video._thumb,
                       .m3u8 = video._surl,
                       .videoFile = FileHelper::FileExists(video.FileName()) ? video.FileName() : "",
                       .duration = video.duration});
  }
  return WriteList(PLAYLIST_FILE, std::move(entries));
}

std::string PlayableVideo::GenerateJsonFileFromPlaylist(const Playlist& playlist) {
  return GenerateJsonFileFromVideosList(playlist.videos);
}

std::string PlayableVideo::GenerateFavoritesJsonFile() {
  if (!FileHelper::FileExists(FAVORITES_FILE)) NativeFavorites::Save({});
  return FileHelper::GetFilePathFromDownloads(FAVORITES_FILE);
}

std::string PlayableVideo::GenerateReactionJsonFile() { return WriteList<PlayableVideo>(REACTIONS_FILE, {}); }

std::vector<NativeFavorites> NativeFavorites::nativeFavorites;

std::optional<std::vector<Video>> NativeFavorites::GetVideosListFromNativeFavoriteJson(std::string_view json) {
  std::optional<std::vector<NativeFavorites>> entries = Json::Read<std::vector<NativeFavorites>>(json);
  if (!entries) return std::nullopt;
  nativeFavorites = std::move(*entries);
  std::vector<Video> videos;
  videos.reserve(nativeFavorites.size());
  for (const NativeFavorites& entry : nativeFavorites) {
    videos.push_back({.id = entry.id,
                      .title = entry.title,
                      ._thumb = entry.thumb,
                      .duration = entry.duration,
                      ._surl = entry.m3u8,
                      ._durl = entry.thumb.substr(0, entry.thumb.find('.')) + ".mp4"});
  }
  return videos;
}

void NativeFavorites::RemoveVideo(int id) {
  const auto found = std::ranges::find(nativeFavorites, id, &NativeFavorites::id);
  if (found == nativeFavorites.end()) return;
  nativeFavorites.erase(found);
  Save(nativeFavorites);
}

void NativeFavorites::Save(std::vector<NativeFavorites> entries) { WriteList(FAVORITES_FILE, std::move(entries)); }

}  // namespace Vantor::Marrek::Entities
