// The way to the sound card. Only sound and video include this.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace Engine {

/// All sound is decoded to one form: 16-bit stereo, interleaved.
using Samples = std::vector<int16_t>;
inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int SAMPLE_CHANNELS = 2;
inline constexpr int SAMPLES_PER_SECOND = SAMPLE_RATE * SAMPLE_CHANNELS;

/// Plays the samples that it is handed, without gaps. One thread at a time may use it, and only while the device is
/// open.
class Speaker {
 public:
  static bool OpenDevice();
  static void CloseDevice();
  static bool HasDevice();

  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

  void Queue(std::span<const int16_t> samples);
  /// Call it regularly: it also starts the sound again after the queue ran dry.
  void Drive(bool playing, float gain, float pitch);
  /// How much is queued and not yet heard.
  double SecondsLeft();
  void Clear();

 private:
  struct Buffer {
    unsigned name;
    size_t samples;
  };

  void DropPlayed();

  /// 0 if the device had none left; the speaker is then silent.
  unsigned source_ = 0;
  std::deque<Buffer> buffers_;
};

}  // namespace Engine
