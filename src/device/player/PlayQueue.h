#pragma once

#include "app/bridges/NativePlugin.h"
#include "engine/video/VideoPlayer.h"
#include "framework/content/PlayerFiles.h"

namespace Vantor::Plugin {

enum class PlayerKind { Episodes, Film };

/// What a player was asked to play, as read from the app's list files, and the place reached in it. A film is a queue
/// of one.
class PlayQueue {
 public:
  /// Nothing if a file is missing or unreadable, or the list has no entry at the start index.
  static std::optional<PlayQueue> Read(const Kelvaro::PlayerLaunch& launch, PlayerKind kind);

  bool IsFilm() const { return kind_ == PlayerKind::Film; }
  const std::string& FavoritesPath() const { return launch_.favoritesPath; }

  const Marrek::Entities::PlayableVideo& Current() const { return videos_[index_]; }
  /// Whether there is an entry so many places further on; -1 is the one before.
  bool Has(int step) const { return index_ + step >= 0 && index_ + step < std::ssize(videos_); }
  /// Answers false, and stays, if there is none.
  bool Move(int step);

  /// The current entry's downloaded file if it has one, or else its stream.
  VideoSource Source() const;
  VideoSource Stream() const { return VideoSource::Address(streamBase_ + Current().m3u8); }

 private:
  PlayQueue() = default;

  Kelvaro::PlayerLaunch launch_;
  PlayerKind kind_ = PlayerKind::Episodes;
  std::vector<Marrek::Entities::PlayableVideo> videos_;
  std::string streamBase_;
  int index_ = 0;
};

}  // namespace Vantor::Plugin
