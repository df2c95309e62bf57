// Shapes that collide, or that only notice what overlaps them. A collider follows its object's position, angle and
// scale, and belongs to the nearest body from its object upwards. Without one it is an obstacle that may still be
// moved by its transform.
//
//   auto& sensor = coin.Add<CircleCollider2D>(0.3f);
//   sensor.isTrigger = true;
//   coin.Add<Coin>();  // class Coin : public Component, public TriggerHandler
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class Body2D;

class Collider2D : public Component, public Roster<Collider2D> {
 public:
  /// The body that this moves with, if any.
  Ref<Body2D> Body() const;
  bool HasTag(std::string_view tag) const { return Object().Tag() == tag; }

  // These, like the measures of each shape, may change at any time.
  Vec2 offset;
  /// A trigger stops nothing. It reports every collider of another body that overlaps it, other triggers too.
  bool isTrigger = false;
  float friction = 0.4f;
  /// The share of its speed that a body keeps in a rebound. Of two colliders, the bouncier counts.
  float bounciness = 0;

  /// One simple part of a shape.
  struct Piece {
    enum class Kind { Circle, Polygon, Loop, Line };

    Kind kind;
    std::vector<Vec2> points;
    float radius = 0;
  };

 protected:
  /// The shape in the object's own space, before the offset.
  virtual std::vector<Piece> Pieces() const = 0;

 private:
  friend class PhysicsWorld;

  static inline uint64_t made_ = 0;
  /// Orders everything that physics does, so that a run repeats exactly.
  const uint64_t serial_ = ++made_;
};

/// Under an uneven scale it stays round, and takes the larger one.
class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f) : radius(radius) {}
  float radius;

 protected:
  std::vector<Piece> Pieces() const override;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = Vec2(1)) : size(size) {}
  Vec2 size;

 protected:
  std::vector<Piece> Pieces() const override;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider2D : public Collider2D {
 public:
  explicit CapsuleCollider2D(Vec2 size = Vec2(1, 2)) : size(size) {}
  Vec2 size;

 protected:
  std::vector<Piece> Pieces() const override;
};

/// A convex polygon of three to eight corners. Make other outlines of several, or of a chain.
class PolygonCollider2D : public Collider2D {
 public:
  explicit PolygonCollider2D(std::vector<Vec2> points = {}) : points(std::move(points)) {}
  std::vector<Vec2> points;

 protected:
  std::vector<Piece> Pieces() const override;
};

/// A hollow outline for terrain. A loop is solid from outside and has no seams for a sliding body to catch on; an open
/// line is solid from both sides.
class ChainCollider2D : public Collider2D {
 public:
  explicit ChainCollider2D(std::vector<Vec2> points = {}, bool loop = true) : points(std::move(points)), loop(loop) {}
  std::vector<Vec2> points;
  bool loop;

 protected:
  std::vector<Piece> Pieces() const override;
};

// Touches are reported after each fixed step, to the live components of the collider's object and of its body's:
// "enter" in the first step, "stay" in each later one, "exit" when they part or one is switched off or destroyed.
// A handler may do anything, also destroy either side.

class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}
  virtual void OnTriggerStay(Collider2D& /*other*/) {}
  /// `other` is empty if it was destroyed.
  virtual void OnTriggerExit(Ref<Collider2D> /*other*/) {}
};

struct Collision2D {
  /// At an exit, empty if it was destroyed.
  Ref<Collider2D> other;
  Vec2 point;
  /// Away from the other collider: up, for a body that stands on it.
  Vec2 normal;
};

class CollisionHandler {
 public:
  virtual ~CollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision2D&) {}
  virtual void OnCollisionStay(const Collision2D&) {}
  virtual void OnCollisionExit(const Collision2D&) {}
};

}  // namespace Engine
