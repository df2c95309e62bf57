#pragma once

#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::VideoPlayer::Scripts {

/// A short video inside a screen; episodes and films go to the device's player. Its object also carries the engine's
/// `VideoPlayer` and the `RawImage` that shows it. The setters work in a builder and later on.
class MarrekVideoPlayer : public Component {
 public:
  enum class SourceType { VideoClip, URL };

  void Play() { Player().Play(); }
  void Pause() { Player().Pause(); }
  void Stop() { Player().Stop(); }
  /// To a fraction of the video, held to 0..1.
  void SeekTo(float percentage);

  void FadeInAndPlay();
  /// Fades the picture and the sound over `fadeAnimTime`.
  void FadeOutAndStop() { FadeOut(false); }
  void FadeOutAndDestroy() { FadeOut(true); }

  SourceType source() const { return source_; }
  /// An asset's key.
  const std::string& videoClip() const { return videoClip_; }
  const std::string& url() const { return url_; }
  bool loop() const { return Player().loop; }
  float playBackSpeed() const { return Player().speed; }
  void SetSource(SourceType source);
  void SetVideoClip(std::string key);
  void SetUrl(std::string url);
  void SetLoop(bool loop) { Player().loop = loop; }
  void SetPlayBackSpeed(float speed) { Player().speed = speed; }

  bool playOnAwake = false;
  float fadeAnimTime = 0;
  Signal<> onFadeOut;
  /// At the end, and at every loop point.
  Signal<> onPlaybackComplete;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  Engine::VideoPlayer& Player() const { return *Object().Get<Engine::VideoPlayer>(); }
  void HandOverSource();
  void OnPrepared();
  void FadeOut(bool destroy);

  SourceType source_ = SourceType::VideoClip;
  std::string videoClip_, url_;
  Ref<RawImage> image_;
  /// A seek that waits for the video's length to be known.
  std::optional<float> pendingSeek_;
};

}  // namespace Vantor::Marrek::VideoPlayer::Scripts
