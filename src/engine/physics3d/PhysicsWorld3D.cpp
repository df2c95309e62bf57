/*
 * Mirrors live bodies and colliders into one Bullet world, moves it by fixed steps and answers
 * casts and overlaps. Sync groups colliders under the body or lone collider that carries them, and
 * SyncCarrier rebuilds a carrier's Bullet objects only when their plans no longer match. Step
 * syncs, hands velocities and poses to Bullet, simulates, reads the poses back, and then finds and
 * reports touches. Triggers take no part in the simulation; they are probed for afterwards, under
 * the shared flag asking. Mesh trees are made ahead on a worker and taken by TreeFor when a shape
 * is made.
 */
#include "engine/physics3d/PhysicsWorld3D.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <unordered_set>

#include "engine/core/Time.h"

namespace Engine {
namespace {

using ColliderCopy = PhysicsWorld3D::ColliderCopy;

/// Contacts closer than this still touch: a resting body hovers about its floor.
constexpr float TOUCHING = 0.01f;
/// Bullet keeps this much of a gap around convex shapes; smaller shapes take less.
constexpr float MARGIN = 0.04f;

/// While true, triggers meet whatever their layers allow: a question is being asked, not a step taken.
bool asking = false;

const ColliderCopy* CopyOf(const btCollisionShape* shape) {
  return shape ? static_cast<const ColliderCopy*>(shape->getUserPointer()) : nullptr;
}

bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderCopy* first = CopyOf(a);
  const ColliderCopy* second = CopyOf(b);
  // A shape without a copy belongs to a question, such as the sphere of OverlapSphere, which
  // filters by layer afterwards.
  if (!first || !second) return true;
  // In a step a trigger's shape makes no contact, so a body with solid and trigger children
  // collides by the solid ones alone. While a question is asked triggers take part too, and the
  // layers still decide.
  if (!asking && (first->plan.trigger || second->plan.trigger)) return false;
  return Physics3D::LayersCollide(first->plan.layer, second->plan.layer);
}

/// The collider whose shape a contact was found on; a mesh's triangle is found below its shape.
const ColliderCopy* CopyOf(const btCollisionObjectWrapper* wrapper) {
  for (; wrapper; wrapper = wrapper->m_parent) {
    if (const ColliderCopy* copy = CopyOf(wrapper->getCollisionShape())) return copy;
  }
  return nullptr;
}

bool Near(const Pose3D& a, const Pose3D& b) {
  // A rotation and its negative are the same turn, hence the absolute value; without it an unmoved
  // object could seem turned.
  return glm::distance(a.position, b.position) < 1e-5f && std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-7f;
}

// The allowance grows with length: 0.0001 up to a length of 1, but 0.01 at a length of 100, where
// floats are coarser.
bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) <= 1e-4f * std::max(1.0f, glm::length(a)); }

Pose3D Step(const Pose3D& pose, Vec3 velocity, Vec3 degreesPerSecond) {
  Pose3D next{pose.position + velocity * Time::FIXED_STEP, pose.rotation};
  const Vec3 turn = glm::radians(degreesPerSecond) * Time::FIXED_STEP;
  // The axis is the turn divided by its length, so a body that does not spin must skip this. The
  // new turn stands on the left, which makes it a turn about the world's axes.
  if (glm::length(turn) > 0)
    next.rotation = glm::normalize(glm::angleAxis(glm::length(turn), turn / glm::length(turn)) * pose.rotation);
  return next;
}

/// Collects what a probe overlaps, with the way out of each.
struct Contacts : btCollisionWorld::ContactResultCallback {
  explicit Contacts(const btCollisionObject& probe) : probe(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (skip && skip->contains(static_cast<const btCollisionObject*>(proxy->m_clientObject))) return false;
    return ContactResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const float depth = -point.getDistance();
    // With limit at 0, points that are still a gap apart do not count as an overlap.
    if (depth < -limit) return 0;
    const bool probeFirst = a->getCollisionObject() == &probe;
    const ColliderCopy* other = CopyOf(probeFirst ? b : a);
    if (!other || !other->source) return 0;
    // The normal on the second points towards the first.
    const Vec3 out = FromBullet(point.m_normalWorldOnB) * (probeFirst ? 1.0f : -1.0f) * std::max(depth, 0.0f);
    auto& [collider, push] = found[PhysicsWorld3D::SerialOf(*other->source)];
    collider = other->source.Get();
    // One pair may give several points, and the longest push is kept. A point 0.3 deep with the
    // probe on top gives (0, 0.3, 0).
    if (glm::length(out) > glm::length(push)) push = out;
    return 0;
  }

  const btCollisionObject& probe;
  float limit = 0;
  /// Objects that are not tested.
  const std::unordered_set<const btCollisionObject*>* skip = nullptr;
  std::map<uint64_t, std::pair<Collider3D*, Vec3>> found;
};

/// As in the plane: the bouncier of two counts, and friction is the geometric mean of the two.
btScalar CombinedBounce(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRestitution(), b->getRestitution());
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return std::sqrt(a->getFriction() * b->getFriction());
}

/// Of two objects that both slide off their like, the contact is turned to lie flat: it pushes them apart only across,
/// and holds neither up.
bool Touched(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int, const btCollisionObjectWrapper* b,
             int, int) {
  constexpr int FLAG = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // Bullet calls this when either of the two carries the flag, so both are tested: against an
  // ordinary floor the contact keeps its normal.
  if (!(a->getCollisionObject()->getCollisionFlags() & FLAG) ||
      !(b->getCollisionObject()->getCollisionFlags() & FLAG)) {
    return false;
  }
  // Only the level part of the normal is kept: (0.6, 0.8, 0) becomes (0.6, 0, 0) and, at its full
  // length, (1, 0, 0).
  btVector3 across(point.m_normalWorldOnB.x(), 0, point.m_normalWorldOnB.z());
  if (across.length2() < 1e-6f) {
    // Straight on top: away from the other's middle, or any way at all when one is right above the other.
    const btVector3 apart = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
    across = btVector3(apart.x(), 0, apart.z());
    if (across.length2() < 1e-6f) across = btVector3(1, 0, 0);
  }
  point.m_normalWorldOnB = across.normalized();
  return true;
}

/// Makes the tree on the thread that calls it; nothing for a mesh without a whole triangle.
std::shared_ptr<PhysicsWorld3D::Tree> MakeTree(std::shared_ptr<const TriangleMesh> mesh) {
  if (!mesh || mesh->indices.size() < 3) return nullptr;
  // A triangle that names a missing corner would read past the list: such a mesh is left out whole.
  if (std::ranges::any_of(mesh->indices, [&](uint32_t index) { return index >= mesh->vertices.size(); }))
    return nullptr;
  // Bullet reads corners and indices in place and copies neither, so the tree has to hold the mesh
  // for as long as its shape lives.
  btIndexedMesh part;
  // Indices left over after the last whole triangle are dropped: 7 of them make 2 triangles.
  part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = static_cast<int>(mesh->vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
  part.m_vertexStride = sizeof(Vec3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  auto tree = std::make_shared<PhysicsWorld3D::Tree>();
  tree->mesh = std::move(mesh);
  tree->triangles = std::make_unique<btTriangleIndexVertexArray>();
  tree->triangles->addIndexedMesh(part, PHY_INTEGER);
  tree->shape = std::make_unique<btBvhTriangleMeshShape>(tree->triangles.get(), true);
  return tree;
}

/// The trees being made or made, by the mesh they are made of. A tree holds its mesh, so while an entry's tree is
/// ahead or taken, its key is that mesh's; an entry whose tree has gone may be taken over by a mesh at the same place.
struct TreeEntry {
  std::shared_future<std::shared_ptr<PhysicsWorld3D::Tree>> ahead;
  std::weak_ptr<PhysicsWorld3D::Tree> taken;
};
// Has no lock, because the worker never touches it; MakeTreeAhead, TreeFor and ForgetUnusedTrees
// must therefore run on one thread.
std::map<const TriangleMesh*, TreeEntry> trees;
/// The meshes whose trees are still to be made ahead, in order, and whether a worker is making them.
std::mutex waitingMutex;
std::deque<std::pair<std::shared_ptr<const TriangleMesh>, std::promise<std::shared_ptr<PhysicsWorld3D::Tree>>>> waiting;
bool making = false;
/// The workers that have made trees ahead, and the count of trees that the steps made themselves.
std::vector<std::future<void>> treeMakers;
size_t treesMadeInSteps = 0;

/// Lets go of the trees that nothing uses any more: taken ones that every collider has let go, and those made ahead
/// for a mesh that only its tree still holds.
void ForgetUnusedTrees() {
  std::erase_if(trees, [](const auto& entry) {
    const TreeEntry& tree = entry.second;
    // TreeFor clears the future when it takes a tree. From then on the entry lasts only as long as
    // something still holds the tree.
    if (!tree.ahead.valid()) return tree.taken.expired();
    // The zero wait only looks, so a tree that is still being made is left for a later call
    // instead of holding up this one.
    if (tree.ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const auto& made = tree.ahead.get();
    return !made || made->mesh.use_count() == 1;
  });
  // A future from std::async waits for its thread when destroyed, so only those of finished
  // workers are dropped.
  std::erase_if(treeMakers, [](const std::future<void>& maker) {
    return maker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
}

}  // namespace

void PhysicsWorld3D::MakeTreeAhead(const std::shared_ptr<const TriangleMesh>& mesh) {
  if (!mesh) return;
  TreeEntry& entry = trees[mesh.get()];
  // The same mesh is often given twice, by the constructor and by OnWake; the second time queues
  // nothing.
  if (entry.ahead.valid() || !entry.taken.expired()) return;
  std::promise<std::shared_ptr<Tree>> promise;
  entry.ahead = promise.get_future().share();
  const std::scoped_lock lock(waitingMutex);
  waiting.emplace_back(mesh, std::move(promise));
  // The flag changes only under the lock. A worker about to end has either cleared it already, and
  // a new one starts here, or it will still find this mesh in the queue.
  if (std::exchange(making, true)) return;
  // treeMakers is declared after the queue, its mutex and the flag, so at program end it is
  // destroyed before them and waits for the workers while what they use still exists.
  treeMakers.push_back(std::async(std::launch::async, [] {
    for (;;) {
      std::unique_lock lock(waitingMutex);
      if (waiting.empty()) {
        making = false;
        return;
      }
      auto [next, made] = std::move(waiting.front());
      waiting.pop_front();
      // The lock is let go before the tree is made, so that giving another mesh does not have to
      // wait for this one.
      lock.unlock();
      try {
        made.set_value(MakeTree(std::move(next)));
      } catch (...) {
        // A failure travels with the future and is thrown again where TreeFor takes the tree.
        made.set_exception(std::current_exception());
      }
    }
  }));
}

std::shared_ptr<PhysicsWorld3D::Tree> PhysicsWorld3D::TreeFor(const std::shared_ptr<const TriangleMesh>& mesh) {
  if (!mesh) return nullptr;
  TreeEntry& entry = trees[mesh.get()];
  std::shared_ptr<Tree> tree;
  if (entry.ahead.valid()) {
    // Waits if the worker has not finished this mesh yet. Such a tree does not count in
    // treesMadeInSteps.
    tree = entry.ahead.get();
    entry.ahead = {};
  } else if (!(tree = entry.taken.lock())) {
    ++treesMadeInSteps;
    tree = MakeTree(mesh);
  }
  // The entry keeps only a weak reference, so the collider copies own the tree. Of two colliders
  // with one mesh, the first takes the tree made ahead and the second finds it here, and
  // treesMadeInSteps stays at 0.
  entry.taken = tree;
  return tree;
}

size_t PhysicsWorld3D::TreesMadeInSteps() { return treesMadeInSteps; }

namespace {
std::unique_ptr<PhysicsWorld3D> world;
}  // namespace

PhysicsWorld3D& PhysicsWorld3D::Get() {
  if (!world) world.reset(new PhysicsWorld3D());
  return *world;
}

bool PhysicsWorld3D::IsMade() { return world != nullptr; }

void PhysicsWorld3D::ReleaseIfEmpty() {
  // The world goes before the trees are looked through, because its collider copies hold trees;
  // those are then already free to be forgotten in this same call.
  if (Roster<Collider3D>::Live().empty() && Roster<Body3D>::Live().empty()) world.reset();
  ForgetUnusedTrees();
}

PhysicsWorld3D::PhysicsWorld3D() {
  // These hooks are globals of Bullet and not settings of this world, so they would apply to any
  // other Bullet world in the program as well.
  gCompoundChildShapePairCallback = ShapesMeet;
  gCompoundCompoundChildShapePairCallback = ShapesMeet;
  gCalculateCombinedRestitutionCallback = CombinedBounce;
  gCalculateCombinedFrictionCallback = CombinedFriction;
  gContactAddedCallback = Touched;
  // Gravity is given to each dynamic body in SyncBody, since useGravity is a choice of the body.
  world_.setGravity(btVector3(0, 0, 0));
}

PhysicsWorld3D::~PhysicsWorld3D() {
  // The solver's world still lists every object, so take them out before they go.
  for (auto& [index, carrier] : carriers_) Drop(carrier);
}

bool PhysicsWorld3D::Plan::Matches(const Plan& other) const {
  // Measures and materials must be exactly equal. Scale and local pose are worked out anew each
  // time and vary by rounding, so a small difference is let pass; otherwise a body would be
  // rebuilt, and lose its contacts, without a real change.
  return shape == other.shape && Near(scale, other.scale) && Near(local, other.local) && trigger == other.trigger &&
         friction == other.friction && bounciness == other.bounciness && layer == other.layer &&
         slidesOffAlike == other.slidesOffAlike;
}

Pose3D PhysicsWorld3D::PoseOf(const Collider3D& collider) {
  const Node node = collider.Object();
  return {node.ToWorld(collider.center), WorldRotation(node)};
}

PhysicsWorld3D::Plan PhysicsWorld3D::PlanFor(const Collider3D& collider, const Pose3D& origin) {
  const Node node = collider.Object();
  // The local pose is the collider seen from origin: with no rotation, a body at x = 10 and a
  // collider at x = 12 give x = 2. For a collider without a body, origin is its own pose and the
  // result is the identity.
  return {collider.GetShape(), glm::abs(node.WorldScale()), origin.Inverse() * PoseOf(collider),
          collider.isTrigger,  collider.friction,           collider.bounciness,
          node.Layer(),        collider.slidesOffAlike};
}

// Leaves copy.shape empty when a measure or the scale leaves nothing to collide with, and Build
// then passes the collider over. The shape keeps the address of copy, so copy must not move
// afterwards; that is why copies are held by pointer.
void PhysicsWorld3D::MakeShape(ColliderCopy& copy) {
  using Kind = Collider3D::Shape::Kind;
  const Collider3D::Shape& shape = copy.plan.shape;
  const Vec3 scale = copy.plan.scale;
  // A box with a smallest half size of 0.2 or more gets the full 0.04; a half size of 0.1 gets
  // 0.02, so that the margin stays a small part of a thin plate.
  const auto margin = [](float smallest) { return std::min(MARGIN, smallest * 0.2f); };
  if (shape.kind == Kind::Box) {
    const Vec3 half = glm::abs(shape.size) * scale / 2.0f;
    const float smallest = std::min({half.x, half.y, half.z});
    if (smallest <= 0) return;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(margin(smallest));
    copy.shape = std::move(box);
  } else if (shape.kind == Kind::Sphere) {
    // Bullet's sphere cannot be stretched, so the largest scale counts: radius 0.5 under (1, 3, 2)
    // becomes 1.5.
    const float radius = std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z});
    if (radius <= 0) return;
    copy.shape = std::make_unique<btSphereShape>(radius);
  } else if (shape.kind == Kind::Capsule) {
    const int axis = std::clamp(shape.axis, 0, 2);
    const float radius = std::abs(shape.radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Bullet wants the length of the cylinder alone. Radius 0.5 and height 2 at scale 1 leave 2 -
    // 1 = 1; a height below twice the radius leaves 0, which is a sphere.
    const float length = std::max(0.0f, std::abs(shape.height) * scale[axis] - 2 * radius);
    if (radius <= 0) return;
    if (axis == 0) copy.shape = std::make_unique<btCapsuleShapeX>(radius, length);
    if (axis == 1) copy.shape = std::make_unique<btCapsuleShape>(radius, length);
    if (axis == 2) copy.shape = std::make_unique<btCapsuleShapeZ>(radius, length);
  } else if (shape.kind == Kind::Mesh) {
    if (scale.x * scale.y * scale.z == 0) return;
    copy.tree = TreeFor(shape.mesh);
    // The tree itself has no scale and is only wrapped here, so colliders of one mesh share it at
    // different scales.
    if (copy.tree) copy.shape = std::make_unique<btScaledBvhTriangleMeshShape>(copy.tree->shape.get(), ToBullet(scale));
  }
  if (copy.shape) copy.shape->setUserPointer(&copy);
}

void PhysicsWorld3D::Drop(CarrierCopy& copy) {
  // The bodies must leave the world while they exist. The objects then go before the colliders,
  // because their compounds point to the colliders' shapes.
  for (const auto& object : copy.objects) world_.removeRigidBody(object->body.get());
  copy.objects.clear();
  copy.colliders.clear();
}

void PhysicsWorld3D::Build(CarrierCopy& copy, std::vector<Plan> plans, std::vector<Collider3D*> colliders,
                           bool dynamic) {
  Drop(copy);
  for (size_t i = 0; i < colliders.size(); ++i) {
    auto collider = std::make_unique<ColliderCopy>();
    collider->source = colliders[i];
    collider->plan = std::move(plans[i]);
    MakeShape(*collider);
    copy.colliders.push_back(std::move(collider));
  }

  const auto newObject = [&] {
    auto object = std::make_unique<ObjectCopy>();
    object->compound = std::make_unique<btCompoundShape>(false);
    object->dynamic = dynamic;
    return copy.objects.emplace_back(std::move(object)).get();
  };
  // A dynamic body moves as one, so its colliders become children of one object. Otherwise each
  // collider gets an object of its own, with its own friction and bounciness and no offset inside
  // the compound.
  ObjectCopy* shared = dynamic ? newObject() : nullptr;
  for (const auto& collider : copy.colliders) {
    if (!collider->shape) continue;
    ObjectCopy* object = shared ? shared : newObject();
    const Pose3D local = shared ? collider->plan.local : Pose3D{};
    object->compound->addChildShape(ToBullet(local), collider->shape.get());
    // This list must keep the order of the compound's children, because ColliderAt uses Bullet's
    // child index to look into it.
    object->colliders.push_back(collider.get());
    collider->object = object;
  }
  std::erase_if(copy.objects, [](const auto& object) { return object->colliders.empty(); });

  for (const auto& object : copy.objects) {
    const ColliderCopy& first = *object->colliders.front();
    btVector3 inertia(0, 0, 0);
    const auto* body = dynamic_cast<const Body3D*>(copy.source.Get());
    // Bullet takes a mass of 0 as immovable, so a dynamic body weighs at least 0.0001.
    object->mass = dynamic ? std::max(body->mass, 1e-4f) : 0;
    if (dynamic) object->compound->calculateLocalInertia(object->mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(object->mass, nullptr, object->compound.get(), inertia);
    info.m_friction = first.plan.friction;
    info.m_restitution = first.plan.bounciness;
    object->body = std::make_unique<btRigidBody>(info);
    btRigidBody& solved = *object->body;
    solved.setUserPointer(object.get());
    // Step moves bodies by writing their velocities, and in Bullet that alone does not wake a
    // sleeping body, so none may fall asleep.
    solved.setActivationState(DISABLE_DEACTIVATION);
    if (dynamic) {
      solved.setFlags(solved.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    } else {
      solved.setCollisionFlags(solved.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    const bool allTriggers =
        std::ranges::all_of(object->colliders, [](const ColliderCopy* c) { return c->plan.trigger; });
    // This flag takes the response from the whole object, so a single solid collider rules it out.
    // In a mixed object ShapesMeet leaves out the triggers one by one.
    if (allTriggers) solved.setCollisionFlags(solved.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (std::ranges::any_of(object->colliders, [](const ColliderCopy* c) { return c->plan.slidesOffAlike; })) {
      solved.setCollisionFlags(solved.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
    world_.addRigidBody(&solved);
  }
}

// Must run before Sweep and Overlapping, which do not call it themselves. It may run many times
// between two steps, and what has not changed keeps its objects and contacts.
void PhysicsWorld3D::Sync() {
  std::vector<Body3D*> bodies = Roster<Body3D>::Live();
  std::erase_if(bodies, [](const Body3D* body) { return !body->simulated; });
  for (Body3D* body : bodies) body->Adopt();

  // Each carrier with its colliders, oldest collider first.
  std::map<uint32_t, std::pair<Component*, std::vector<Collider3D*>>> carriers;
  // The order in which they came, not where they live in the table (which depends on what lived there before), so
  // that the solver meets them in the same order on every run.
  std::vector<uint32_t> arrivals;
  for (Collider3D* collider : Roster<Collider3D>::Live()) {
    const Ref<Body3D> body = collider->Body();
    // A collider whose body is switched off or not simulated is left out altogether; it does not
    // become an obstacle of its own.
    if (body && !(body->IsLive() && body->simulated)) continue;
    Component& carrier = body ? static_cast<Component&>(*body) : *collider;
    const uint32_t index = carrier.TrackingHandle().index;
    if (!carriers.contains(index)) arrivals.push_back(index);
    auto& entry = carriers[index];
    entry.first = &carrier;
    entry.second.push_back(collider);
  }
  for (auto entry = carriers_.begin(); entry != carriers_.end();) {
    const auto found = carriers.find(entry->first);
    // The index is only a place in a table that a newer component may have taken over, so the
    // component itself is compared too.
    const bool stays = found != carriers.end() && entry->second.source.Get() == found->second.first;
    if (!stays) Drop(entry->second);
    entry = stays ? std::next(entry) : carriers_.erase(entry);
  }
  // An empty world starts afresh, so that what it held before leaves no trace in the order it meets things in.
  if (world_.getNumCollisionObjects() == 0) {
    broadphase_.resetPool(&dispatcher_);
    solver_.reset();
  }
  for (const uint32_t index : arrivals) {
    auto& entry = carriers[index];
    SyncCarrier(*entry.first, std::move(entry.second));
  }
}

void PhysicsWorld3D::SyncCarrier(Component& carrier, std::vector<Collider3D*> colliders) {
  CarrierCopy& copy = carriers_[carrier.TrackingHandle().index];
  copy.source = carrier;
  if (colliders.size() == 1 && &carrier == colliders[0] && copy.colliders.size() == 1 &&
      copy.colliders[0]->source.Get() == colliders[0]) {
    // Most colliders have no body and stand still: skip them quickly.
    const ColliderCopy& only = *copy.colliders[0];
    const Collider3D& collider = *colliders[0];
    const Node node = collider.Object();
    const Plan& plan = only.plan;
    // These are compared exactly, so even the smallest move takes the long way. Returning here
    // also leaves changedAt alone, which is what lets FindTouches treat the collider as still.
    if (only.seenMatrix == node.WorldMatrix() && only.seenCenter == collider.center &&
        plan.trigger == collider.isTrigger && plan.friction == collider.friction &&
        plan.bounciness == collider.bounciness && plan.layer == node.Layer() &&
        plan.slidesOffAlike == collider.slidesOffAlike && plan.shape == collider.GetShape()) {
      return;
    }
  }
  auto* body = dynamic_cast<Body3D*>(&carrier);
  // At the first sync the copy has no type yet, so a body keeps the velocity that it was given
  // beforehand.
  if (body && copy.type && *copy.type != body->type) {
    // A body that becomes kinematic stops, and comes back at rest.
    body->velocity = body->angularVelocity = Vec3(0);
  }
  if (body) copy.type = body->type;
  const bool dynamic = body && body->type == Body3D::Type::Dynamic;

  // A body's object may be shown behind it, so measure from where the object is.
  const Pose3D origin = body ? *body->shownPose_ : Pose3D{};
  std::vector<Plan> plans;
  plans.reserve(colliders.size());
  // A lone collider is measured from itself, so moving it leaves its plan unchanged and only its
  // object is moved below.
  for (const Collider3D* collider : colliders) plans.push_back(PlanFor(*collider, body ? origin : PoseOf(*collider)));
  // A carrier whose colliders have no shape has no object to compare; counting it as the same
  // keeps it from being rebuilt at every sync.
  bool same =
      copy.colliders.size() == colliders.size() && (copy.objects.empty() || copy.objects[0]->dynamic == dynamic);
  for (size_t i = 0; same && i < colliders.size(); ++i) {
    same = copy.colliders[i]->source.Get() == colliders[i] && copy.colliders[i]->plan.Matches(plans[i]);
  }
  const bool fresh = !same;
  if (fresh) Build(copy, plans, colliders, dynamic);

  for (const auto& object : copy.objects) {
    btRigidBody& solved = *object->body;
    if (dynamic) {
      const Pose3D seen = FromBullet(solved.getWorldTransform());
      // Step reads pose_ back from the solver, so afterwards the two differ only when something
      // else has set it. The body then jumps, and its box in the broadphase is renewed so that a
      // question asked before the next step finds it there.
      if (fresh || !Near(seen, body->pose_)) {
        solved.setWorldTransform(ToBullet(body->pose_));
        solved.setInterpolationWorldTransform(solved.getWorldTransform());
        world_.updateSingleAabb(&solved);
      }
      continue;
    }
    const ColliderCopy& only = *object->colliders.front();
    // A kinematic body takes its colliders along in the step; other colliders are where their objects are.
    const Pose3D pose = body ? body->pose_ * only.plan.local : PoseOf(*only.source);
    if (!fresh && Near(FromBullet(solved.getWorldTransform()), pose)) continue;
    solved.setWorldTransform(ToBullet(pose));
    // Bullet derives a kinematic object's velocity from the distance between its interpolation
    // transform and its world transform. A fresh object gets both alike and appears at rest; a
    // moved one keeps the old interpolation transform, and so pushes what it meets.
    if (fresh) solved.setInterpolationWorldTransform(solved.getWorldTransform());
    world_.updateSingleAabb(&solved);
  }
  for (const auto& collider : copy.colliders) {
    collider->seenMatrix = collider->source->Object().WorldMatrix();
    collider->seenCenter = collider->source->center;
    collider->changedAt = steps_;
  }
  if (dynamic) SyncBody(*body, copy);
}

// Writes the settings that can change without a rebuild, so that contacts survive the change. A
// drag of 1 becomes a damping of 1 - e^-1, about 0.63, which leaves some 37 percent of the speed
// after a second.
void PhysicsWorld3D::SyncBody(Body3D& body, CarrierCopy& copy) {
  for (const auto& object : copy.objects) {
    btRigidBody& solved = *object->body;
    const float mass = std::max(body.mass, 1e-4f);
    if (mass != object->mass) {
      btVector3 inertia(0, 0, 0);
      object->compound->calculateLocalInertia(mass, inertia);
      solved.setMassProps(mass, inertia);
      solved.updateInertiaTensor();
      object->mass = mass;
    }
    solved.setGravity(body.useGravity ? ToBullet(Physics3D::gravity) : btVector3(0, 0, 0));
    // Drag slows a body by e^-drag a second, as in the plane.
    solved.setDamping(1 - std::exp(-std::max(body.drag, 0.0f)), 1 - std::exp(-std::max(body.angularDrag, 0.0f)));
    const glm::bvec3 frozen = body.freezeRotation;
    // A frozen axis gets the factor 0 and a free one 1, so that contacts cannot turn the body
    // about a frozen axis.
    solved.setAngularFactor(btVector3(!frozen.x, !frozen.y, !frozen.z));
  }
}

// Pairs that Bullet already follows would keep their old contacts, so they are thrown away and
// found anew in the next step. The colliders count as changed, or a still trigger would carry over
// what it touched under the old layers.
void PhysicsWorld3D::Refilter() {
  for (auto& [index, carrier] : carriers_) {
    for (const auto& collider : carrier.colliders) collider->changedAt = steps_;
    for (const auto& object : carrier.objects) {
      btBroadphaseProxy* proxy = object->body->getBroadphaseHandle();
      if (proxy) broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher_);
    }
  }
}

void PhysicsWorld3D::Step() {
  Sync();
  // Sync stamps changes with the old number, so for the rest of this step a collider that has just
  // changed has changedAt equal to steps_ - 1.
  ++steps_;

  const std::vector<Body3D*> bodies = Roster<Body3D>::Live();
  std::map<Body3D*, Pose3D> next;
  for (Body3D* body : bodies) {
    // Taken before the checks below, so that a body that is not simulated does not save up force
    // for later.
    const Vec3 force = std::exchange(body->force_, Vec3(0));
    const auto found = carriers_.find(body->TrackingHandle().index);
    if (!body->simulated || found == carriers_.end()) continue;
    CarrierCopy& copy = found->second;
    if (body->type == Body3D::Type::Dynamic) {
      // A destination is reached by speed and not by a jump, so that an obstacle on the way can
      // stop the body. If a step took 0.02 seconds, a place 0.1 away would need a speed of 5.
      const Vec3 velocity =
          body->destination_ ? (*body->destination_ - body->pose_.position) / Time::FIXED_STEP : body->velocity;
      for (const auto& object : copy.objects) {
        btRigidBody& solved = *object->body;
        solved.setLinearVelocity(ToBullet(velocity));
        solved.setAngularVelocity(ToBullet(glm::radians(body->angularVelocity)));
        if (force != Vec3(0)) solved.applyCentralForce(ToBullet(force));
        if (body->turn_) {
          btTransform pose = solved.getWorldTransform();
          pose.setRotation(ToBullet(*body->turn_));
          solved.setWorldTransform(pose);
        }
      }
      continue;
    }
    // Kinematic and static bodies go where they are sent; the solver works out how fast that is.
    Pose3D pose = body->type == Body3D::Type::Kinematic
                      ? Engine::Step(body->pose_, body->velocity, body->angularVelocity)
                      : body->pose_;
    if (body->destination_) pose.position = *body->destination_;
    if (body->turn_) pose.rotation = *body->turn_;
    // Remembered for reading back, because the object's own transform includes the collider's
    // offset and is not the pose of the body.
    next[body] = pose;
    for (const auto& object : copy.objects) {
      // The interpolation transform stays behind on purpose: from the difference Bullet gets the
      // velocity with which the body pushes others.
      object->body->setWorldTransform(ToBullet(pose * object->colliders.front()->plan.local));
    }
  }

  // With 0 substeps Bullet takes the given time as one single step and saves up none, so one call
  // here is exactly one step.
  world_.stepSimulation(Time::FIXED_STEP, 0, Time::FIXED_STEP);
  // This has to stand between simulating and reading back: pose_ still holds the start of the step
  // and the solver its end, and the loop below takes over the corrected pose.
  for (Body3D* body : bodies) {
    if (body->continuous && body->simulated && body->type == Body3D::Type::Dynamic) StopShort(*body);
  }

  for (Body3D* body : bodies) {
    body->previousPose_ = body->pose_;
    const auto found = carriers_.find(body->TrackingHandle().index);
    if (body->simulated && found != carriers_.end() && !found->second.objects.empty()) {
      if (const auto moved = next.find(body); moved != next.end()) {
        body->pose_ = moved->second;
      } else {
        const btRigidBody& solved = *found->second.objects.front()->body;
        body->pose_ = FromBullet(solved.getWorldTransform());
        // The speed towards a destination belongs to this one step, so it does not replace the
        // body's own velocity.
        if (!body->destination_) body->velocity = FromBullet(solved.getLinearVelocity());
        body->angularVelocity = glm::degrees(FromBullet(solved.getAngularVelocity()));
      }
      body->Show(1);
    }
    body->destination_.reset();
    body->turn_.reset();
  }
  // FindTouches finishes before its result is stored, so while it runs touches_ still holds the
  // touches of the step before.
  const Touches3D before = std::exchange(touches_, FindTouches());
  // Comes last because handlers may destroy bodies and colliders, and the pointers gathered above
  // are not used after it.
  ReportTouches(before, touches_);
}

void PhysicsWorld3D::StopShort(Body3D& body) {
  const auto found = carriers_.find(body.TrackingHandle().index);
  if (found == carriers_.end() || found->second.objects.empty()) return;
  ObjectCopy& object = *found->second.objects.front();
  btRigidBody& solved = *object.body;
  const Vec3 from = body.pose_.position;
  btTransform pose = solved.getWorldTransform();
  const Vec3 to = FromBullet(pose.getOrigin());
  btVector3 low, high;
  object.compound->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  // A cube of side 1 gives about 0.5 * 0.8 = 0.4, and a step shorter than that is not checked.
  const float radius = std::min({size.x(), size.y(), size.z()}) / 2 * 0.8f;
  // Slow bodies are kept out of floors by the solver itself.
  if (glm::distance(from, to) < radius) return;
  const btSphereShape sphere(radius);
  const Vec3 way = Normalized(to - from);
  const auto accept = [&](const Collider3D& other, const Physics3D::Hit& hit) {
    const ColliderCopy* own = nullptr;
    for (const ColliderCopy* copy : object.colliders) own = copy->source.Get() == &other ? copy : own;
    const int layer = object.colliders.front()->plan.layer;
    // A surface whose normal does not point against the movement is being left and not hit. The
    // sphere stands for the whole body, so the layer of the object's first collider decides.
    return !own && !other.isTrigger && glm::dot(hit.normal, way) < 0 &&
           Physics3D::LayersCollide(layer, other.Object().Layer());
  };
  const auto hit = Sweep(sphere, {from}, to, accept);
  if (!hit) return;
  // A hit at distance 3 with radius 0.4 lets the centre travel 2.96; the tenth of the radius keeps
  // the sphere just clear of the surface.
  pose.setOrigin(ToBullet(from + way * std::max(0.0f, hit->distance - radius * 0.1f)));
  solved.setWorldTransform(pose);
  const Vec3 velocity = FromBullet(solved.getLinearVelocity());
  // Only the part of the velocity that leads into the surface is taken away: (3, -10, 0) on a
  // level floor becomes (3, 0, 0). A velocity that already leads away stays as it is.
  solved.setLinearVelocity(ToBullet(velocity - hit->normal * std::min(0.0f, glm::dot(velocity, hit->normal))));
}

Collider3D* PhysicsWorld3D::ColliderAt(const btCollisionObject& object, int child) {
  const auto* copy = static_cast<const ObjectCopy*>(object.getUserPointer());
  if (!copy || copy->colliders.empty()) return nullptr;
  // With a single collider the index may be that of a mesh's triangle, so it is not looked at. An
  // index out of range falls back to the first collider.
  const bool known = copy->colliders.size() > 1 && child >= 0 && child < static_cast<int>(copy->colliders.size());
  return copy->colliders[known ? child : 0]->source.Get();
}

Touches3D PhysicsWorld3D::FindTouches() {
  Touches3D touches;
  const auto add = [&](Touch3D touch) {
    // A pair is kept once, with the lower serial first and a solid touch's normal pointing from a
    // to b. A box with serial 7 on a floor with serial 3 may come in as a, with the normal down;
    // after the swap a is the floor and the normal points up to the box.
    if (touch.a->serial_ > touch.b->serial_) {
      std::swap(touch.a, touch.b);
      touch.normal = -touch.normal;
    }
    touches.try_emplace({touch.a->serial_, touch.b->serial_}, touch);
  };

  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    const btManifoldPoint* deepest = nullptr;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      // Of two points at 0.005 and -0.002 the second is taken, being deeper. If the nearest point
      // is 0.01 or more away, the pair does not touch.
      if (point.getDistance() < TOUCHING && (!deepest || point.getDistance() < deepest->getDistance()))
        deepest = &point;
    }
    if (!deepest) continue;
    Collider3D* a = ColliderAt(*manifold.getBody0(), deepest->m_index0);
    Collider3D* b = ColliderAt(*manifold.getBody1(), deepest->m_index1);
    if (!a || !b || a->isTrigger || b->isTrigger) continue;
    add({a, b, false, FromBullet(deepest->getPositionWorldOnB()), -FromBullet(deepest->m_normalWorldOnB)});
  }

  // A collider without a body that has neither moved nor changed since the step before is still. A still trigger
  // overlaps the same still solids as it did then, so it is not tested against them again: the floors and walls of
  // a scene are meshes of many triangles, and a scene has many triggers standing on them.
  const auto still = [this](const ColliderCopy& copy, const CarrierCopy& carrier) {
    // The colliders of a body never count as still, since their carrier is the body. A change
    // before step 6 leaves changedAt at 5: in step 6 the test 5 < 5 fails, and in step 7 the test
    // 5 < 6 holds.
    return copy.source && copy.object && static_cast<const Component*>(copy.source.Get()) == carrier.source.Get() &&
           copy.changedAt < steps_ - 1;
  };
  std::unordered_set<const btCollisionObject*> stillObjects;
  std::unordered_map<uint64_t, Collider3D*> stillSolids;
  for (const auto& [index, carrier] : carriers_) {
    for (const auto& copy : carrier.colliders) {
      if (copy->plan.trigger || !still(*copy, carrier)) continue;
      stillObjects.insert(copy->object->body.get());
      stillSolids[copy->source->serial_] = copy->source.Get();
    }
  }
  // What each trigger overlapped in the step before, heard or not yet.
  std::unordered_map<uint64_t, std::vector<uint64_t>> touchedBefore;
  const auto before = [&](const std::pair<uint64_t, uint64_t>& pair) {
    touchedBefore[pair.first].push_back(pair.second);
    touchedBefore[pair.second].push_back(pair.first);
  };
  for (const auto& [pair, touch] : touches_) {
    if (touch.trigger) before(pair);
  }
  // Pairs that are being kept quiet must be carried over as well, or they would drop out of
  // unheard_ as if the two had parted.
  for (const auto& pair : unheard_) before(pair);

  // The solver leaves triggers out, so each looks for what overlaps it.
  asking = true;
  for (const auto& [index, carrier] : carriers_) {
    for (const auto& copy : carrier.colliders) {
      if (!copy->plan.trigger || !copy->object || !copy->source) continue;
      const bool stillTrigger = still(*copy, carrier);
      if (stillTrigger) {
        // Trigger and solid are both still, so their overlap holds without a test. What has moved
        // is missing from stillSolids and is looked for by contactTest below.
        for (const uint64_t other : touchedBefore[copy->source->serial_]) {
          if (const auto solid = stillSolids.find(other); solid != stillSolids.end()) {
            add({copy->source, solid->second, true});
          }
        }
      }
      if (!copy->probe) {
        copy->probe = std::make_unique<btCollisionObject>();
        copy->probe->setCollisionShape(copy->shape.get());
      }
      const btRigidBody& object = *copy->object->body;
      // A dynamic object stands at the body's pose, so the collider's offset is added; the
      // transform of any other object already includes it.
      const Pose3D local = copy->object->dynamic ? copy->plan.local : Pose3D{};
      copy->probe->setWorldTransform(object.getWorldTransform() * ToBullet(local));
      Contacts contacts(*copy->probe);
      // Only still solids are passed over; other triggers, and whatever has moved, are tested in
      // every step.
      if (stillTrigger) contacts.skip = &stillObjects;
      world_.contactTest(copy->probe.get(), contacts);
      for (const auto& [serial, found] : contacts.found) {
        Collider3D* other = found.first;
        const Ref<Body3D> otherBody = other->Body();
        const Component* otherCarrier = otherBody ? static_cast<const Component*>(otherBody.Get()) : other;
        // The probe is an object apart, so it also finds the trigger's own object and the other
        // colliders of its carrier, which must not be reported.
        if (otherCarrier == carrier.source.Get() || other->Object() == copy->source->Object()) continue;
        add({copy->source, other, true});
      }
    }
  }
  asking = false;

  // What came into being inside a trigger is not heard there until the two have parted.
  std::set<std::pair<uint64_t, uint64_t>> overlapping;
  for (auto entry = touches.begin(); entry != touches.end();) {
    const Touch3D& touch = entry->second;
    if (touch.trigger) {
      overlapping.insert(entry->first);
      // A trigger that comes into being around a collider, such as a strike, is heard at once.
      const bool newA = touch.a->bornAfterStep_ == steps_ - 1, newB = touch.b->bornAfterStep_ == steps_ - 1;
      // A collider that woke after step 5 is new in step 6 only. New and solid inside an old
      // trigger, it is kept quiet; a new trigger around an old collider is heard; two new ones are
      // quiet to each other.
      const bool unheard = (newA && !touch.a->isTrigger) || (newB && !touch.b->isTrigger) || (newA && newB);
      if (unheard && !touches_.contains(entry->first)) unheard_.insert(entry->first);
    }
    entry = touch.trigger && unheard_.contains(entry->first) ? touches.erase(entry) : std::next(entry);
  }
  // Once the two have parted the pair is forgotten, so that their next meeting is reported as an
  // enter.
  std::erase_if(unheard_, [&](const auto& pair) { return !overlapping.contains(pair); });
  return touches;
}

}  // namespace Engine

namespace Engine {
namespace {

// Keeps the nearest hit that accept lets through. Before it runs, find and accept must be set, and
// length must be that of the whole ray, since distances are worked out from it.
struct RayQuery : btCollisionWorld::ClosestRayResultCallback {
  RayQuery(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a hit on a compound's child Bullet passes the child's index in m_triangleIndex, which
    // find turns into a collider.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
    Collider3D* collider = find(*result.m_collisionObject, child);
    // A ray that begins inside a shape does not meet it.
    if (!collider || result.m_hitFraction <= 0 || result.m_hitFraction >= best) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // A hit at fraction 0.25 of a ray 10 long lies 2.5 from its start.
    Physics3D::Hit seen{collider, FromBullet(m_rayFromWorld.lerp(m_rayToWorld, result.m_hitFraction)),
                        glm::normalize(FromBullet(normal)), result.m_hitFraction * length};
    // Returning the fraction unchanged leaves the ray as long as it was, so the search goes on
    // behind a refused collider. The base call below shortens it after an accepted hit.
    if (!accept(*collider, seen)) return m_closestHitFraction;
    best = result.m_hitFraction;
    hit = seen;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  std::function<Collider3D*(const btCollisionObject&, int)> find;
  PhysicsWorld3D::Accept accept;
  float length = 0;
  float best = 2;
  std::optional<Physics3D::Hit> hit;
};

// Does for a travelling shape what RayQuery does for a ray, but lets a hit at fraction 0 through:
// SphereCast and CapsuleCast refuse it in their own accept, while StopShort goes by the normal.
struct SweepQuery : btCollisionWorld::ClosestConvexResultCallback {
  SweepQuery(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
    Collider3D* collider = find(*result.m_hitCollisionObject, child);
    if (!collider || result.m_hitFraction >= best) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    Physics3D::Hit seen{collider, FromBullet(result.m_hitPointLocal), Normalized(FromBullet(normal)),
                        result.m_hitFraction * length};
    if (!accept(*collider, seen)) return m_closestHitFraction;
    best = result.m_hitFraction;
    hit = seen;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  std::function<Collider3D*(const btCollisionObject&, int)> find;
  PhysicsWorld3D::Accept accept;
  float length = 0;
  float best = 2;
  std::optional<Physics3D::Hit> hit;
};

}  // namespace

std::optional<Physics3D::Hit> PhysicsWorld3D::Raycast(Vec3 origin, Vec3 direction, float distance,
                                                      const Accept& accept) {
  const Vec3 way = Normalized(direction);
  // Written as a negation so that a distance that is not a number gives an empty answer too.
  if (way == Vec3(0) || !(distance > 0)) return {};
  Sync();
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + way * distance);
  RayQuery query(from, to);
  query.find = ColliderAt;
  query.accept = accept;
  query.length = distance;
  world_.rayTest(from, to, query);
  return query.hit;
}

// Does not sync, because StopShort calls it in the middle of a step: a sync there would put the
// bodies back to pose_, where the step began. Other callers must sync first.
std::optional<Physics3D::Hit> PhysicsWorld3D::Sweep(const btConvexShape& shape, const Pose3D& from, Vec3 to,
                                                    const Accept& accept) {
  const float length = glm::distance(from.position, to);
  if (!(length > 0)) return {};
  const btTransform start = ToBullet(from);
  // The end has the rotation of the start, so the shape travels without turning.
  const btTransform end(start.getRotation(), ToBullet(to));
  SweepQuery query(start.getOrigin(), end.getOrigin());
  query.find = ColliderAt;
  query.accept = accept;
  query.length = length;
  world_.convexSweepTest(&shape, start, end, query);
  return query.hit;
}

// The probe is never added to the world and lives only for this call. The result is ordered by
// serial, which gives OverlapSphere its oldest-first order.
std::map<uint64_t, std::pair<Collider3D*, Vec3>> PhysicsWorld3D::Overlapping(const btCollisionShape& shape,
                                                                             const Pose3D& pose) {
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(ToBullet(pose));
  Contacts contacts(probe);
  asking = true;
  world_.contactTest(&probe, contacts);
  asking = false;
  return contacts.found;
}

void PhysicsWorld3D::ShowBodies(float fraction) {
  const std::vector<Body3D*> bodies = Roster<Body3D>::Live();
  // All look before any moves, or a body would take its parent's move for a hand's.
  for (Body3D* body : bodies) body->Adopt();
  for (Body3D* body : bodies) {
    // A body that does not interpolate is shown where its last step ended, whatever the fraction.
    if (body->simulated) body->Show(body->interpolate ? fraction : 1);
  }
}

}  // namespace Engine
