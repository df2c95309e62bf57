#pragma once

#include "server/ContentServer.h"
#include "server/Listener.h"

namespace Server {

/// Answers each request that docs/serving.md lists. `root` must be canonical.
Listener::RangeHandler Routes(std::filesystem::path root, std::string ownUrl, Clock clock);

}  // namespace Server
