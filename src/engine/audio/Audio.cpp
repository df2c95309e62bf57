/*
 * Steps every live source once per Update and reports what they play; a device and voice worker
 * exist only when Start gets that far.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace Engine {

std::vector<std::string> Audio::PlayingClips() {
  std::vector<std::string> names;
  // A clip sounding twice is listed twice.
  for (const AudioSource* source : AudioSource::Live()) {
    for (const AudioClip& clip : source->AudibleClips()) names.push_back(clip.Name());
  }
  return names;
}

void Audio::Start(bool stepped) {
  if (stepped && !std::getenv("ALSOFT_DRIVERS")) return;
  if (!Speaker::OpenDevice()) return Log::Warning("There is no sound card; playing silently");
  Voice::StartWorker();
}

void Audio::Update() {
  for (AudioSource* source : AudioSource::Live()) source->Advance();
}

// Reverses the order of Start, so the worker is stopped before the device closes.
void Audio::Shutdown() {
  Voice::StopWorker();
  Speaker::CloseDevice();
}

}  // namespace Engine
