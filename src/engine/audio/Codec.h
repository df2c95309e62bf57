// FFmpeg's decoders, with owners. Only sound and video include this, and they use it on their workers.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <memory>
#include <utility>

#include "engine/audio/Speaker.h"

namespace Engine::Codec {

struct Free {
  void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Throws FFmpeg's own words for a negative result. They never hold an address.
void Check(int result);

/// Opens `url` in `context`, which it takes over, or in a new one. Nothing but `protocols` is followed from there.
Owned<AVFormatContext> OpenInput(const std::string& url, const char* protocols, AVFormatContext* context = nullptr);
/// The next packet; null at the end.
Owned<AVPacket> ReadPacket(AVFormatContext& input);
Owned<AVCodecContext> OpenDecoder(const AVStream& stream);

/// Turns the packets of a sound stream into the speaker's samples.
class SoundDecoder {
 public:
  explicit SoundDecoder(const AVStream& stream) : codec_(OpenDecoder(stream)), frame_(av_frame_alloc()) {}

  /// A null packet ends the stream, and brings out what was held back. A damaged one is passed over.
  Samples Decode(const AVPacket* packet);

 private:
  void Convert(const AVFrame* frame, Samples& samples);

  Owned<AVCodecContext> codec_;
  Owned<AVFrame> frame_;
  Owned<SwrContext> resampler_;
};

}  // namespace Engine::Codec
