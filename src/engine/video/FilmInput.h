// A film's file or address, opened with care: an address leads to http and https only, also from inside a playlist, and
// every TLS peer is verified. Failures are thrown, in words that never hold the address.
#pragma once

#include <atomic>

#include "engine/audio/Codec.h"
#include "engine/video/FilmDecoder.h"

namespace Engine {

class FilmInput {
 public:
  /// Whatever waits for the network gives up soon after `abandoned` is set.
  FilmInput(const FilmDecoder::Request& request, const std::atomic<bool>& abandoned);
  FilmInput(const FilmInput&) = delete;

  const AVStream& Pictures() const { return *input_->streams[pictures_]; }
  /// Null if there is none, or none was asked for.
  const AVStream* Sound() const { return sound_ < 0 ? nullptr : input_->streams[sound_]; }
  double Duration() const;

  /// The next packet, with its times counted from the film's start; null at the end.
  Codec::Owned<AVPacket> Read();
  /// Goes to a key frame at or before `time`.
  void Seek(double time);

 private:
  static int OpenRemote(AVFormatContext* context, AVIOContext** io, const char* url, int flags, AVDictionary** options);
  void Open();
  int64_t StartOf(const AVStream& stream) const;

  FilmDecoder::Request request_;
  const std::atomic<bool>& abandoned_;
  decltype(AVFormatContext::io_open) openAny_ = nullptr;
  /// FFmpeg passes over a playlist's segment that it cannot get; we would rather say so.
  int openFailure_ = 0;
  Codec::Owned<AVFormatContext> input_;
  int pictures_ = 0;
  int sound_ = -1;
  double reached_ = 0;
};

}  // namespace Engine
