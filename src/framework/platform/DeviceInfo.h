// Facts about the device, and two components that take an object out of a scene where it does not belong.
#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Devices {

namespace DeviceInfo {

/// In pixels, as first read; a later change of the window does not count.
float screenWidth();
float screenHeight();
bool isTablet();
bool isOnline();
/// In megabytes.
int64_t availableStorage();
bool hasStorageForVideoDownload();

}  // namespace DeviceInfo

/// Destroys its object, as that wakes, on the other kind of device.
class DeviceTypeComponent : public Component {
 public:
  enum class DeviceEnum { Tablet, Smartphone };

  DeviceEnum deviceType = DeviceEnum::Smartphone;
  /// At once, so that the rest of the object never wakes; otherwise at the end of the frame.
  bool destroyImmediate = false;

 protected:
  void OnWake() override;
};

/// Destroys its object, as that starts, on the other platform.
class PlatformDependentComponent : public Component {
 public:
  enum class PlatformEnum { Android, iOS };

  /// What a device that is neither counts as.
  static constexpr PlatformEnum testPlatform = PlatformEnum::iOS;

  PlatformEnum platfom = PlatformEnum::Android;

 protected:
  void OnStart() override;
};

namespace QualityActions {

/// Frees the assets that nothing uses.
void ClearMemory();

}  // namespace QualityActions
}  // namespace Vantor::Marrek::Devices
