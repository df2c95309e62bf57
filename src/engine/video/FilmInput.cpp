#include "engine/video/FilmInput.h"

#include <stdexcept>

namespace Engine {
namespace {

/// A film that ends this much before its stated length was cut short.
constexpr double MISSING_SECONDS = 1.5;

}  // namespace

FilmInput::FilmInput(const FilmDecoder::Request& request, const std::atomic<bool>& abandoned)
    : request_(request), abandoned_(abandoned) {
  Open();
}

void FilmInput::Open() {
  AVFormatContext* context = Codec::Av().avformat_alloc_context();
  context->opaque = this;
  context->interrupt_callback = {[](void* self) -> int { return static_cast<FilmInput*>(self)->abandoned_; }, this};
  if (request_.remote) openAny_ = std::exchange(context->io_open, OpenRemote);
  input_ = request_.remote ? Codec::OpenInput(request_.location, "http,https,tls,tcp", context)
                           : Codec::OpenInput("file:" + request_.location, "file", context);
  Codec::Check(Codec::Av().avformat_find_stream_info(input_.get(), nullptr));

  pictures_ = Codec::Av().av_find_best_stream(input_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  Codec::Check(pictures_);
  if (Pictures().codecpar->width <= 0 || Pictures().codecpar->height <= 0) Codec::Check(AVERROR_INVALIDDATA);
  if (request_.withSound)
    sound_ = Codec::Av().av_find_best_stream(input_.get(), AVMEDIA_TYPE_AUDIO, -1, pictures_, nullptr, 0);
}

// Every connection is opened here, since a playlist does not hand its TLS settings on to its segments.
int FilmInput::OpenRemote(AVFormatContext* context, AVIOContext** io, const char* url, int flags,
                          AVDictionary** options) {
  auto& self = *static_cast<FilmInput*>(context->opaque);
  const std::string_view address = url;
  int result = AVERROR_PROTOCOL_NOT_FOUND;
  if (options && (address.starts_with("http://") || address.starts_with("https://"))) {
    Codec::Av().av_dict_set(options, "tls_verify", "1", 0);
    // A server drops a connection that a paused film has left idle.
    Codec::Av().av_dict_set(options, "reconnect", "1", 0);
    Codec::Av().av_dict_set(options, "reconnect_delay_max", "1", 0);
    result = self.openAny_(context, io, url, flags, options);
  }
  if (result < 0) self.openFailure_ = result;
  return result;
}

double FilmInput::Duration() const {
  return std::max<int64_t>(input_->duration, 0) / static_cast<double>(AV_TIME_BASE);
}

int64_t FilmInput::StartOf(const AVStream& stream) const {
  const int64_t start = Pictures().start_time;
  return start == AV_NOPTS_VALUE ? 0 : Codec::Av().av_rescale_q(start, Pictures().time_base, stream.time_base);
}

Codec::Owned<AVPacket> FilmInput::Read() {
  Codec::Owned<AVPacket> packet = Codec::ReadPacket(*input_);
  Codec::Check(openFailure_);
  if (!packet) {
    if (reached_ + MISSING_SECONDS < Duration()) throw std::runtime_error("The film breaks off");
    return nullptr;
  }
  const AVStream& stream = *input_->streams[packet->stream_index];
  if (packet->dts != AV_NOPTS_VALUE) packet->dts -= StartOf(stream);
  if (packet->pts != AV_NOPTS_VALUE) {
    packet->pts -= StartOf(stream);
    reached_ = std::max(reached_, (packet->pts + packet->duration) * av_q2d(stream.time_base));
  }
  return packet;
}

void FilmInput::Seek(double time) {
  // A playlist lands on the key frame after the time rather than the one before, and never on its very first.
  constexpr double PLAYLIST_LEAD = 6;
  reached_ = std::min(time, Duration());
  time = reached_;
  if (std::string_view(input_->iformat->name) == "hls") {
    time -= PLAYLIST_LEAD;
    if (time <= 0) return Open();
  }
  const int64_t stamp = StartOf(Pictures()) + std::llround(time / av_q2d(Pictures().time_base));
  Codec::Check(Codec::Av().av_seek_frame(input_.get(), pictures_, stamp, AVSEEK_FLAG_BACKWARD));
}

}  // namespace Engine
