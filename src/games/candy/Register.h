#pragma once

namespace Vantor::Kelvaro::Candy {

/// The candy match-three's screens and popups, in the package "candy".
void Register();

}  // namespace Vantor::Kelvaro::Candy
