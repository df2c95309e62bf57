/*
 * Turns quads and sprites into batched GL draw calls on a texture or the window. `Quad` moves
 * corners into the world, drops what falls outside the clip and queues the rest; `Flush` draws the
 * queue with the texture, material, clip and masks then in force. Whatever changes that state must
 * therefore flush first. The queue and the GL buffers are shared by the painters, so one painter's
 * quads must be flushed, at the latest by its destructor, before another queues its own.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <glm/gtc/type_ptr.hpp>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/render/Shaders.h"
#include "engine/render/Window.h"

namespace Engine {
namespace {

/// Deeper masks still confine drawing to their boxes.
constexpr size_t MAX_MASKS = 2;
// Gives 32768 vertices, which 16-bit indices can still address.
constexpr size_t MAX_QUADS = 8192;

// The layout that `CreateBuffers` describes to GL, so the two must change together. The tint is
// already multiplied by its alpha.
struct GpuVertex {
  Vec3 position;
  Vec2 uv;
  uint8_t tint[4];
  Vec4 extra;
};

std::vector<GpuVertex> batch;
/// Whether the batch is drawn so small that it needs its texture's mip levels.
bool batchIsMinified = false;
/// Ignores mip levels, which keeps a picture sharp and spares the software renderer a quarter of its work.
unsigned fullSizeSampler = 0;
/// The painter's vertex array and its quads' buffer, bound again after 3D drawing has used others.
unsigned vertexArray = 0;
unsigned quadBuffer = 0;
int drawCalls = 0, triangles = 0;
Painter::Coverage covered;
/// The pixels that the batch's quads fill, by their boxes on the target.
double batchPixels = 0;

// Compares areas, not sides: 100 x 100 texels on 50 x 50 pixels are 10000 against 3.6 * 2500 =
// 9000, so minified; on 60 x 60 pixels they are not. Corners 0 and 2 must lie opposite each other.
bool IsMinified(Texture& texture, const std::array<Vertex, 4>& corners, Vec2 pixels) {
  constexpr float MOST_TEXELS_TO_A_PIXEL = 3.6f;
  texture.Name();  // A page only learns its size when it is read.
  const Vec2 texels = glm::abs(corners[2].uv - corners[0].uv) * Vec2(texture.Size());
  return texels.x * texels.y > MOST_TEXELS_TO_A_PIXEL * pixels.x * pixels.y;
}

void CreateBuffers() {
  glGenSamplers(1, &fullSizeSampler);
  glSamplerParameteri(fullSizeSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(fullSizeSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(fullSizeSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  unsigned buffers[2];
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(2, buffers);
  quadBuffer = buffers[1];

  std::vector<uint16_t> indices;
  for (size_t quad = 0; quad < MAX_QUADS; ++quad) {
    // Two triangles that share the diagonal from corner 0 to corner 2; the second quad gets 4, 5,
    // 6, 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  // The vertex array remembers this binding, so it must be bound by now. It does not remember the
  // array buffer's, which `Flush` binds again before uploading.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);

  glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
  const auto attribute = [](int index, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(GpuVertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(GpuVertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, tint));
  attribute(3, 4, GL_FLOAT, offsetof(GpuVertex, extra));
}

// Expects colours multiplied by their alpha. Additive and Multiply keep the target's alpha.
// Multiply fades with the source's alpha: a channel of 0.5 at alpha 0.5 arrives as 0.25 and scales
// the target by 0.25 + (1 - 0.5) = 0.75.
void SetBlend(Blend blend) {
  blend == Blend::Opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  if (blend == Blend::Normal) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  if (blend == Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

/// A sprite laid over a rectangle: the four edges along each axis, left to right and bottom to top.
struct Slices {
  Slices(const Sprite& sprite, const Rect& rect, float borderScale) {
    const Insets& border = sprite.border;
    const Rect drawn{rect.At(sprite.content.min), rect.At(sprite.content.max)};
    // In a box too small for them the borders shrink alike, so that round corners stay round.
    const Vec2 needed(border.left + border.right, border.top + border.bottom);
    // Borders of 10 and 10 in a box 10 wide have room 0.5, so both shrink to 5 and the middle
    // column has no width. The lower bound avoids dividing by zero where an axis has no borders.
    const Vec2 room = glm::abs(drawn.Size()) / glm::max(needed, 1e-6f);
    const float scale = std::min({borderScale, room.x, room.y});
    x = {drawn.min.x, drawn.min.x + border.left * scale, drawn.max.x - border.right * scale, drawn.max.x};
    y = {drawn.min.y, drawn.min.y + border.bottom * scale, drawn.max.y - border.top * scale, drawn.max.y};

    const Rect& uv = sprite.uv;
    const Vec2 perUnit = uv.Size() / glm::max(sprite.size, 1e-6f);
    u = {uv.min.x, uv.min.x + border.left * perUnit.x, uv.max.x - border.right * perUnit.x, uv.max.x};
    // Falls while y rises, because a picture's first row is its top.
    v = {uv.max.y, uv.max.y - border.bottom * perUnit.y, uv.min.y + border.top * perUnit.y, uv.min.y};
  }

  Vec4 x, y, u, v;
};

}  // namespace

Painter::Painter(Texture* target, const Mat4& viewProjection, bool hidden)
    : target_(target),
      targetSize_(target ? Vec2(target->Size()) : Screen::Size()),
      viewProjection_(viewProjection),
      hidden_(hidden) {
  // The buffers below need a GL context, so this comes first. They are made once, by the first
  // painter.
  Window::NeedContext();
  [[maybe_unused]] static const bool created = (CreateBuffers(), true);
  // A texture's first row is its top, the window's its bottom.
  if (target) {
    for (int column = 0; column < 4; ++column) viewProjection_[column].y *= -1;
  }
  // The clip at the bottom of the stack is the whole target; `clips_.back()` relies on it staying
  // there.
  clips_.push_back({{{0, 0}, targetSize_}});
}

Painter::~Painter() { Flush(); }

void Painter::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, target_ ? target_->Framebuffer() : 0);
  glViewport(0, 0, targetSize_.x, targetSize_.y);
  const glm::ivec2 min = glm::round(clips_.back().scissor.min);
  // Both edges are rounded, rather than the size, so neighbouring clips meet without a gap: 10.4
  // to 20.6 becomes 10 to 21. GL rejects a negative size, hence the floor of 0.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clips_.back().scissor.max)) - min, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
}

void Painter::Clear(Color color) {
  if (hidden_) return;
  Flush();
  // An empty queue makes `Flush` return before it binds anything. Binding also sets the scissor,
  // so clearing stays within the current clip.
  Bind();
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::SetDepthTest(bool depthTest) {
  if (depthTest == depthTest_) return;
  Flush();
  depthTest_ = depthTest;
}

// An equal material leaves the batch whole, so things drawn in a row with the same one can share a
// draw call.
void Painter::SetMaterial(const Material& material) {
  if (material == material_) return;
  Flush();
  material_ = material;
}

void Painter::Quad(Texture* texture, const std::array<Vertex, 4>& corners) {
  std::array<Vec3, 4> world;
  for (int i = 0; i < 4; ++i) {
    world[i] = transform_[0] * corners[i].position.x + transform_[1] * corners[i].position.y + transform_[3];
  }
  const Rect bounds = BoundsOnTarget(world);
  const Rect filled = bounds.Intersection(clips_.back().scissor);
  if (filled.IsEmpty()) return;
  if (hidden_) {
    if (texture) texture->Name();
    return;
  }

  const bool minified = texture && !material_.shader && IsMinified(*texture, corners, bounds.Size());
  // One draw call has one texture, one filter and one blend state. The flush must come before the
  // assignments below, since it draws the old batch by the old values.
  if (texture != texture_ || drawingSolid_ != solid_ || minified != batchIsMinified || batch.size() == MAX_QUADS * 4) {
    Flush();
  }
  batchIsMinified = minified;
  texture_ = texture;
  solid_ = drawingSolid_;
  batchPixels += filled.Size().x * filled.Size().y;
  for (int i = 0; i < 4; ++i) {
    const auto& [r, g, b, a] = corners[i].color;
    const Vec4 extra = material_.worldInExtra ? Vec4(world[i], 0) : corners[i].extra;
    batch.push_back({world[i], corners[i].uv, {Byte(r * a), Byte(g * a), Byte(b * a), Byte(a)}, extra});
  }
}

void Painter::Quad(Texture* texture, const Rect& rect, const Rect& uv, Color color, Vec4 extra) {
  Quad(texture, {{{rect.min, {uv.min.x, uv.max.y}, color, extra},
                  {{rect.max.x, rect.min.y}, uv.max, color, extra},
                  {rect.max, {uv.max.x, uv.min.y}, color, extra},
                  {{rect.min.x, rect.max.y}, uv.min, color, extra}}});
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  // Lets `Flush` turn blending off for quads that hide what is behind them. Reset at the end, so
  // that quads passed straight to `Quad` count as see-through.
  drawingSolid_ = (sprite.opaque || !sprite) && color.a >= 1;
  if (sprite.border == Insets{}) {
    Quad(sprite.texture.get(), {rect.At(sprite.content.min), rect.At(sprite.content.max)}, sprite.uv, color);
  } else {
    const auto [x, y, u, v] = Slices(sprite, rect, borderScale);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (x[column] == x[column + 1] || y[row] == y[row + 1]) continue;
        Quad(sprite.texture.get(), {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
             {{u[column], v[row + 1]}, {u[column + 1], v[row]}}, color);
      }
    }
  }
  drawingSolid_ = false;
}

// In the target's own pixels. With the viewport 800 wide, a point in the middle has x = 0 after
// the division, so (0 + 1) * 0.5 * 800 = 400.
Rect Painter::BoundsOnTarget(std::span<const Vec3> world) const {
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec3& point : world) {
    const Vec4 clip = viewProjection_ * Vec4(point, 1);
    if (clip.w <= 0) return {{0, 0}, targetSize_};  // Partly behind the camera: it could be anywhere.
    const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * 0.5f * targetSize_;
    bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
  }
  return bounds;
}

Rect Painter::BoundsOnTarget(const Rect& rect) const {
  const auto corner = [&](float x, float y) { return Vec3(transform_ * Vec4(rect.At({x, y}), 0, 1)); };
  return BoundsOnTarget(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

// The box around a straight line has the line's length as its diagonal, so this measures one unit
// along each axis, turned or not, and takes the longer.
float Painter::PixelsPerUnit() const {
  const auto length = [&](Vec2 unit) { return glm::length(BoundsOnTarget(Rect{{0, 0}, unit}).Size()); };
  return std::max(length({1, 0}), length({0, 1}));
}

// Tests the cube around the ball, so it may say yes to a ball that just misses the clip. The bits
// of `corner` pick the signs: 5 is +x, -y, +z.
bool Painter::Reaches(Vec3 center, float radius) const {
  std::array<Vec3, 8> box;
  for (int corner = 0; corner < 8; ++corner) {
    box[corner] = center + radius * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
  }
  return !BoundsOnTarget(box).Intersection(clips_.back().scissor).IsEmpty();
}

// Queued quads belong to the old clip and go out first. The new one starts from its parent's box
// and masks and can only narrow the box. Each push needs one `PopClip`.
void Painter::PushClip(const Rect& rect) {
  Flush();
  ClipState clip = clips_.back();
  clip.scissor = clip.scissor.Intersection(BoundsOnTarget(rect));
  clips_.push_back(std::move(clip));
}

void Painter::PushMask(const Sprite& sprite, const Rect& rect, float borderScale, bool inverted) {
  Flush();
  ClipState& clip = clips_.emplace_back(ClipState(clips_.back()));
  const Rect bounds = BoundsOnTarget(rect);
  // An inverted mask shows what lies outside its shape, so its box must not confine drawing.
  if (!inverted) clip.scissor = clip.scissor.Intersection(bounds);
  // The clip is already pushed, so `PopClip` still matches.
  if (bounds.IsEmpty() || (!sprite && !inverted)) return;

  static const Sprite& solid = *new Sprite(Sprite::FromTexture(Texture::FromPixels([] {
    Pixels pixel(1, 1);
    pixel.Set(0, 0, WHITE);
    return pixel;
  }())));
  const Sprite& shape = sprite ? sprite : solid;
  if (hidden_) shape.texture->Name();
  Mat4 toWorld = transform_;
  // A unit normal replaces the z axis, so that a transform flattened along z can still be
  // inverted.
  toWorld[2] = Vec4(glm::normalize(glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1]))), 0);
  const auto [x, y, u, v] = Slices(shape, rect, borderScale);
  // Drops the outermost mask; the box it set stays in the scissor.
  if (clip.masks.size() == MAX_MASKS) clip.masks.erase(clip.masks.begin());
  clip.masks.push_back({shape.texture, glm::inverse(toWorld), x, y, u, v, inverted});
}

void Painter::PopClip() {
  Flush();
  clips_.pop_back();
}

void Painter::Flush() {
  if (batch.empty()) return;
  const std::vector<MaskState>& masks = clips_.back().masks;
  ShaderProgram& program = ShaderProgram::For(material_.shader, texture_ != nullptr, masks.size());
  glUseProgram(program.Name());
  glUniformMatrix4fv(program.Uniform("viewProjection"), 1, false, glm::value_ptr(viewProjection_));
  for (const auto& [name, value] : material_.values) glUniform4fv(program.Uniform(name), 1, glm::value_ptr(value));

  for (size_t i = 0; i < masks.size(); ++i) {
    const MaskState& mask = masks[i];
    const auto uniform = [&](const char* name) { return program.Uniform(fmt::format("mask{}[{}]", name, i)); };
    // Masks take the texture units from 1 up, leaving unit 0 to the batch's own picture.
    glActiveTexture(GL_TEXTURE1 + i);
    glBindTexture(GL_TEXTURE_2D, mask.texture->Name());
    glBindSampler(1 + i, fullSizeSampler);
    glUniform1i(uniform("Picture"), 1 + i);
    glUniformMatrix4fv(uniform("ToLocal"), 1, false, glm::value_ptr(mask.toLocal));
    glUniform4fv(uniform("X"), 1, glm::value_ptr(mask.x));
    glUniform4fv(uniform("Y"), 1, glm::value_ptr(mask.y));
    glUniform4fv(uniform("U"), 1, glm::value_ptr(mask.u));
    glUniform4fv(uniform("V"), 1, glm::value_ptr(mask.v));
    glUniform1f(uniform("Inverted"), mask.inverted);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->Name() : 0);
  // Sampler 0 means none, which leaves the texture's own filter, with its mip levels, in force.
  glBindSampler(0, batchIsMinified ? 0 : fullSizeSampler);

  Bind();
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
  // Quads are hidden by nearer 3D things but write no depth, so among themselves the later one
  // stays on top.
  if (depthTest_) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  // A mask or a custom shader could make even solid quads see-through, so these keep their
  // blending.
  const bool covers = solid_ && masks.empty() && !material_.shader && material_.blend == Blend::Normal;
  SetBlend(covers ? Blend::Opaque : material_.blend);
  glBufferData(GL_ARRAY_BUFFER, batch.size() * sizeof(GpuVertex), batch.data(), GL_STREAM_DRAW);
  // Four vertices make six indices and two triangles: 3 quads are 12 vertices, 18 indices and 6
  // triangles.
  glDrawElements(GL_TRIANGLES, batch.size() / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls;
  triangles += batch.size() / 2;
  (covers || material_.blend == Blend::Opaque ? covered.opaque : covered.blended) += batchPixels;
  batchPixels = 0;
  batch.clear();
}

// This count and the two below add up over all painters and are not reset here, so a frame's share
// is a difference.
int Painter::DrawCalls() { return drawCalls; }

int Painter::Triangles() { return triangles; }

Painter::Coverage Painter::Covered() { return covered; }

}  // namespace Engine
