#pragma once

#include <string>

namespace Engine {

/// A sound asset; a cheap value. An empty one tests false and plays as nothing.
class AudioClip {
 public:
  AudioClip() = default;
  /// Such as `AudioClip("Home/home_theme")`. An empty key gives an empty clip; so does a missing one, with an error.
  /// Assets must be up, so never make a static one.
  explicit AudioClip(const std::string& key);

  explicit operator bool() const { return !key_.empty(); }
  bool operator==(const AudioClip&) const = default;

  const std::string& Key() const { return key_; }
  /// The key's last part: "home_theme".
  std::string Name() const { return key_.substr(key_.rfind('/') + 1); }
  /// In seconds.
  float Length() const { return length_; }

 private:
  std::string key_;
  float length_ = 0;
};

}  // namespace Engine
