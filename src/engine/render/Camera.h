#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Shows the world from its object, looking along +z; so a flat world at z = 0 wants it at z = -10 or so.
/// Screen positions are pixels from the bottom left.
class Camera : public Component, public Roster<Camera> {
 public:
  /// The camera that draws to the window, preferring the active scene's; empty if there is none.
  static Ref<Camera> Main();

  /// Of the target, or of the window.
  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  /// How much of the world is seen at `distance` from the camera.
  Vec2 ViewSize(float distance = 0) const;
  /// The vertical field in degrees that a perspective camera shows at its aspect.
  float VerticalField() const;
  /// The world matrix of its object, without the scale.
  Mat4 Pose() const;
  Mat4 ViewProjection() const;
  bool Sees(int layer) const { return layerMask >> layer & 1; }

  Ray ScreenToRay(Vec2 screen) const;
  /// The point under `screen` on the plane z = `worldZ`.
  Vec3 ScreenToWorld(Vec2 screen, float worldZ = 0) const;
  Vec2 WorldToScreen(Vec3 world) const;

  /// Draws into `target` now, whether or not the camera is enabled.
  void Render();

  /// Keeps the picture that the camera draws in the next frame, and shows it again in every frame after in place of
  /// drawing, until `Release`: a view that a dialog covers need not be drawn anew while it waits. What moves in it
  /// stands still on the screen meanwhile. Holding again takes a new picture in the next frame, as a change of the
  /// picture's size does. The picture is the window's as it stands once the camera has drawn, with what the cameras
  /// before it drew; a camera with a target films as before.
  void Hold();
  void Release();
  bool Held() const { return held_; }

  bool orthographic = true;
  /// Half the height that an orthographic camera sees.
  float size = 5;
  /// Of a perspective camera, vertically.
  float fieldOfView = 60;
  /// Of a perspective camera: on a screen narrower than this, the field opens up until the camera sees as far to the
  /// sides as it would at this width to height, so that what stands at the edges of a wide view stays in a tall one.
  /// None where 0.
  float narrowestAspect = 0;
  float nearPlane = 0.1f;
  float farPlane = 1000;
  /// Without one, the camera draws over what the cameras before it drew.
  std::optional<Color> background = BLACK;
  /// Cameras draw in rising order.
  int order = 0;
  uint32_t layerMask = ~0u;
  /// Draws here in place of the window.
  std::shared_ptr<Texture> target;
  /// A camera with a target draws only in frames in which what it films has changed: a figure in a wardrobe's
  /// cell is drawn again when it moves, and costs nothing while it stands still.
  bool drawsOnlyChanges = false;

 private:
  friend void DrawScreen(Texture* target);
  /// Shows the held picture in `window` (the window where null, or a texture drawn in its place), or draws it first
  /// where there is none of its size.
  void ShowHeld(Texture* window);
  size_t lastFilmed_ = 0;
  bool held_ = false;
  /// What it showed when it last drew, row for row as it lay in the window or in a texture drawn in its place.
  std::shared_ptr<Texture> heldPicture_;
  bool heldFromWindow_ = false;
};

}  // namespace Engine
