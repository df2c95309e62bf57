// The curves that give a motion its character.
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  /// Overshoots and settles, more softly than `OutElastic`.
  Spring,
  /// Darts to the end value and wobbles back to the start, where it ends.
  Punch,
  /// Swings to the end value and as far to the other side, and ends at the start.
  Shake,
  /// Holds the start value until the very end.
  Step,
};
// clang-format on

/// How far along a motion is when the fraction `t` of its time, held to 0..1, has passed.
float Eased(Ease ease, float t);
/// Reads an ease by its name above, such as "OutBack".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Engine
