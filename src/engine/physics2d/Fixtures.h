// Turns the pieces of a collider into the solver's fixtures. Only the engine includes this.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics2d/Collider2D.h"

namespace Engine {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }
inline Collider2D& ColliderOf(b2Fixture& fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the pointer as a number.
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// All that a collider's fixtures are made from. They are made anew when it changes.
struct FixturePlan {
  /// Equal but for rounding.
  bool Matches(const FixturePlan& other) const;

  /// In the space of the body.
  std::vector<Collider2D::Piece> pieces;
  bool trigger = false;
  float friction = 0;
  float bounciness = 0;
  int layer = 0;
};

/// Pieces that have shrunk to nothing are left out.
std::vector<b2Fixture*> CreateFixtures(b2Body& body, const FixturePlan& plan, Collider2D& collider);

}  // namespace Engine
