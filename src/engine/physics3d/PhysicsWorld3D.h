// The solver's copy of the live bodies and colliders. The components hold the truth and know nothing of the solver:
// the copy is brought up to date before each step or question, so they may come, go and change at any time.
// Only the engine includes this.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <set>

#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Touches3D.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBullet(const Pose3D& pose) {
  return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Pose3D FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

class PhysicsWorld3D {
 public:
  static PhysicsWorld3D& Get();
  /// Whether `Get` has made the world: a screen without 3D never does, and spares the solver's pools.
  static bool IsMade();
  /// Lets go of the world, with its pools, once nothing lives in it; the next question or body makes it anew.
  static void ReleaseIfEmpty();
  PhysicsWorld3D(const PhysicsWorld3D&) = delete;
  ~PhysicsWorld3D();

  void Sync();
  void Step();
  /// Forgets every pair, so that each is asked again whether it may collide.
  void Refilter();
  /// How many steps have been taken.
  int64_t Steps() const { return steps_; }

  // Questions. The ray syncs first; sweeps and overlaps see the world as last synced.

  /// Decides which colliders a question counts; the hit is measured along the way.
  using Accept = std::function<bool(const Collider3D&, const Physics3D::Hit&)>;
  std::optional<Physics3D::Hit> Raycast(Vec3 origin, Vec3 direction, float distance, const Accept& accept);
  std::optional<Physics3D::Hit> Sweep(const btConvexShape& shape, const Pose3D& from, Vec3 to, const Accept& accept);
  /// Each collider that the shape overlaps, by serial number, with the way out of it: the shape moved by that much
  /// would just touch it.
  std::map<uint64_t, std::pair<Collider3D*, Vec3>> Overlapping(const btCollisionShape& shape, const Pose3D& pose);

  static void ShowBodies(float fraction);

  struct ObjectCopy;
  static uint64_t SerialOf(const Collider3D& collider) { return collider.serial_; }

  /// All that a collider's shape is made from. It is made anew when this changes.
  struct Plan {
    bool Matches(const Plan& other) const;

    Collider3D::Shape shape;
    Vec3 scale{1};
    /// Of the shape in its object of the solver.
    Pose3D local;
    bool trigger = false;
    float friction = 0;
    float bounciness = 0;
    int layer = 0;
    bool slidesOffAlike = false;
  };

  /// A mesh's triangles and the solver's tree over them, unscaled: one for all the colliders of that mesh.
  struct Tree {
    std::shared_ptr<const TriangleMesh> mesh;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
  };
  /// Starts making the mesh's tree on a worker, so that the step that first meets its collider only takes it. Making a
  /// tree touches nothing but the mesh and the tree, so the result is the same wherever it is made.
  static void MakeTreeAhead(const std::shared_ptr<const TriangleMesh>& mesh);
  /// The mesh's tree: the one made ahead, once it is done, or the one that its other colliders use, or a new one;
  /// nothing for a mesh without a whole triangle.
  static std::shared_ptr<Tree> TreeFor(const std::shared_ptr<const TriangleMesh>& mesh);
  /// How many trees `TreeFor` has had to make itself.
  static size_t TreesMadeInSteps();

  struct ColliderCopy {
    Ref<Collider3D> source;
    Plan plan;
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<Tree> tree;
    ObjectCopy* object = nullptr;
    /// Stands in for a trigger in the questions that find what it overlaps.
    std::unique_ptr<btCollisionObject> probe;
    /// Its object's world matrix and its centre when last synced: while they stay, so does a collider without a body.
    Mat4 seenMatrix{0};
    Vec3 seenCenter{0};
    /// The count of steps when it was last made, moved or changed.
    int64_t changedAt = 0;
  };

  /// One object of the solver: a dynamic body with all its colliders, or one collider that only code moves.
  struct ObjectCopy {
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderCopy*> colliders;
    bool dynamic = false;
    float mass = 0;
  };

 private:
  /// Stands for a body, or for a collider that has none.
  struct CarrierCopy {
    Ref<Component> source;
    std::vector<std::unique_ptr<ColliderCopy>> colliders;
    std::vector<std::unique_ptr<ObjectCopy>> objects;
    std::optional<Body3D::Type> type;
  };

  PhysicsWorld3D();

  void SyncCarrier(Component& carrier, std::vector<Collider3D*> colliders);
  void Build(CarrierCopy& copy, std::vector<Plan> plans, std::vector<Collider3D*> colliders, bool dynamic);
  void Drop(CarrierCopy& copy);
  void SyncBody(Body3D& body, CarrierCopy& copy);
  static Plan PlanFor(const Collider3D& collider, const Pose3D& origin);
  static Pose3D PoseOf(const Collider3D& collider);
  void MakeShape(ColliderCopy& copy);
  /// Holds a fast body back at the first thing that it passed through in this step.
  void StopShort(Body3D& body);
  Touches3D FindTouches();
  static Collider3D* ColliderAt(const btCollisionObject& object, int child);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  /// By the carrier's slot in the table of living things.
  std::map<uint32_t, CarrierCopy> carriers_;
  Touches3D touches_;
  /// Pairs that began overlapping when a solid side, or both, came into being; they say nothing until they part.
  std::set<std::pair<uint64_t, uint64_t>> unheard_;
  int64_t steps_ = 0;
};

}  // namespace Engine
