// The two flags that the navigator sets on the way into the shared world. They live here, below both of their readers.
#pragma once

namespace Vantor::Marrek::Navigation::WorldFlags {

/// While set, the world's load screen stays up; a world scene clears it when it is ready to be seen.
/// `LoadScreenView::IsLocked` refers to it.
inline bool isLoadScreenLocked = false;

/// Whether the world's clothing offer may show. `MVOfferDialog::ShouldPresentDialog` refers to it.
inline bool shouldPresentOffer = true;

}  // namespace Vantor::Marrek::Navigation::WorldFlags
