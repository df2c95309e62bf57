#pragma once

namespace Vantor {

/// Registers every feature's scenes and templates, and runs what must exist before the first scene.
void RegisterFeatures();

}  // namespace Vantor
