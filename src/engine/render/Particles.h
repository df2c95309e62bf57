// Sparkles, confetti, dust. The same emitter serves a canvas and the world:
//
//   Particles::OnCanvas(node, {.sprites = {"Kit/Star"}, .colors = {GOLD, PINK}, .burst = 30, .lifetime = {0.6f, 1},
//                              .speed = {400, 900}, .gravity = {0, -1500}, .size = {40, 80}, .destroyWhenDone = true});
//   Particles::InWorld(feet, {.rate = 20, .speed = 0.5f, .size = 0.3f, .worldSpace = true, .playOnEnable = false});
//   Particles::In3D(chest, {.burst = 40, .lifetime = {0.5f, 1}, .speed = {3, 6}, .area3D = Vec3(1), .spread3D = 60,
//                           .gravity3D = {0, -9, 0}, .size = {0.2f, 0.4f}});
//
// In 3D each particle is a quad that faces the camera, drawn in one batch with the depth of the meshes, far ones
// first. Distances are in the object's units: canvas units or world units. Particles have their own chance, so that
// adding some never changes how a game plays.
#pragma once

#include <random>

#include "engine/core/Component.h"
#include "engine/render/Painter.h"

namespace Engine {

/// A number, or `{min, max}` for each particle to draw its own.
struct Between {
  Between(double value = 0) : min(value), max(value) {}
  Between(double min, double max) : min(min), max(max) {}

  float min, max;
};

enum class EmitterShape { Box, Disc, Ring };

struct ParticleBurst {
  float time = 0;
  int count = 0;
};

struct ParticleSettings {
  /// Each particle takes one of these sprites, by key, and one of these colours. Without sprites it is a soft dot.
  std::vector<std::string> sprites;
  std::vector<Color> colors;

  /// Particles a second.
  float rate = 0;
  /// Particles at the start, and at later times.
  int burst = 0;
  std::vector<ParticleBurst> bursts;
  /// How long it emits. With 0, a rate goes on until `Stop`.
  float duration = 0;
  /// Begins again after `duration`.
  bool loop = false;
  Between lifetime = 1;

  /// Where particles are born: in a shape of this width and height around the object.
  EmitterShape shape = EmitterShape::Box;
  Vec2 area;
  /// They leave within a fan `spread` degrees wide about `direction`; 0 is right and 90 up.
  float direction = 90;
  float spread = 360;
  Between speed;
  Vec2 gravity;
  /// How quickly speed is lost: 1 leaves about a third after a second.
  float drag = 0;

  /// In 3D, in place of `area`, `direction`, `spread` and `gravity`: the box (or, for `Disc`, the ball and for `Ring`
  /// the sphere) of this size where particles are born, and a cone `spread3D` degrees wide about `direction3D`, in
  /// the object's space; 360 is every way.
  Vec3 area3D{0};
  Vec3 direction3D{0, 1, 0};
  float spread3D = 360;
  Vec3 gravity3D{0};

  /// The width.
  Between size = 1;
  /// Factors, spaced evenly from birth to death. Unless told otherwise, a particle fades in its last third.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife{1, 1, 1, 0};
  std::vector<Color> colorOverLife;
  /// Degrees, and degrees a second.
  Between angle;
  Between spin;

  /// Particles stay behind when the object moves, and ignore its scale.
  bool worldSpace = false;
  bool playOnEnable = true;
  /// Begins as if it had been playing for a lifetime.
  bool prewarm = false;
  /// Destroys the object when the emitting is over and the last particle has died.
  bool destroyWhenDone = false;
  bool unscaled = false;
  int maxParticles = 1000;
  Blend blend = Blend::Normal;
};

class Particles : public Component, public Roster<Particles> {
 public:
  /// Each adds an emitter, and the graphic or renderer that shows it.
  static Particles& OnCanvas(Node node, ParticleSettings settings);
  static Particles& InWorld(Node node, ParticleSettings settings, int sortingOrder = 0);
  /// Particles that move in three dimensions, each drawn facing the camera.
  static Particles& In3D(Node node, ParticleSettings settings, int sortingOrder = 0);

  explicit Particles(ParticleSettings settings, bool in3D = false);

  /// Emits from the beginning; after `Pause`, goes on.
  void Play();
  /// Freezes the particles too.
  void Pause() { paused_ = true; }
  /// Emits no more; the particles live out their time.
  void Stop();
  void Clear() { particles_.clear(); }
  /// Some particles now, whether or not it is playing.
  void Emit(int count);

  /// Jumps ahead as if that many seconds had gone by, in the steps that physics takes.
  void FastForward(float seconds);
  /// Emitting, or with particles still alive.
  bool IsPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
  int Count() const { return particles_.size(); }
  bool IsIn3D() const { return in3D_; }
  /// Where each living particle is, in the world.
  std::vector<Vec3> WorldPositions() const;
  void Paint(Painter& painter, Color shade) const;

  /// May be changed at any time, apart from `blend`.
  ParticleSettings settings;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age, lifetime, size, angle, spin;
    Color color;
    size_t sprite;
  };

  /// From the particles' space to the world.
  Mat4 Space() const;
  float Draw(Between range);
  size_t DrawIndex(size_t count);
  Vec3 DrawBirthplace();
  Vec3 DrawHeading();
  void Paint3D(Painter& painter, Color shade) const;
  void LoadSprites();
  void Simulate(float step);
  void EmitDue(float step);

  std::vector<Particle> particles_;
  std::vector<std::string> spriteKeys_;
  std::vector<Sprite> sprites_;
  std::minstd_rand chance_;
  float time_ = 0;
  /// The part of a particle that the rate has built up.
  float owed_ = 0;
  bool emitting_ = false;
  bool starting_ = false;
  bool paused_ = false;
  bool used_ = false;
  bool in3D_ = false;
};

}  // namespace Engine
