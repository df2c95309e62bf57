// The first visit's seaside park.
#pragma once

namespace Vantor::Kelvaro::Metaverse {

void RegisterIntro();

}  // namespace Vantor::Kelvaro::Metaverse
