/*
 * Feeds all voices from one worker thread, which wakes every 40 ms or sooner when a voice
 * announces a change. A `Voice` only writes orders into a state that it shares with the worker;
 * the worker copies them under `mutex`, then decodes and queues with the lock released. The
 * speaker, stream and pass count in that state belong to the worker alone. It also removes a voice
 * from the list, once that is finished or has failed.
 */
#include "engine/audio/Voice.h"

#include <condition_variable>
#include <map>
#include <optional>
#include <thread>

#include "engine/audio/Codec.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr double LONGEST_KEPT_SECONDS = 5;
// 90 * 88200 = 7,938,000 samples, just under 16 MB. It is checked before a clip is added, so the
// cache can pass it by one clip.
constexpr size_t CACHE_SAMPLES = 90 * SAMPLES_PER_SECOND;
constexpr double QUEUED_SECONDS = 0.5;
constexpr std::chrono::milliseconds FEED_INTERVAL{40};

/// Reads a sound file from front to back.
class SoundFile {
 public:
  explicit SoundFile(const std::filesystem::path& file) : input_(Codec::OpenInput("file:" + file.string(), "file")) {
    if (input_->nb_streams == 0) Codec::Check(AVERROR_STREAM_NOT_FOUND);
    decoder_.emplace(*input_->streams[0]);
  }

  /// Fewer samples than asked for at the end, and none after it.
  Samples Read(size_t atLeast) {
    Samples samples;
    while (!ended_ && samples.size() < atLeast) {
      const auto packet = Codec::ReadPacket(*input_);
      // The null packet still goes to the decoder below, to bring out its last samples.
      ended_ = !packet;
      const Samples more = decoder_->Decode(packet.get());
      samples.insert(samples.end(), more.begin(), more.end());
    }
    return samples;
  }

 private:
  Codec::Owned<AVFormatContext> input_;
  std::optional<Codec::SoundDecoder> decoder_;
  bool ended_ = false;
};

/// On the worker only.
const Samples& Kept(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, Samples> cache;
  static size_t total = 0;
  if (const auto found = cache.find(file); found != cache.end()) return found->second;
  if (total > CACHE_SAMPLES) {
    // This ends every reference handed out before, so a caller must be done with one before asking
    // for the next.
    cache.clear();
    total = 0;
  }
  Samples samples = SoundFile(file).Read(SIZE_MAX);
  total += samples.size();
  return cache[file] = std::move(samples);
}

}  // namespace

struct Voice::State {
  /// What the frame asks for; guarded by `mutex`.
  struct Orders {
    Controls controls;
    bool ringOut = false;
    bool dropped = false;
  };

  /// Answers false when the voice is finished with.
  bool Feed(const Orders& now) {
    // A dropped voice rings out only in its first pass; a loop that has begun again is cut.
    if (now.dropped && (!now.ringOut || passes > 1 || !speaker)) return false;
    if (!speaker) speaker.emplace();
    // A pitch of 2 uses the queue up twice as fast, so it is filled to 1 second rather than 0.5.
    for (int i = 0; i < MOST_CHUNKS && speaker->SecondsLeft() < QUEUED_SECONDS * std::max(now.controls.pitch, 1.0f);
         ++i) {
      // No open stream after a first pass means that the clip has come to its end.
      if (!stream && passes > 0 && !now.controls.loop) break;
      QueueMore();
    }
    speaker->Drive(now.controls.playing, now.controls.gain, now.controls.pitch);
    return !now.dropped || speaker->SecondsLeft() > 0;
  }

  void QueueMore() {
    if (!stream) ++passes;
    if (seconds <= LONGEST_KEPT_SECONDS) return speaker->Queue(Kept(file));
    if (!stream) stream.emplace(file);
    const Samples samples = stream->Read(SAMPLES_PER_SECOND / 10);
    speaker->Queue(samples);
    // An empty read marks the end; the next call, if the clip loops, opens the file again from the
    // front.
    if (samples.empty()) stream.reset();
  }

  /// Bounds a feeding whose queue never fills, as with an empty clip.
  static constexpr int MOST_CHUNKS = 32;

  std::filesystem::path file;
  double seconds;
  Orders orders;
  // The worker's own.
  std::optional<Speaker> speaker;
  std::optional<SoundFile> stream;
  int passes = 0;
};

namespace {

std::mutex mutex;
std::condition_variable_any wake;
bool news = false;
std::vector<std::shared_ptr<Voice::State>> voices;
std::jthread worker;

void Work(std::stop_token stop) {
  std::unique_lock lock(mutex);
  while (!stop.stop_requested()) {
    news = false;
    // A copy, since voices can be added while the lock is released.
    for (const auto& voice : std::vector(voices)) {
      const Voice::State::Orders orders = voice->orders;
      lock.unlock();
      // Stays false if feeding throws, so a broken file is logged once and its voice removed.
      bool alive = false;
      try {
        alive = voice->Feed(orders);
      } catch (const std::exception& fault) {
        Log::Error("Cannot play {}: {}", voice->file.filename().string(), fault.what());
      }
      // The `Voice` may still hold the state, so the speaker is destroyed here and not left to the
      // state's end.
      if (!alive) voice->speaker.reset();
      lock.lock();
      if (!alive) std::erase(voices, voice);
    }
    wake.wait_for(lock, stop, FEED_INTERVAL, [] { return news; });
  }
  for (const auto& voice : std::exchange(voices, {})) voice->speaker.reset();
}

void Announce() {
  news = true;
  wake.notify_one();
}

}  // namespace

void Voice::StartWorker() { worker = std::jthread(Work); }
// Assigning an empty thread asks the old one to stop and joins it, so its speakers are gone on
// return and the device can be closed.
void Voice::StopWorker() { worker = {}; }

Voice::Voice(std::filesystem::path file, double seconds) : state_(std::make_shared<State>()) {
  state_->file = std::move(file);
  state_->seconds = seconds;
  const std::lock_guard lock(mutex);
  voices.push_back(state_);
  Announce();
}

Voice::~Voice() {
  const std::lock_guard lock(mutex);
  state_->orders.dropped = true;
  Announce();
}

void Voice::Set(const Controls& controls) {
  const std::lock_guard lock(mutex);
  if (std::exchange(state_->orders.controls, controls) != controls) Announce();
}

void Voice::RingOut() {
  const std::lock_guard lock(mutex);
  state_->orders.ringOut = true;
}

}  // namespace Engine
