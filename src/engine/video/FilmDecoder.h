// Decodes one film ahead of its player. One worker reads, and so may hang on the network; another makes pictures of
// what has been read. No call here waits for either, unless it is told to. Times count from the film's start.
#pragma once

#include <chrono>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Speaker.h"

namespace Engine {

class FilmDecoder {
 public:
  struct Request {
    /// A path, or an http or https address.
    std::string location;
    bool remote = false;
    bool withSound = false;
  };
  struct Facts {
    double duration = 0;
    glm::ivec2 size;
  };
  struct Picture {
    double time = 0;
    std::vector<uint8_t> rgba;
  };
  struct Sound {
    double time = 0;
    Samples samples;
  };
  /// How things stand at some time of the film.
  struct Status {
    /// Once the film is open.
    std::optional<Facts> facts;
    /// The latest picture that has become due since the last call.
    std::optional<Picture> picture;
    /// Everything up to that time has been decoded.
    bool ready = false;
    /// No picture is left to come.
    bool drained = false;
    /// Why no more will come; told only when what had been read is used up.
    std::string failure;
    /// Grows whenever data arrives.
    int64_t progress = 0;
  };

  explicit FilmDecoder(Request request);
  FilmDecoder(const FilmDecoder&) = delete;
  /// Tells the workers to end, and leaves them to it.
  ~FilmDecoder();
  /// Waits for the workers of all decoders that have gone.
  static void JoinAbandoned();

  void Seek(double time);
  /// Waits for at most `patience` for the film to be ready at `time`.
  Status Poll(double time, std::chrono::milliseconds patience);
  /// The next piece of sound, if it begins before `time`.
  std::optional<Sound> TakeSound(double time);

  struct Work;

 private:
  std::unique_ptr<Work> work_;
};

}  // namespace Engine
