// Facts about the phone or tablet that the app believes it runs on, and its calls to the world outside. For the
// screen's size see Screen.h; to quit, Runtime.h.
#pragma once

#include "engine/core/Signal.h"

namespace Engine::Device {

enum class Platform { Android, IOS, Other };

inline constexpr Platform PLATFORM = Platform::Android;
inline constexpr int API_LEVEL = 33;

/// Pixels to the inch: a wide window (16:9) measures as a phone, a squarer one (4:3) as a tablet.
float Dpi();
/// Such as "1.0.0".
std::string AppVersion();

/// True unless set otherwise: the content server may be on this very machine, so no network is needed.
bool IsOnline();
/// On the disk of the storage folder.
int64_t FreeMegabytes();

/// For tests and the driver.
void SetOnline(bool online);
void SetFreeMegabytes(int64_t megabytes);

/// Opens an http, https or mailto link in the user's own program, and answers false for anything else. On the stepped
/// clock the call is only announced, as "openUrl".
bool OpenUrl(const std::string& url);

/// Announces each call that leaves the app, with its arguments as a JSON array. The driver records them.
///
///   Device::onCall.Emit("startPlayer", Json::WriteArray(playlistPath, index));
inline Signal<const std::string&, const std::string&> onCall;

/// The runtime's step; each runtime begins on line, with the disk's own free space.
void Start(bool stepped);

}  // namespace Engine::Device
