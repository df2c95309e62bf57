#pragma once

namespace Vantor::Kelvaro::Avatar {

/// Registers the scenes and templates of the avatar maker, the gem choice, the shop and the reward boxes.
void Register();

}  // namespace Vantor::Kelvaro::Avatar
