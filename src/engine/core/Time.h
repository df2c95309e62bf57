// The one clock that frames, routines and tweens run on. The runtime moves it: by real time in the app, by fixed
// amounts in tests. For the date, see Clock.h.
#pragma once

#include <cstdint>

namespace Engine::Time {

inline constexpr float FIXED_STEP = 0.02f;

/// Scaled seconds since the last frame; inside a fixed step, `FIXED_STEP`.
float Delta();
float UnscaledDelta();
/// The real seconds since the last frame, however long: `UnscaledDelta` is cut short after a hitch, so a clock that
/// must keep up with the outside, such as a network session's ticks, catches up by this one.
float ElapsedDelta();
/// Scaled seconds since launch. Like `UnscaledNow`, it stands still while the app is paused.
double Now();
double UnscaledNow();
int64_t FrameCount();

/// How fast scaled time runs; 0 freezes a game while its menus go on.
float Scale();
void SetScale(float scale);

/// Frames a second that the runtime aims at.
int FrameRate();
void SetFrameRate(int framesPerSecond);

/// True while an overlay of the device is in front. Only its own objects run then.
bool IsAppPaused();

}  // namespace Engine::Time
