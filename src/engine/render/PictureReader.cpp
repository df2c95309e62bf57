#include "engine/render/PictureReader.h"

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine::PictureReader {
namespace {

struct Decoded {
  uint64_t read;
  std::optional<Pixels> pixels;
};

/// Owns the thread; the queues between it and the app's thread are behind `mutex_`.
class Worker {
 public:
  Worker() : thread_([this] { Run(); }) {}
  Worker(const Worker&) = delete;
  ~Worker() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void Ask(uint64_t read, std::filesystem::path file) {
    {
      const std::lock_guard lock(mutex_);
      asked_.emplace_back(read, std::move(file));
    }
    wake_.notify_one();
  }

  std::vector<Decoded> TakeDecoded() {
    const std::lock_guard lock(mutex_);
    return std::exchange(decoded_, {});
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, [this] { return stopping_ || !asked_.empty(); }), !stopping_) {
      auto [read, file] = std::move(asked_.front());
      asked_.pop_front();
      lock.unlock();
      std::optional<Pixels> pixels = Pixels::Load(file);
      lock.lock();
      decoded_.push_back({read, std::move(pixels)});
    }
    // A damaged picture leaves its error in memory of this thread's own, which SDL frees only for threads it made.
    SDL_TLSCleanup();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<uint64_t, std::filesystem::path>> asked_;
  std::vector<Decoded> decoded_;
  bool stopping_ = false;
  std::thread thread_;  // Last, to start once the rest is made.
};

std::unique_ptr<Worker> worker;
uint64_t lastRead = 0;
/// The callers by their reads, which are numbered in the order asked.
std::map<uint64_t, Callback<std::shared_ptr<Texture>>> waiting;

}  // namespace

void Read(std::filesystem::path file, Callback<std::shared_ptr<Texture>> onRead) {
  if (!worker) worker = std::make_unique<Worker>();
  waiting.emplace(++lastRead, std::move(onRead));
  worker->Ask(lastRead, std::move(file));
}

bool IsReading() { return !waiting.empty(); }

void Poll() {
  if (!worker) return;
  for (Decoded& decoded : worker->TakeDecoded()) {
    const auto caller = waiting.find(decoded.read);
    if (caller == waiting.end()) continue;
    const Callback<std::shared_ptr<Texture>> onRead = std::move(caller->second);
    waiting.erase(caller);
    if (onRead) onRead(decoded.pixels ? Texture::FromPixels(std::move(*decoded.pixels)) : nullptr);
  }
}

void Stop() {
  worker.reset();
  waiting.clear();
}

}  // namespace Engine::PictureReader
