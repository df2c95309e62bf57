/*
 * Decodes a film on two threads while the caller polls for the results. The reader decodes sound
 * and queues picture packets, and the painter turns those into RGBA pictures. They meet in `Work`,
 * whose queues and seek state are guarded by one mutex, with `changed` to wake whoever waits.
 * `Seek` raises `era`, by which both threads notice that what they have in hand is out of date. A
 * destroyed decoder leaves its work on a list, so that its owner need not wait for the threads.
 */
#include "engine/video/FilmDecoder.h"

#include <condition_variable>
#include <thread>

#include "engine/video/FilmInput.h"

namespace Engine {
namespace {

/// About ten seconds of film.
constexpr size_t PACKETS_AHEAD = 250;
// Checked before a packet is decoded, so one that yields several pictures can exceed it. At 1920
// by 1080 each picture takes about 8 MB.
constexpr size_t PICTURES_AHEAD = 4;
/// On the way from a key frame to where a seek leads, pictures older than this are not worth converting.
constexpr double STALE_SECONDS = 0.5;
// In seconds. Absorbs rounding, so that a picture at 2.00005 is due at 2.
constexpr double TOLERANCE = 1e-4;

/// Converts frames to RGBA of one size.
class Converter {
 public:
  ~Converter() { Codec::Av().sws_freeContext(scaler_); }

  std::vector<uint8_t> Convert(const AVFrame& frame, glm::ivec2 size) {
    constexpr int SPARE_BYTES = 64;  // The scaler writes whole vectors.
    // Reuses the scaler while the formats and sizes stay the same, and otherwise frees it and
    // makes another, so the old pointer must be replaced.
    scaler_ =
        Codec::Av().sws_getCachedContext(scaler_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                         size.x, size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) Codec::Check(AVERROR_INVALIDDATA);
    const int* colors = Codec::Av().sws_getCoefficients(frame.colorspace);
    // Contrast and saturation are in 16.16 fixed point, where this is 1.
    constexpr int UNCHANGED = 1 << 16;
    Codec::Av().sws_setColorspaceDetails(scaler_, colors, frame.color_range == AVCOL_RANGE_JPEG, colors, 1, 0,
                                         UNCHANGED, UNCHANGED);
    // The result is longer than the picture, so its length does not tell the size: 2 by 2 pixels
    // give 16 + 64 bytes.
    std::vector<uint8_t> rgba(size_t{4} * size.x * size.y + SPARE_BYTES);
    uint8_t* planes[4] = {rgba.data()};
    const int strides[4] = {4 * size.x};
    Codec::Av().sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes, strides);
    return rgba;
  }

 private:
  SwsContext* scaler_ = nullptr;
};

}  // namespace

struct FilmDecoder::Work {
  using Lock = std::unique_lock<std::mutex>;

  /// Runs a worker's loop, and notes how it ended.
  template <class Loop>
  void Run(Loop loop) {
    // An exception that left a thread's function would end the program.
    try {
      loop();
    } catch (const std::exception& fault) {
      const Lock lock(mutex);
      failure = fault.what();
    }
    changed.notify_all();
  }

  void Read(const Request& request);
  void ReadPackets(FilmInput& input);
  void MakePictures(AVCodecContext& codec);

  std::atomic<bool> abandoned = false;
  std::atomic<bool> readerDone = false;
  std::atomic<bool> painterDone = false;
  std::mutex mutex;
  std::condition_variable changed;

  // Guarded by `mutex`.
  std::optional<Facts> facts;
  /// Of pictures; a null one marks the end.
  std::deque<Codec::Owned<AVPacket>> packets;
  std::deque<Picture> pictures;
  std::deque<Sound> sounds;
  /// Counts seeks. What was begun before the latest is thrown away.
  int era = 0;
  double seekTime = 0;
  // Set while a packet has left the queue and its pictures are not in yet; without it, an empty
  // queue would look like idleness.
  bool decoding = false;
  // The end marker has been decoded, though pictures may still be waiting.
  bool drained = false;
  std::string failure;
  // Rises with each read, even one whose packet is thrown away.
  int64_t progress = 0;

  /// The reader starts it, and joins it before it ends itself.
  std::jthread painter;
  /// Last, so that it is joined before the rest goes.
  std::jthread reader;
};

void FilmDecoder::Work::Read(const Request& request) {
  FilmInput input(request, abandoned);
  std::shared_ptr<AVCodecContext> codec = Codec::OpenDecoder(input.Pictures());
  {
    const Lock lock(mutex);
    // Must be set before the painter starts, which reads the size from it unchecked.
    facts = {input.Duration(), {codec->width, codec->height}};
  }
  painter = std::jthread([this, codec] {
    Run([&] { MakePictures(*codec); });
    painterDone = true;
  });
  ReadPackets(input);
}

void FilmDecoder::Work::ReadPackets(FilmInput& input) {
  std::optional<Codec::SoundDecoder> soundDecoder;
  int readEra = 0;
  bool ended = false;
  while (true) {
    Lock lock(mutex);
    // After the end the reader sleeps until a seek or abandonment, as reading on would only queue
    // more end markers.
    changed.wait(lock, [&] { return abandoned || era != readEra || (!ended && packets.size() < PACKETS_AHEAD); });
    if (abandoned) return;
    const bool seeks = std::exchange(readEra, era) != era;
    const double target = seekTime;
    lock.unlock();

    if (seeks) input.Seek(target);
    // A fresh decoder after a seek carries over no state from the old place.
    if (input.Sound() && (seeks || !soundDecoder)) soundDecoder.emplace(*input.Sound());
    Codec::Owned<AVPacket> packet = input.Read();
    ended = !packet;
    Sound sound;
    if (packet && soundDecoder && packet->stream_index == input.Sound()->index) {
      sound = {packet->pts * av_q2d(input.Sound()->time_base), soundDecoder->Decode(packet.get())};
    }

    lock.lock();
    ++progress;
    // A seek came during the read. `Seek` has emptied the queues, and this packet from the old
    // place must not get into them; the next pass does the seeking.
    if (era != readEra) continue;
    if (!sound.samples.empty()) sounds.push_back(std::move(sound));
    // A null packet is queued as the end marker, and testing `ended` first keeps it from being
    // dereferenced.
    if (ended || packet->stream_index == input.Pictures().index) packets.push_back(std::move(packet));
    changed.notify_all();
  }
}

void FilmDecoder::Work::MakePictures(AVCodecContext& codec) {
  const Codec::Owned<AVFrame> frame(Codec::Av().av_frame_alloc());
  Converter converter;
  int decodedEra = 0;
  while (true) {
    Lock lock(mutex);
    changed.wait(lock, [&] { return abandoned || (!packets.empty() && pictures.size() < PICTURES_AHEAD); });
    if (abandoned) return;
    const Codec::Owned<AVPacket> packet = std::move(packets.front());
    packets.pop_front();
    // The era is taken under the same lock as the packet, so the two belong together.
    const bool sought = std::exchange(decodedEra, era) != era;
    const double earliest = seekTime - STALE_SECONDS;
    const glm::ivec2 size = facts->size;
    decoding = true;
    lock.unlock();

    // Drops frames that refer to the old place, and lets a decoder that has been drained take
    // packets again.
    if (sought) Codec::Av().avcodec_flush_buffers(&codec);
    std::vector<Picture> made;
    // The null packet makes the decoder give out the frames that it still holds back.
    Codec::Av().avcodec_send_packet(&codec, packet.get());  // A damaged packet is passed over.
    while (Codec::Av().avcodec_receive_frame(&codec, frame.get()) == 0) {
      const double time = frame->best_effort_timestamp * av_q2d(codec.pkt_timebase);
      // After a seek to 10, frames before 9.5 are decoded, since later ones may build on them, but
      // not converted.
      if (time >= earliest) made.push_back({time, converter.Convert(*frame, size)});
    }

    lock.lock();
    decoding = false;
    if (era == decodedEra) {
      std::ranges::move(made, std::back_inserter(pictures));
      drained = !packet;
    }
    changed.notify_all();
  }
}

namespace {

/// Work whose decoder has gone. A name look-up cannot be interrupted, so it may take its time.
std::vector<std::unique_ptr<FilmDecoder::Work>> abandonedWork;

}  // namespace

FilmDecoder::FilmDecoder(Request request) : work_(std::make_unique<Work>()) {
  work_->reader = std::jthread([&work = *work_, request = std::move(request)] {
    work.Run([&] { work.Read(request); });
    // Joins the painter, which after a reading failure still works through the queued packets and
    // then waits to be abandoned.
    work.painter = {};
    work.readerDone = true;
  });
}

FilmDecoder::~FilmDecoder() {
  {
    const Work::Lock lock(work_->mutex);
    // Set under the lock, or a worker could miss it between testing its condition and falling
    // asleep.
    work_->abandoned = true;
    work_->packets.clear();
    work_->pictures.clear();
    work_->sounds.clear();
  }
  work_->changed.notify_all();
  // These have finished their threads, so destroying them does not hold up the caller.
  std::erase_if(abandonedWork, [](const auto& work) { return work->readerDone.load(); });
  abandonedWork.push_back(std::move(work_));
}

// Destroying the work joins its threads, so this waits for those still busy.
void FilmDecoder::JoinAbandoned() { abandonedWork.clear(); }

void FilmDecoder::Seek(double time) {
  const Work::Lock lock(work_->mutex);
  ++work_->era;
  work_->seekTime = time;
  work_->packets.clear();
  work_->pictures.clear();
  work_->sounds.clear();
  work_->drained = false;
  work_->changed.notify_all();
}

FilmDecoder::Status FilmDecoder::Poll(double time, std::chrono::milliseconds patience) {
  Work& work = *work_;
  Status status;
  Work::Lock lock(work.mutex);
  work.changed.wait_for(lock, patience, [&] {
    // Takes every picture that is due and keeps the last. At time 1, pictures at 0.92, 0.96, 1 and
    // 1.04 yield the one at 1, and the one left over shows that nothing nearer is to come.
    for (; !work.pictures.empty() && work.pictures.front().time <= time + TOLERANCE; work.pictures.pop_front()) {
      status.picture = std::move(work.pictures.front());
      work.changed.notify_all();
    }
    status.ready = !work.pictures.empty() || work.drained;
    // A failure is held back until the pictures from before it have been used up.
    if (!status.ready && (work.painterDone || (work.packets.empty() && !work.decoding))) status.failure = work.failure;
    return status.ready || !status.failure.empty();
  });
  status.facts = work.facts;
  status.drained = work.drained && work.pictures.empty();
  status.progress = work.progress;
  return status;
}

std::optional<FilmDecoder::Sound> FilmDecoder::TakeSound(double time) {
  const Work::Lock lock(work_->mutex);
  if (work_->sounds.empty() || work_->sounds.front().time >= time) return {};
  Sound sound = std::move(work_->sounds.front());
  work_->sounds.pop_front();
  return sound;
}

}  // namespace Engine
