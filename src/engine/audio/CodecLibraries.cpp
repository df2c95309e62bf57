// FFmpeg's libraries are opened when a sound or a film is first decoded, on the worker that decodes it, rather than
// by the system's loader as the program starts: with the libraries that they bring they are some 80 of the program's
// 190, and mapping and relocating them took a third of the time before `main`. The functions that sound and video
// call are defined here and hand over to the library's own.
#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace {

/// The library of the version that the headers describe.
void* Open(const char* name, int major) {
  // The soname on Linux ends in the major version, so a name of "avcodec" and a major of N ask for
  // "libavcodec.so.N". A library of another major may lay out its structs differently from the
  // headers compiled in here, so a mismatch has to end as an error and not as a call.
  const std::string file = fmt::format("lib{}.so.{}", name, major);
  // RTLD_NOW binds the library's functions at this call, so one that lacks something fails here,
  // where it can be reported, and not halfway through a sound. RTLD_LOCAL keeps its names out of
  // the global scope; they are reached through the handle.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  // The reason can also be a dependency that is missing while the file itself is there, so the
  // loader's own text goes along. It has to be read before another dl call replaces it.
  if (!library) throw std::runtime_error(fmt::format("cannot open {}: {}", file, dlerror()));
  // The handle is never closed, so the pointers that the forwarding functions keep stay valid
  // until the program ends.
  return library;
}

// Named arrays, since a string literal cannot be a template argument, while the address of an
// object with static storage can.
constexpr char AVUTIL[] = "avutil", AVCODEC[] = "avcodec", AVFORMAT[] = "avformat", SWRESAMPLE[] = "swresample",
               SWSCALE[] = "swscale";

/// Opened once, when first asked for.
template <const char* name, int major>
void* Library() {
  // Each pair of name and major has a static of its own. The language lets one thread initialise
  // it while others wait; if `Open` throws, it stays unset and the next call tries again.
  static void* const library = Open(name, major);
  return library;
}

// These are pointers to functions, so nothing is opened by naming them. The library is opened when
// a forwarding function first calls one.
constexpr auto Avutil = Library<AVUTIL, LIBAVUTIL_VERSION_MAJOR>;
// FFmpeg's libraries depend on avutil themselves, and the loader gives the same loaded copy for
// the same soname. A frame from `Avutil` can therefore be handed to the functions of the others,
// whichever was opened first.
constexpr auto Avcodec = Library<AVCODEC, LIBAVCODEC_VERSION_MAJOR>;
constexpr auto Avformat = Library<AVFORMAT, LIBAVFORMAT_VERSION_MAJOR>;
constexpr auto Swresample = Library<SWRESAMPLE, LIBSWRESAMPLE_VERSION_MAJOR>;
constexpr auto Swscale = Library<SWSCALE, LIBSWSCALE_VERSION_MAJOR>;

// `Function` is the function's type as the header declares it. Nothing checks it against the
// library's binary; the matching major version is what the cast rests on.
template <class Function>
Function* Find(void* library, const char* name) {
  // Looked up by handle, which searches that library and its dependencies. A search through the
  // whole program could find the forwarding function of the same name defined below, which would
  // then call itself without end.
  void* found = dlsym(library, name);
  if (!found) throw std::runtime_error(fmt::format("FFmpeg has no {}", name));
  // Turning an object pointer into a function pointer is not portable C++, but POSIX requires it
  // to work for `dlsym`.
  return reinterpret_cast<Function*>(found);
}

}  // namespace

// Each function, with the parameters and answer that its header gives it, calls the library's function of its name.
#define KELVARO_FORWARD(library, answer, name, parameters, arguments) \
  extern "C" answer name parameters {                                 \
    static auto* const real = Find<decltype(name)>(library(), #name); \
    return real arguments;                                            \
  }

// The first call of each function looks up the name and keeps the pointer; later calls go straight
// through it. That first call can throw `std::runtime_error`, even from a function that otherwise
// answers with an error code, and a failed lookup is tried again by the next call. The parameters
// and arguments stand in parentheses so that their commas do not split the macro's own. A
// parameter list that differs from the header's does not compile, since two C functions cannot
// share a name.
KELVARO_FORWARD(Avutil, void, av_channel_layout_default, (AVChannelLayout * layout, int channels), (layout, channels))
KELVARO_FORWARD(Avutil, void, av_dict_free, (AVDictionary * *dictionary), (dictionary))
KELVARO_FORWARD(Avutil, int, av_dict_set, (AVDictionary * *dictionary, const char* key, const char* value, int flags),
                (dictionary, key, value, flags))
KELVARO_FORWARD(Avutil, AVFrame*, av_frame_alloc, (), ())
KELVARO_FORWARD(Avutil, void, av_frame_free, (AVFrame * *frame), (frame))
KELVARO_FORWARD(Avutil, void, av_log_set_level, (int level), (level))
KELVARO_FORWARD(Avutil, int64_t, av_rescale_q, (int64_t a, AVRational from, AVRational to), (a, from, to))
KELVARO_FORWARD(Avutil, int, av_strerror, (int error, char* buffer, size_t size), (error, buffer, size))

KELVARO_FORWARD(Avcodec, AVPacket*, av_packet_alloc, (), ())
KELVARO_FORWARD(Avcodec, void, av_packet_free, (AVPacket * *packet), (packet))
KELVARO_FORWARD(Avcodec, AVCodecContext*, avcodec_alloc_context3, (const AVCodec* codec), (codec))
KELVARO_FORWARD(Avcodec, const AVCodec*, avcodec_find_decoder, (enum AVCodecID id), (id))
KELVARO_FORWARD(Avcodec, void, avcodec_flush_buffers, (AVCodecContext * codec), (codec))
KELVARO_FORWARD(Avcodec, void, avcodec_free_context, (AVCodecContext * *codec), (codec))
KELVARO_FORWARD(Avcodec, int, avcodec_open2, (AVCodecContext * context, const AVCodec* codec, AVDictionary** options),
                (context, codec, options))
KELVARO_FORWARD(Avcodec, int, avcodec_parameters_to_context,
                (AVCodecContext * codec, const AVCodecParameters* parameters), (codec, parameters))
KELVARO_FORWARD(Avcodec, int, avcodec_receive_frame, (AVCodecContext * codec, AVFrame* frame), (codec, frame))
KELVARO_FORWARD(Avcodec, int, avcodec_send_packet, (AVCodecContext * codec, const AVPacket* packet), (codec, packet))

KELVARO_FORWARD(Avformat, int, av_find_best_stream,
                (AVFormatContext * input, enum AVMediaType type, int wanted, int related, const AVCodec** decoder,
                 int flags),
                (input, type, wanted, related, decoder, flags))
KELVARO_FORWARD(Avformat, int, av_read_frame, (AVFormatContext * input, AVPacket* packet), (input, packet))
KELVARO_FORWARD(Avformat, int, av_seek_frame, (AVFormatContext * input, int stream, int64_t timestamp, int flags),
                (input, stream, timestamp, flags))
KELVARO_FORWARD(Avformat, AVFormatContext*, avformat_alloc_context, (), ())
KELVARO_FORWARD(Avformat, void, avformat_close_input, (AVFormatContext * *input), (input))
KELVARO_FORWARD(Avformat, int, avformat_find_stream_info, (AVFormatContext * input, AVDictionary** options),
                (input, options))
KELVARO_FORWARD(Avformat, int, avformat_open_input,
                (AVFormatContext * *input, const char* url, const AVInputFormat* format, AVDictionary** options),
                (input, url, format, options))

KELVARO_FORWARD(Swresample, SwrContext*, swr_alloc, (), ())
KELVARO_FORWARD(Swresample, int, swr_convert_frame, (SwrContext * resampler, AVFrame* output, const AVFrame* input),
                (resampler, output, input))
KELVARO_FORWARD(Swresample, void, swr_free, (SwrContext * *resampler), (resampler))

KELVARO_FORWARD(Swscale, void, sws_freeContext, (SwsContext * scaler), (scaler))
KELVARO_FORWARD(Swscale, SwsContext*, sws_getCachedContext,
                (SwsContext * scaler, int fromWidth, int fromHeight, enum AVPixelFormat fromFormat, int toWidth,
                 int toHeight, enum AVPixelFormat toFormat, int flags, SwsFilter* fromFilter, SwsFilter* toFilter,
                 const double* parameters),
                (scaler, fromWidth, fromHeight, fromFormat, toWidth, toHeight, toFormat, flags, fromFilter, toFilter,
                 parameters))
KELVARO_FORWARD(Swscale, const int*, sws_getCoefficients, (int colourSpace), (colourSpace))
KELVARO_FORWARD(Swscale, int, sws_scale,
                (SwsContext * scaler, const uint8_t* const from[], const int fromStride[], int fromY, int fromHeight,
                 uint8_t* const to[], const int toStride[]),
                (scaler, from, fromStride, fromY, fromHeight, to, toStride))
KELVARO_FORWARD(Swscale, int, sws_setColorspaceDetails,
                (SwsContext * scaler, const int inverse[4], int fromRange, const int table[4], int toRange,
                 int brightness, int contrast, int saturation),
                (scaler, inverse, fromRange, table, toRange, brightness, contrast, saturation))
