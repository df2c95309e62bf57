#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdint>

#include "server/ContentServer.h"

namespace {

constexpr int BAD_OPTIONS = 2;

/// Takes "HOST:PORT" or "[IPV6]:PORT".
void ReadAddress(const std::string& address, Server::ContentServer::Options& options) {
  const size_t colon = address.rfind(':');
  const char* end = address.data() + address.size();
  std::uint16_t port = 0;
  const auto parsed = std::from_chars(address.data() + colon + 1, end, port);
  if (colon == std::string::npos || colon == 0 || parsed.ec != std::errc() || parsed.ptr != end) {
    throw CLI::ValidationError("--listen", "expected HOST:PORT");
  }
  options.host = address.substr(0, colon);
  std::erase_if(options.host, [](char letter) { return letter == '[' || letter == ']'; });
  options.port = port;
}

void ServeUntilStopped(const Server::ContentServer::Options& options) {
  // Blocked before the server's threads start, so that the signal comes to this one.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const Server::ContentServer server(options);
  fmt::print("Serving {} at {}\n", options.root.string(), server.BaseUrl());
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  Server::ContentServer::Options options{.root = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                                 "content/server"};
  std::string address = "127.0.0.1:8080";

  CLI::App command("Serves Kelvaro's catalogue, news, time, packages and media from one folder.", "kelvaro-server");
  command.add_option("--root", options.root, "The folder to serve; by default the baked sample library")
      ->type_name("DIR");
  command.add_option("--listen", address, "Port 0 takes any free one")->type_name("HOST:PORT")->capture_default_str();
  try {
    command.parse(argc, argv);
    ReadAddress(address, options);
    ServeUntilStopped(options);
  } catch (const CLI::Success& help) {
    return command.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kelvaro-server: {}\n", error.what());
    return BAD_OPTIONS;
  }
  return 0;
}
