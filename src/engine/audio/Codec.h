// FFmpeg's decoders, with owners. Only sound and video include this, and they use it on their workers.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <utility>

#include "engine/audio/Speaker.h"

namespace Engine::Codec {

// Every function of FFmpeg that sound and video call, by the library that holds it. The program does not link them:
// they and the hundred libraries that they link would be loaded and bound before the first frame, a fifth of the time
// to it, for the first sound or film.
#define KELVARO_CODEC_FUNCTIONS(X)          \
  X(avutil, av_channel_layout_default)      \
  X(avutil, av_dict_free)                   \
  X(avutil, av_dict_set)                    \
  X(avutil, av_frame_alloc)                 \
  X(avutil, av_frame_free)                  \
  X(avutil, av_log_set_level)               \
  X(avutil, av_rescale_q)                   \
  X(avutil, av_strerror)                    \
  X(avcodec, av_packet_alloc)               \
  X(avcodec, av_packet_free)                \
  X(avcodec, avcodec_alloc_context3)        \
  X(avcodec, avcodec_find_decoder)          \
  X(avcodec, avcodec_flush_buffers)         \
  X(avcodec, avcodec_free_context)          \
  X(avcodec, avcodec_open2)                 \
  X(avcodec, avcodec_parameters_to_context) \
  X(avcodec, avcodec_receive_frame)         \
  X(avcodec, avcodec_send_packet)           \
  X(avformat, av_find_best_stream)          \
  X(avformat, av_read_frame)                \
  X(avformat, av_seek_frame)                \
  X(avformat, avformat_alloc_context)       \
  X(avformat, avformat_close_input)         \
  X(avformat, avformat_find_stream_info)    \
  X(avformat, avformat_open_input)          \
  X(swresample, swr_alloc)                  \
  X(swresample, swr_convert_frame)          \
  X(swresample, swr_free)                   \
  X(swscale, sws_freeContext)               \
  X(swscale, sws_getCachedContext)          \
  X(swscale, sws_getCoefficients)           \
  X(swscale, sws_scale)                     \
  X(swscale, sws_setColorspaceDetails)

struct Functions {
#define KELVARO_CODEC_POINTER(library, name) decltype(&::name) name;
  KELVARO_CODEC_FUNCTIONS(KELVARO_CODEC_POINTER)
#undef KELVARO_CODEC_POINTER
};

/// FFmpeg's functions, its libraries opened by the first call from any thread. Throws if one cannot be opened.
const Functions& Av();

struct Free {
  void operator()(AVFormatContext* input) const { Av().avformat_close_input(&input); }
  void operator()(AVCodecContext* codec) const { Av().avcodec_free_context(&codec); }
  void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
  void operator()(SwrContext* resampler) const { Av().swr_free(&resampler); }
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
  explicit SoundDecoder(const AVStream& stream) : codec_(OpenDecoder(stream)), frame_(Av().av_frame_alloc()) {}

  /// A null packet ends the stream, and brings out what was held back. A damaged one is passed over.
  Samples Decode(const AVPacket* packet);

 private:
  void Convert(const AVFrame* frame, Samples& samples);

  Owned<AVCodecContext> codec_;
  Owned<AVFrame> frame_;
  Owned<SwrContext> resampler_;
};

}  // namespace Engine::Codec
