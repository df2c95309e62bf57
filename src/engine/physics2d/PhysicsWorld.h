// The solver's copy of the live bodies and colliders. The components hold the truth and know nothing of the solver:
// the copy is brought up to date before each step or question, so they may come, go and change at any time.
// Only the engine includes this.
#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Fixtures.h"
#include "engine/physics2d/Touches.h"

namespace Engine {

class PhysicsWorld : b2ContactFilter {
 public:
  PhysicsWorld();

  void Sync();
  void Step();
  /// Asks again, for every pair, whether it may collide.
  void Refilter();
  /// The colliders that touch a shape, by serial number.
  std::map<uint64_t, Collider2D*> Overlapping(const b2Shape& shape, const b2Transform& pose) const;
  /// Those whose shapes hold the point.
  std::map<uint64_t, Collider2D*> Containing(const b2Vec2& point) const;
  const b2World& Solver() const { return solver_; }

  static void ShowBodies(float fraction);

 private:
  /// Stands for a body, or for a collider that has none.
  struct BodyCopy {
    Ref<Component> source;
    b2Body* body = nullptr;
    bool reshaped = true;
  };

  struct ColliderCopy {
    Ref<Collider2D> source;
    /// The body, or the collider itself.
    Ref<Component> carrier;
    FixturePlan plan;
    std::vector<b2Fixture*> fixtures;
  };

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  void DropWhatLeft();
  void DropFixtures(ColliderCopy& copy);
  BodyCopy& CopyOf(Component& carrier);
  void SyncCollider(Collider2D& collider);
  void SyncBody(Body2D& body);
  static FixturePlan PlanFor(const Collider2D& collider, const b2Body& body);
  static void ReadBack(Body2D& body, const b2Body& copy);
  Touches FindTouches();

  b2World solver_{b2Vec2_zero};
  /// By the carrier's slot in the table of living things.
  std::map<uint32_t, BodyCopy> bodies_;
  std::map<uint64_t, ColliderCopy> colliders_;
  Touches touches_;
  /// Something solid was moved by hand or came or went, so whatever sleeps must look again.
  bool disturbed_ = false;
};

}  // namespace Engine
