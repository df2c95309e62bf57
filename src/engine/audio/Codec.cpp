/*
 * Loads FFmpeg at run time and turns media into 16-bit samples of one rate and channel count. The
 * other functions reach FFmpeg through the table that Av fills at its first call. OpenInput opens
 * a source, ReadPacket takes packets from it until null marks the end, OpenDecoder prepares a
 * codec for a stream, and SoundDecoder turns packets into samples. Check makes negative results
 * into exceptions.
 */
#include "engine/audio/Codec.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/Library.h"

namespace Engine::Codec {
namespace {

Functions Load() {
  // The versions that the headers describe.
  const Library avutil("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
  const Library avcodec("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
  const Library avformat("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
  const Library swresample("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR));
  const Library swscale("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR));
  Functions functions{};
// The list expands this once per function, looking up the symbol by its name and storing it in the
// field of the same name.
#define KELVARO_CODEC_FIND(library, name) library.Find(#name, functions.name);
  KELVARO_CODEC_FUNCTIONS(KELVARO_CODEC_FIND)
#undef KELVARO_CODEC_FIND
  return functions;
}

}  // namespace

const Functions& Av() {
  static const Functions functions = Load();
  return functions;
}

void Check(int result) {
  if (result >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE];
  Av().av_strerror(result, text, sizeof text);
  throw std::runtime_error(text);
}

Owned<AVFormatContext> OpenInput(const std::string& url, const char* protocols, AVFormatContext* context) {
  // FFmpeg's log would show addresses.
  static std::once_flag silenced;
  std::call_once(silenced, Av().av_log_set_level, AV_LOG_QUIET);

  AVDictionary* options = nullptr;
  Av().av_dict_set(&options, "protocol_whitelist", protocols, 0);
  // Takes over `context`, or allocates one if it is null, and frees it on failure, so nothing
  // leaks when Check throws. The options are freed first for the same reason.
  const int result = Av().avformat_open_input(&context, url.c_str(), nullptr, &options);
  Av().av_dict_free(&options);
  Check(result);
  return Owned<AVFormatContext>(context);
}

Owned<AVPacket> ReadPacket(AVFormatContext& input) {
  Owned<AVPacket> packet(Av().av_packet_alloc());
  const int result = Av().av_read_frame(&input, packet.get());
  if (result == AVERROR_EOF) return nullptr;
  Check(result);
  return packet;
}

Owned<AVCodecContext> OpenDecoder(const AVStream& stream) {
  const AVCodec* decoder = Av().avcodec_find_decoder(stream.codecpar->codec_id);
  // The constant is negative, so Check throws here and `decoder` is not null below.
  if (!decoder) Check(AVERROR_DECODER_NOT_FOUND);
  Owned<AVCodecContext> codec(Av().avcodec_alloc_context3(decoder));
  Check(Av().avcodec_parameters_to_context(codec.get(), stream.codecpar));
  codec->pkt_timebase = stream.time_base;
  Check(Av().avcodec_open2(codec.get(), decoder, nullptr));
  return codec;
}

// A null packet ends the stream: the codec gives up the frames it still holds, then the resampler
// its buffered tail. Without a resampler no frame ever came, so there is no tail.
Samples SoundDecoder::Decode(const AVPacket* packet) {
  Samples samples;
  Av().avcodec_send_packet(codec_.get(), packet);
  while (Av().avcodec_receive_frame(codec_.get(), frame_.get()) == 0) Convert(frame_.get(), samples);
  if (!packet && resampler_) Convert(nullptr, samples);
  return samples;
}

void SoundDecoder::Convert(const AVFrame* frame, Samples& samples) {
  const Owned<AVFrame> converted(Av().av_frame_alloc());
  Av().av_channel_layout_default(&converted->ch_layout, SAMPLE_CHANNELS);
  converted->format = AV_SAMPLE_FMT_S16;
  converted->sample_rate = SAMPLE_RATE;
  // Such a frame tells only how many channels it has, so it gets the usual layout for that count,
  // such as stereo for 2.
  if (frame_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    Av().av_channel_layout_default(&frame_->ch_layout, frame_->ch_layout.nb_channels);
  }

  // A new resampler takes its settings from the first frame. A stream may change its form midway.
  if (!resampler_ || Av().swr_convert_frame(resampler_.get(), converted.get(), frame) < 0) {
    // A failed flush only loses the tail; a failed frame is converted again by a fresh resampler.
    if (!frame) return;
    resampler_.reset(Av().swr_alloc());
    Check(Av().swr_convert_frame(resampler_.get(), converted.get(), frame));
  }
  const auto* first = reinterpret_cast<const int16_t*>(converted->data[0]);
  // nb_samples counts per channel and the channels are interleaved, so 1024 samples in 2 channels
  // are 2048 values.
  samples.insert(samples.end(), first, first + converted->nb_samples * SAMPLE_CHANNELS);
}

}  // namespace Engine::Codec
