// The settings of the one 2D world, and questions to it. See Body2D.h and Collider2D.h for what lives in it.
#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

namespace Engine::Physics2D {

inline Vec2 gravity{0, -9.81f};

/// Whether objects on two layers collide and trigger. At first all do.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);

/// Which colliders a question is about.
struct Filter {
  /// One bit for each layer.
  uint32_t layers = ~0u;
  bool triggers = true;
};

struct RayHit {
  Ref<Collider2D> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

/// The first collider on the way from one point to another, other than those that the way begins in.
std::optional<RayHit> Raycast(Vec2 from, Vec2 to, Filter filter = {});
/// The colliders that a circle or an upright box touches, oldest first.
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, Filter filter = {});
std::vector<Ref<Collider2D>> OverlapBox(Rect box, Filter filter = {});
/// The colliders whose shapes hold a point, oldest first. An edge or a chain holds none.
std::vector<Ref<Collider2D>> OverlapPoint(Vec2 point, Filter filter = {});

// The runtime's steps.

/// Before components take a fixed step: puts objects where their bodies really are.
void BeginStep();
/// Moves the world on by a fixed step and reports what touched.
void Step();
/// After a frame's fixed steps, with the share of the next one that has already gone by.
void Interpolate(float fraction);

}  // namespace Engine::Physics2D
