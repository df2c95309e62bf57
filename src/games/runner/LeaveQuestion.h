#pragma once

#include "framework/ui/dialogs/AlertDialog.h"

namespace Vantor::Kelvaro::Runner {

/// The red question before a game is left: "Ficar" only closes it, "Sair" runs `onLeave`.
///
/// The red alert dresses its positive answer, which here is "Ficar", as the one that acts. The two are dressed the
/// other way round, as every question of the games is: staying looks like the answer that changes nothing, violet with
/// a cross on the left, and leaving like the one that acts, red with a check on the right.
Ref<Marrek::BaseUI::AlertDialog> AskToLeave(const std::string& title, const std::string& message, Action onLeave);

/// Out of a game from its first screen: back to the world's game room when it was opened there, else to the back
/// scene through the loading screen. All sounds stop.
void LeaveGame();

}  // namespace Vantor::Kelvaro::Runner
