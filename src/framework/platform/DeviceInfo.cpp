/*
 * Answers questions about screen, network and storage, and removes objects made for another
 * device. The screen tests share one cached size, while network and storage are asked anew on each
 * call.
 */
#include "framework/platform/DeviceInfo.h"

#include "engine/assets/Assets.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Device.h"

namespace Vantor::Marrek::Devices {
namespace {

/// Height over width: 16:9 lies just below, 16:10 above.
constexpr float TABLET_ASPECT = 0.58f;
constexpr int64_t MEGABYTES_FOR_VIDEO = 100;

Vec2 FirstScreenSize() {
  static const Vec2 size = Screen::Size();
  return size;
}

}  // namespace

float DeviceInfo::screenWidth() { return FirstScreenSize().x; }
float DeviceInfo::screenHeight() { return FirstScreenSize().y; }
// A 2048 by 1536 screen gives 0.75 and counts as a tablet; 1920 by 1080 gives 0.5625 and does not.
bool DeviceInfo::isTablet() { return screenHeight() / screenWidth() >= TABLET_ASPECT; }
bool DeviceInfo::isOnline() { return Device::IsOnline(); }
int64_t DeviceInfo::availableStorage() { return Device::FreeMegabytes(); }
bool DeviceInfo::hasStorageForVideoDownload() { return availableStorage() > MEGABYTES_FOR_VIDEO; }

void DeviceTypeComponent::OnWake() {
  // Both sides are yes or no, so equality means that the object belongs on this device.
  if (DeviceInfo::isTablet() == (deviceType == DeviceEnum::Tablet)) return;
  destroyImmediate ? DestroyNow(Object()) : Destroy(Object());
}

void PlatformDependentComponent::OnStart() {
  // Fixed when the program is built, not looked up on the device.
  constexpr PlatformEnum CURRENT = Device::PLATFORM == Device::Platform::Android ? PlatformEnum::Android
                                   : Device::PLATFORM == Device::Platform::IOS   ? PlatformEnum::iOS
                                                                                 : testPlatform;
  if (platfom != CURRENT) Destroy(Object());
}

void QualityActions::ClearMemory() { Assets::ReleaseUnused(); }

}  // namespace Vantor::Marrek::Devices
