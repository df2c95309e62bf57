// One sound on its way to the sound card. A worker decodes and feeds all voices, so a frame never waits for a file and
// a slow frame never breaks the music. Short clips are decoded once and kept; long ones are streamed.
#pragma once

#include <filesystem>
#include <memory>

namespace Engine {

class Voice {
 public:
  struct Controls {
    bool playing = false;
    bool loop = false;
    float gain = 1;
    float pitch = 1;

    bool operator==(const Controls&) const = default;
  };

  /// Voices may exist only between these two calls, and those need an open device.
  static void StartWorker();
  static void StopWorker();

  /// Silent until it is first told to play.
  Voice(std::filesystem::path file, double seconds);
  Voice(const Voice&) = delete;
  /// Cuts the sound off, unless `RingOut` was called.
  ~Voice();

  void Set(const Controls& controls);
  /// The card runs a little behind the frame clock; this lets it play a clip's last moments.
  void RingOut();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Engine
