#pragma once

#include "server/ContentServer.h"

namespace Server {

/// Starts the app's own server, on loopback.
///
/// The documents that the app caches hold the server's address, so the port is remembered in `dataFolder` and asked
/// for again at the next start. When something else has taken it, the server moves, and the address is mended in every
/// ".json" file below `dataFolder`. Call it before anything reads those files.
std::unique_ptr<ContentServer> StartEmbedded(const std::filesystem::path& root, const std::filesystem::path& dataFolder,
                                             Clock clock);

}  // namespace Server
