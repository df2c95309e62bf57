#pragma once

#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Metaverse {

void BuildCustomization(Engine::Node root);

}  // namespace Vantor::Kelvaro::Metaverse
