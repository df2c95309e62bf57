/*
 * Builds the queue from the playlist and configuration files, then moves through it and picks a
 * file or a stream for the current entry.
 */
#include "device/player/PlayQueue.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Vantor::Plugin {

using Marrek::Entities::ApiConfig;
using Marrek::Entities::PlayableVideo;

std::optional<PlayQueue> PlayQueue::Read(const Kelvaro::PlayerLaunch& launch, PlayerKind kind) {
  auto videos = Json::Read<std::vector<PlayableVideo>>(Files::Read(launch.playlistPath).value_or(""));
  const auto config = Json::Read<ApiConfig>(Files::Read(launch.configPath).value_or(""));
  // In a list of 3, positions 0 to 2 pass and 3 is refused; an empty list refuses them all.
  // Current indexes without a check and relies on this one.
  if (!videos || !config || launch.startIndex < 0 || launch.startIndex >= std::ssize(*videos)) {
    Log::Warning("The player's files hold nothing to play at position {}", launch.startIndex);
    return std::nullopt;
  }

  PlayQueue queue;
  queue.launch_ = launch;
  queue.kind_ = kind;
  if (queue.IsFilm()) {
    // The film alone is kept and index_ stays 0, so Has is false for 1 and -1.
    queue.videos_ = {(*videos)[launch.startIndex]};
    queue.streamBase_ = config->baseMovieStreamingUrl;
  } else {
    queue.videos_ = std::move(*videos);
    queue.index_ = launch.startIndex;
    queue.streamBase_ = config->baseStreamingUrl;
  }
  return queue;
}

bool PlayQueue::Move(int step) {
  if (!Has(step)) return false;
  index_ += step;
  return true;
}

VideoSource PlayQueue::Source() const {
  // Films and episodes share their ids, so the file that a film's entry names is some episode's.
  if (IsFilm() || !Files::IsPlainName(Current().videoFile)) return Stream();
  const std::filesystem::path file = std::filesystem::path(launch_.resourcesFolder) / Current().videoFile;
  // With an error code, a path that can't be looked up leads to the stream instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored) ? VideoSource::File(file) : Stream();
}

}  // namespace Vantor::Plugin
