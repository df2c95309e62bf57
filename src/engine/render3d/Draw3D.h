// The 3D part of a camera's drawing: the sky, then the meshes, with depth, before the painter draws sprites, text and
// world canvases over them with the same depth. Only the engine includes this.
#pragma once

#include <chrono>

#include "engine/render/Camera.h"

namespace Engine {

class MeshRenderer;

struct Draw3D {
  /// What the last frame cost, over all cameras.
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
    /// Texels of the sun's shadow map drawn again, which happens only when what stands still or the map's box changes.
    int shadowTexels = 0;
    /// Corners of skinned meshes posed, each once a frame however many passes draw it.
    int posedVertices = 0;
    /// Shader programs compiled, which the first draw with each would otherwise wait for.
    int programsCompiled = 0;
    /// Draws made to prepare programs: a triangle for each program and state that a pass would draw with.
    int preparedDraws = 0;
  };

  /// Whether the camera sees any mesh, and so needs a depth buffer.
  static bool Needed(const Camera& camera);
  /// Draws into `target` (the window if null), which the camera has just cleared.
  static void Draw(const Camera& camera, Texture* target);
  /// A digest of what the camera would draw of the meshes and their light: the same while nothing it sees changes.
  static size_t WhatIsFilmed(const Camera& camera);
  /// Tells renderers whether they came into some camera's view or left every one, whether or not the frame is drawn.
  static void UpdateVisibility();
  /// Compiles what the live cameras would draw with, with and without the sun's shadow map and the grading, so that
  /// neither the first frames nor a change of quality wait for it: each camera draws one triangle of each program and
  /// state that it would draw with, for each, within one pixel, the sun's depth into a map of its own. The renderer
  /// makes its pixel code for a state at the first draw with it. A scene's load does it, behind its transition.
  /// Past `until` it leaves the rest for the next call, once one look is prepared: answers whether all are.
  static bool Prepare(std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());
  /// Prepares again if a frame since has drawn a look that needed a program of its own, such as a figure that came
  /// after the load: the same look at the other qualities is compiled then, not when the quality changes. Goes on
  /// with what an earlier call left, until `until`.
  static void PrepareWhatIsNew(
      std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());
  /// Has the next `PrepareWhatIsNew` prepare, as after a scene's load.
  static void PrepareBeforeNextDraw();
  /// Whether nothing is left to prepare: a scene's load, or a look drawn since, leaves some until it is done. Without
  /// a graphics context there is nothing to prepare with, and so nothing left.
  static bool IsPrepared();
  /// Keeps what the frame cost.
  static void EndFrame();
  static Stats LastFrame();
  /// Lets go of the sun's shadow map and the programs, once no mesh is left, until a frame needs them again. A dialog
  /// that closes over a 3D scene keeps them, and with the map what stands still in it.
  static void ReleaseUnused();
  /// How many programs are kept for drawing.
  static size_t ProgramsKept();

  /// Finds the ground below a point, for the round shadows: physics sets it. Without it, or without ground, a
  /// shadow lies under the figure's feet.
  static inline std::function<std::optional<float>(Vec3)> ShadowGround;

  /// How much the 3D view costs: the sun's shadow map, and a last touch of colour and contrast on every surface.
  enum class Quality { Low, Medium, High };
  static void SetQuality(Quality quality);
  static inline Quality quality = Quality::Medium;
  static constexpr float DEFAULT_SHADOW_DISTANCE = 100;
  /// How far from the camera the sun casts shadows; 0 turns its shadow map off. The round shadows stay. The map holds
  /// what stands still; what moves, figures included, casts only its round shadow, if it has one.
  static inline float shadowDistance = 0;
  static inline bool postProcessing = false;

  /// Renderers on this layer get a dark outline, like things that can be tapped; -1 for none.
  static inline int outlineLayer = -1;
  static inline float outlineWidth = 0.04f;
  static inline Color outlineColor = Color::Hex(0x4D22AD);

  /// Whether a renderer has stood long enough in one place to cast into the sun's map, or stands where it was first
  /// seen; it counts the frames. Skinned meshes never do.
  static bool StandsStill(MeshRenderer& renderer);
};

}  // namespace Engine
