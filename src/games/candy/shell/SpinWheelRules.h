// What the spin wheel offers and gives: one free spin a calendar day, then spins at a rising price, and the prizes.
// The day of the last spin is kept as its midnight, written like "03/15/2025 00:00:00".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "games/candy/shell/Documents.h"

namespace Tessaro::Game::Common {

class CoinsSystem;
class LivesSystem;

namespace SpinWheelRules {

inline constexpr char DATE_LAST_SPIN[] = "date_last_spin";
inline constexpr char NUM_SPINS[] = "num_spins";

std::string FormatDate(const Engine::DateTime& day);
/// An unreadable date is no date.
std::optional<Engine::DateTime> ParseDate(std::string_view text);

struct Offer {
  bool free = false;
  int cost = 0;
};

/// What an opening of the wheel offers now; a free opening starts the day's count again.
Offer Open(const GameConfiguration& config);
/// Counts the spin and keeps its day.
void RecordSpin();
/// Coins, a refill of the lives, which costs nothing, or boosters.
void GivePrize(const SpinWheelItem& item, CoinsSystem& coins, LivesSystem& lives);

}  // namespace SpinWheelRules
}  // namespace Tessaro::Game::Common
