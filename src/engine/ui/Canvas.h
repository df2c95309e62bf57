// The interface is a tree of rectangles under a canvas, drawn parents first and in the order of the children.
#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace Engine {

enum class CanvasMode {
  /// Over everything that cameras draw. World positions are screen pixels.
  Overlay,
  /// Fills a camera's view at `distance`, sorted among the world's renderers.
  Camera,
  /// An object of the world like any other, with the size and scale that it is given.
  World,
};

/// The top of an interface tree. Inside another canvas it only gives its branch a sorting order of its own.
class Canvas : public Component, public Roster<Canvas> {
 public:
  static constexpr float REFERENCE_HEIGHT = 1536;

  /// Added to an object that is already live, a canvas is fitted at once: one for the world says so as it is added,
  /// `Add<Canvas>(CanvasMode::World)`, or it would first be sized and placed for the screen.
  explicit Canvas(CanvasMode mode = CanvasMode::Overlay) : mode(mode) {}

  /// The outermost canvas above `node`, which decides how it is shown; empty if there is none.
  static Ref<Canvas> RootOf(Node node);

  /// Sizes and places the canvas for the screen. The engine does so every frame.
  void Fit();
  static void FitAll();
  /// Draws the branch, without the canvases inside it.
  void Paint(Painter& painter) const;
  /// Screen pixels to one canvas unit.
  float ScaleFactor() const;
  /// The camera that shows this canvas; empty for an overlay.
  Ref<Engine::Camera> ViewCamera() const;

  CanvasMode mode = CanvasMode::Overlay;
  /// The main camera, if empty. With no camera at all, the canvas is shown as an overlay.
  Ref<Engine::Camera> camera;
  float distance = 10;
  int sortingOrder = 0;
  /// The canvas is at least this large, and grows along one axis to fill the screen.
  Vec2 referenceSize{REFERENCE_HEIGHT * 4 / 3, REFERENCE_HEIGHT};
  /// Set, the scale follows the screen's width at 0, its height at 1, and a balance of the two between; the canvas
  /// may then be smaller than `referenceSize` along one axis.
  std::optional<float> widthOrHeight;
  /// Set on an overlay while what it draws hides the whole screen, with nothing showing through: the cameras and the
  /// overlays under it are not drawn, though the pictures that they show are readied as if they were.
  bool coversScreen = false;

 protected:
  void OnEnable() override { Fit(); }
};

/// Fades a branch, or makes it deaf.
class CanvasGroup : public Component {
 public:
  /// Whether no group above `node` has `interactable` off.
  static bool AllowsInteraction(Node node);
  /// How much of `node` the groups on it and above it let be seen.
  static float AlphaOf(Node node);

  float alpha = 1;
  /// Off, the controls inside still block the pointer but do nothing.
  bool interactable = true;
  /// Off, the pointer passes through the branch.
  bool blocksPointer = true;
};

/// For a component that changes how its branch is drawn, and nothing else: not its transform, nor where it is hit.
class BranchEffect {
 public:
  virtual ~BranchEffect() = default;
  /// About the middle of the object's rectangle.
  virtual float DrawnScale() const = 0;
  virtual Color DrawnTint() const = 0;
};

/// Something drawn in its object's rectangle.
class Graphic : public Component {
 public:
  /// `shade` is `color` times `tint`, faded by the groups above. The painter comes with the transform and `material`.
  virtual void Paint(Painter& painter, Color shade) = 0;

  Color color;
  /// A second factor, to highlight a graphic without losing its colour.
  Color tint;
  Material material;
  /// Stops the pointer, as a dialog's backdrop does. An object that handles the pointer needs no such graphic.
  bool blocksPointer = false;
};

/// Cuts its branch off at the edges of its rectangle.
class RectMask : public Component {};

/// Shows its children only where the `Image` on the same object is opaque; inverted, only where it is not.
class Mask : public Component {
 public:
  bool showImage = false;
  bool inverted = false;
};

/// Where a point of `node`'s own space is on the screen, on a canvas of any mode or in the world.
Vec2 LocalToScreen(Node node, Vec2 local = {});
/// The point of `node`'s plane that lies under `screen`; nothing if the plane is seen edge on.
std::optional<Vec2> ScreenToLocal(Node node, Vec2 screen);
/// The point of `node`'s plane that `ray` meets, and how far along the ray that is.
std::optional<std::pair<Vec2, float>> Intersect(Node node, const Ray& ray);
/// The upright box on the screen around `local`, a rectangle of `node`'s own space.
Rect ScreenBounds(Node node, const Rect& local);

}  // namespace Engine
