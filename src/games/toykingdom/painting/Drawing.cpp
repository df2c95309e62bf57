/*
 * Draws antialiased shapes into a picture in memory. Each routine limits its work to a clamped
 * block around the shape, skips pixels too far away, and works out a new colour from the distance
 * to the shape. Except in PaintLine, which weighs a pixel by its centre alone, that colour is the
 * average over the points that Sample gives, so NumSamples sets the smoothness of edges for all
 * the others. Curves are first turned into lists of points, which PaintMath then searches.
 */
#include "games/toykingdom/painting/Drawing.h"

#include "games/toykingdom/painting/PaintMath.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

namespace {

// Straight pieces used to estimate a curve's length before it is sampled.
constexpr int CHORDS = 5;

/// A block of the picture: the box grown by `margin`, held to the picture.
struct Block {
  // `from` is inclusive and `to` exclusive, so the upper bound may equal the picture's size. In a
  // picture 100 wide, a box from 3 to 98 with a margin of 5 gives columns 0 to 99. A box wholly
  // outside collapses to an empty block.
  Block(const Pixels& image, Vec2 low, Vec2 high, float margin)
      : from(std::clamp(static_cast<int>(low.x - margin), 0, image.width),
             std::clamp(static_cast<int>(low.y - margin), 0, image.height)),
        to(std::clamp(static_cast<int>(high.x + margin), 0, image.width),
           std::clamp(static_cast<int>(high.y + margin), 0, image.height)) {}

  template <class Visit>
  void Each(Visit visit) const {
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) visit(x, y);
    }
  }

  glm::ivec2 from, to;
};

Color Average(const std::vector<Color>& samples) {
  Color sum = BLACK;
  for (const Color& sample : samples) sum = sum + sample;
  // `samples` must not be empty; each case of Sample yields at least one point.
  return sum * (1.0f / static_cast<float>(samples.size()));
}

}  // namespace

BezierCurve::BezierCurve(Vec2 main, Vec2 control1, Vec2 control2, Vec2 end) {
  // A cubic curve stays within the box around its four control points, so this is a bound on the
  // curve, though not always a tight one.
  rect = Rect{glm::min(glm::min(main, control1), glm::min(control2, end)),
              glm::max(glm::max(main, control1), glm::max(control2, end))};
  Vec2 previous = main;
  for (int i = 1; i <= CHORDS; ++i) {
    const Vec2 next = PaintMath::CubicBezier(static_cast<float>(i) / CHORDS, main, control1, control2, end);
    aproxLength += glm::distance(previous, next);
    previous = next;
  }
  // From here on the length is four times the sum of the chords, and IsNearBezier's limit builds
  // on that scale.
  aproxLength *= 4;
  // Chords that add up to 10 pixels give 40, a step of 0.0125 and about 80 points, some eight to a
  // pixel. A curve of no length gets a step of 1 and so a single point, which keeps `points` from
  // being empty.
  const float step = aproxLength > 0 ? 0.5f / aproxLength : 1;
  for (float t = 0; t < 1; t += step) points.push_back(PaintMath::CubicBezier(t, main, control1, control2, end));
}

Vec2 BezierCurve::Get(float t) const {
  // Picks the nearest stored point without interpolating: with 81 points, t = 0.5 gives index 40.
  // Clamping t keeps the index in range.
  return points[static_cast<size_t>(std::nearbyint((points.size() - 1) * std::clamp(t, 0.0f, 1.0f)))];
}

namespace Drawing {

// Pictures store their rows from the top, while this code counts from the bottom; these two do the
// flip for the routines below.
Color Get(const Pixels& image, int x, int y) { return image.At(x, image.height - 1 - y); }
void Put(Pixels& image, int x, int y, Color color) { image.Set(x, image.height - 1 - y, color); }

void AddP(std::vector<Vec2>& list, Vec2 point, float x, float y) { list.push_back(point + Vec2(x, y)); }

std::vector<Vec2> Sample(Vec2 corner) {
  std::vector<Vec2> list;
  switch (NumSamples) {
    case Samples::None:
      AddP(list, corner, 0.5f, 0.5f);
      break;
    case Samples::Samples2:
      AddP(list, corner, 0.25f, 0.5f);
      AddP(list, corner, 0.75f, 0.5f);
      break;
    case Samples::Samples8:
    case Samples::Samples4:
      AddP(list, corner, 0.25f, 0.5f);
      AddP(list, corner, 0.75f, 0.5f);
      AddP(list, corner, 0.5f, 0.25f);
      AddP(list, corner, 0.5f, 0.75f);
      // Both settings share the four points above, and Samples8 goes on to add four diagonal ones.
      if (NumSamples == Samples::Samples4) break;
      for (const float y : {0.25f, 0.75f}) {
        for (const float x : {0.25f, 0.75f}) AddP(list, corner, x, y);
      }
      break;
    case Samples::Samples16:
      for (const float y : {0.0f, 0.3f, 0.7f, 1.0f}) {
        for (const float x : {0.0f, 0.3f, 0.7f, 1.0f}) AddP(list, corner, x, y);
      }
      break;
    case Samples::Samples32:
      for (const Vec2& point : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) AddP(list, corner, point.x, point.y);
      for (const float y : {0.2f, 0.4f, 0.6f, 0.8f}) {
        for (const float x : {0.2f, 0.4f, 0.6f, 0.8f}) AddP(list, corner, x, y);
      }
      for (const Vec2& point : {Vec2(0.5f, 0), Vec2(0.5f, 1), Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(0.5f, 0.5f)}) {
        AddP(list, corner, point.x, point.y);
      }
      break;
    case Samples::RotatedDisc:
      for (const Vec2& point : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) AddP(list, corner, point.x, point.y);
      for (const Vec2& point :
           {Vec2(0.258f, 0.965f), Vec2(-0.965f, -0.258f), Vec2(0.965f, 0.258f), Vec2(0.258f, -0.965f)}) {
        // These four lie about 1 from the pixel's centre, so they reach into the neighbouring
        // pixels and soften the edge.
        AddP(list, corner + Vec2(0.5f), point.x, point.y);
      }
      break;
  }
  return list;
}

// `width` is the distance from the line to its edge, so a width of 3 draws about 6 pixels across,
// with round ends. Both widths are rounded to whole pixels first.
Pixels& DrawLine(Vec2 from, Vec2 to, float width, Color color, Pixels& image, bool stroke, Color strokeColor,
                 float strokeWidth) {
  width = std::nearbyint(width);
  strokeWidth = std::nearbyint(strokeWidth);
  const float extent = width + strokeWidth;
  // The extra 1 makes room for samples that lie off the pixel's centre, so the early exit below
  // does not cut off the soft edge.
  const float reach = width + strokeWidth / 2 + 1;
  const float inner = width - strokeWidth / 2, outer = width + strokeWidth / 2;
  Block(image, glm::min(from, to), glm::max(from, to), extent).Each([&](int x, int y) {
    const Vec2 corner(x, y), centre = corner + Vec2(0.5f);
    const Vec2 near = PaintMath::NearestPointStrict(from, to, centre);
    if (glm::dot(centre - near, centre - near) > reach * reach) return;
    const Color current = Get(image, x, y);
    std::vector<Color> samples;
    for (const Vec2& sample : Sample(corner)) {
      const Vec2 nearest = PaintMath::NearestPointStrict(from, to, sample);
      const float distance = glm::dot(sample - nearest, sample - nearest);
      // Distances are squared here, and so are the limits. With a width of 10 and a stroke of 4,
      // samples from 8 to 12 away take the stroke's colour, nearer ones the line's, and farther
      // ones keep the picture's.
      if (stroke && inner * inner <= distance && distance <= outer * outer) {
        samples.push_back(strokeColor);
      } else {
        samples.push_back(distance < width * width ? color : current);
      }
    }
    Put(image, x, y, Average(samples));
  });
  return image;
}

Pixels& PaintLine(Vec2 from, Vec2 to, float radius, Color color, float hardness, Pixels& image) {
  Block(image, glm::min(from, to), glm::max(from, to), radius).Each([&](int x, int y) {
    const Vec2 centre = Vec2(x, y) + Vec2(0.5f);
    const float distance = glm::distance(centre, PaintMath::NearestPointStrict(from, to, centre));
    if (distance * distance > (radius + 1) * (radius + 1)) return;
    // The colour fades from the middle outwards, and `hardness` scales it. On the line itself a
    // hardness of 1 gives about 94 percent of the new colour.
    const float falloff = PaintMath::GaussFalloff(distance, radius) * hardness;
    if (falloff <= 0) return;
    const Color pixel = Get(image, x, y);
    // A hardness above 1 can push the falloff past 1; the cap keeps the blend from overshooting
    // `color`.
    Put(image, x, y, pixel + (color - pixel) * std::min(falloff, 1.0f));
  });
  return image;
}

Pixels& Paint(Vec2 position, float radius, Color color, float hardness, Pixels& image) {
  const Vec2 half(std::nearbyint(radius));
  Block(image, position - half, position + half, 0).Each([&](int x, int y) {
    const Vec2 corner(x, y);
    if (glm::distance(corner + Vec2(0.5f), position) > radius + 1) return;
    const Color pixel = Get(image, x, y);
    std::vector<Color> samples;
    for (const Vec2& sample : Sample(corner)) {
      // Unlike in PaintLine, the falloff is taken at each sample and the blended colours are
      // averaged, which smooths small discs.
      const float falloff = PaintMath::GaussFalloff(glm::distance(sample, position), radius) * hardness;
      samples.push_back(falloff > 0 ? pixel + (color - pixel) * std::min(falloff, 1.0f) : pixel);
    }
    Put(image, x, y, Average(samples));
  });
  return image;
}

Pixels& DrawBezier(std::vector<BezierPoint>& points, float radius, Color color, Pixels& image) {
  radius = std::nearbyint(radius);
  if (points.size() < 2) return image;
  Vec2 low(std::numeric_limits<float>::infinity()), high(0);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // The stretch between two points leaves the first by its `control2` and arrives at the next by
    // its `control1`.
    const auto curve =
        std::make_shared<BezierCurve>(points[i].main, points[i].control2, points[i + 1].control1, points[i + 1].main);
    // Both neighbours must hold the very same object, because IsNearBezier compares the pointers.
    // The curves are rebuilt on each call, so moved points take effect.
    points[i].curve2 = points[i + 1].curve1 = curve;
    low = glm::min(low, curve->rect.min);
    high = glm::max(high, curve->rect.max);
  }
  Block(image, low, high, radius).Each([&](int x, int y) {
    const Vec2 corner(x, y);
    // A cheap test on the pixel's corner first. No sample lies as much as 2 from the corner, which
    // is what the larger radius allows for.
    if (!PaintMath::IsNearBeziers(corner, points, radius + 2)) return;
    const Color pixel = Get(image, x, y);
    std::vector<Color> samples;
    for (const Vec2& sample : Sample(corner)) {
      samples.push_back(PaintMath::IsNearBeziers(sample, points, radius) ? color : pixel);
    }
    Put(image, x, y, Average(samples));
  });
  return image;
}

}  // namespace Drawing
}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
