#include <fmt/format.h>

#include <ctime>

#include "Bench.h"
#include "app/profile/ApplicationData.h"
#include "app/profile/Profile.h"
#include "app/tables/Scenes.h"
#include "engine/animation/Animator3D.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/render3d/Draw3D.h"
#include "world/avatar/Player.h"
#include "world/store/ClothingStore.h"
#include "world/store/Wardrobe.h"

namespace Bench {
namespace {

using namespace Vantor::Kelvaro::Metaverse;
using namespace Engine;
namespace Scenes = Vantor::Kelvaro::Scenes;

constexpr double FRAME = 1.0 / 60;
constexpr int SECONDS = 4;
/// Other children in the plaza, walking their own rounds.
constexpr int OTHERS = 4;
constexpr char BARE[] = "Bench_Bare";

/// Walks another child's avatar round a circle of its own, at a walk.
struct Walker : Component {
  void OnUpdate() override {
    angle += speed / radius * Time::Delta();
    Object().SetPosition({radius * std::sin(angle), 0.1f, radius * std::cos(angle) - 4});
    Object().SetRotation({0, glm::degrees(angle) + 90, 0});
    if (animator) animator->SetFloat("Speed", speed);
  }
  Ref<Animator3D> animator;
  float radius = 8, angle = 0, speed = 20;
};

/// Opens a world scene offline and steps, without drawing, until the child's own avatar stands in it.
bool Open(Runtime& runtime, const std::string& scene) {
  if (const char* only = std::getenv("KELVARO_BENCH_SCENE"); only && scene != only) return false;
  // Out of the world first, as a child goes through the hub: a world scene opened from another keeps its session.
  Stage::Load(BARE);
  for (int i = 0; i < 10; ++i) runtime.Step(FRAME);
  Stage::Load(scene);
  for (int i = 0; i < 40 * 60 && !Player::Local; ++i) runtime.Step(FRAME);
  // Let the camera settle behind the avatar and the first meshes upload.
  for (int i = 0; i < 90; ++i) runtime.StepAndDraw(FRAME);
  return bool(Player::Local);
}

/// Draws `SECONDS` of frames and reports them with what the busiest frame drew.
void Film(Runtime& runtime, const std::string& what) {
  std::vector<double> frames;
  Draw3D::Stats most;
  int shadowDrawn = 0;
  // The processor time of every thread, the renderer's pixel threads included, which others' work on a shared machine
  // sways less than the time on the clock.
  const std::clock_t processor = std::clock();
  for (int frame = 0; frame < SECONDS * 60; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    runtime.StepAndDraw(FRAME);
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    const Draw3D::Stats drawn = Draw3D::LastFrame();
    most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
    most.triangles = std::max(most.triangles, drawn.triangles);
    shadowDrawn += drawn.shadowTexels > 0;
  }
  const double processorMs = double(std::clock() - processor) * 1000 / CLOCKS_PER_SEC / double(frames.size());
  Report(fmt::format("{} ({} triangles, {} draws at most, the sun's map drawn in {} frames, {:.1f} ms of processor "
                     "time a frame; 1280x720)",
                     what, most.triangles, most.drawCalls, shadowDrawn, processorMs),
         frames);
  std::fflush(stdout);
}

void AddOthers() {
  const Node scene = Player::Local->Object().Parent();
  for (int i = 0; i < OTHERS; ++i) {
    const Node other = Instantiate("World/Player", scene);
    auto& walker = other.Add<Walker>();
    walker.radius = 6 + 2.5f * i;
    walker.angle = i * 1.7f;
    const std::vector<Ref<Animator3D>> animators = other.GetAllInChildren<Animator3D>();
    if (!animators.empty()) walker.animator = animators.front();
  }
}

}  // namespace

void World(Runtime& runtime) {
  using Vantor::Kelvaro::CurrentProfile;
  Packages::InstallAllLocally();
  CurrentProfile().InitMetaverseData(false);
  // No relay: each scene opens in its offline copy, as it does for a child without a connection.
  Stage::Register(BARE, [](Node) {});
  const auto joining = Net::beforeJoining;
  Net::beforeJoining = nullptr;
  const std::string relay = Net::defaultRelayAddress;
  Net::defaultRelayAddress = "127.0.0.1:47391";

  for (const auto& [scene, what] : std::initializer_list<std::pair<const char*, const char*>>{
           {Scenes::METAVERSE_INTRO, "a frame of the world's intro"},
           {Scenes::METAVERSE_CASTLE, "a frame of the world's castle"},
           {Scenes::METAVERSE_CINEMA, "a frame of the world's cinema"},
           {Scenes::METAVERSE_GAMEROOM, "a frame of the world's game room"},
           {Scenes::METAVERSE_CLOTHING_STORE, "a frame of the world's clothing store"}}) {
    if (Open(runtime, scene)) Film(runtime, what);
  }

  if (Open(runtime, Scenes::METAVERSE_PLAZA)) {
    Film(runtime, "a frame of the plaza");
    AddOthers();
    Film(runtime, fmt::format("a frame of the plaza with {} other children walking", OTHERS));
    // Where its time goes: the same without the sun's shadow map, then without the last touch of colour too.
    const float distance = Draw3D::shadowDistance;
    const bool graded = Draw3D::postProcessing;
    Draw3D::shadowDistance = 0;
    Film(runtime, "the same without the sun's shadow map");
    Draw3D::postProcessing = false;
    Film(runtime, "the same without the shadow map and without colour grading");
    Draw3D::shadowDistance = distance;
    Draw3D::postProcessing = graded;
  }

  // Every outfit owned, so that every cell of the wardrobe films one.
  for (const Outfit& outfit : ShippedOutfits::Get().list->GetOutfits(false)) {
    Vantor::Kelvaro::Profile::RegisterKey(outfit->ID);
  }
  if (Open(runtime, Scenes::METAVERSE_CLOTHING_STORE)) {
    MVClothesMenuSceneManager::Show();
    for (int i = 0; i < 300 && Stage::FindAll<MVClothesMenuSceneManager>().empty(); ++i) runtime.StepAndDraw(FRAME);
    for (int i = 0; i < 60; ++i) runtime.StepAndDraw(FRAME);
    Film(runtime, fmt::format("a frame of the clothing store with the wardrobe open, {} outfits",
                              ShippedOutfits::Get().list->GetOutfits(true).size()));
  }
  Stage::Load("HomeScene");
  Net::defaultRelayAddress = relay;
  Net::beforeJoining = joining;
}

}  // namespace Bench
