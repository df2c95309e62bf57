/*
 * Plays 16-bit stereo through one OpenAL source per speaker, fed by a queue of buffers. `buffers_`
 * mirrors the source's queue from oldest to newest, so whatever unqueues from one must pop from
 * the other. Queueing, driving and measuring first drop what was played, which keeps the two in
 * step. The device and its context are shared by all speakers and must be open before one is made.
 */
#include "engine/audio/Speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace Engine {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

int Query(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

/// Opening the sound card goes through libraries that write to standard error whatever they try. Without a card that
/// is a screenful of noise before one plain warning of ours, so they write to nowhere for that moment.
class QuietStandardError {
 public:
  // The copy is -1 if standard error is closed; then nothing is redirected and nothing restored.
  QuietStandardError() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace

bool Speaker::OpenDevice() {
  const QuietStandardError quiet;
  device = alcOpenDevice(nullptr);
  if (device) context = alcCreateContext(device, nullptr);
  // Closing also undoes a half-finished opening, so `HasDevice` can go by the context alone.
  if (!context || !alcMakeContextCurrent(context)) CloseDevice();
  return HasDevice();
}

void Speaker::CloseDevice() {
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
  context = nullptr;
  device = nullptr;
}

bool Speaker::HasDevice() { return context != nullptr; }

Speaker::Speaker() { alGenSources(1, &source_); }

Speaker::~Speaker() {
  Clear();
  if (source_) alDeleteSources(1, &source_);
}

void Speaker::Queue(std::span<const int16_t> samples) {
  if (!source_ || samples.empty()) return;
  // This must come before queueing: a source that ran dry is stopped, and dropping rewinds it so
  // that the new buffer counts as unheard.
  DropPlayed();
  ALuint name = 0;
  alGenBuffers(1, &name);
  alBufferData(name, AL_FORMAT_STEREO16, samples.data(), samples.size_bytes(), SAMPLE_RATE);
  alSourceQueueBuffers(source_, 1, &name);
  buffers_.push_back({name, samples.size()});
}

void Speaker::Drive(bool playing, float gain, float pitch) {
  if (!source_) return;
  DropPlayed();
  alSourcef(source_, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
  // OpenAL takes no pitch of 0 or less, so such a pitch pauses the sound instead.
  if (pitch > 0) alSourcef(source_, AL_PITCH, pitch);
  const bool wanted = playing && pitch > 0;
  const int state = Query(source_, AL_SOURCE_STATE);
  if (wanted && !buffers_.empty() && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
  if (!wanted && state == AL_PLAYING) alSourcePause(source_);
}

double Speaker::SecondsLeft() {
  if (!source_) return 0;
  DropPlayed();
  // The offset counts stereo pairs from the front of the queue. With two buffers of 8820 samples
  // and an offset of 2205, 17640 - 4410 = 13230 samples are left, or 0.15 seconds.
  double samples = -Query(source_, AL_SAMPLE_OFFSET) * SAMPLE_CHANNELS;
  for (const Buffer& buffer : buffers_) samples += buffer.samples;
  return samples / SAMPLES_PER_SECOND;
}

void Speaker::Clear() {
  if (!source_) return;
  // Rewound rather than stopped, since a stopped source counts whatever is queued next as played.
  alSourceRewind(source_);
  // Detaches the whole queue, since OpenAL refuses to delete a buffer that a source still holds.
  alSourcei(source_, AL_BUFFER, 0);
  for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
  buffers_.clear();
}

void Speaker::DropPlayed() {
  if (Query(source_, AL_SOURCE_STATE) == AL_STOPPED) return Clear();
  for (int played = Query(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint name = 0;
    alSourceUnqueueBuffers(source_, 1, &name);
    alDeleteBuffers(1, &name);
    buffers_.pop_front();
  }
}

}  // namespace Engine
