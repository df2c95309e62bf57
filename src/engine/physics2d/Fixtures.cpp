/*
 * Turns a collider's plan into Box2D fixtures and tells whether two plans are close enough to
 * count as the same. Each piece is first rid of points that lie too close together, and then
 * becomes one shape, several edges, or nothing if it is too small.
 */
#include "engine/physics2d/Fixtures.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

using Piece = Collider2D::Piece;

constexpr float ROUNDING = 1e-3f;
/// The solver cannot work with anything finer.
constexpr float SMALLEST = 2 * b2_linearSlop;

bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) < ROUNDING; }

std::vector<b2Vec2> DistinctPoints(const Piece& piece) {
  std::vector<b2Vec2> points;
  for (const Vec2& point : piece.points) {
    // Measured from the last point kept, not the last one seen, so a run of tiny steps still
    // yields a point once they add up.
    if (points.empty() || b2Distance(points.back(), ToBox2D(point)) > SMALLEST) points.push_back(ToBox2D(point));
  }
  const bool closed = piece.kind != Piece::Kind::Line;
  // A closed outline joins its last point to its first, so these two must be apart as well.
  if (closed && points.size() > 1 && b2Distance(points.front(), points.back()) <= SMALLEST) points.pop_back();
  return points;
}

/// Positive when the points run anticlockwise.
float Area(const std::vector<b2Vec2>& points) {
  // Sums a fan of triangles around the first point, so fewer than three points give 0. The square
  // (0, 0), (1, 0), (1, 1), (0, 1) adds 1 twice, for an area of 1.
  float twice = 0;
  for (size_t i = 2; i < points.size(); ++i) twice += b2Cross(points[i - 1] - points[0], points[i] - points[0]);
  return twice / 2;
}

void MakeShapes(const Piece& piece, const std::function<void(const b2Shape&)>& add) {
  std::vector<b2Vec2> points = DistinctPoints(piece);
  const bool hasArea = std::abs(Area(points)) > SMALLEST * SMALLEST;
  if (piece.kind == Piece::Kind::Circle && piece.radius > SMALLEST) {
    b2CircleShape circle;
    circle.m_p = points.front();
    circle.m_radius = piece.radius;
    add(circle);
  } else if (piece.kind == Piece::Kind::Polygon && points.size() > b2_maxPolygonVertices) {
    Log::Error("A polygon collider has more than {} corners", b2_maxPolygonVertices);
  } else if (piece.kind == Piece::Kind::Polygon && hasArea) {
    b2PolygonShape polygon;
    polygon.Set(points.data(), points.size());
    add(polygon);
  } else if (piece.kind == Piece::Kind::Loop && hasArea) {
    // Box2D's chains are solid only on the right of their direction, which is the outside when
    // they run anticlockwise.
    if (Area(points) < 0) std::ranges::reverse(points);
    b2ChainShape chain;
    chain.CreateLoop(points.data(), points.size());
    add(chain);
  } else if (piece.kind == Piece::Kind::Line) {
    for (size_t i = 1; i < points.size(); ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(points[i - 1], points[i]);
      add(edge);
    }
  }
}

}  // namespace

bool FixturePlan::Matches(const FixturePlan& other) const {
  const auto alike = [](const Piece& a, const Piece& b) {
    return a.kind == b.kind && std::abs(a.radius - b.radius) < ROUNDING && std::ranges::equal(a.points, b.points, Near);
  };
  // Only points and radii have a tolerance; the other values must be equal exactly, and the pieces
  // must come in the same order.
  return trigger == other.trigger && friction == other.friction && bounciness == other.bounciness &&
         layer == other.layer && std::ranges::equal(pieces, other.pieces, alike);
}

std::vector<b2Fixture*> CreateFixtures(b2Body& body, const FixturePlan& plan, Collider2D& collider) {
  b2FixtureDef definition;
  definition.isSensor = plan.trigger;
  definition.density = plan.trigger ? 0 : 1;
  definition.friction = plan.friction;
  definition.restitution = plan.bounciness;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);

  std::vector<b2Fixture*> fixtures;
  for (const Piece& piece : plan.pieces) {
    MakeShapes(piece, [&](const b2Shape& shape) {
      // The shape lives only during this call, which is enough because CreateFixture makes its own
      // copy.
      definition.shape = &shape;
      fixtures.push_back(body.CreateFixture(&definition));
    });
  }
  return fixtures;
}

}  // namespace Engine
