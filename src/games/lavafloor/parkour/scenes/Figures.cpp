/*
 * Builds the visible parts of a parkour level: the animated character, particle bursts, the
 * turning portal, and the sky, sun and camera. The character's graph runs on the parameters that
 * PlayerParkour sets each frame, so names and speed values must agree on both sides. Bursts are
 * returned as templates, to be made later by whoever needs the effect, while the other builders
 * add their nodes at once under the given parent.
 */
#include "games/lavafloor/parkour/scenes/Figures.h"

#include "app/profile/ApplicationData.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/Model.h"
#include "games/lavafloor/Characters.h"
#include "games/lavafloor/parkour/scenes/Models.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Figures {
namespace {

// Speed blends the clips at 0, 8 and 16, the last being the player's full run; 12 lies halfway
// between walk and run. Transitions without a `from` can start in any state. The trigger leads to
// Jump from Fall as well, which shows the air jump. Jump returns to Move only with "ground" set
// and "jump" cleared, so the take-off is not cut short while the floor is still near.
AnimatorGraph CharacterGraph() {
  return AnimatorGraph{
      .states = {{.name = "Move", .blend = {{0, "idle"}, {8, "walk"}, {16, "run"}}, .blendBy = "Speed"},
                 {.name = "Jump", .clip = "jump", .loop = false},
                 {.name = "Fall", .clip = "fall"},
                 {.name = "Dead", .clip = "lose", .loop = false},
                 {.name = "Victory", .clip = "win"},
                 {.name = "Victory2", .clip = "dance1"},
                 {.name = "Victory3", .clip = "dance3"}},
      .transitions = {{.to = "Dead", .when = {{"dead"}}, .blend = 0.1f},
                      {.from = "Dead", .to = "Move", .when = {{"dead", Is::False}}, .blend = 0.2f},
                      {.to = "Victory", .when = {{"victory"}}, .blend = 0.2f},
                      {.to = "Victory2", .when = {{"victory2"}}, .blend = 0.2f},
                      {.to = "Victory3", .when = {{"victory3"}}, .blend = 0.2f},
                      {.from = "Move", .to = "Jump", .trigger = "Jump", .blend = 0.08f},
                      {.from = "Fall", .to = "Jump", .trigger = "Jump", .blend = 0.08f},
                      {.from = "Jump", .to = "Fall", .exitTime = 1, .blend = 0.15f},
                      {.from = "Move", .to = "Fall", .when = {{"ground", Is::False}}, .blend = 0.25f},
                      {.from = "Fall", .to = "Move", .when = {{"ground"}}, .blend = 0.1f},
                      {.from = "Jump", .to = "Move", .when = {{"ground"}, {"jump", Is::False}}, .blend = 0.1f}}};
}

// Speed, spread, gravity and particle size all scale with `size`, so a burst keeps its shape at
// any scale. Sparkles of size 2 fly at 6 to 12 units a second, fall with 8, and measure 0.5 to 1.
// Each kind removes its own node when done, so callers need not destroy it.
ParticleSettings BurstSettings(Effect kind, Color color, float size) {
  const Color light = Lerp(color, WHITE, 0.5f);
  switch (kind) {
    case Effect::Sparkles:
      return {.sprites = {"Kit/Sparkle", "Kit/Star"},
              .colors = {color, light, WHITE, Color::Hex(0xFFD23F)},
              .burst = 26,
              .lifetime = {0.6f, 1.1f},
              .speed = {size * 3, size * 6},
              .drag = 1.4f,
              .area3D = Vec3(size * 0.3f),
              .gravity3D = {0, -size * 4, 0},
              .size = {size * 0.25f, size * 0.5f},
              .sizeOverLife = {0.4f, 1, 1, 0},
              .spin = {-200, 200},
              .worldSpace = true,
              .destroyWhenDone = true};
    // Gravity points up here, so the cloud rises while it grows and fades.
    case Effect::Puff:
      return {.colors = {color, light},
              .burst = 16,
              .lifetime = {0.5f, 0.8f},
              .speed = {size * 1.5f, size * 3},
              .drag = 2.5f,
              .area3D = Vec3(size * 0.4f),
              .gravity3D = {0, size * 1.5f, 0},
              .size = {size * 0.5f, size * 0.9f},
              .sizeOverLife = {0.3f, 1, 1.2f, 1.3f},
              .alphaOverLife = {1, 0.9f, 0.5f, 0},
              .worldSpace = true,
              .destroyWhenDone = true};
    // Most particles of the three, thrown fast but held by drag, with a dark tint mixed in for
    // smoke.
    case Effect::Blast:
      return {.colors = {color, light, Color::Hex(0xFFE45C), Color::Hex(0x5A4A5A)},
              .burst = 34,
              .lifetime = {0.5f, 1.0f},
              .speed = {size * 2, size * 5},
              .drag = 2,
              .area3D = Vec3(size * 0.3f),
              .gravity3D = {0, size, 0},
              .size = {size * 0.4f, size * 0.9f},
              .sizeOverLife = {0.5f, 1.2f, 1, 0.2f},
              .alphaOverLife = {1, 1, 0.6f, 0},
              .worldSpace = true,
              .destroyWhenDone = true};
  }
  // Reached only by a value outside the cases above; gives default settings.
  return {};
}

}  // namespace

Ref<Animator3D> Character(Node parent) {
  // The stored choice is cast straight to the enum, so renumbering Characters would change which
  // figure a saved choice means.
  const auto chosen = static_cast<Characters>(CurrentProfile().lavaFloorData->characterSelected);
  const auto rig = Model::Load("Humanoid/Rig");
  const Node figure = MakeFigure(parent, chosen);
  // The figure is already built and stays in the scene, only without animation. The caller gets an
  // empty reference, and PlayerParkour's Model() is then empty too.
  if (!rig) return {};
  return figure.Add<Animator3D>(rig, CharacterGraph());
}

Template Burst(Effect kind, Color color, float size) {
  // Captures by value, because the template is called long after Burst has returned, and perhaps
  // many times. It leaves the node unplaced; Spawn sets the position afterwards.
  return [kind, color, size](Node parent) {
    const Node burst = parent.AddChild("Burst");
    Particles::In3D(burst, BurstSettings(kind, color, size));
    return burst;
  };
}

Node Portal(Node parent, Vec3 at, float radius) {
  const Node portal = parent.AddChild("Portal").SetPosition(at);
  // Scaled by a third of the radius, so 3 gives the model's own size and 6 doubles it. The scale
  // sits on the child, which leaves the returned node free to be scaled as a whole, as when the
  // entry portal shrinks.
  const Node model = Models::Place(portal, "Portal").SetScale(Vec3(radius / 3));
  if (const Node outer = model.Find("Outer")) Tween::RotateBy(outer, Vec3(0, 0, 360), 3).Loop();
  // Turns against the outer ring and faster, one round in 2 seconds instead of 3, while swelling
  // by 12 percent and back. A model without either part simply lacks that motion.
  if (const Node inner = model.Find("Inner")) {
    Tween::RotateBy(inner, Vec3(0, 0, -360), 2).Loop();
    Tween::Scale(inner, Vec3(1.12f), 0.6f).Ease(Ease::InOutSine).PingPong();
  }
  return portal;
}

// Builds the surroundings and returns the camera's node. `yaw` is the level's viewing direction;
// the player later takes its steering axes from the main camera's heading.
Node World(Node root, float yaw, Color skyTop, Color skyHorizon) {
  // The round shadows under each figure, without the sun's map.
  Draw3D::SetQuality(Draw3D::Quality::Medium);
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  environment.skyTop = skyTop;
  environment.skyHorizon = skyHorizon;
  environment.ambientIntensity = 0.8f;
  environment.fogStart = 90;
  environment.fogEnd = 320;
  // Follows the yaw, so the light falls at the same angle to the view in every level.
  auto& sun = root.AddChild("Sun").SetRotation({48, yaw + 140, 0}).Add<Light3D>();
  sun.intensity = 0.95f;
  const Node camera = root.AddChild("Camera").SetRotation({20, yaw, 0});
  auto& lens = camera.Add<Camera>();
  lens.orthographic = false;
  lens.fieldOfView = 55;
  // The same colour as the sky's horizon, so that no edge shows where the two meet.
  lens.background = skyHorizon;
  auto& rig = camera.Add<CameraRig>();
  // A change of camera, as in the secret areas and camera zones, glides over one second instead of
  // cutting.
  rig.blendSeconds = 1;
  // Switching a camera on gives it the view, and switching it off gives the view back.
  rig.lastEnabledWins = true;
  return camera;
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Figures
