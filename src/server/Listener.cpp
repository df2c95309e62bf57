#include "server/Listener.h"

#include <utility>

namespace Server {
namespace {

constexpr size_t THREAD_COUNT = 16;
constexpr auto STALLED_READER_TIMEOUT = std::chrono::minutes(30);

/// The ranges of the request that this thread is answering, taken out of the library's sight.
thread_local httplib::Ranges requestedRanges;

void Prepare(httplib::Request& request) {
  requestedRanges = std::exchange(request.ranges, {});
  // The library's Brotli takes longer over a catalogue than sending it does.
  request.headers.erase("Accept-Encoding");
}

}  // namespace

Listener::Listener() {
  new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
  set_write_timeout(STALLED_READER_TIMEOUT);
  set_tcp_nodelay(true);
  // The default, SO_REUSEPORT, would let two servers split one port's requests between them.
  set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

int Listener::Bind(const std::string& host, int port) {
  if (port == 0) {
    port = bind_to_any_port(host);
  } else if (!bind_to_port(host, port)) {
    port = NO_PORT;
  }
  // The library's backlog is five; a caller beyond it would wait a second to try again.
  if (port != NO_PORT) ::listen(svr_sock_, SOMAXCONN);
  return port;
}

void Listener::SetHandler(RangeHandler handler) {
  set_pre_routing_handler([handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    handler(request, requestedRanges, response);
    return HandlerResponse::Handled;
  });
}

void Listener::Shutdown() {
  stop();
  const std::lock_guard lock(mutex);
  stopping = true;
  for (const socket_t socket : connections) shutdown(socket, SHUT_RDWR);
}

bool Listener::process_and_close_socket(socket_t socket) {
  std::unique_lock lock(mutex);
  if (!stopping) {
    connections.insert(socket);
    lock.unlock();
    // One request a connection: an idle one would keep a thread from the others.
    httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_,
                                           write_timeout_usec_, [this](httplib::Stream& stream) {
                                             bool closed = false;
                                             return process_request(stream, true, closed, Prepare);
                                           });
    lock.lock();
    connections.erase(socket);
  }
  shutdown(socket, SHUT_RDWR);
  return close(socket) == 0;
}

}  // namespace Server
