// Small helpers that many screens share. The engine has their relatives: `Component::After` for a delay,
// `Random::Shuffle`, `Color::ToHex`, `Color::WithAlpha`, `Sprite::FromTexture` and `Texture::Read`.
#pragma once

#include "engine/core/Clock.h"
#include "engine/tween/Tween.h"
#include "framework/Vantor.h"

namespace Engine {
class Image;
class Texture;
}  // namespace Engine

namespace Vantor::Marrek::Extensions {

/// For the other object of a collision or a trigger.
inline bool IsPlayer(Node node) { return node && node.Tag() == "Player"; }

/// Reads RGB, RGBA, RRGGBB or RRGGBBAA, without "#". Anything else gives `CLEAR`.
Color GetColorFromHex(std::string_view text);

/// Runs the branch for the device's platform, if given, and answers whether that is Android or iOS.
bool RunAndroid(const std::function<void()>& onAndroid, const std::function<void()>& onIOS = {},
                const std::function<void()>& onOther = {});

/// Animations are drawn at 60 frames a second.
constexpr float FramesToFloatTime(float frames) { return frames / 60; }

/// In the device's own offset.
DateTime UnixTimeStampToDateTime(double milliseconds);

/// Shows the whole picture. Without an image or a picture, nothing changes.
void SetSpriteFromTexture(Ref<Image> image, const std::shared_ptr<Texture>& picture);

/// A number as Brazil writes it. The format is "N" (points between thousands) or "F" (none) and the count of decimals:
/// 10000 is "10.000" in "N0" and "10000,0" in "F1". Throws for any other format.
std::string ValueFormat(double value, std::string_view format = "N0");

inline Vec3 NewWithXChange(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
inline Vec3 NewWithYChange(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
inline Vec3 NewWithZChange(Vec3 vector, float z) { return {vector.x, vector.y, z}; }

/// Fades an image or a sprite renderer in `color`, or in its present colour if that is `CLEAR`.
TweenHandle AlphaFade(Ref<Component> target, float alphaFrom, float alphaTo, float time, Color color = CLEAR,
                      Ease easeType = Ease::Linear);

}  // namespace Vantor::Marrek::Extensions
