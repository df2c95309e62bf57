// The core's share of a frame, step by step. Only the runtime calls these.
#pragma once

namespace Engine::Frame {

/// Sets the clocks back to a launch's: at 0, at full speed and the default frame rate, no fixed step built up. The
/// frame count goes on from where it was, since what a runtime before left behind may be stamped with it.
void StartClocks();
/// Moves the clocks on by `seconds` of real time.
void AdvanceTime(double seconds);
/// Takes one fixed step off the time that has built up, if there is enough. Call until it answers false.
bool TakeFixedStep();
/// How much of the next fixed step has built up, from 0 to 1.
float FixedStepFraction();
/// Drops what has built up towards the next fixed step, so that a scene's steps fall on the same frames whatever ran
/// before it.
void RestartFixedSteps();

void RunPosted();
void LoadScenes();
void StartPending();
void FixedStep();
void ResumeFixedStepRoutines();
void Update();
void ResumeRoutines();
void LateUpdate();
/// Destroys what was asked to go, and frees everything destroyed during the frame.
void DestroyPending();

/// Tells every component that the app has lost, or won back, the front; and stops or restarts its clocks.
void SetPaused(bool paused);
/// Tells every component that the app ends, and destroys them all.
void Quit();

}  // namespace Engine::Frame
