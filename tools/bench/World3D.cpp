/*
 * Times a 3D plaza with 16 walking figures, then the same scene with 20 extra cameras that each
 * film one figure into a texture. World3D() loads the plaza and the rig, builds light, camera and
 * figures below one node, and calls Frames once for each case. The second case builds on the
 * first, so the order of the two matters.
 */
#include <fmt/format.h>

#include "Bench.h"
#include "engine/animation/Animator3D.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int FIGURES = 16;
constexpr int FILMS = 20;
constexpr int FRAMES = 300;
constexpr double FRAME = 1.0 / 60;
// Each name serves both as the model's file name and as the part name handed to Dress.
constexpr const char* PARTS[] = {"Body", "Legs", "Shoes", "Head", "Face", "Hair", "Arms", "Hands"};
/// Each filmed figure has a layer of its own, as a wardrobe's cell does, so that its camera films it alone.
constexpr int FIRST_FILM_LAYER = 8;

/// Walks round the plaza in a circle of its own.
struct Stroller : Component {
  void OnUpdate() override {
    // Speed over radius gives radians a second, so every figure covers the same ground: 2 radians
    // a second at radius 6, 1 at radius 12.
    angle += speed / radius * Time::Delta();
    Object().SetPosition({radius * std::sin(angle), 0, radius * std::cos(angle)});
    // The quarter turn points the figure along its path: at angle 0 it stands on +z and moves
    // towards +x.
    Object().SetRotation({0, glm::degrees(angle) + 90, 0});
  }
  float radius = 10, angle = 0, speed = 12;
};

Node Figure(Node world, const std::shared_ptr<const Model>& rig, int index) {
  const Node figure = rig->Instantiate(world, "Figure");
  for (const char* part : PARTS) {
    const auto model = Model::Load(std::string("Stage3D/Avatar/") + part);
    if (!model) continue;
    for (const Ref<SkinnedMeshRenderer>& worn : model->Dress(figure, part)) {
      // The string_view compares the text; comparing the bare pointers would not.
      worn->castsShadow = std::string_view(part) == "Body";
    }
  }
  figure.Add<Animator3D>(rig, AnimatorGraph{.states = {{.name = "Walk", .clip = "walk"}}});
  auto& stroller = figure.Add<Stroller>();
  // Circles widen by 1.5 for each index, from 6 for the first figure to 34.5 for index 19, so no
  // two figures share one.
  stroller.radius = 6 + 1.5f * index;
  stroller.angle = index * 2.4f;
  return figure;
}

void Frames(Runtime& runtime, const std::string& what) {
  runtime.StepAndDraw(FRAME);  // Compiles the shaders and uploads the meshes.
  // The triangle and draw counts in the title are read before Measure starts, so they describe the
  // single frame drawn above.
  Measure(
      fmt::format("{} ({} triangles, {} draws)", what, Draw3D::LastFrame().triangles, Draw3D::LastFrame().drawCalls),
      FRAMES, [&] { runtime.StepAndDraw(FRAME); });
}

}  // namespace

void World3D(Runtime& runtime) {
  const auto plaza = Model::Load("Stage3D/PlazaDense");
  const auto rig = Model::Load("Humanoid/Rig");
  // Nothing has been created yet, so without either model the benchmark ends with no report and
  // nothing to destroy.
  if (!plaza || !rig) return;
  const Node world = Node::Create("World");
  world.AddChild("Environment").Add<Environment3D>();
  world.AddChild("Sun").SetRotation({48, 140, 0}).Add<Light3D>();
  auto& camera = world.AddChild("Camera").SetPosition({0, 22, -46}).SetRotation({22, 0, 0}).Add<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = 50;
  plaza->Instantiate(world);
  std::vector<Node> figures;
  for (int i = 0; i < FIGURES; ++i) figures.push_back(Figure(world, rig, i));
  Frames(runtime, "a frame of the plaza with 16 walking children");

  // The wardrobe's case: each cell films a figure of its own, which moves every frame.
  for (int i = 0; i < FILMS; ++i) {
    // The first 16 cameras take the figures that already walk; the last four get new ones, so the
    // second case also has 20 figures instead of 16.
    const Node figure = i < FIGURES ? figures[i] : Figure(world, rig, i);
    figure.SetLayerOfTree(FIRST_FILM_LAYER + i);
    auto& film = figure.AddChild("Film").SetPosition({0, 3, 6}).SetRotation({5, 180, 0}).Add<Camera>();
    // The bit matches the figure's layer. Layers run from 8 to 27, which fits the 32-bit mask;
    // more than 24 films would not.
    film.layerMask = 1u << (FIRST_FILM_LAYER + i);
    film.orthographic = false;
    film.fieldOfView = 35;
    film.target = Texture::Blank(256, 256);
    film.drawsOnlyChanges = true;
  }
  Frames(runtime, "the same with 20 cameras, each filming a moving child into a texture");
  DestroyNow(world);
}

}  // namespace Bench
