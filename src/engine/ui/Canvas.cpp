/*
 * Draws interface trees, fits their canvases to the screen or a camera, and converts between
 * screen pixels and a node's own plane. Paint walks a branch recursively: each node's components
 * are gathered into Parts, combined with the look inherited from above, and handed down to the
 * children by value, so siblings do not affect each other. Fitting and conversion both ask
 * ViewCamera which camera applies; without one, world positions count as pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

/// The components of one object that matter to drawing, found in one pass.
struct Parts {
  explicit Parts(Node node) {
    for (Component* component : node.Components()) {
      if (!component->IsLive()) continue;
      if (auto* found = dynamic_cast<Graphic*>(component)) {
        graphics.push_back(found);
      } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
        alpha *= group->alpha;
      } else if (const auto* found = dynamic_cast<Mask*>(component)) {
        mask = found;
      } else {
        clips = clips || dynamic_cast<RectMask*>(component);
        if (const auto* effect = dynamic_cast<BranchEffect*>(component)) {
          scale *= effect->DrawnScale();
          tint = tint * effect->DrawnTint();
        }
        isCanvas = isCanvas || dynamic_cast<Canvas*>(component);
      }
    }
  }

  std::vector<Graphic*> graphics;
  const Mask* mask = nullptr;
  float alpha = 1;
  float scale = 1;
  Color tint;
  bool clips = false;
  bool isCanvas = false;
};

/// What the groups and effects above an object do to it.
struct Inherited {
  Color tint;
  /// World positions are multiplied by `scale`, and then moved by `shift`.
  float scale = 1;
  Vec3 shift;

  // Scales the three axes and the position alike, which scales the whole object about the world's
  // origin; `shift` then puts it back where it belongs.
  Mat4 Applied(Mat4 world) const {
    for (int axis = 0; axis < 3; ++axis) world[axis] *= scale;
    world[3] = Vec4(Vec3(world[3]) * scale + shift, 1);
    return world;
  }
};

void PaintBranch(Painter& painter, Node node, Inherited look, bool isTop) {
  const Parts parts(node);
  look.tint = look.tint * parts.tint;
  look.tint.a *= parts.alpha;
  // A fully transparent node hides its children too, so the whole branch is skipped. A nested
  // canvas is left to its own Paint.
  if (look.tint.a <= 0 || (parts.isCanvas && !isTop)) return;
  if (parts.scale != 1) {
    // Keeps the rectangle's centre in place while the branch scales. With the centre at 100 and a
    // scale of 0.92, the shift is 8, and 100 * 0.92 + 8 is 100 again. It needs the scale from
    // above, so it must come before the next line multiplies that.
    look.shift += node.ToWorld({node.LocalRect().Center(), 0}) * look.scale * (1 - parts.scale);
    look.scale *= parts.scale;
  }

  // A mask takes its shape from the Image beside it; without one it cuts nothing off.
  const Ref<Image> shape = parts.mask ? node.Get<Image>() : Ref<Image>();
  for (Graphic* graphic : parts.graphics) {
    const Color shade = graphic->color * graphic->tint * look.tint;
    if (shade.a <= 0 || (graphic == shape.Get() && !parts.mask->showImage)) continue;
    painter.SetTransform(look.Applied(node.WorldMatrix()));
    painter.SetMaterial(graphic->material);
    Guarded(graphic, [&] { graphic->Paint(painter, shade); });
  }

  // The loop may have skipped every graphic, so the clips cannot count on a transform set there.
  if (shape || parts.clips) painter.SetTransform(look.Applied(node.WorldMatrix()));
  if (parts.clips) painter.PushClip(node.LocalRect());
  if (shape) painter.PushMask(shape->sprite, shape->SpriteRect(), shape->borderScale, parts.mask->inverted);
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActive()) PaintBranch(painter, node.Child(i), look, false);
  }
  // Each push above needs exactly one pop under the same condition, or the clip would leak into
  // the siblings drawn next.
  if (shape) painter.PopClip();
  if (parts.clips) painter.PopClip();
}

/// The camera through which `node` is seen; empty on an overlay canvas.
Ref<Camera> CameraOf(Node node) {
  const Ref<Canvas> canvas = Canvas::RootOf(node);
  return canvas ? canvas->ViewCamera() : Camera::Main();
}

}  // namespace

Ref<Canvas> Canvas::RootOf(Node node) {
  Ref<Canvas> root;
  for (; node; node = node.Parent()) {
    // Does not stop at the first canvas: the last one found on the way up is the outermost.
    if (const Ref<Canvas> canvas = node.Get<Canvas>()) root = canvas;
  }
  return root;
}

Ref<Camera> Canvas::ViewCamera() const {
  if (mode == CanvasMode::Overlay) return {};
  return camera ? camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
  const Ref<Camera> view = ViewCamera();
  const Vec2 ratio = (view ? view->PixelSize() : Screen::Size()) / referenceSize;
  // The smaller ratio makes the whole reference fit. For a reference of 2048 x 1536 on a screen of
  // 1920 x 1080 the ratios are 0.9375 and 0.703, so the canvas becomes about 2731 x 1536 units.
  if (!widthOrHeight) return std::min(ratio.x, ratio.y);
  const float balance = std::clamp(*widthOrHeight, 0.0f, 1.0f);
  // A geometric blend, so that opposite ratios cancel out: 2 and 0.5 at a balance of 0.5 give 1.
  return std::pow(ratio.x, 1 - balance) * std::pow(ratio.y, balance);
}

void Canvas::Fit() {
  const Node node = Object();
  // A nested canvas keeps the size and place it has within its parent.
  if (mode == CanvasMode::World || RootOf(node).Get() != this) return;
  const Ref<Camera> view = ViewCamera();
  const Vec2 pixels = view ? view->PixelSize() : Screen::Size();
  // The scale set below is local, so the parent's is divided out; the lower bound avoids dividing
  // by zero.
  const float parentScale = node.Parent() ? std::max(node.Parent().WorldScale().y, 1e-6f) : 1;
  node.SetPivot(Anchor::CENTER).SetSize(pixels / ScaleFactor());
  if (view) {
    // Makes the canvas as tall as the view at `distance`: a view 10 units high and a canvas of
    // 1536 give 10 / 1536. Size is read here, so it must have been set already.
    node.SetScale(view->ViewSize(distance).y / node.Size().y / parentScale).SetRotation(view->Object().Rotation());
    node.SetWorldPosition(Vec3(view->Pose() * Vec4(0, 0, distance, 1)));
  } else {
    node.SetScale(ScaleFactor() / parentScale).SetWorldPosition(Vec3(pixels / 2.0f, 0));
  }
}

void Canvas::FitAll() {
  for (Canvas* canvas : Live()) canvas->Fit();
}

void Canvas::Paint(Painter& painter) const {
  // Starts from the parent's alpha, because PaintBranch multiplies in the canvas's own groups;
  // starting from this object would count them twice.
  PaintBranch(painter, Object(), {WHITE.WithAlpha(CanvasGroup::AlphaOf(Object().Parent()))}, true);
}

bool CanvasGroup::AllowsInteraction(Node node) {
  for (; node; node = node.Parent()) {
    const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

// Multiplies up to the root: two nested groups at 0.5 give 0.25.
float CanvasGroup::AlphaOf(Node node) { return node ? Parts(node).alpha * AlphaOf(node.Parent()) : 1; }

Vec2 LocalToScreen(Node node, Vec2 local) {
  const Vec3 world = node.ToWorld({local, 0});
  const Ref<Camera> camera = CameraOf(node);
  return camera ? camera->WorldToScreen(world) : Vec2(world);
}

std::optional<std::pair<Vec2, float>> Intersect(Node node, const Ray& ray) {
  // Solves origin + distance * direction = centre + x * right + y * up.
  const Mat4& world = node.WorldMatrix();
  // The unknowns are x, y and distance, so the direction moves to the other side of the equation
  // and changes its sign.
  const glm::mat3 axes{Vec3(world[0]), Vec3(world[1]), -ray.direction};
  // Near zero, the ray runs along the plane or an axis is scaled to almost nothing, and the matrix
  // has no usable inverse.
  if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
  const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(world[3]));
  return std::pair(Vec2(solution), solution.z);
}

std::optional<Vec2> ScreenToLocal(Node node, Vec2 screen) {
  const Ref<Camera> camera = CameraOf(node);
  // On an overlay, world x and y are already pixels, so a ray straight along z will do.
  const auto hit = Intersect(node, camera ? camera->ScreenToRay(screen) : Ray{{screen, 0}, {0, 0, 1}});
  return hit ? std::optional(hit->first) : std::nullopt;
}

Rect ScreenBounds(Node node, const Rect& local) {
  // Starts inside out, so that the first corner sets both ends. All four corners are needed, since
  // rotation or perspective can make any of them the outermost.
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2& corner : {Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT, Anchor::TOP_LEFT, Anchor::TOP_RIGHT}) {
    const Vec2 point = LocalToScreen(node, local.At(corner));
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

}  // namespace Engine
