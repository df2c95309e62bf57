// The builders of the reward boxes and the shops, and the two buttons that lead there.
#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Boxsys {

void RegisterBoxes();

}  // namespace Vantor::Kelvaro::Boxsys
