/*
 * Turns colour text, server stamps and numbers into engine types or Brazilian text, and wraps
 * platform choice, sprite setting and alpha fades. The functions keep no state of their own.
 * Unreadable colours and stamps out of range get a fallback, while a bad number format throws.
 */
#include "framework/platform/Extensions.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/runtime/Device.h"
#include "engine/ui/Image.h"

namespace Vantor::Marrek::Extensions {

Color GetColorFromHex(std::string_view text) {
  if (text.starts_with('#')) return CLEAR;
  const bool isShort = text.size() == 3 || text.size() == 4;
  std::string digits;
  // The short forms double each digit, so "F80" is parsed as "FF8800"; other lengths reach the
  // parser unchanged.
  for (const char digit : text) digits.append(isShort ? 2 : 1, digit);
  return Color::Parse(digits).value_or(CLEAR);
}

bool RunAndroid(const std::function<void()>& onAndroid, const std::function<void()>& onIOS,
                const std::function<void()>& onOther) {
  using enum Device::Platform;
  const auto& branch = Device::PLATFORM == Android ? onAndroid : Device::PLATFORM == IOS ? onIOS : onOther;
  if (branch) branch();
  return Device::PLATFORM != Other;
}

DateTime UnixTimeStampToDateTime(double milliseconds) {
  // The stamp comes from the server, so it is held to the years that a date can have: 1 to 9999.
  constexpr double EARLIEST = -62'135'596'800'000, LATEST = 253'402'300'799'999;
  // Clamped before rounding, because llround has no defined result for a value beyond its integer
  // range.
  return DateTime::FromUnixMilliseconds(std::llround(std::clamp(milliseconds, EARLIEST, LATEST)),
                                        Clock::Now().OffsetMinutes());
}

void SetSpriteFromTexture(Ref<Image> image, const std::shared_ptr<Texture>& picture) {
  if (image && picture) image->sprite = Sprite::FromTexture(picture);
}

std::string ValueFormat(double value, std::string_view format) {
  if (format.size() != 2 || (format[0] != 'N' && format[0] != 'F') || format[1] < '0' || format[1] > '9') {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number format", format));
  }
  const int decimals = format[1] - '0';
  // Rounded here, because halves go away from zero and fmt would take them to the even digit.
  const double unit = std::pow(10, decimals);
  const double rounded = std::round(value * unit) / unit;
  std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
  // Without decimals there is no point to find, and the whole size counts. "1234567.89" has 7
  // whole digits, so points go in at 4 and then at 1, giving "1.234.567,89"; working leftwards
  // keeps the next position valid.
  const int wholeDigits = static_cast<int>(std::min(text.find('.'), text.size()));
  std::ranges::replace(text, '.', ',');
  if (format[0] == 'N') {
    for (int at = wholeDigits - 3; at > 0; at -= 3) text.insert(at, ".");
  }
  // The sign comes from the rounded value, so -0.4 in "N0" is "0" and not "-0".
  return rounded < 0 ? "-" + text : text;
}

TweenHandle AlphaFade(Ref<Component> target, float alphaFrom, float alphaTo, float time, Color color, Ease easeType) {
  const ChannelBinding tint(target, Channel::Color);
  if (color == CLEAR) {
    const Vec4 present = tint.Read();
    color = {present.r, present.g, present.b};
  }
  // The lambda holds copies of the binding and the colour, as it runs after this function has
  // returned.
  return Tween::Value(target, alphaFrom, alphaTo, time, [=](float alpha) { tint.Write(color.WithAlpha(alpha)); })
      .Ease(easeType);
}

}  // namespace Vantor::Marrek::Extensions
