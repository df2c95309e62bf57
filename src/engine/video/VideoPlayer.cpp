#include "engine/video/VideoPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/Device.h"
#include "engine/video/FilmDecoder.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr double STALL_SECONDS = 20;
constexpr double SOUND_AHEAD_SECONDS = 0.5;
/// How far the film's clock may stray from its sound before it is set right.
constexpr double DRIFT_SECONDS = 0.06;
constexpr double TOLERANCE = 1e-4;

bool onSteppedClock = false;

}  // namespace

/// One opened film. The clock moves only while the decoder keeps up with it.
struct VideoPlayer::Playback {
  bool IsRemote() const { return source.kind == VideoSource::Kind::Address; }

  void Open() {
    std::string location = source.location;
    if (source.kind == VideoSource::Kind::Asset) {
      const auto asset = Assets::Locate(location);
      if (!asset) return Log::Error("There is no video \"{}\"", location);
      location = asset->file;
    }
    if (IsRemote() && !Device::IsOnline()) return;
    if (Speaker::HasDevice()) speaker.emplace();
    decoder.emplace(FilmDecoder::Request{location, IsRemote(), speaker.has_value()});
  }

  /// The stepped clock waits for the decoder, so that a run replays the same way; but not for a slow server.
  std::chrono::milliseconds Patience() const {
    if (!onSteppedClock || starved > 0) return 0ms;
    return IsRemote() ? 500ms : 10s;
  }

  void FeedSpeaker(float speed) {
    while (auto sound = decoder->TakeSound(time + SOUND_AHEAD_SECONDS * std::max(speed, 1.0f))) {
      const double end = sound->time + static_cast<double>(sound->samples.size()) / SAMPLES_PER_SECOND;
      if (end <= time) continue;
      speaker->Queue(sound->samples);
      soundEnd = end;
    }
  }

  /// The sound card has a clock of its own, and the pictures follow that.
  void FollowSound() {
    const double left = speaker && !onSteppedClock ? speaker->SecondsLeft() : 0;
    if (left > 0 && std::abs(soundEnd - left - time) > DRIFT_SECONDS) time = std::max(soundEnd - left, 0.0);
  }

  VideoSource source;
  /// Missing if the film could not even be asked for.
  std::optional<FilmDecoder> decoder;
  std::optional<Speaker> speaker;
  double time = 0;
  double duration = 0;
  /// The film's time at the end of what the speaker holds.
  double soundEnd = 0;
  bool prepared = false;
  bool buffering = true;
  bool ended = false;
  /// Seconds of buffering since data last came.
  double starved = 0;
  int64_t progress = 0;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
  Stop();
  playback_ = std::make_unique<Playback>();
  playback_->source = source;
  playback_->Open();
}

void VideoPlayer::Play() {
  if (!playback_ || playback_->source != source) Prepare();
  if (playback_->ended) Seek(0);
  playing_ = true;
}

void VideoPlayer::Stop() {
  playback_.reset();
  playing_ = false;
}

void VideoPlayer::Seek(double seconds) {
  if (!playback_ || !playback_->decoder) return;
  Playback& film = *playback_;
  film.time = std::max(film.prepared ? std::min(seconds, film.duration) : seconds, 0.0);
  film.decoder->Seek(film.time);
  if (film.speaker) film.speaker->Clear();
  film.buffering = true;
  film.ended = false;
  film.starved = 0;
}

bool VideoPlayer::IsPrepared() const { return playback_ && playback_->prepared; }
bool VideoPlayer::IsBuffering() const { return playback_ && playback_->buffering; }
double VideoPlayer::Time() const { return playback_ ? playback_->time : 0; }
double VideoPlayer::Duration() const { return playback_ ? playback_->duration : 0; }

void VideoPlayer::Start(bool stepped) { onSteppedClock = stepped; }
void VideoPlayer::Shutdown() { FilmDecoder::JoinAbandoned(); }

void VideoPlayer::UpdateAll() {
  const std::vector<VideoPlayer*> live = Live();
  for (const Ref<VideoPlayer>& player : std::vector<Ref<VideoPlayer>>(live.begin(), live.end())) {
    if (player && player->playback_) player->Advance();
  }
}

bool VideoPlayer::IsAnyWaiting() {
  return std::ranges::any_of(
      Live(), [](const VideoPlayer* player) { return player->IsBuffering() && player->Object().IsRunning(); });
}

void VideoPlayer::Advance() {
  Playback& film = *playback_;
  if (!Object().IsRunning()) {
    if (film.speaker) film.speaker->Drive(false, volume, speed);
    return;
  }
  if (film.IsRemote() && (!film.decoder || (!Device::IsOnline() && (playing_ || film.buffering)))) {
    return Fail("The device is offline");
  }
  if (!film.decoder) return Fail("There is no such video");

  if (playing_ && !film.buffering) {
    film.time += Time::UnscaledDelta() * std::max(speed, 0.0f);
    film.FollowSound();
  }
  const FilmDecoder::Status status = film.decoder->Poll(film.time, film.Patience());
  if (!status.failure.empty()) return Fail(status.failure);
  if (status.facts) {
    const glm::ivec2 size = status.facts->size;
    if (!picture_ || picture_->Size() != size) picture_ = Texture::Blank(size.x, size.y);
    if (status.picture) picture_->Write({0, 0}, size, status.picture->rgba.data());
    if (status.ready) film.duration = status.facts->duration;
  }

  film.buffering = !status.ready;
  if (std::exchange(film.progress, status.progress) != status.progress || status.ready) film.starved = 0;
  if (film.buffering) film.starved += Time::UnscaledDelta();
  if (film.starved >= STALL_SECONDS) return Fail("The connection has stalled");

  if (film.speaker) {
    film.FeedSpeaker(speed);
    film.speaker->Drive(playing_ && !film.buffering, volume, speed);
  }
  if (status.ready) OnReady(status.drained);
}

// A listener may stop or destroy the player, so a signal is the last thing that a frame does.
void VideoPlayer::OnReady(bool drained) {
  Playback& film = *playback_;
  if (film.duration > 0) film.time = std::min(film.time, film.duration);
  if (!std::exchange(film.prepared, true)) return onPrepared.Emit();
  if (!playing_ || !drained || film.time + TOLERANCE < film.duration) return;
  if (loop) {
    Seek(0);
  } else {
    playing_ = false;
    film.ended = true;
  }
  onEnd.Emit();
}

void VideoPlayer::Fail(const std::string& reason) {
  Log::Warning("{} cannot play: {}", Describe(), reason);
  Stop();
  onError.Emit(reason);
}

}  // namespace Engine
