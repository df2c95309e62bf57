/*
 * Reads the list once, on construction, and answers Contains from memory. Toggle writes the whole
 * list back at each change.
 */
#include "device/player/Favorites.h"

#include "engine/storage/Files.h"

namespace Vantor::Plugin {

using Marrek::Entities::NativeFavorites;

Favorites::Favorites(std::filesystem::path file) : file_(std::move(file)) {
  const std::string text = Files::Read(file_).value_or("");
  if (text.empty()) return;
  if (auto stored = Json::Read<std::vector<NativeFavorites>>(text)) {
    entries_ = std::move(*stored);
  } else {
    // The heart would write over it, and the child's list may still be found in it.
    Files::SetAside(file_);
  }
}

bool Favorites::Contains(int id) const {
  return std::ranges::find(entries_, id, &NativeFavorites::id) != entries_.end();
}

bool Favorites::Toggle(const Marrek::Entities::PlayableVideo& video) {
  std::vector<NativeFavorites> changed = entries_;
  // Nothing erased means that the episode was not in the list, so it is added.
  if (std::erase_if(changed, [&](const NativeFavorites& entry) { return entry.id == video.id; }) == 0) {
    changed.push_back({.id = video.id,
                       .title = video.title,
                       .thumb = video.thumb,
                       .m3u8 = video.m3u8,
                       .duration = video.duration,
                       .videoFile = video.videoFile});
  }
  // The change is made on a copy and taken over only after the write, so memory still matches the
  // file when writing fails.
  if (!Files::Write(file_, Json::Write(changed))) return false;
  entries_ = std::move(changed);
  return true;
}

}  // namespace Vantor::Plugin
