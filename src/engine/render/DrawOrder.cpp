#include "engine/render/DrawOrder.h"

#include <GLES3/gl3.h>

#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Stage.h"
#include "engine/render/Particles.h"
#include "engine/render/Screen.h"
#include "engine/render3d/Draw3D.h"
#include "engine/runtime/Overlay.h"
#include "engine/text/Label.h"

namespace Engine {
namespace {

/// Deep enough for an element of an overlay canvas to turn about x or y.
constexpr float OVERLAY_DEPTH = 10000;

/// A place among siblings: the things in one sorting group, or in none.
struct Rank {
  int order;
  float nearness;
  /// Keeps the members of two groups that tie from mixing.
  uint32_t group;

  auto operator<=>(const Rank&) const = default;
};

struct Entry {
  Drawable drawable;
  /// The rank of each group around the thing, outermost first, and then its own. Deeper groups count as one thing.
  std::array<Rank, 4> ranks{};
};

bool IsOnDeviceOverlay(const Component* component) { return component->Object().GetScene() == Stage::OverlayScene(); }

/// What a camera shows besides its meshes, as a digest that changes when any of it does: where its sprites and
/// particles are, and the labels' texts, colours and places.
size_t WhatIsPainted(const Camera& camera) {
  size_t digest = 0;
  const auto mix = [&digest](const void* bytes, size_t size) {
    digest ^= std::hash<std::string_view>()(std::string_view(static_cast<const char*>(bytes), size)) + 0x9e3779b9 +
              (digest << 6) + (digest >> 2);
  };
  for (const Renderer* renderer : Renderer::Live()) {
    if (camera.Sees(renderer->Object().Layer())) mix(&renderer->Object().WorldMatrix(), sizeof(Mat4));
  }
  for (const Particles* particles : Particles::Live()) {
    if (particles->Count() == 0 || !camera.Sees(particles->Object().Layer())) continue;
    const std::vector<Vec3> places = particles->WorldPositions();
    mix(places.data(), places.size() * sizeof(Vec3));
  }
  for (const Label* label : Label::Live()) {
    const Ref<Canvas> root = Canvas::RootOf(label->Object());
    if (!root) continue;
    const bool seen =
        root->mode == CanvasMode::World ? camera.Sees(label->Object().Layer()) : root->ViewCamera().Get() == &camera;
    if (!seen) continue;
    mix(label->text.data(), label->text.size());
    mix(&label->color, sizeof label->color);
    mix(&label->visibleCharacters, sizeof label->visibleCharacters);
    mix(&label->Object().WorldMatrix(), sizeof(Mat4));
  }
  return digest;
}

void DrawCamera(const Camera& camera, Texture* target, bool hidden = false) {
  // A camera that draws shows its scene, even while all that it holds is out of view.
  Texture::DrawingFor(camera.Object().GetScene());
  Painter painter(target, camera.ViewProjection(), hidden);
  painter.SetViewer(camera.Pose());
  if (camera.background) painter.Clear(*camera.background);
  const bool depth = Draw3D::Needed(camera);
  if (depth) Draw3D::Draw(camera, target);
  for (const auto& [renderer, canvas] : DrawablesOf(camera)) {
    Texture::DrawingFor((canvas ? canvas->Object() : renderer->Object()).GetScene());
    if (canvas) {
      // Interface laid over the view stays on top; a canvas in the world goes behind what stands before it.
      painter.SetDepthTest(depth && Canvas::RootOf(canvas->Object())->mode == CanvasMode::World);
      canvas->Paint(painter);
      continue;
    }
    painter.SetDepthTest(depth);
    painter.SetTransform(renderer->Object().WorldMatrix());
    painter.SetMaterial(renderer->material);
    Guarded(renderer, [&] { renderer->Paint(painter); });
  }
}

/// Copies the whole of one picture over another of its size (the window where null), turned over if asked: the
/// window's first row is its bottom, a texture's its top.
void CopyPicture(Texture* from, Texture* to, bool turned) {
  const glm::ivec2 size = (from ? from : to)->Size();
  // Made first: making a framebuffer binds it for reading too.
  const unsigned read = from ? from->Framebuffer() : 0, draw = to ? to->Framebuffer() : 0;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, turned ? size.y : 0, size.x, turned ? 0 : size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

std::vector<Camera*> CamerasInOrder() {
  std::vector<Camera*> cameras = Camera::Live();
  std::erase_if(cameras, [](const Camera* camera) { return !Stage::IsDrawn(camera->Object()); });
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
  return cameras;
}

std::vector<Drawable> DrawablesOf(const Camera& camera, bool withRenderers) {
  const Vec3 forward = camera.Pose()[2];
  std::unordered_map<uint32_t, int> groupOrders;
  for (const SortingGroup* group : SortingGroup::Live()) {
    groupOrders[group->Object().TrackingHandle().index] = group->sortingOrder;
  }

  std::vector<Entry> entries;
  const auto add = [&](Drawable drawable, Node node, int order) {
    if (!Stage::IsDrawn(node)) return;
    auto& ranks = entries.emplace_back(drawable).ranks;
    ranks[0] = {order, -glm::dot(node.WorldPosition(), forward), 0};
    for (; node && !groupOrders.empty(); node = node.Parent()) {
      const auto group = groupOrders.find(node.TrackingHandle().index);
      if (group == groupOrders.end()) continue;
      std::shift_right(ranks.begin(), ranks.end(), 1);
      ranks[0] = {group->second, -glm::dot(node.WorldPosition(), forward), group->first};
    }
  };
  for (Renderer* renderer : withRenderers ? Renderer::Live() : std::vector<Renderer*>()) {
    if (camera.Sees(renderer->Object().Layer()))
      add({.renderer = renderer}, renderer->Object(), renderer->sortingOrder);
  }
  for (Canvas* canvas : Canvas::Live()) {
    const Canvas& root = *Canvas::RootOf(canvas->Object());
    const bool seen =
        root.mode == CanvasMode::World ? camera.Sees(canvas->Object().Layer()) : root.ViewCamera().Get() == &camera;
    if (seen) add({.canvas = canvas}, root.Object(), canvas->sortingOrder);
  }

  if (!std::ranges::is_sorted(entries, {}, &Entry::ranks)) std::ranges::stable_sort(entries, {}, &Entry::ranks);
  std::vector<Drawable> drawables;
  drawables.reserve(entries.size());
  for (const Entry& entry : entries) drawables.push_back(entry.drawable);
  return drawables;
}

std::vector<Canvas*> OverlayCanvases() {
  std::vector<Canvas*> canvases = Canvas::Live();
  std::erase_if(canvases, [](const Canvas* canvas) {
    const Canvas& root = *Canvas::RootOf(canvas->Object());
    return root.mode == CanvasMode::World || root.ViewCamera() || !Stage::IsDrawn(root.Object());
  });
  std::ranges::stable_sort(
      canvases, {}, [](const Canvas* canvas) { return std::pair(IsOnDeviceOverlay(canvas), canvas->sortingOrder); });
  return canvases;
}

void Camera::ShowHeld(Texture* window) {
  const glm::ivec2 size = window ? window->Size() : glm::ivec2(Screen::Size());
  if (heldPicture_ && heldPicture_->Size() == size) {
    CopyPicture(heldPicture_.get(), window, heldFromWindow_ != (window == nullptr));
    return;
  }
  DrawCamera(*this, window);
  heldPicture_ = Texture::Blank(size.x, size.y);
  heldFromWindow_ = window == nullptr;
  CopyPicture(window, heldPicture_.get(), false);
}

void DrawScreen(Texture* target) {
  Label::PrepareAll();
  std::vector<Canvas*> overlays = OverlayCanvases();
  if (Overlay::HidesApp()) std::erase_if(overlays, [](const Canvas* canvas) { return !IsOnDeviceOverlay(canvas); });
  // Everything before the last overlay that covers the screen is hidden by it.
  const auto cover = std::ranges::find_if(overlays.rbegin(), overlays.rend(), &Canvas::coversScreen).base();
  const bool covered = cover != overlays.begin();
  if (!covered) Painter(target, Mat4(1)).Clear(BLACK);
  if (!Overlay::HidesApp()) {
    for (Camera* camera : CamerasInOrder()) {
      if (camera->target && camera->drawsOnlyChanges) {
        // A new target is drawn into whatever it films.
        const size_t filmed = Draw3D::WhatIsFilmed(*camera) ^ (WhatIsPainted(*camera) * 31) ^
                              std::hash<const Texture*>()(camera->target.get());
        if (filmed == camera->lastFilmed_) continue;
        camera->lastFilmed_ = filmed;
      }
      if (camera->held_ && !camera->target) {
        camera->ShowHeld(target);
        continue;
      }
      DrawCamera(*camera, camera->target ? camera->target.get() : target, covered && !camera->target);
    }
  }
  {
    const Vec2 size = Screen::Size();
    const Mat4 overlay = glm::ortho(0.0f, size.x, 0.0f, size.y, -OVERLAY_DEPTH, OVERLAY_DEPTH);
    std::optional<Painter> painter(std::in_place, target, overlay, covered);
    for (auto canvas = overlays.begin(); canvas != overlays.end(); ++canvas) {
      if (canvas + 1 == cover) painter.emplace(target, overlay);
      Texture::DrawingFor((*canvas)->Object().GetScene());
      (*canvas)->Paint(*painter);
    }
  }
  Texture::DrawingFor({});
  Draw3D::EndFrame();
}

void Camera::Hold() {
  held_ = true;
  heldPicture_.reset();
}

void Camera::Release() {
  held_ = false;
  heldPicture_.reset();
}

void Camera::Render() {
  if (!target) throw std::logic_error("a camera without a target cannot render on demand");
  Canvas::FitAll();
  Label::PrepareAll();
  DrawCamera(*this, target.get());
  Texture::DrawingFor({});
}

Pixels Screen::Capture() {
  const std::shared_ptr<Texture> picture = Texture::Blank(Size().x, Size().y);
  DrawScreen(picture.get());
  return picture->Read();
}

}  // namespace Engine
