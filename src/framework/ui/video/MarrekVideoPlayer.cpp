/*
 * Steers the engine's player on the same object and shows its picture in a RawImage. Each source
 * setter stores its value and hands over whatever the current type selects, so the setters may
 * come in any order. A seek made before the video is prepared waits for OnPrepared. The fades run
 * as tweens on the image's alpha.
 */
#include "framework/ui/video/MarrekVideoPlayer.h"

#include "engine/tween/Tween.h"

namespace Vantor::Marrek::VideoPlayer::Scripts {

constexpr float FADE_IN_TIME = 0.5f;

void MarrekVideoPlayer::OnWake() {
  image_ = Object().Get<RawImage>();
  Player().onPrepared.Connect(*this, &MarrekVideoPlayer::OnPrepared);
  Player().onEnd.Connect(*this, [this] { onPlaybackComplete.Emit(); });
}

void MarrekVideoPlayer::OnStart() {
  if (playOnAwake) Play();
}

void MarrekVideoPlayer::SetSource(SourceType source) {
  source_ = source;
  HandOverSource();
}

void MarrekVideoPlayer::SetVideoClip(std::string key) {
  videoClip_ = std::move(key);
  HandOverSource();
}

void MarrekVideoPlayer::SetUrl(std::string url) {
  url_ = std::move(url);
  HandOverSource();
}

void MarrekVideoPlayer::HandOverSource() {
  Player().source = source_ == SourceType::URL ? VideoSource::Address(url_) : VideoSource::Asset(videoClip_);
}

void MarrekVideoPlayer::OnPrepared() {
  image_->texture = Player().Picture();
  // The exchange empties the pending seek before it is applied, so a later preparation does not
  // repeat it.
  if (pendingSeek_) SeekTo(*std::exchange(pendingSeek_, std::nullopt));
}

void MarrekVideoPlayer::SeekTo(float percentage) {
  if (Player().IsPrepared()) {
    Player().Seek(Clamp01(percentage) * Player().Duration());
  } else {
    pendingSeek_ = percentage;
  }
}

void MarrekVideoPlayer::FadeInAndPlay() {
  Tween::Alpha(image_, 1, FADE_IN_TIME).From(0).OnComplete({this, &MarrekVideoPlayer::Play});
}

void MarrekVideoPlayer::FadeOut(bool destroy) {
  // The volume is captured as the fade begins and scaled from there: 0.8 at value 0.5 gives 0.4.
  const auto fade = [this, volume = Player().volume](float value) {
    image_->color.a = value;
    Player().volume = volume * value;
  };
  const auto finish = [this, destroy, object = Object()] {
    Stop();
    onFadeOut.Emit();
    if (destroy) Destroy(object);
  };
  Tween::Value(this, 1, 0, fadeAnimTime, fade).OnComplete({this, finish});
}

}  // namespace Vantor::Marrek::VideoPlayer::Scripts
