// The builders of the avatar maker and the gem choice.
#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Avatar {

void RegisterMaker();

}  // namespace Vantor::Kelvaro::Avatar
