#include "games/lavafloor/parkour/scenes/Figures.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "games/lavafloor/parkour/scenes/Shapes.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Figures {
namespace {

constexpr const char* PARTS[] = {"Body", "Legs", "Shoes", "Head", "Face", "Hair", "Arms", "Hands"};
constexpr float BURST_TIME = 0.6f;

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

}  // namespace

Ref<Animator3D> Character(Node parent) {
  const auto rig = Model::Load("Humanoid/Rig");
  const Node figure = rig ? rig->Instantiate(parent, "Figure") : parent.AddChild("Figure");
  for (const char* part : PARTS) {
    const auto model = Model::Load(std::string("Stage3D/Avatar/") + part);
    if (!model) continue;
    for (const Ref<SkinnedMeshRenderer>& worn : model->Dress(figure, part)) {
      worn->castsShadow = std::string_view(part) == "Body";
    }
  }
  if (!rig) return {};
  return figure.Add<Animator3D>(rig, CharacterGraph());
}

Node DragonModel(Node parent) {
  const Node model = parent.AddChild("Model");
  const auto red = Shapes::Paint(Color::Hex(0xE0483A), 0.5f);
  const auto belly = Shapes::Paint(Color::Hex(0xFFC46B), 0.4f);
  const auto horn = Shapes::Paint(Color::Hex(0xFFF1C9), 0.5f);
  const auto wingPaint = Shapes::Paint(Color::Hex(0xF08A3C), 0.5f);
  Shapes::Ball(model, 3.6f, Vec3(0), red, true).SetScale(Vec3(1, 0.9f, 1.2f));
  Shapes::Ball(model, 2.6f, {0, -0.9f, 1.2f}, belly).SetScale(Vec3(1, 0.8f, 1.1f));
  const Node head = model.AddChild("Head").SetPosition({0, 2.6f, 4.4f});
  Shapes::Ball(head, 2.2f, Vec3(0), red);
  Shapes::Ball(head, 1.3f, {0, -0.5f, 1.9f}, red).SetScale(Vec3(1.1f, 0.8f, 1));
  for (const float side : {-1.0f, 1.0f}) {
    Shapes::Ball(head, 0.55f, {side * 0.9f, 0.7f, 1.7f}, Shapes::Paint(WHITE));
    Shapes::Ball(head, 0.3f, {side * 0.95f, 0.75f, 2.15f}, Shapes::Paint(Color::Hex(0x2B1A3A)));
    Shapes::Drum(head, 0.3f, 1.6f, {side * 1.1f, 1.5f, -0.4f}, horn, 8).SetRotation({-25, 0, side * 20});
    Shapes::Ball(head, 0.2f, {side * 0.45f, -0.3f, 3.1f}, Shapes::Paint(Color::Hex(0x8A1A1A)));
    const Node wing = model.AddChild("Wing").SetPosition({side * 2.8f, 1.8f, 0});
    Shapes::Box(wing, {6.5f, 0.35f, 4.2f}, {side * 3.3f, 0, -0.4f}, wingPaint);
    Shapes::Box(wing, {4, 0.3f, 2.6f}, {side * 6.5f, 0, -1.2f}, wingPaint);
    Tween::Rotate(wing, Vec3(0, 0, side * 28), 0.45f).From(Vec3(0, 0, -side * 22)).Ease(Ease::InOutSine).PingPong();
    Shapes::Ball(model, 1.1f, {side * 2, -2.8f, 0.5f}, red);
  }
  for (int i = 0; i < 4; ++i) {
    Shapes::Ball(model, 1.5f - i * 0.3f, {0, 0.3f - i * 0.3f, -4.2f - i * 1.7f}, red);
    Shapes::Gem(model, 0.9f - i * 0.15f, {0, 1.6f - i * 0.35f, -4.2f - i * 1.7f}, horn);
  }
  Tween::MoveY(model, 0.8f, 0.9f).Ease(Ease::InOutSine).PingPong();
  return model;
}

Template Burst(Color color, float size, int bits) {
  return [color, size, bits](Node parent) {
    const Node burst = parent.AddChild("Burst");
    const auto paint = Shapes::Paint(color, 0.5f, Vec3(color.r, color.g, color.b) * 0.6f);
    for (int i = 0; i < bits; ++i) {
      const float a = 2 * PI * i / bits;
      const Vec3 way(std::sin(a), Random::Range(0.2f, 1.0f), std::cos(a));
      const Node bit = Shapes::Gem(burst, size * 0.3f, Vec3(0), paint);
      Tween::Move(bit, way * size * 1.5f, BURST_TIME).Ease(Ease::OutQuad);
      Tween::Scale(bit, 0, BURST_TIME).Ease(Ease::InQuad);
    }
    Tween::Delay(burst, BURST_TIME + 0.05f, [burst] { Destroy(burst); });
    return burst;
  };
}

Node PortalRing(Node parent, Vec3 at, float radius) {
  const Node portal = parent.AddChild("Portal").SetPosition(at);
  const Node ring = Shapes::Ring(portal, radius, 0.45f, Vec3(0, radius, 0),
                                 Shapes::Paint(Color::Hex(0x9B5CFF), 0.6f, {0.5f, 0.2f, 0.9f}));
  Tween::RotateBy(ring, Vec3(0, 0, 360), 3).Loop();
  const Node inner = Shapes::Ring(portal, radius * 0.6f, 0.3f, Vec3(0, radius, 0),
                                  Shapes::Paint(Color::Hex(0x5CE1FF), 0.6f, {0.2f, 0.7f, 0.9f}));
  Tween::RotateBy(inner, Vec3(0, 0, -360), 2).Loop();
  return portal;
}

Node World(Node root, float yaw, Color skyTop, Color skyHorizon) {
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  environment.skyTop = skyTop;
  environment.skyHorizon = skyHorizon;
  environment.ambientIntensity = 0.8f;
  environment.fogStart = 90;
  environment.fogEnd = 320;
  auto& sun = root.AddChild("Sun").SetRotation({48, yaw + 140, 0}).Add<Light3D>();
  sun.intensity = 0.95f;
  const Node camera = root.AddChild("Camera").SetRotation({20, yaw, 0});
  auto& lens = camera.Add<Camera>();
  lens.orthographic = false;
  lens.fieldOfView = 55;
  lens.background = skyHorizon;
  auto& rig = camera.Add<CameraRig>();
  rig.blendSeconds = 1;
  // Switching a camera on gives it the view, and switching it off gives the view back.
  rig.lastEnabledWins = true;
  return camera;
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Figures
