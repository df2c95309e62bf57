#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Server {

class Listener;

/// Tells the time. It is called from the server's threads, several at once.
using Clock = std::function<std::chrono::system_clock::time_point()>;

/// Serves the video catalogue, search, the news feed, the time, packages and media out of one folder, on threads of
/// its own. It answers from the moment it is made until it is destroyed, which cuts off any transfer at once.
/// docs/serving.md lists the requests. The app starts its own through StartEmbedded.
class ContentServer {
 public:
  struct Options {
    std::filesystem::path root;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Takes any free port when `port` is in use, instead of failing.
    bool mayMove = false;
    Clock clock = std::chrono::system_clock::now;
  };

  /// Throws std::runtime_error when the folder is missing or the address cannot be had.
  explicit ContentServer(Options options);
  ~ContentServer();

  int Port() const { return port; }
  /// Such as "http://127.0.0.1:8080", without a final slash.
  const std::string& BaseUrl() const { return baseUrl; }

 private:
  std::unique_ptr<Listener> listener;
  int port = 0;
  std::string baseUrl;
  std::thread thread;
};

}  // namespace Server
