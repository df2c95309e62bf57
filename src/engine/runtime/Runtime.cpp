#include "engine/runtime/Runtime.h"

#include <chrono>
#include <thread>

#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Window.h"
#include "engine/runtime/Overlay.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

bool quit = false;

/// Everything that was waited for. It holds while the app is paused.
void RunCompletions() {
  if (Time::IsAppPaused()) return;
  // Whatever was made late in the last frame starts before it hears any answer.
  Frame::StartPending();
  Frame::RunPosted();
  Frame::LoadScenes();
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
  if (options.seed) Random::Seed(*options.seed);
  Window::Open(options.title, options.size, options.fullscreen, options.stepped);
}

Runtime::~Runtime() {
  Frame::Quit();
  Window::Close();
}

void Runtime::RunFrame(double seconds, bool draw) {
  if (!Window::PollEvents()) Quit();
  Overlay::BeginFrame();
  Input::BeginFrame();
  Frame::AdvanceTime(seconds);
  RunCompletions();
  Frame::StartPending();

  while (Frame::TakeFixedStep()) {
    Frame::FixedStep();
    Frame::ResumeFixedStepRoutines();
  }

  Pointer::Dispatch();
  Frame::Update();
  Frame::ResumeRoutines();
  Frame::StartPending();
  // Tweens, animators and sound go here.
  Frame::LateUpdate();

  Canvas::FitAll();
  Layout::Update();
  if (draw) {
    DrawScreen(nullptr);
    Window::Present();
  }
  Frame::DestroyPending();
}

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

void Runtime::Step(double seconds) { RunFrame(seconds, false); }
void Runtime::StepAndDraw(double seconds) { RunFrame(seconds, true); }

bool Runtime::IsWaitingForOutside() { return false; }

void Runtime::Quit() { quit = true; }
bool Runtime::HasQuit() { return quit; }

std::filesystem::path Runtime::ProgramDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace Engine
