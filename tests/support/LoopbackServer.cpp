/*
 * Answers HTTP requests in the background with what the test has scripted. Each request goes
 * through Answer, which picks its reply under the mutex and sends it without, so a stalled reply
 * blocks neither the scripting calls nor the picking of other replies. The scripts, the request
 * log and the release counter are shared by the test's thread and the server's, so they are
 * touched only with the mutex held.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <fstream>
#include <thread>

namespace Testing {

struct LoopbackServer::State {
  /// Logs the request and finds what is scripted for it.
  Reply ReplyTo(const httplib::Request& request) {
    // The caller holds the mutex. The target keeps the query, while the path used for counting and
    // routing has none.
    requests.push_back(request.target);
    ++counts[request.path];
    // An unknown path gets an empty entry here, which counts as no route, so the folders are tried
    // next.
    if (std::vector<Reply>& replies = routes[request.path]; !replies.empty()) {
      Reply reply = replies.front();
      // The last reply is never removed: a script of 500 and 200 answers 500, 200, 200 and so on.
      if (replies.size() > 1) replies.erase(replies.begin());
      return reply;
    }
    // Prefixes are tried in the map's order, "/" before "/a/", and a file missing from one folder
    // is still looked for in the next.
    for (const auto& [prefix, folder] : folders) {
      if (!request.path.starts_with(prefix) || request.path.find("..") != std::string::npos) continue;
      const std::string file = folder.string() + "/" + request.path.substr(prefix.size());
      if (!std::filesystem::is_regular_file(file)) continue;
      std::ostringstream bytes;
      bytes << std::ifstream(file, std::ios::binary).rdbuf();
      // The body is whole even with 206, as httplib itself cuts the requested ranges out of it.
      return {.status = request.ranges.empty() ? 200 : 206, .body = bytes.str()};
    }
    return {.status = 404};
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    constexpr const char* TYPE = "application/octet-stream";
    std::unique_lock lock(mutex);
    const Reply reply = ReplyTo(request);
    // Noted before the mutex is let go, so a Release that comes between here and the wait is not
    // missed.
    const int releasesBefore = releases;
    lock.unlock();

    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.body.empty() || !(reply.stall || reply.cutShort)) {
      // Nothing is sent until this handler returns, so waiting here holds back even the status
      // line.
      if (reply.stall) AwaitRelease(releasesBefore);
      return response.set_content(reply.body, TYPE);
    }
    // Runs after Answer has returned, hence the copies. The full length is announced first, so
    // answering false after half breaks the connection with the body incomplete. Of 5 bytes, 2 go
    // before the stall and 3 after it.
    response.set_content_provider(reply.body.size(), TYPE, [=, this](size_t, size_t, httplib::DataSink& sink) {
      const size_t half = reply.body.size() / 2;
      sink.write(reply.body.data(), half);
      if (reply.stall) AwaitRelease(releasesBefore);
      return !reply.cutShort && sink.write(reply.body.data() + half, reply.body.size() - half);
    });
  }

  void AwaitRelease(int releasesBefore) {
    std::unique_lock lock(mutex);
    // Comparing counts instead of testing a flag lets one Release free all the replies stalled by
    // then, while later ones stall anew.
    released.wait(lock, [&] { return stopping || releases != releasesBefore; });
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable released;
  int releases = 0;
  bool stopping = false;
  std::map<std::string, std::vector<Reply>> routes;
  std::map<std::string, std::filesystem::path> folders;
  std::vector<std::string> requests;
  std::map<std::string, int> counts;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  // An idle connection would hold up the end of the test.
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);
  server.Get(".*", std::bind_front(&State::Answer, state_.get()));
  // Bound before the thread starts, so that the port is known to Url and connections can already
  // queue.
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("cannot listen on loopback");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    // Set before Release, so that a reply which begins to stall from now on returns at once, while
    // Release wakes those already waiting. Otherwise the join below could wait for ever on a
    // handler.
    state_->stopping = true;
  }
  Release();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::Route(const std::string& path, Reply reply) { Script(path, {std::move(reply)}); }

void LoopbackServer::Script(const std::string& path, std::vector<Reply> replies) {
  const std::lock_guard lock(state_->mutex);
  state_->routes[path] = std::move(replies);
}

void LoopbackServer::ServeFolder(const std::filesystem::path& folder, const std::string& prefix) {
  const std::lock_guard lock(state_->mutex);
  state_->folders[prefix] = folder;
}

void LoopbackServer::Release() {
  const std::lock_guard lock(state_->mutex);
  ++state_->releases;
  state_->released.notify_all();
}

std::vector<std::string> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

int LoopbackServer::Count(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  // A path that was never requested gains an entry of 0.
  return state_->counts[path];
}

}  // namespace Testing
