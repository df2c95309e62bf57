#include "engine/runtime/Runtime.h"

#include <malloc.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/animation/Animator3D.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Packages.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/net/Network.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/PictureReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/Window.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Overlay.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {
namespace {

bool quit = false;
/// Lives as long as the runtime, for what it listens to.
std::unique_ptr<Tracked> listener;

/// The software renderer takes and frees megabytes in every frame. Handing them back to the system each time would
/// cost more than the drawing; but big blocks such as atlas pages must go back, or memory only ever grows.
void TuneAllocator() {
  constexpr int MEGABYTE = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 16 * MEGABYTE);
  mallopt(M_MMAP_THRESHOLD, MEGABYTE);
  mallopt(M_ARENA_MAX, 2);
}

/// What a scene alone held (pages, models, the sun's shadow map, the 3D programs and solver) goes once the next scene
/// has taken what both show, from the renderer's queued drawing too, and back to the system, which the allocator would
/// otherwise keep for the next scene. A transition unloads a scene frames before it loads the next, so this waits until
/// no load is under way: what both show is neither read nor sent to the renderer again.
void ReleaseOnceLoaded() {
  if (Stage::IsLoading()) return Post({*listener, &ReleaseOnceLoaded});
  Assets::ReleaseUnused();
  Model::ReleaseUnused();
  Draw3D::ReleaseUnused();
  Physics3D::ReleaseUnused();
  Window::ReleaseFinishedDrawing();
  malloc_trim(0);
}

/// What a loaded scene draws with in 3D is compiled before it is first drawn, once its objects have started and moved,
/// behind its transition, rather than when a frame or a change of quality first needs it: a few looks a frame, from the
/// frame that builds it, while the transition shows alone and the scene waits undrawn. A mesh that comes later is
/// prepared after the frame that first draws it.
void PrepareAfterLoads() {
  Stage::onLoaded.Connect(*listener, [](Scene scene) {
    // A scene without meshes, such as a screen over the 3D, brings nothing new to draw them with.
    if (!scene.Root().GetAllInChildren<MeshRenderer>(true).empty()) Draw3D::PrepareBeforeNextDraw();
  });
}

/// Whether the last frame left nothing to make ready for the scenes that wait undrawn behind a cover; and whether it
/// left its share to the frame after.
bool readyToDraw = true;
bool waited = false;

/// Work spread over frames: each frame does one piece at least, and more until its time is up.
class Share {
 public:
  explicit Share(std::chrono::steady_clock::time_point until) : until_(until) {}
  bool IsOver() const { return done_ && std::chrono::steady_clock::now() >= until_; }
  void Done() { done_ = true; }

 private:
  std::chrono::steady_clock::time_point until_;
  bool done_ = false;
};

/// Makes ready, until `until`, what the scenes that wait undrawn behind a cover will draw first, so that the frame
/// that first shows them need not: the 3D looks that the cameras draw with, then the pictures, sent to the graphics
/// card, and the labels' glyphs. Answers whether nothing is left.
bool ReadyWhatWaits(std::chrono::steady_clock::time_point until) {
  // A frame that is past its time already, such as one that built a scene, leaves it all to the next; the next does a
  // share at least, however long it has taken.
  if (std::chrono::steady_clock::now() >= until && !std::exchange(waited, true)) {
    return Draw3D::IsPrepared() && Stage::UndrawnScenes().empty();
  }
  waited = false;
  Draw3D::PrepareWhatIsNew(until);
  if (!Draw3D::IsPrepared()) return false;
  Share share(until);
  const auto send = [&share](const std::shared_ptr<Texture>& picture) {
    if (!picture || picture->IsSent() || !Window::HasContext()) return true;
    if (share.IsOver()) return false;
    picture->Name();
    share.Done();
    return true;
  };
  for (const Scene& scene : Stage::UndrawnScenes()) {
    for (const Ref<Image>& image : scene.Root().GetAllInChildren<Image>()) {
      if (!send(image->sprite.texture)) return false;
    }
    for (const Ref<SpriteRenderer>& renderer : scene.Root().GetAllInChildren<SpriteRenderer>()) {
      if (!send(renderer->sprite.texture)) return false;
    }
    for (const Ref<Label>& label : scene.Root().GetAllInChildren<Label>()) {
      if (share.IsOver()) return false;
      if (label->PrepareGlyphs()) share.Done();
    }
  }
  return true;
}

void ReleaseAfterUnloads() { Stage::onUnloaded.Connect(*listener, &Runtime::ReleaseUnused); }

/// Everything that was waited for. While the app is paused, transfers go on and the rest holds.
void RunCompletions() {
  // Whatever was made late in the last frame starts before it hears any answer.
  Frame::StartPending();
  Http::Poll();
  Packages::Poll();
  if (Time::IsAppPaused()) return;
  PictureReader::Poll();
  Frame::RunPosted();
  Frame::LoadScenes();
}

/// Drawing and the cameras ask physics where the ground and the walls are, without knowing of it.
void LetDrawingSeeThroughPhysics() {
  constexpr float FARTHEST_SHADOW = 200;
  constexpr float CAMERA_RADIUS = 0.6f;
  Draw3D::ShadowGround = [](Vec3 from) -> std::optional<float> {
    const auto hit = Physics3D::Raycast(from, {0, -1, 0}, FARTHEST_SHADOW, {.triggers = false});
    return hit ? std::optional(hit->point.y) : std::nullopt;
  };
  VirtualCamera::ClearWay = [](Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    if (length < 1e-4f) return 1.0f;
    const auto hit = Physics3D::SphereCast(from, CAMERA_RADIUS, (to - from) / length, length, {.triggers = false});
    return hit ? Clamp01(hit->distance / length) : 1.0f;
  };
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
  LetDrawingSeeThroughPhysics();
  TuneAllocator();
  if (options.seed) Random::Seed(*options.seed);
  if (options.stepped) Clock::Step(0);
  Frame::StartClocks();
  quit = false;
  readyToDraw = true;
  waited = false;
  // A finger or key left down by a runtime before this one is up now.
  Input::Reset();
  Device::Start(options.stepped);
  // First of all that touches the data folder, since it keeps a second copy of the app out.
  Store::Open(options.dataDir);
  Files::Start(options.dataDir);
  Packages::Start(options.dataDir, options.contentDir, options.packageServer);
  Assets::Start(options.contentDir);
  listener = std::make_unique<Tracked>();
  ReleaseAfterUnloads();
  PrepareAfterLoads();
  Window::Open(options.title, options.size, options.fullscreen, options.stepped);
  if (options.contextAtStart) Window::NeedContext();
  Audio::Start(options.stepped);
  VideoPlayer::Start(options.stepped);
}

Runtime::~Runtime() {
  Frame::Quit();
  Overlay::End();
  // What the 3D scenes made goes with them, so that a runtime after this one starts as the first did.
  Draw3D::ReleaseUnused();
  listener.reset();
  PictureReader::Stop();
  VideoPlayer::Shutdown();
  Audio::Shutdown();
  Http::Stop();
  Assets::Stop();
  Packages::Stop();
  Store::Close();
  Window::Close();
}

void Runtime::RunFrame(double seconds, bool draw) {
  const auto start = std::chrono::steady_clock::now();
  // Scenes loaded behind a cover stay undrawn while what they bring is made ready, over the frames behind it.
  Stage::HoldDrawing(!readyToDraw);
  if (!Window::PollEvents()) Quit();
  Overlay::BeginFrame();
  Input::BeginFrame();
  Frame::AdvanceTime(seconds);
  RunCompletions();
  Frame::StartPending();

  // A scene built behind a cover takes its first steps, which meet all of its colliders, in the frame after the one
  // that built it: the time builds up meanwhile.
  while (!Stage::HasBuiltUndrawn() && Frame::TakeFixedStep()) {
    Physics2D::BeginStep();
    Physics3D::BeginStep();
    Frame::FixedStep();
    Physics2D::Step();
    Physics3D::Step();
    Frame::ResumeFixedStepRoutines();
  }
  Physics2D::Interpolate(Frame::FixedStepFraction());
  Physics3D::Interpolate(Frame::FixedStepFraction());

  Pointer::Dispatch();
  Frame::Update();
  Frame::ResumeRoutines();
  Frame::StartPending();
  Tween::Update();
  Animator::UpdateAll();
  Animator3D::UpdateAll();
  VideoPlayer::UpdateAll();
  Frame::LateUpdate();
  Audio::Update();

  Canvas::FitAll();
  Layout::Update();
  Draw3D::UpdateVisibility();
  // Also in a frame that is not drawn, so that a test's or the driver's next drawing finds it done.
  readyToDraw =
      ReadyWhatWaits(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double, std::milli>(std::min(readyingMilliseconds, 1e9))));
  if (draw) {
    DrawScreen(nullptr);
    Window::Present();
    Texture::ReleaseIdlePages();
  }
  Frame::DestroyPending();
  Http::OpenIfWanted();
}

void Runtime::ReleaseUnused() { Post({*listener, &ReleaseOnceLoaded}); }

void Runtime::Run() {
  using Seconds = std::chrono::duration<double>;
  auto last = std::chrono::steady_clock::now();
  while (!quit) {
    const auto now = std::chrono::steady_clock::now();
    RunFrame(Seconds(now - last).count(), true);
    last = now;
    std::this_thread::sleep_until(now + Seconds(1.0 / Time::FrameRate()));
  }
}

void Runtime::Step(double seconds) {
  Clock::Step(seconds);
  RunFrame(seconds, false);
}

void Runtime::StepAndDraw(double seconds) {
  Clock::Step(seconds);
  RunFrame(seconds, true);
}

void Runtime::StepAway(double seconds) {
  if (Time::IsAppPaused()) throw std::logic_error("an overlay holds the front");
  Frame::SetPaused(true);
  Frame::SetPaused(false);
  Step(seconds);
}

bool Runtime::IsWaitingForOutside() {
  return Http::IsBusy() || Packages::IsUnpacking() || VideoPlayer::IsAnyWaiting() || PictureReader::IsReading() ||
         Net::IsAnySessionOpen();
}

void Runtime::Quit() { quit = true; }
bool Runtime::HasQuit() { return quit; }

std::filesystem::path Runtime::ProgramDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace Engine
