#include "main/Application.h"

#include "engine/assets/Packages.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "framework/storage/BuildSettings.h"
#include "main/Features.h"
#include "server/Embedded.h"
#include "server/relay/Relay.h"

namespace Vantor {

namespace BuildSettings = Marrek::BuildSettings;

Application::Application(const RuntimeOptions& options, const std::function<void()>& beforeFeatures)
    : runtime_(options) {
  // Only now, when the runtime has made sure that no other copy of the app uses the data folder.
  for (const char* setting :
       {BuildSettings::CONTENT_SERVER, BuildSettings::TIME_SERVER, BuildSettings::PACKAGE_SERVER}) {
    std::string address = BuildSettings::Get(setting);
    if (address.empty() && !server_) {
      server_ = Server::StartEmbedded(options.contentDir / "server", options.dataDir, [] {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(Clock::Now().UnixMilliseconds()));
      });
    }
    if (address.empty()) address = server_->BaseUrl();
    while (address.ends_with('/')) address.pop_back();
    BuildSettings::Set(setting, address);
  }
  Packages::SetServer(BuildSettings::Get(BuildSettings::PACKAGE_SERVER) + "/packages");
  Net::defaultRelayAddress = BuildSettings::Get(BuildSettings::WORLD_SERVER);
  // So that two windows on one computer meet: the first to join the world serves the relay, if nothing else does.
  Net::beforeJoining = [this](const std::string& address) {
    if (relay_) return;
    relay_ = Server::StartLocalRelay(address);
    if (relay_) Log::Info("Serving the world's relay at {}", address);
  };
  if (beforeFeatures) beforeFeatures();
  RegisterFeatures();
}

Application::~Application() { Net::beforeJoining = nullptr; }

}  // namespace Vantor
