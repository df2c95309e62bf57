/*
 * Brings a listener up in a fixed order: check the folder, bind, build the base URL from the port
 * really obtained, hand that to the routes, then start the thread. The destructor shuts the
 * listener down before joining, or the join would wait for a loop that still runs.
 */
#include "server/ContentServer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "server/Listener.h"
#include "server/Routes.h"

namespace Server {

ContentServer::ContentServer(Options options) {
  if (!std::filesystem::is_directory(options.root)) {
    throw std::runtime_error(fmt::format("{} is not a folder", options.root.string()));
  }
  listener = std::make_unique<Listener>();
  port = listener->Bind(options.host, options.port);
  if (port == Listener::NO_PORT && options.mayMove) port = listener->Bind(options.host, 0);
  if (port == Listener::NO_PORT) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
  }
  const bool isIpv6 = options.host.find(':') != std::string::npos;
  baseUrl = fmt::format("http://{}:{}", isIpv6 ? "[" + options.host + "]" : options.host, port);

  listener->SetHandler(Routes(std::filesystem::canonical(options.root), baseUrl, std::move(options.clock)));
  thread = std::thread([this] { listener->listen_after_bind(); });
  // A listener that has not begun to run would miss the request to stop.
  while (!listener->is_running()) std::this_thread::yield();
}

ContentServer::~ContentServer() {
  listener->Shutdown();
  thread.join();
}

}  // namespace Server
