/*
 * Prices the wheel from two stored values, the midnight of the last spin and the count of the
 * day's spins. Open reads both to choose between a free opening and a price, and RecordSpin writes
 * both, so the next Open asks for more. GivePrize touches neither and passes the win on to lives,
 * boosters or coins.
 */
#include "games/candy/shell/SpinWheelRules.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/storage/Store.h"
#include "games/candy/shell/BoosterStock.h"
#include "games/candy/shell/LivesSystem.h"

namespace Tessaro::Game::Common::SpinWheelRules {
namespace {

/// Today's midnight, on the wall clock.
Engine::DateTime Today() { return Engine::Clock::Now().WithoutOffset().Date(); }

}  // namespace

std::string FormatDate(const Engine::DateTime& day) {
  const Engine::CalendarTime c = day.Calendar();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour, c.minute, c.second);
}

// The copy gives sscanf a terminated string. The seventh field, rest, catches trailing text: a
// whole date fills six fields, while "03/15/2025 00:00:00x" fills seven and is refused.
std::optional<Engine::DateTime> ParseDate(std::string_view text) {
  Engine::CalendarTime c;
  char rest = 0;
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &c.month, &c.day, &c.year, &c.hour, &c.minute, &c.second,
                  &rest) != 6) {
    return std::nullopt;
  }
  if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 || c.hour > 23 || c.minute > 59 || c.second > 59) {
    return std::nullopt;
  }
  return Engine::DateTime::FromCalendar(c);
}

Offer Open(const GameConfiguration& config) {
  const std::optional<Engine::DateTime> last = ParseDate(Engine::Store::GetString(DATE_LAST_SPIN));
  const Engine::DateTime now = Engine::Clock::Now().WithoutOffset();
  // The stored time is a midnight, so 24 hours end at the next one: after a spin at 23:50 the
  // wheel is free again ten minutes later.
  if (!last || now.SecondsSince(*last) >= 24 * 3600) {
    Engine::Store::SetInt(NUM_SPINS, 0);
    return {.free = true};
  }
  const int spins = Engine::Store::GetInt(NUM_SPINS);
  // The free spin is already counted, so the first paid one costs the plain price. With a price of
  // 100 and an increment of 50, spins = 3 gives 100 + 2 * 50 / 100 * 100 = 200.
  const double rise = (spins - 1) * static_cast<double>(config.spinWheelCostIncrement) / 100 * config.spinWheelCost;
  return {.free = false, .cost = config.spinWheelCost + static_cast<int>(rise)};
}

void RecordSpin() {
  Engine::Store::Together([] {
    Engine::Store::SetInt(NUM_SPINS, Engine::Store::GetInt(NUM_SPINS) + 1);
    Engine::Store::SetString(DATE_LAST_SPIN, FormatDate(Today()));
  });
}

// Lives ignore item.amount; a kind without a case of its own pays it out as coins.
void GivePrize(const SpinWheelItem& item, CoinsSystem& coins, LivesSystem& lives) {
  switch (item.type) {
    case DailyBonusType::Lives:
      return lives.RefillLives(false);
    case DailyBonusType::Lollipop:
      return BoosterStock::Add(BoosterType::Lollipop, item.amount);
    case DailyBonusType::Bomb:
      return BoosterStock::Add(BoosterType::Bomb, item.amount);
    case DailyBonusType::Switch:
      return BoosterStock::Add(BoosterType::Switch, item.amount);
    case DailyBonusType::ColorBomb:
      return BoosterStock::Add(BoosterType::ColorBomb, item.amount);
    default:
      return coins.BuyCoins(item.amount);
  }
}

}  // namespace Tessaro::Game::Common::SpinWheelRules
