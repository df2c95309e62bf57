#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on a free port of this machine, whose answers a test scripts. Unknown paths get 404.
///
///   LoopbackServer server;
///   server.Route("/feed.json", {.body = "[]"});
///   server.Script("/time", {{.status = 500}, {.body = now}});
///   Http::Get(server.Url("/feed.json"), ...);
class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    /// Where a redirect leads.
    std::string location;
    /// Sends half of the body, or nothing at all if that is empty, and the rest only after `Release`.
    bool stall = false;
    /// Promises the whole body, sends half, and hangs up.
    bool cutShort = false;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// Such as "http://127.0.0.1:40123/feed.json".
  std::string Url(const std::string& path = {}) const;

  /// Answers `path`, whatever its query, from now on. A route comes before a folder's file.
  void Route(const std::string& path, Reply reply);
  /// Gives the replies in turn, and the last one ever after. With none, forgets the route.
  void Script(const std::string& path, std::vector<Reply> replies);
  /// Serves the folder's files, ranges too, under `prefix`.
  void ServeFolder(const std::filesystem::path& folder, const std::string& prefix = "/");
  /// Lets the replies that are stalled now go on.
  void Release();

  /// The path and query of every request so far, as sent.
  std::vector<std::string> Requests() const;
  /// How many of them were for `path`.
  int Count(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Testing
