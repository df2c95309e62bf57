// The version of Android that the device reports.
#pragma once

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/runtime/Device.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

namespace AndroidVersion {

inline constexpr char BASE_OS[] = "";
inline constexpr char CODENAME[] = "REL";
inline constexpr char INCREMENTAL[] = "1";
inline constexpr int PREVIEW_SDK_INT = 0;
inline constexpr char RELEASE[] = "13";
inline constexpr int SDK_INT = Device::API_LEVEL;
inline const std::string SDK = std::to_string(SDK_INT);
inline constexpr char SECURITY_PATCH[] = "2023-01-01";

/// All of the above, one to a line.
inline std::string ALL_VERSION() {
  return fmt::format(
      "BASE_OS: {}\nCODENAME: {}\nINCREMENTAL: {}\nPREVIEW_SDK_INT: {}\nRELEASE: {}\nSDK: {}\nSDK_INT: {}\n"
      "SECURITY_PATCH: {}",
      BASE_OS, CODENAME, INCREMENTAL, PREVIEW_SDK_INT, RELEASE, SDK, SDK_INT, SECURITY_PATCH);
}

}  // namespace AndroidVersion

/// The place of the plug-in in an iOS build, which has no operations.
class iOSPlugin : public Component {};

}  // namespace Vantor::Kelvaro
