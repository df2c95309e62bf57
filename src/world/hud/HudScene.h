#pragma once

#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Metaverse {

void BuildHud(Engine::Node root);
/// The display's scene and the reward pop-up's template.
void RegisterHud();

}  // namespace Vantor::Kelvaro::Metaverse
