/*
 * Holds the one installed plug-in, at first the base class, and queues native messages for
 * persistent objects.
 */
#include "app/bridges/NativePlugin.h"

#include "engine/core/Log.h"
#include "engine/core/Stage.h"

namespace Vantor::Kelvaro {
namespace {

std::unique_ptr<NativePlugin>& Installed() {
  static auto plugin = std::make_unique<NativePlugin>();
  return plugin;
}

}  // namespace

NativePlugin& NativePlugin::Current() { return *Installed(); }

// The previous plug-in is destroyed here, so a reference kept from `Current` no longer holds.
void NativePlugin::Install(std::unique_ptr<NativePlugin> plugin) { Installed() = std::move(plugin); }

void NativePlugin::SendMessage(std::string objectName, std::string method, std::string text) {
  // The texts are captured by value to outlive the call. The object is looked up on delivery, so
  // it may be created after the message is sent.
  Post({Owner::Forever(), [=] {
          const Node object = Stage::Persistent().Root().Find(objectName);
          if (!object) return Log::Warning("No object \"{}\" takes the native message {}", objectName, method);
          for (const auto& receiver : object.GetAll<INativeMessageReceiver>()) receiver->OnNativeMessage(method, text);
        }});
}

}  // namespace Vantor::Kelvaro
