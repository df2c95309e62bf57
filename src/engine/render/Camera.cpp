/*
 * Picks the main camera and maps between world space and its pixels. Projection and rays share one
 * pose and one view extent, so they agree on what a pixel shows.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/Stage.h"
#include "engine/render/Screen.h"

namespace Engine {

Ref<Camera> Camera::Main() {
  const auto rank = [](const Camera* camera) {
    // False sorts before true, so a camera in the active scene wins whatever its order; then the
    // lowest order wins, and a tie keeps the first found.
    return std::pair(camera->Object().GetScene() != Stage::Active(), camera->order);
  };
  Camera* main = nullptr;
  for (Camera* camera : Live()) {
    if (!camera->target && (!main || rank(camera) < rank(main))) main = camera;
  }
  return main;
}

Vec2 Camera::PixelSize() const { return target ? Vec2(target->Size()) : Screen::Size(); }

Vec2 Camera::ViewSize(float distance) const {
  const float halfHeight = orthographic ? size : distance * std::tan(glm::radians(VerticalField()) / 2);
  return Vec2(Aspect(), 1) * 2.0f * halfHeight;
}

float Camera::VerticalField() const {
  const float aspect = Aspect();
  if (aspect >= narrowestAspect || aspect <= 0) return fieldOfView;
  // Keeps the horizontal view as wide as at `narrowestAspect`: with a 90 degree field, a narrowest
  // aspect of 1 and an aspect of 0.5, the tangent doubles to 2, giving about 127 degrees.
  return glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * narrowestAspect / aspect));
}

Mat4 Camera::Pose() const {
  Mat4 pose = Object().WorldMatrix();
  // Unit axes keep the object's scale from stretching the view.
  for (int axis = 0; axis < 3; ++axis) pose[axis] = Normalized(pose[axis]);
  return pose;
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = ViewSize() / 2.0f;
  const Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                       : glm::perspective(glm::radians(VerticalField()), Aspect(), nearPlane, farPlane);
  return projection * glm::inverse(Pose());
}

Ray Camera::ScreenToRay(Vec2 screen) const {
  const Vec2 offset = (screen / PixelSize() - 0.5f) * ViewSize(1);
  const Mat4 pose = Pose();
  if (orthographic) return {pose * Vec4(offset, 0, 1), pose[2]};
  return {pose[3], glm::normalize(pose * Vec4(offset, 1, 0))};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float worldZ) const {
  const Ray ray = ScreenToRay(screen);
  return ray.direction.z == 0 ? ray.origin : ray.origin + ray.direction * ((worldZ - ray.origin.z) / ray.direction.z);
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  const Vec4 clip = ViewProjection() * Vec4(world, 1);
  // The floor on w avoids dividing by zero for points level with the camera.
  return (Vec2(clip) / std::max(clip.w, 1e-6f) + 1.0f) * 0.5f * PixelSize();
}

}  // namespace Engine
