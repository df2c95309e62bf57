#pragma once

namespace Vantor::Kelvaro::Videos {

/// Registers the section's dialogs and cells. The section itself is a part of the home scene; see
/// scenes/VideosSection.h.
void Register();

}  // namespace Vantor::Kelvaro::Videos
