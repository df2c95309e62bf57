/*
 * Describes each collider's shape as simple pieces in the object's own space, and finds the body
 * it belongs to.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/Body2D.h"

namespace Engine {
namespace {

using Piece = Collider2D::Piece;

Piece Circle(Vec2 center, float radius) { return {Piece::Kind::Circle, {center}, radius}; }
// Corners run anticlockwise from the lower left.
Piece Box(Vec2 half) { return {Piece::Kind::Polygon, {-half, {half.x, -half.y}, half, {-half.x, half.y}}}; }

}  // namespace

Ref<Body2D> Collider2D::Body() const { return Object().GetInParents<Body2D>(); }

std::vector<Piece> CircleCollider2D::Pieces() const { return {Circle({}, radius)}; }
std::vector<Piece> BoxCollider2D::Pieces() const { return {Box(size / 2.0f)}; }
std::vector<Piece> PolygonCollider2D::Pieces() const { return {{Piece::Kind::Polygon, points}}; }
std::vector<Piece> ChainCollider2D::Pieces() const { return {{loop ? Piece::Kind::Loop : Piece::Kind::Line, points}}; }

// Two circles joined by a box. Size (1, 2) gives radius 0.5, circles at (0, -0.5) and (0, 0.5),
// and a box of half size (0.5, 0.5). Equal sides leave the box without area.
std::vector<Piece> CapsuleCollider2D::Pieces() const {
  const float radius = std::min(size.x, size.y) / 2;
  const Vec2 end = size / 2.0f - radius;
  const Vec2 middle = size.x > size.y ? Vec2(end.x, radius) : Vec2(radius, end.y);
  return {Circle(-end, radius), Circle(end, radius), Box(middle)};
}

}  // namespace Engine
