/*
 * Runs the servers as a program of their own: the content server by default, or the world's relay
 * when --relay is given. ReadAddress fills the host and port of the chosen server's options. The
 * matching function then blocks the stop signals, starts the server and sleeps until SIGINT or
 * SIGTERM arrives, and the server is destroyed as the function returns.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdint>

#include "server/ContentServer.h"
#include "server/relay/Relay.h"

namespace {

constexpr int BAD_OPTIONS = 2;

/// Takes "HOST:PORT" or "[IPV6]:PORT".
template <class Options>
void ReadAddress(const std::string& option, const std::string& address, Options& options) {
  // The last colon counts, so "[::1]:8080" splits into "[::1]" and 8080, and the host loses its
  // brackets below.
  const size_t colon = address.rfind(':');
  const char* end = address.data() + address.size();
  std::uint16_t port = 0;
  // Without a colon, npos + 1 wraps to 0, so the pointer stays inside the text and the check below
  // refuses it. The 16-bit target makes "65536" an error, and "80x" stops short of `end`.
  const auto parsed = std::from_chars(address.data() + colon + 1, end, port);
  if (colon == std::string::npos || colon == 0 || parsed.ec != std::errc() || parsed.ptr != end) {
    throw CLI::ValidationError(option, "expected HOST:PORT");
  }
  options.host = address.substr(0, colon);
  std::erase_if(options.host, [](char letter) { return letter == '[' || letter == ']'; });
  options.port = port;
}

sigset_t BlockStopSignals() {
  // Blocked before the server's threads start, so that the signal comes to this one.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit this mask. An unblocked stop signal would end the process by default,
  // without running the server's destructor.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  return stopSignals;
}

void ServeUntilStopped(const Server::ContentServer::Options& options) {
  const sigset_t stopSignals = BlockStopSignals();
  const Server::ContentServer server(options);
  fmt::print("Serving {} at {}\n", options.root.string(), server.BaseUrl());
  // Into a pipe or a file, stdout is buffered in full, so the line would stay unseen while the
  // program sleeps.
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
}

void RelayUntilStopped(const Server::Relay::Options& options) {
  const sigset_t stopSignals = BlockStopSignals();
  const Server::RelayThread relay(options);
  fmt::print("Relaying the world at {}:{}\n", options.host, relay.Port());
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  Server::ContentServer::Options options{.root = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                                 "content/server"};
  std::string address = "127.0.0.1:8080";
  std::string relay;
  int workers = 1;

  CLI::App command("Serves Kelvaro's catalogue, news, time, packages and media from one folder.", "kelvaro-server");
  command.add_option("--root", options.root, "The folder to serve; by default the baked sample library")
      ->type_name("DIR");
  command.add_option("--listen", address, "Port 0 takes any free one")->type_name("HOST:PORT")->capture_default_str();
  command
      .add_option("--relay", relay,
                  "Serve the world's relay there instead. It has no login: run it only on networks you trust")
      ->type_name("HOST:PORT");
  command
      .add_option("--workers", workers,
                  "The relay's threads for sessions; above 1, each has a port of its own beside the relay's")
      ->capture_default_str()
      ->check(CLI::Range(1, 64));
  try {
    command.parse(argc, argv);
    if (!relay.empty()) {
      Server::Relay::Options relayOptions;
      // With --relay given, --listen is neither read nor checked; --workers matters only here.
      ReadAddress("--relay", relay, relayOptions);
      relayOptions.workers = workers;
      RelayUntilStopped(relayOptions);
      return 0;
    }
    ReadAddress("--listen", address, options);
    ServeUntilStopped(options);
  } catch (const CLI::Success& help) {
    // This handler has to precede the general one: CLI::Success is a std::exception too, and
    // asking for help would end with code 2.
    return command.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kelvaro-server: {}\n", error.what());
    return BAD_OPTIONS;
  }
  return 0;
}
