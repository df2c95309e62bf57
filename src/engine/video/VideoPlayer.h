// Plays a film into a texture, in step with its sound:
//
//   auto& player = node.Add<VideoPlayer>();
//   player.source = VideoSource::Asset("Home/Greeting");
//   player.onPrepared.Connect(image, [&] { image.texture = player.Picture(); });
//   player.onEnd.Connect(screen, &Greeting::Close);
//   player.Play();
//
// Decoding runs on a worker and never holds up a frame: when data is late, the film waits. It runs on unscaled time,
// holds while the app is paused (unless it is part of the overlay), and stops when disabled or made inactive.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace Engine {

struct VideoSource {
  enum class Kind { Asset, File, Address };

  static VideoSource Asset(std::string key) { return {Kind::Asset, std::move(key)}; }
  static VideoSource File(const std::filesystem::path& file) { return {Kind::File, file.string()}; }
  /// Of a film or an HLS playlist; http and https only. It is never logged, since it may carry a token.
  static VideoSource Address(std::string url) { return {Kind::Address, std::move(url)}; }

  bool operator==(const VideoSource&) const = default;

  Kind kind = Kind::Asset;
  std::string location;
};

class VideoPlayer : public Component, public Roster<VideoPlayer> {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  /// Opens `source` and gets its first picture, without playing. `onPrepared` or `onError` follows in a later frame.
  void Prepare();
  /// Prepares first if need be, also when `source` has changed. After the end, it starts over.
  void Play();
  void Pause() { playing_ = false; }
  /// Closes the film. The last picture stays in the texture.
  void Stop();
  /// Held to the film's length. Also while paused, or while it prepares.
  void Seek(double seconds);

  bool IsPrepared() const;
  /// From `Play` to `Pause`, `Stop`, the end or an error.
  bool IsPlaying() const { return playing_; }
  /// Waiting for data: while preparing, after a seek, or on a slow connection.
  bool IsBuffering() const;
  /// In seconds. The duration is 0 until prepared.
  double Time() const;
  double Duration() const;
  /// Null until first prepared. It has the film's size, and is replaced only when a film of another size is prepared.
  const std::shared_ptr<Texture>& Picture() const { return picture_; }

  // For the runtime.
  static void Start(bool stepped);
  static void UpdateAll();
  static bool IsAnyWaiting();
  static void Shutdown();

  /// Takes effect at the next `Prepare` or `Play`; the other fields at once.
  VideoSource source;
  bool loop = false;
  float speed = 1;
  float volume = 1;

  Signal<> onPrepared;
  /// At the end, and at every loop point.
  Signal<> onEnd;
  /// The player has stopped; the text says why, without the address.
  Signal<std::string> onError;

 protected:
  void OnDisable() override { Stop(); }

 private:
  struct Playback;

  void Advance();
  void OnReady(bool drained);
  void Fail(const std::string& reason);

  std::unique_ptr<Playback> playback_;
  std::shared_ptr<Texture> picture_;
  bool playing_ = false;
};

}  // namespace Engine
