#pragma once

// Private to the server: nothing outside this folder includes it.

#include <httplib.h>

#include <mutex>
#include <set>

namespace Server {

/// cpp-httplib's server, made fit to live inside an app. It keeps track of its connections, so that a paused film can
/// hold one for long and yet quitting never waits for it, and it never shares its port with another process.
class Listener : public httplib::Server {
 public:
  static constexpr int NO_PORT = -1;

  /// Gets every request. It deals with byte ranges itself: the library's handling trusts them unchecked.
  using RangeHandler = std::function<void(const httplib::Request&, const httplib::Ranges&, httplib::Response&)>;

  Listener();

  /// Returns the port, or NO_PORT. Port 0 takes any free one.
  int Bind(const std::string& host, int port);
  void SetHandler(RangeHandler handler);
  void Shutdown();

 private:
  bool process_and_close_socket(socket_t socket) override;

  std::mutex mutex;
  std::set<socket_t> connections;
  bool stopping = false;
};

}  // namespace Server
