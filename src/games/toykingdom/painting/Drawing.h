#pragma once

#include <memory>

#include "engine/render/Pixels.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

/// A stretch of a cubic curve between two points, sampled finely enough to be searched.
struct BezierCurve {
  BezierCurve(Vec2 main, Vec2 control1, Vec2 control2, Vec2 end);
  Vec2 Get(float t) const;

  std::vector<Vec2> points;
  float aproxLength = 0;
  Rect rect;
};

/// A point of a drawn curve, with its two handles and the curves that join it to its neighbours.
struct BezierPoint {
  Vec2 main, control1, control2;
  std::shared_ptr<BezierCurve> curve1, curve2;
};

/// A small software rasteriser of smooth lines, soft strokes, soft discs and curves, on pictures whose pixels are
/// counted from the bottom left.
namespace Drawing {

enum class Samples : int32_t { None, Samples2, Samples4, Samples8, Samples16, Samples32, RotatedDisc };
inline Samples NumSamples = Samples::Samples4;

/// The points at which a pixel is sampled, from its bottom left corner.
std::vector<Vec2> Sample(Vec2 corner);
void AddP(std::vector<Vec2>& list, Vec2 point, float x, float y);

Pixels& DrawLine(Vec2 from, Vec2 to, float width, Color color, Pixels& image, bool stroke = false,
                 Color strokeColor = BLACK, float strokeWidth = 0);
Pixels& PaintLine(Vec2 from, Vec2 to, float radius, Color color, float hardness, Pixels& image);
Pixels& Paint(Vec2 position, float radius, Color color, float hardness, Pixels& image);
Pixels& DrawBezier(std::vector<BezierPoint>& points, float radius, Color color, Pixels& image);

/// A pixel from the bottom left.
Color Get(const Pixels& image, int x, int y);
void Put(Pixels& image, int x, int y, Color color);

}  // namespace Drawing
}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
