// The light of a 3D scene: one sun, a few point lights, and the scene's sky, ambient light and haze.
//
//   Node sun = scene.AddChild("Sun").SetRotation({50, -30, 0});
//   sun.Add<Light3D>().intensity = 1.1f;
//   auto& environment = scene.AddChild("Environment").Add<Environment3D>();
//   environment.fogEnd = 180;
//
// A camera is lit by the lights and the environment of its own scene, or else of the active one. Lights, like
// cameras, choose what they light by layer, so an off-screen camera can light only its own figure.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace Engine {

class Light3D : public Component, public Roster<Light3D> {
 public:
  enum class Kind { Sun, Point };

  bool Lights(int layer) const { return layerMask >> layer & 1; }

  /// A sun shines along its object's +z; a point light shines from its object outwards, fading to nothing at `range`.
  Kind kind = Kind::Sun;
  Color color = Color::Hex(0xFFF1DC);
  float intensity = 1;
  float range = 10;
  uint32_t layerMask = ~0u;
};

class Environment3D : public Component, public Roster<Environment3D> {
 public:
  /// The one that lights what `camera` films: of the camera's scene, else of the active scene; else a default.
  static const Environment3D& For(const Component& camera);

  /// Whether cameras with a background draw the sky over it. The sky goes from the horizon up; below it, the haze.
  bool sky = true;
  Color skyTop = Color::Hex(0x5CB4F5);
  Color skyHorizon = Color::Hex(0xD6ECFF);
  /// Painted over the gradient where it is opaque: a picture of the whole sky, left to right once around.
  std::shared_ptr<Texture> skyPicture;
  /// Degrees about the vertical that the sky's picture is turned by ("_Rotation").
  float skyRotation = 0;

  /// Light from above and from below, which every surface gets however it faces.
  Color ambientSky = Color::Hex(0xB9D8F7);
  Color ambientGround = Color::Hex(0x8C7A6B);
  float ambientIntensity = 0.55f;

  /// A haze towards the horizon's colour, from nothing at `fogStart` to all at `fogEnd`.
  bool fog = true;
  float fogStart = 40;
  float fogEnd = 260;
};

}  // namespace Engine
