#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/NodeData.h"

namespace Engine {
namespace {

/// After a hitch the game slows down rather than jumps.
constexpr double LONGEST_FRAME = 1.0 / 3;
/// Keeps rounding from pushing a step that is exactly due into the next frame.
constexpr double TOLERANCE = 1e-7;

double now = 0;
double unscaledNow = 0;
double unstepped = 0;
float delta = 0;
float unscaledDelta = 0;
float elapsedDelta = 0;
float scale = 1;
int64_t frameCount = 0;
constexpr int DEFAULT_FRAME_RATE = 60;
int frameRate = DEFAULT_FRAME_RATE;
bool inFixedStep = false;
bool appPaused = false;

}  // namespace

float Time::Delta() { return inFixedStep ? FIXED_STEP : delta; }
float Time::UnscaledDelta() { return unscaledDelta; }
float Time::ElapsedDelta() { return elapsedDelta; }
double Time::Now() { return now; }
double Time::UnscaledNow() { return unscaledNow; }
int64_t Time::FrameCount() { return frameCount; }
float Time::Scale() { return scale; }
void Time::SetScale(float value) { scale = std::max(value, 0.0f); }
int Time::FrameRate() { return frameRate; }
void Time::SetFrameRate(int framesPerSecond) { frameRate = std::max(framesPerSecond, 1); }
bool Time::IsAppPaused() { return appPaused; }

void Frame::StartClocks() {
  now = unscaledNow = unstepped = 0;
  scale = 1;
  frameRate = DEFAULT_FRAME_RATE;
}

void Frame::AdvanceTime(double seconds) {
  elapsedDelta = float(seconds);
  seconds = std::min(seconds, LONGEST_FRAME);
  ++frameCount;
  unscaledDelta = seconds;
  // An overlay is no part of the game, so the game's time scale does not slow it.
  delta = appPaused ? seconds : seconds * scale;
  if (appPaused) return;
  unscaledNow += seconds;
  now += seconds * scale;
  unstepped += seconds * scale;
}

bool Frame::TakeFixedStep() {
  inFixedStep = !appPaused && unstepped + TOLERANCE >= Time::FIXED_STEP;
  if (inFixedStep) unstepped -= Time::FIXED_STEP;
  return inFixedStep;
}

float Frame::FixedStepFraction() { return Clamp01(unstepped / Time::FIXED_STEP); }

void Frame::RestartFixedSteps() { unstepped = 0; }

void Frame::SetPaused(bool paused) {
  if (paused == appPaused) return;
  if (!paused) appPaused = false;
  Lifecycle::AnnouncePause(paused);
  if (paused) appPaused = true;
}

}  // namespace Engine
