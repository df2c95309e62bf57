/*
 * Maps the elapsed fraction of a motion to the fraction of the way covered. Most eases come from a
 * table of "in" curves, from which the "out" and "in-out" forms are worked out by mirroring; the
 * rest have formulas of their own. Both evaluation and parsing find a table entry by arithmetic on
 * the enum's value, so the order of the enum and of the table must agree.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
namespace {

float InBack(float t) {
  constexpr float PULL = 1.70158f;  // Goes a tenth of the way backwards.
  return t * t * ((PULL + 1) * t - PULL);
}

float InElastic(float t) {
  constexpr float PERIOD = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// Four arcs of one parabola, each a quarter as high as the next.
float InBounce(float t) {
  // Time runs backwards here, from x = 2.75 at the start to 0 at the end. The arcs meet at zero
  // height at x = 1, 2 and 2.5, and elsewhere the largest is the one above zero.
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
  return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

/// A family is defined by its "in" curve; the other two are mirrored from that.
struct Family {
  const char* name;
  float (*in)(float);
};

constexpr int FORMS = 3;
constexpr std::array<const char*, FORMS> FORM_NAMES{"In", "Out", "InOut"};
/// In the order of `Ease`.
constexpr std::array FAMILIES{
    Family{"Sine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    Family{"Quad", [](float t) { return t * t; }},
    Family{"Cubic", [](float t) { return t * t * t; }},
    Family{"Quart", [](float t) { return t * t * t * t; }},
    Family{"Quint", [](float t) { return t * t * t * t * t; }},
    Family{"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    Family{"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    Family{"Back", InBack},
    Family{"Elastic", InElastic},
    Family{"Bounce", InBounce},
};
// `Linear` is 0, so the last family member equals their number, 10 * 3 = 30. A family added on one
// side only stops the build; a changed order does not.
static_assert(FAMILIES.size() * FORMS == static_cast<int>(Ease::InOutBounce));

float Punch(float t) {
  constexpr float PEAK = 0.15f;
  if (t < PEAK) return std::sin(t / PEAK * PI / 2);
  const float rest = (t - PEAK) / (1 - PEAK);
  // Starts at 1, where the sine above peaks, and the last factor brings it to 0 at the end.
  return std::cos(rest * 3.5f * PI) * std::exp(-3 * rest) * (1 - rest);
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are exact whatever the curve: `InExpo` by itself would give about 0.001 at 0. `Step`
  // makes its jump through the next line.
  if (t <= 0) return 0;
  if (t >= 1) return ease == Ease::Punch || ease == Ease::Shake ? 0 : 1;
  if (ease == Ease::Linear) return t;
  // Passes 1 first and then settles: at t = 2/7 the cosine is -1 and the result about 1.23.
  if (ease == Ease::Spring) return 1 - std::cos(t * 3.5f * PI) * std::exp(-4 * t) * (1 - t);
  if (ease == Ease::Punch) return Punch(t);
  if (ease == Ease::Shake) return std::sin(t * 2 * PI);
  if (ease == Ease::Step) return 0;

  // `OutBack` is 23, so its index is 22: family 22 / 3 = 7, `Back`, and form 22 % 3 = 1, "Out".
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = FAMILIES[index / FORMS].in;
  if (index % FORMS == 0) return in(t);
  if (index % FORMS == 1) return 1 - in(1 - t);
  // Each half is the "in" curve at half size, the second one turned about the middle: `InOutQuad`
  // gives 0.125 at 0.25 and 0.875 at 0.75.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  if (name == "Spring") return Ease::Spring;
  if (name == "Punch") return Ease::Punch;
  if (name == "Shake") return Ease::Shake;
  if (name == "Step") return Ease::Step;
  // Builds the names in the enum's order, so the position of a match is its offset from `InSine`.
  // Case counts, and an unknown name gives nothing.
  for (size_t i = 0; i < FAMILIES.size() * FORMS; ++i) {
    if (name == std::string(FORM_NAMES[i % FORMS]) + FAMILIES[i / FORMS].name) {
      return static_cast<Ease>(static_cast<int>(Ease::InSine) + i);
    }
  }
  return {};
}

}  // namespace Engine
