// The sound of the app as a whole. To play something, see AudioSource.h.
#pragma once

#include <string>
#include <vector>

namespace Engine::Audio {

/// The names of the clips that can be heard now, such as "home_theme"; also when there is no sound card.
std::vector<std::string> PlayingClips();

// The runtime's steps. A stepped run opens no device and decodes nothing, unless ALSOFT_DRIVERS names a backend.
void Start(bool stepped);
void Update();
void Shutdown();

}  // namespace Engine::Audio
