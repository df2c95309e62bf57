/*
 * Moves short-lived particles and paints them as textured quads, on a canvas, in a flat world or
 * in 3D. In a frame, OnLateUpdate calls Simulate, which ages and moves the living, removes the
 * expired and then has EmitDue add new ones through Emit. Painting is separate: a graphic or
 * renderer on the same node forwards to Paint, which leaves the particles as they are. Positions
 * are kept in the space that Space() answers, so emission and painting must agree on it. Emit also
 * loads the sprites, which painting counts on.
 */
#include "engine/render/Particles.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

class ParticleGraphic : public Graphic {
 public:
  // The blend is copied once, here, so a later change to `settings.blend` does not reach the
  // material.
  explicit ParticleGraphic(Particles& particles) : particles_(particles) { material.blend = particles.settings.blend; }
  void Paint(Painter& painter, Color shade) override {
    if (particles_) particles_->Paint(painter, shade);
  }

 private:
  Ref<Particles> particles_;
};

class ParticleRenderer : public Renderer {
 public:
  explicit ParticleRenderer(Particles& particles) : particles_(particles) { material.blend = particles.settings.blend; }
  void Paint(Painter& painter) override {
    if (particles_) particles_->Paint(painter, WHITE);
  }

 private:
  Ref<Particles> particles_;
};

// The texture is held weakly, so emitters share one dot while it is in use, and it is made afresh
// after the last holder lets go.
Sprite SoftDot() {
  constexpr int SIZE = 48;
  static std::weak_ptr<Texture> shared;
  std::shared_ptr<Texture> texture = shared.lock();
  if (!texture) {
    Pixels pixels(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
      for (int x = 0; x < SIZE; ++x) {
        // Distance of the pixel's centre from the middle, where 1 is the edge of the picture.
        // Alpha is full up to 0.55 and none from 1, so the corners stay clear.
        const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.0f / SIZE) - 1.0f);
        pixels.Set(x, y, WHITE.WithAlpha(1 - glm::smoothstep(0.55f, 1.0f, radius)));
      }
    }
    shared = texture = Texture::FromPixels(std::move(pixels));
  }
  return Sprite::FromTexture(texture);
}

/// The value at the fraction `t` of a list of evenly spaced stops.
template <class T>
T Along(const std::vector<T>& stops, float t, T otherwise) {
  // `t` must lie within 0 to 1. Stops {1, 1, 1, 0} at 5/6 give place 2.5, halfway between the
  // third and the fourth, so 0.5; at 1 the `min` below keeps the second index inside the list.
  if (stops.empty()) return otherwise;
  const float place = t * (stops.size() - 1);
  const size_t before = place;
  return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - before);
}

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// Two directions at right angles to `axis` and to each other.
std::pair<Vec3, Vec3> Across(Vec3 axis) {
  // The helper must not be nearly parallel to the axis, or the cross product would shrink towards
  // zero and give no direction.
  const Vec3 other = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  const Vec3 first = Normalized(glm::cross(axis, other));
  return {first, glm::cross(axis, first)};
}

/// How much a matrix enlarges, on the whole.
float Enlargement(const Mat4& matrix) { return std::cbrt(std::abs(glm::determinant(Mat3(matrix)))); }

}  // namespace

Particles& Particles::OnCanvas(Node node, ParticleSettings settings) {
  auto& particles = node.Add<Particles>(std::move(settings));
  node.Add<ParticleGraphic>(particles);
  return particles;
}

Particles& Particles::InWorld(Node node, ParticleSettings settings, int sortingOrder) {
  auto& particles = node.Add<Particles>(std::move(settings));
  node.Add<ParticleRenderer>(particles).sortingOrder = sortingOrder;
  return particles;
}

Particles& Particles::In3D(Node node, ParticleSettings settings, int sortingOrder) {
  auto& particles = node.Add<Particles>(std::move(settings), true);
  node.Add<ParticleRenderer>(particles).sortingOrder = sortingOrder;
  return particles;
}

Particles::Particles(ParticleSettings settings, bool in3D) : settings(std::move(settings)), in3D_(in3D) {
  // Default-seeded and shared, so emitters get different seeds, yet the same ones in each run if
  // they are made in the same order.
  static std::mt19937 seeds;
  chance_.seed(seeds());
}

void Particles::Play() {
  // The pause is lifted before IsPlaying looks, as that answers false while paused. An emitter
  // that was paused midway resumes; otherwise the clock starts over, and particles still alive are
  // kept.
  if (std::exchange(paused_, false) && IsPlaying()) return;
  emitting_ = starting_ = used_ = true;
  time_ = owed_ = 0;
}

void Particles::Stop() { emitting_ = starting_ = paused_ = false; }

void Particles::OnEnable() {
  if (settings.playOnEnable) Play();
}

void Particles::OnDisable() {
  Stop();
  Clear();
}

float Particles::Draw(Between range) { return Lerp(range.min, range.max, std::generate_canonical<float, 24>(chance_)); }

// `count` must not be 0. Emit checks the colours for that, and LoadSprites leaves at least one
// sprite.
size_t Particles::DrawIndex(size_t count) { return chance_() % count; }

Vec3 Particles::DrawBirthplace() {
  if (in3D_) {
    if (settings.shape == EmitterShape::Box) {
      return Vec3{Draw({-0.5, 0.5}), Draw({-0.5, 0.5}), Draw({-0.5, 0.5})} * settings.area3D;
    }
    // Evenly over the sphere, and evenly through the ball.
    const float z = Draw({-1, 1}), turn = glm::radians(Draw({0, 360})), across = std::sqrt(1 - z * z);
    // The cube root keeps the middle from crowding: a draw of 0.125 gives radius 0.5, so the inner
    // half holds an eighth of the particles, as it does of the volume.
    const float radius = settings.shape == EmitterShape::Ring ? 1 : std::cbrt(Draw({0, 1}));
    return Vec3(across * std::cos(turn), across * std::sin(turn), z) * radius * settings.area3D / 2.0f;
  }
  if (settings.shape == EmitterShape::Box) return Vec3(Vec2{Draw({-0.5, 0.5}), Draw({-0.5, 0.5})} * settings.area, 0);
  // On a disc the share grows with the square, hence the square root: a draw of 0.25 gives radius
  // 0.5.
  const float radius = settings.shape == EmitterShape::Ring ? 1 : std::sqrt(Draw({0, 1}));
  return Vec3(Heading(Draw({0, 360})) * radius * settings.area / 2.0f, 0);
}

Vec3 Particles::DrawHeading() {
  // A spread of 60 about direction 90 gives angles from 60 to 120.
  if (!in3D_) return Vec3(Heading(settings.direction + settings.spread * Draw({-0.5, 0.5})), 0);
  // Evenly over the cap of the sphere that the cone cuts out.
  const float half = glm::radians(std::clamp(settings.spread3D, 0.0f, 360.0f) / 2);
  // Equal slices of height along the axis cut equal areas from a sphere. A spread of 120 draws `z`
  // from 0.5 to 1, and one of 360 from -1 to 1, which is every way.
  const float z = Draw({std::cos(half), 1}), turn = glm::radians(Draw({0, 360})), across = std::sqrt(1 - z * z);
  const Vec3 axis = Normalized(settings.direction3D);
  if (axis == Vec3(0)) return Vec3(0);
  const auto [u, v] = Across(axis);
  return axis * z + (u * std::cos(turn) + v * std::sin(turn)) * across;
}

// Without `worldSpace` this is the object's matrix, so living particles follow it. Flat particles
// that stay behind use the root canvas, or else a plane at the object's depth, since their own z
// is 0.
Mat4 Particles::Space() const {
  if (!settings.worldSpace) return Object().WorldMatrix();
  if (in3D_) return Mat4(1);
  if (const Ref<Canvas> canvas = Canvas::RootOf(Object())) return canvas->Object().WorldMatrix();
  Mat4 plane(1);
  plane[3].z = Object().WorldPosition().z;
  return plane;
}

void Particles::LoadSprites() {
  // Comparing keys lets a change of `settings.sprites` take effect at the next Emit. Keys that do
  // not load are skipped, and the dot stands in if none is left.
  if (!sprites_.empty() && spriteKeys_ == settings.sprites) return;
  spriteKeys_ = settings.sprites;
  sprites_.clear();
  for (const std::string& key : spriteKeys_) {
    if (Sprite sprite = Assets::LoadSprite(key)) sprites_.push_back(std::move(sprite));
  }
  if (sprites_.empty()) sprites_.push_back(SoftDot());
}

void Particles::Emit(int count) {
  // With 990 alive of at most 1000, a call for 30 adds 10. The room is negative if the limit was
  // lowered below the living, and then nothing is added.
  count = std::min(count, settings.maxParticles - Count());
  if (count <= 0) return;
  used_ = true;
  LoadSprites();
  // Born in the object's space, turned (but not scaled) into the world's if they stay behind.
  const Mat4 toSpace = settings.worldSpace ? glm::inverse(Space()) * Object().WorldMatrix() : Mat4(1);
  Vec3 right = Normalized(Vec3(toSpace[0])), up = Normalized(Vec3(toSpace[1])), forward = Normalized(Vec3(toSpace[2]));
  if (!in3D_) {
    right = Vec3(Normalized(Vec2(toSpace[0])), 0);
    up = Vec3(Normalized(Vec2(toSpace[1])), 0);
    forward = Vec3(0);
  }
  const auto turned = [&](Vec3 local) { return right * local.x + up * local.y + forward * local.z; };
  const Vec3 origin = in3D_ ? Vec3(toSpace[3]) : Vec3(Vec2(toSpace[3]), 0);
  for (int i = 0; i < count; ++i) {
    const Vec3 heading = DrawHeading();
    // The fields are drawn in the order written, after the heading, so reordering them changes
    // what a given seed produces.
    particles_.push_back({.position = origin + turned(DrawBirthplace()),
                          .velocity = turned(heading) * Draw(settings.speed),
                          .age = 0,
                          .lifetime = Draw(settings.lifetime),
                          .size = Draw(settings.size),
                          .angle = Draw(settings.angle),
                          .spin = Draw(settings.spin),
                          .color = settings.colors.empty() ? WHITE : settings.colors[DrawIndex(settings.colors.size())],
                          .sprite = DrawIndex(sprites_.size())});
  }
}

void Particles::FastForward(float seconds) {
  // Takes whole steps and may overshoot: with steps of 0.02, 0.05 seconds take three.
  for (float time = 0; time < seconds; time += Time::FIXED_STEP) Simulate(Time::FIXED_STEP);
}

void Particles::OnLateUpdate() {
  if (paused_) return;
  // The longest lifetime is enough for a steady rate to fill up: 20 a second living 2 seconds
  // comes to about 40.
  if (starting_ && settings.prewarm) FastForward(settings.lifetime.max);
  Simulate(settings.unscaled ? Time::UnscaledDelta() : Time::Delta());
  // `used_` spares an emitter that has not played or emitted yet, which would otherwise look
  // finished in its first frame.
  if (settings.destroyWhenDone && used_ && !IsPlaying()) Destroy(Object());
}

void Particles::Simulate(float step) {
  // The exponential makes drag alone independent of the step length: two half steps keep as much
  // speed as one whole.
  const float kept = std::exp(-settings.drag * step);
  for (Particle& particle : particles_) {
    particle.age += step;
    particle.velocity = (particle.velocity + (in3D_ ? settings.gravity3D : Vec3(settings.gravity, 0)) * step) * kept;
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
  }
  // Runs before EmitDue so that the dead make room under `maxParticles`. The order of the rest is
  // kept, so flat particles are painted oldest first.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting_) EmitDue(step);
}

void Particles::EmitDue(float step) {
  const bool starting = std::exchange(starting_, false);
  const float before = std::exchange(time_, time_ + step);
  // Carries the fraction over: at 20 a second and steps of 0.03, 0.6 emits none, then 1.2 emits
  // one and leaves 0.2.
  owed_ += settings.rate * step;
  const int whole = owed_;
  owed_ -= whole;
  Emit(whole + (starting ? settings.burst : 0));

  bool burstsLeft = false;
  for (const ParticleBurst& burst : settings.bursts) {
    // The window excludes `before` and includes `time_`, so neighbouring steps do not both fire a
    // burst. The starting step also takes those at time 0.
    if (burst.time <= time_ && (starting || burst.time > before)) Emit(burst.count);
    burstsLeft = burstsLeft || burst.time > time_;
  }

  if (settings.duration <= 0) {
    // With neither rate, loop nor later bursts, emitting ends after the first step.
    emitting_ = settings.rate > 0 || settings.loop || burstsLeft;
  } else if (time_ >= settings.duration) {
    // Looping sets `starting_` again, so the next step repeats the opening burst.
    emitting_ = starting_ = settings.loop;
    time_ = 0;
  }
}

std::vector<Vec3> Particles::WorldPositions() const {
  const Mat4 space = Space();
  std::vector<Vec3> positions;
  for (const Particle& particle : particles_) positions.emplace_back(space * Vec4(particle.position, 1));
  return positions;
}

void Particles::Paint(Painter& painter, Color shade) const {
  if (in3D_) return Paint3D(painter, shade);
  painter.SetTransform(Space());
  for (const Particle& particle : particles_) {
    // The remainder guards particles born under a longer sprite list than the present one.
    const Sprite& sprite = sprites_[particle.sprite % sprites_.size()];
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    Color color = shade * particle.color * Along(settings.colorOverLife, life, WHITE);
    color.a *= Along(settings.alphaOverLife, life, 1.0f);

    const float width = particle.size * Along(settings.sizeOverLife, life, 1.0f);
    const Vec2 right = Heading(particle.angle) * width;
    // A quarter turn from `right`, scaled by the sprite's proportions: a 100 by 50 sprite is half
    // as high as wide.
    const Vec2 up = Vec2(-right.y, right.x) * (sprite.size.y / sprite.size.x);
    const auto corner = [&](float x, float y) {
      // Measured from the pivot, which therefore lands on the particle's position. Texture rows
      // run downwards, hence `1 - y`.
      const Vec2 offset = sprite.content.At({x, y}) - sprite.pivot;
      return Vertex{Vec2(particle.position) + right * offset.x + up * offset.y, sprite.uv.At({x, 1 - y}), color};
    };
    painter.Quad(sprite.texture.get(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
  }
  // Puts back the object's own transform, which the painter came with.
  painter.SetTransform(Object().WorldMatrix());
}

void Particles::Paint3D(Painter& painter, Color shade) const {
  const Mat4& viewer = painter.Viewer();
  const Vec3 eye = viewer[3], across = viewer[0], upwards = viewer[1], forward = viewer[2];
  const Mat4 space = Space();
  // The quads face the camera and cannot take the matrix's scale by axis, so they take its mean:
  // scales 2, 4 and 1 give 2.
  const float enlargement = Enlargement(space);

  // Far ones first, so that near ones cover them where they overlap.
  std::vector<std::pair<float, const Particle*>> order;
  order.reserve(particles_.size());
  for (const Particle& particle : particles_) {
    // Depth along the view direction, not distance from the eye. The pointers hold because
    // `particles_` does not change during painting.
    order.emplace_back(glm::dot(Vec3(space * Vec4(particle.position, 1)) - eye, forward), &particle);
  }
  std::ranges::sort(order, std::ranges::greater(), &std::pair<float, const Particle*>::first);

  for (const auto& [depth, particle] : order) {
    const Sprite& sprite = sprites_[particle->sprite % sprites_.size()];
    const float life = InverseLerp(0, particle->lifetime, particle->age);
    Color color = shade * particle->color * Along(settings.colorOverLife, life, WHITE);
    color.a *= Along(settings.alphaOverLife, life, 1.0f);

    // A quad in the camera's plane, turned about the line of sight by the particle's angle.
    const float width = particle->size * Along(settings.sizeOverLife, life, 1.0f) * enlargement;
    const Vec2 turn = Heading(particle->angle);
    const Vec3 right = (across * turn.x + upwards * turn.y) * width;
    const Vec3 up = (upwards * turn.x - across * turn.y) * width * (sprite.size.y / sprite.size.x);
    // The corners stay in fractions of the sprite, and this matrix sizes, turns and places them.
    painter.SetTransform(Mat4(Vec4(right, 0), Vec4(up, 0), Vec4(forward, 0), space * Vec4(particle->position, 1)));
    const auto corner = [&](float x, float y) {
      return Vertex{sprite.content.At({x, y}) - sprite.pivot, sprite.uv.At({x, 1 - y}), color};
    };
    painter.Quad(sprite.texture.get(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
  }
  painter.SetTransform(Object().WorldMatrix());
}

}  // namespace Engine
