/*
 * Mirrors live bodies and colliders into a Box2D world, steps it and copies the results back.
 * `Sync` removes stale copies, places bodies, rebuilds the fixtures whose plan changed and then
 * applies body settings. `Step` syncs, feeds in velocities and forces, solves, reads the poses
 * back and compares the new touches with the last ones. Along the way `disturbed_` collects
 * changes that sleeping bodies must notice, and `reshaped` marks bodies whose mass has to be set
 * again.
 */
#include "engine/physics2d/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"

namespace Engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

bool IsSimulated(const Component& carrier) {
  const auto* body = dynamic_cast<const Body2D*>(&carrier);
  return carrier.IsLive() && (!body || body->simulated);
}

// The carrier is whatever gets a solver body: the owning `Body2D`, or the collider itself when it
// has none.
Component& CarrierOf(Collider2D& collider) {
  const Ref<Body2D> body = collider.Body();
  return body ? static_cast<Component&>(*body) : collider;
}

bool LayersCollide(const Collider2D& a, const Collider2D& b) {
  return Physics2D::LayersCollide(a.Object().Layer(), b.Object().Layer());
}

b2BodyType SolverType(Body2D::Type type) {
  if (type == Body2D::Type::Dynamic) return b2_dynamicBody;
  return type == Body2D::Type::Kinematic ? b2_kinematicBody : b2_staticBody;
}

Vec3 PoseOf(const b2Body& body) { return {FromBox2D(body.GetPosition()), glm::degrees(body.GetAngle())}; }

/// Answers whether the body had to move.
bool Put(b2Body& body, Vec3 pose) {
  // In degrees. Angles go to radians and back, so they may return slightly off; positions are
  // passed on unconverted and can be compared exactly.
  constexpr float SAME_ANGLE = 1e-3f;
  const Vec3 old = PoseOf(body);
  if (Vec2(old) == Vec2(pose) && std::abs(old.z - pose.z) < SAME_ANGLE) return false;
  body.SetTransform(ToBox2D(pose), glm::radians(pose.z));
  return true;
}

/// Keeps the spread of mass that the fixtures give.
void SetMass(b2Body& body, float mass) {
  body.ResetMassData();
  b2MassData data;
  body.GetMassData(&data);
  // Inertia grows in step with mass: if the fixtures give mass 2 and inertia 3, a wanted mass of 4
  // makes it 6. Without fixtures the mass may be 0, which must not be divided by.
  data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
  data.mass = mass;
  body.SetMassData(&data);
}

struct Candidates : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    // A chain is reported once for each of its edges.
    if (std::ranges::find(fixtures, fixture) == fixtures.end()) fixtures.push_back(fixture);
    // True keeps the query going; false would end it at the first fixture.
    return true;
  }

  std::vector<b2Fixture*> fixtures;
};

}  // namespace

PhysicsWorld::PhysicsWorld() { solver_.SetContactFilter(this); }

// Takes the place of Box2D's own filter, so category bits and groups play no part.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // The solver would miss triggers between things that it does not move itself, so `FindTouches` looks for them all.
  return !a->IsSensor() && !b->IsSensor() && LayersCollide(ColliderOf(*a), ColliderOf(*b));
}

void PhysicsWorld::Refilter() {
  for (auto& [serial, copy] : colliders_) {
    // Box2D keeps its contacts between steps and would not ask the filter about them again unless
    // told to.
    for (b2Fixture* fixture : copy.fixtures) fixture->Refilter();
  }
  disturbed_ = true;
}

// The order matters. `PlanFor` measures from `shownPose_`, so bodies adopt their objects'
// transforms before colliders are planned, and `SyncBody` comes last because it scales the mass
// that the finished fixtures give.
void PhysicsWorld::Sync() {
  DropWhatLeft();
  std::vector<Body2D*> bodies = Roster<Body2D>::Live();
  std::erase_if(bodies, [](const Body2D* body) { return !body->simulated; });
  for (Body2D* body : bodies) {
    body->Adopt();
    if (Put(*CopyOf(*body).body, body->pose_)) disturbed_ = true;
  }
  for (Collider2D* collider : Roster<Collider2D>::Live()) SyncCollider(*collider);
  for (Body2D* body : bodies) SyncBody(*body);
}

// Colliders go before bodies: `DropFixtures` looks up the carrier's entry, and destroying a body
// also frees its fixtures, which would leave dangling pointers here. A collider that has changed
// carrier is dropped too, and `SyncCollider` then builds it anew on the other one.
void PhysicsWorld::DropWhatLeft() {
  for (auto entry = colliders_.begin(); entry != colliders_.end();) {
    ColliderCopy& copy = entry->second;
    const bool stays = copy.source && copy.source->IsLive() && copy.carrier.Get() == &CarrierOf(*copy.source) &&
                       IsSimulated(*copy.carrier);
    if (!stays) DropFixtures(copy);
    entry = stays ? std::next(entry) : colliders_.erase(entry);
  }
  std::erase_if(bodies_, [&](const auto& entry) {
    const BodyCopy& copy = entry.second;
    if (copy.source && IsSimulated(*copy.source)) return false;
    solver_.DestroyBody(copy.body);
    return true;
  });
}

void PhysicsWorld::DropFixtures(ColliderCopy& copy) {
  // Goes by the stored handle, as the carrier itself may already be gone.
  BodyCopy& carrier = bodies_.at(copy.carrier.TrackingHandle().index);
  for (b2Fixture* fixture : std::exchange(copy.fixtures, {})) carrier.body->DestroyFixture(fixture);
  // Box2D works out the mass afresh when a fixture goes, so `SyncBody` must put the body's own
  // mass back.
  carrier.reshaped = true;
  // A trigger holds nothing up, so losing one need not wake anything.
  disturbed_ |= !copy.plan.trigger;
}

PhysicsWorld::BodyCopy& PhysicsWorld::CopyOf(Component& carrier) {
  BodyCopy& copy = bodies_[carrier.TrackingHandle().index];
  if (!copy.body) {
    // The default is a static body at the origin. A collider without a `Body2D` stays static,
    // since `SyncBody` runs only for bodies.
    const b2BodyDef definition;
    copy = {carrier, solver_.CreateBody(&definition)};
  }
  return copy;
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
  Component& carrier = CarrierOf(collider);
  if (!IsSimulated(carrier)) return;
  b2Body& body = *CopyOf(carrier).body;
  if (&carrier == &collider) {
    const Node node = collider.Object();
    if (Put(body, {Vec2(node.WorldPosition()), node.WorldAngle()})) disturbed_ |= !collider.isTrigger;
  }

  FixturePlan plan = PlanFor(collider, body);
  ColliderCopy& copy = colliders_[collider.serial_];
  // Rebuilding fixtures destroys their contacts, so an unchanged plan leaves them alone. A new
  // entry has no source yet and always goes on.
  if (copy.source && copy.plan.Matches(plan)) return;
  copy.source = collider;
  copy.carrier = carrier;
  // Needs `copy.carrier` to be set. A new entry has no fixtures to destroy, but this still marks
  // its carrier as reshaped for the ones about to be made.
  DropFixtures(copy);
  copy.plan = std::move(plan);
  copy.fixtures = CreateFixtures(body, copy.plan, collider);
}

FixturePlan PhysicsWorld::PlanFor(const Collider2D& collider, const b2Body& body) {
  const Node node = collider.Object();
  // A body's object may be shown behind it, so measure from where the object is.
  const Ref<Body2D> owner = collider.Body();
  const Vec3 origin = owner ? *owner->shownPose_ : PoseOf(body);
  const b2Transform frame(ToBox2D(origin), b2Rot(glm::radians(origin.z)));
  const Vec3 scale = node.WorldScale();

  FixturePlan plan{collider.Pieces(), collider.isTrigger, collider.friction, collider.bounciness, node.Layer()};
  for (Collider2D::Piece& piece : plan.pieces) {
    // A circle cannot be stretched, so the larger scale counts: radius 0.5 under a scale of 2 by 3
    // becomes 1.5.
    piece.radius *= std::max(scale.x, scale.y);
    for (Vec2& point : piece.points) {
      // From the object's space to the world, then into the body's. Without rotation, point 1 on
      // an object at x = 7 with scale 2 lies at 9 in the world, and at 4 for a body shown at 5.
      point = FromBox2D(b2MulT(frame, ToBox2D(node.ToWorld({point + collider.offset, 0}))));
    }
  }
  return plan;
}

void PhysicsWorld::SyncBody(Body2D& body) {
  BodyCopy& copy = CopyOf(body);
  b2Body& solved = *copy.body;
  solved.SetType(SolverType(body.type));
  // Compared before `SetFixedRotation`, which recalculates the mass from the fixtures when the
  // flag changes. `SetType` does the same, and the mass check catches that.
  copy.reshaped |= solved.IsFixedRotation() != body.freezeRotation || solved.GetMass() != body.mass;
  solved.SetFixedRotation(body.freezeRotation);
  if (std::exchange(copy.reshaped, false)) SetMass(solved, body.mass);
  disturbed_ |= solved.GetGravityScale() != body.gravityScale;
  solved.SetGravityScale(body.gravityScale);
  solved.SetLinearDamping(body.drag);
  solved.SetAngularDamping(body.angularDrag);
}

void PhysicsWorld::Step() {
  Sync();
  disturbed_ |= FromBox2D(solver_.GetGravity()) != Physics2D::gravity;
  solver_.SetGravity(ToBox2D(Physics2D::gravity));

  const std::vector<Body2D*> bodies = Roster<Body2D>::Live();
  for (Body2D* body : bodies) {
    // Taken even from a body that is not simulated, so that old forces do not pile up until it
    // returns.
    const Vec2 force = std::exchange(body->force_, {});
    if (!body->simulated) continue;
    b2Body& solved = *CopyOf(*body).body;
    // The speed that arrives in exactly one step: 0.1 away with a step of 0.02 gives 5.
    const Vec2 velocity =
        body->destination_ ? (*body->destination_ - Vec2(body->pose_)) / Time::FIXED_STEP : body->velocity;
    solved.SetLinearVelocity(ToBox2D(velocity));
    solved.SetAngularVelocity(body->freezeRotation ? 0 : glm::radians(body->angularVelocity));
    // Must come before the force, because Box2D ignores a force on a sleeping body when told not
    // to wake it.
    if (disturbed_ || force != Vec2(0)) solved.SetAwake(true);
    solved.ApplyForceToCenter(ToBox2D(force), false);
  }
  disturbed_ = false;

  solver_.Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);

  for (Body2D* body : bodies) {
    // Saved before `ReadBack` overwrites the pose. The destination is cleared only afterwards,
    // since `ReadBack` still asks for it.
    body->previousPose_ = body->pose_;
    if (body->simulated) ReadBack(*body, *CopyOf(*body).body);
    body->destination_.reset();
  }
  const Touches before = std::exchange(touches_, FindTouches());
  ReportTouches(before, touches_);
}

void PhysicsWorld::ReadBack(Body2D& body, const b2Body& copy) {
  body.pose_ = PoseOf(copy);
  // The speed of a `MovePosition` trip is not kept, so the body does not coast on after arriving.
  if (!body.destination_) body.velocity = FromBox2D(copy.GetLinearVelocity());
  body.angularVelocity = glm::degrees(copy.GetAngularVelocity());
  body.Show(1);
}

void PhysicsWorld::ShowBodies(float fraction) {
  const std::vector<Body2D*> bodies = Roster<Body2D>::Live();
  // All look before any moves, or a body would take its parent's move for a hand's.
  for (Body2D* body : bodies) body->Adopt();
  for (Body2D* body : bodies) {
    if (body->simulated) body->Show(body->interpolate ? fraction : 1);
  }
}

Touches PhysicsWorld::FindTouches() {
  Touches touches;
  const auto add = [&](Touch2D touch) {
    // Puts the lower serial first and turns the normal to match, so 7 touching 3 is filed under
    // {3, 7}. `try_emplace` keeps the first touch of a pair, however many fixtures meet or if both
    // are triggers.
    if (touch.a->serial_ > touch.b->serial_) {
      std::swap(touch.a, touch.b);
      touch.normal = -touch.normal;
    }
    touches.try_emplace({touch.a->serial_, touch.b->serial_}, touch);
  };

  for (b2Contact* contact = solver_.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D lists a contact as soon as the bounding boxes meet, before the shapes do.
    if (!contact->IsTouching()) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    add({ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()), false, FromBox2D(manifold.points[0]),
         FromBox2D(manifold.normal)});
  }

  for (const auto& [serial, copy] : colliders_) {
    if (!copy.plan.trigger) continue;
    for (const b2Fixture* fixture : copy.fixtures) {
      for (const auto& [otherSerial, other] : Overlapping(*fixture->GetShape(), fixture->GetBody()->GetTransform())) {
        // The search also finds the trigger itself; this leaves it out, along with colliders on
        // the same carrier or object.
        const bool apart =
            colliders_.at(otherSerial).carrier != copy.carrier && other->Object() != copy.source->Object();
        if (apart && LayersCollide(*copy.source, *other)) add({copy.source, other, true});
      }
    }
  }
  return touches;
}

// Does not sync, so callers from outside must do that first. Each part of the shape is searched
// for on its own.
std::map<uint64_t, Collider2D*> PhysicsWorld::Overlapping(const b2Shape& shape, const b2Transform& pose) const {
  std::map<uint64_t, Collider2D*> found;
  for (int part = 0; part < shape.GetChildCount(); ++part) {
    b2AABB bounds;
    shape.ComputeAABB(&bounds, pose, part);
    Candidates candidates;
    solver_.QueryAABB(&candidates, bounds);
    for (b2Fixture* fixture : candidates.fixtures) {
      const b2Shape& other = *fixture->GetShape();
      for (int otherPart = 0; otherPart < other.GetChildCount(); ++otherPart) {
        // The search tree uses padded boxes, so the fixture's own box is a cheap check before the
        // exact one.
        if (!b2TestOverlap(bounds, fixture->GetAABB(otherPart))) continue;
        if (!b2TestOverlap(&shape, part, &other, otherPart, pose, fixture->GetBody()->GetTransform())) continue;
        found[ColliderOf(*fixture).serial_] = &ColliderOf(*fixture);
        break;
      }
    }
  }
  return found;
}

std::map<uint64_t, Collider2D*> PhysicsWorld::Containing(const b2Vec2& point) const {
  std::map<uint64_t, Collider2D*> found;
  b2AABB bounds;
  bounds.lowerBound = bounds.upperBound = point;
  Candidates candidates;
  solver_.QueryAABB(&candidates, bounds);
  for (b2Fixture* fixture : candidates.fixtures) {
    if (fixture->TestPoint(point)) found[ColliderOf(*fixture).serial_] = &ColliderOf(*fixture);
  }
  return found;
}

}  // namespace Engine
