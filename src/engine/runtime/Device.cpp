/*
 * Answers questions about the device from the window's shape, the disk and values that tests may
 * set, and hands links to the desktop. Those values outlive a runtime, so Start puts them back for
 * the next one. A link must pass IsLink before it is announced or opened.
 */
#include "engine/runtime/Device.h"

#include <SDL.h>
#include <strings.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"

namespace Engine::Device {
namespace {

/// Height over width, from which a screen is a tablet's.
constexpr float TABLET_SHAPE = 0.58f;
constexpr float PHONE_DIAGONAL_INCHES = 5.5f;
constexpr float TABLET_DIAGONAL_INCHES = 9.7f;
constexpr int64_t MEGABYTE = 1024 * 1024;

bool isStepped = false;
bool isOnline = true;
std::optional<int64_t> pretendedMegabytes;

bool IsLink(const std::string& url) {
  constexpr std::string_view MAIL = "mailto:";
  // Unsigned, because the bytes of UTF-8 letters can be negative in a plain char and would then
  // count as control characters.
  if (std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) return false;
  return Http::IsWebAddress(url) || strncasecmp(url.c_str(), MAIL.data(), MAIL.size()) == 0;
}

}  // namespace

// 1920 by 1080 has a shape of 0.5625, a phone's: 2203 / 5.5 is about 400. 1024 by 768 has 0.75, a
// tablet's: 1280 / 9.7 is about 132.
float Dpi() {
  const Vec2 size = Screen::Size();
  return glm::length(size) / (size.y / size.x >= TABLET_SHAPE ? TABLET_DIAGONAL_INCHES : PHONE_DIAGONAL_INCHES);
}

std::string AppVersion() { return KELVARO_VERSION; }

bool IsOnline() { return isOnline; }
void SetOnline(bool online) { isOnline = online; }

int64_t FreeMegabytes() {
  if (pretendedMegabytes) return *pretendedMegabytes;
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(Files::StorageDir(), error);
  // A folder that cannot be measured counts as full.
  return error ? 0 : space.available / MEGABYTE;
}

void SetFreeMegabytes(int64_t megabytes) { pretendedMegabytes = megabytes; }

bool OpenUrl(const std::string& url) {
  if (!IsLink(url)) {
    Log::Warning("Refused to open \"{}\"", Http::ForLog(url));
    return false;
  }
  // Comes before the attempt, so a link that SDL then fails to open is announced too.
  onCall.Emit("openUrl", Json::WriteArray(url));
  // SDL hands the link to the desktop's opener as one argument, with no shell.
  if (isStepped || SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("Cannot open {}: {}", Http::ForLog(url), SDL_GetError());
  return false;
}

void Start(bool stepped) {
  isStepped = stepped;
  isOnline = true;
  pretendedMegabytes.reset();
}

}  // namespace Engine::Device
