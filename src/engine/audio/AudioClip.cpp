/*
 * Looks the key up once and stores key and length only after both checks pass, so a failed lookup
 * leaves an empty clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Engine {

AudioClip::AudioClip(const std::string& key) {
  if (key.empty()) return;
  const std::optional<Assets::Location> location = Assets::Locate(key);
  if (!location || location->type != Assets::Type::Sound) {
    Log::Error("There is no sound \"{}\"", key);
    return;
  }
  key_ = key;
  length_ = location->seconds;
}

}  // namespace Engine
