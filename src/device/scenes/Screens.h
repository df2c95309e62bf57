// The builders of the device's screens. Each fills the root of an overlay.
#pragma once

#include "device/DeviceScreen.h"
#include "device/player/PlayQueue.h"
#include "engine/render/Pixels.h"

namespace Vantor::Plugin {

void BuildPlayer(Node root, const PlayQueue& queue);
/// The house cards take turns by `number`. `onEnd` learns whether the card was watched to its end.
void BuildAdvert(Node root, int number, Callback<bool> onEnd);
/// `copy` is where the picture was saved, if it was.
void BuildShareSheet(Node root, const std::optional<Pixels>& picture, const std::optional<std::filesystem::path>& copy);
void BuildPermissionPrompt(Node root, Action onAllowed);

/// Gives `root` its screen's component, and that a speaker.
template <std::derived_from<DeviceScreen> T, class... Args>
T& AddScreen(Node root, Args&&... args) {
  AudioSource& speaker = root.Add<AudioSource>();
  T& screen = root.Add<T>(std::forward<Args>(args)...);
  screen.speaker = speaker;
  return screen;
}

}  // namespace Vantor::Plugin
