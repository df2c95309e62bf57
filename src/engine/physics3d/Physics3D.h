// The settings of the one 3D world, and questions to it. See Body3D.h, Collider3D.h and CharacterController.h for what
// lives in it. It is apart from the 2D world: the two never meet.
#pragma once

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"

namespace Engine::Physics3D {

inline Vec3 gravity{0, -9.81f, 0};

/// Whether objects on two layers collide and trigger. At first all do.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);

/// Which colliders a question is about.
struct Filter {
  /// One bit for each layer.
  uint32_t layers = ~0u;
  bool triggers = true;
};

struct Hit {
  Ref<Collider3D> collider;
  Vec3 point{0};
  /// Away from the collider.
  Vec3 normal{0};
  float distance = 0;
};

/// The first collider along a ray within `distance`, other than those that the ray begins in.
std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float distance, Filter filter = {});
/// The colliders that a sphere touches, oldest first.
std::vector<Ref<Collider3D>> OverlapSphere(Vec3 center, float radius, Filter filter = {});
/// The first collider that a sphere meets as it travels, other than those that it begins in; `distance` is how far the
/// sphere's centre got.
std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, Filter filter = {});
/// The same for an upright or leaning capsule between the centres of its two end spheres.
std::optional<Hit> CapsuleCast(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float distance, Filter filter = {});

// The runtime's steps.

/// Before components take a fixed step: puts objects where their bodies really are.
void BeginStep();
/// Moves the world on by a fixed step and reports what touched.
void Step();
/// After a frame's fixed steps, with the share of the next one that has already gone by.
void Interpolate(float fraction);
/// Once the last body and collider have gone, lets go of the solver and its pools (4 MB), until 3D is next asked for.
void ReleaseUnused();
/// Whether the solver is made now.
bool IsMade();
/// How many meshes' trees the steps have had to make themselves, rather than take as made ahead on a worker.
size_t TreesMadeInSteps();

}  // namespace Engine::Physics3D
