/*
 * Remembers the keys asked for and sends the app each one with ":1" or ":0" added, first on
 * loading and again whenever an update finds the connection changed.
 */
#include "device/adverts/AdvertStock.h"

#include "app/bridges/NativePlugin.h"
#include "engine/core/Stage.h"
#include "engine/runtime/Device.h"

namespace Vantor::Plugin {
namespace {

void Report(const std::string& requestKey) {
  Kelvaro::NativePlugin::SendMessage("AdMobListener", "AdUnitStatusChanged",
                                     requestKey + (Device::IsOnline() ? ":1" : ":0"));
}

}  // namespace

AdvertStock& AdvertStock::Instance() { return Service<AdvertStock>("@AdvertStock"); }

void AdvertStock::Load(const std::string& requestKey) {
  keys_.insert(requestKey);
  Report(requestKey);
}

// Keeps the first update from reporting a change that never happened.
void AdvertStock::OnWake() { wasOnline_ = Device::IsOnline(); }

void AdvertStock::OnUpdate() {
  if (std::exchange(wasOnline_, Device::IsOnline()) == Device::IsOnline()) return;
  for (const std::string& key : keys_) Report(key);
}

}  // namespace Vantor::Plugin
