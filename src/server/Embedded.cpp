#include "server/Embedded.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace Server {
namespace {

namespace fs = std::filesystem;

// Below the range from which the system hands out ports to outgoing connections, so seldom taken by chance.
constexpr int FIRST_PORT = 20000;
constexpr int PORT_COUNT = 12000;
constexpr int LAST_PORT = 65535;

int PreferredPort(const fs::path& portFile) {
  int port = 0;
  std::ifstream(portFile) >> port;
  if (port >= FIRST_PORT && port <= LAST_PORT) return port;
  return FIRST_PORT + static_cast<int>(fs::hash_value(fs::absolute(portFile)) % PORT_COUNT);
}

/// Keeps the file's permissions, since the player's configuration is private. A file that cannot be written is left
/// as it is: the next download replaces it anyway.
void ReplaceIn(const fs::path& file, const std::string& before, const std::string& after) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  std::string text = contents.str();
  size_t at = text.find(before);
  if (at == std::string::npos) return;
  for (; at != std::string::npos; at = text.find(before, at + after.size())) text.replace(at, before.size(), after);

  const fs::path scratch = fs::path(file) += ".new";
  std::ofstream out(scratch, std::ios::binary);
  std::error_code error;
  fs::permissions(scratch, fs::status(file, error).permissions(), error);
  if (!error && out << text << std::flush) fs::rename(scratch, file, error);
  fs::remove(scratch, error);
}

}  // namespace

std::unique_ptr<ContentServer> StartEmbedded(const fs::path& root, const fs::path& dataFolder, Clock clock) {
  fs::create_directories(dataFolder);
  const fs::path portFile = dataFolder / "server-port";
  const ContentServer::Options options{
      .root = root, .port = PreferredPort(portFile), .mayMove = true, .clock = std::move(clock)};
  auto server = std::make_unique<ContentServer>(options);

  if (server->Port() != options.port) {
    std::vector<fs::path> documents;
    for (const auto& entry :
         fs::recursive_directory_iterator(dataFolder, fs::directory_options::skip_permission_denied)) {
      if (entry.is_regular_file() && entry.path().extension() == ".json") documents.push_back(entry.path());
    }
    const auto address = [&](int port) { return fmt::format("{}:{}", options.host, port); };
    for (const fs::path& document : documents) ReplaceIn(document, address(options.port), address(server->Port()));
  }
  std::ofstream(portFile) << server->Port() << '\n';
  return server;
}

}  // namespace Server
