/*
 * Gives lives back on the wall clock and passes coin spending on to the app's money system. The
 * number of lives sits in the profile, while the moment of the next life is rewritten in the store
 * at each counted second, so that a restart or a return from pause can work out what was earned
 * meanwhile. CheckLives does that catching up, Tick counts down and grants a life at zero, and
 * AddLife begins the next wait while lives are still short. Configure has to come first, as the
 * limit and the wait are 0 until then.
 */
#include "games/candy/shell/LivesSystem.h"

#include <charconv>

#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/storage/Store.h"

namespace Tessaro::Game::Common {
namespace {

using Vantor::Kelvaro::CurrentProfile;
using Vantor::Kelvaro::MoneySystem;

/// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000;
constexpr uint64_t LOCAL_KIND = 1ull << 63;
// Keeps the low 62 bits, so that the mark for local time is gone before the ticks are used.
constexpr uint64_t TICKS_MASK = (1ull << 62) - 1;

}  // namespace

std::string NextLifeTime::Encode(const DateTime& moment) {
  // A millisecond is 10000 ticks, so 1000 ms after 1970 becomes 621355968010000000.
  const int64_t ticks = moment.UnixMilliseconds() * 10000 + UNIX_EPOCH_TICKS;
  // With the top bit set the signed number is negative, so the stored text starts with a minus
  // sign.
  return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(ticks) | LOCAL_KIND));
}

std::optional<DateTime> NextLifeTime::Decode(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be one number: an empty text, "12x" or a value too large for 64 bits
  // gives nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(value) & TICKS_MASK);
  const DateTime utc = DateTime::FromUnixMilliseconds((ticks - UNIX_EPOCH_TICKS) / 10000);
  // The text carries no offset, so the one in force now is applied; without one the moment stays
  // in UTC.
  const std::optional<int> offset = Engine::Clock::Now().OffsetMinutes();
  return offset ? utc.InOffset(*offset) : utc;
}

// Coins.

void CoinsSystem::SpendCoins(int amount) {
  MoneySystem::Instance().SpendCoins(static_cast<float>(amount));
  Tell();
}

void CoinsSystem::BuyCoins(int amount) {
  MoneySystem::Instance().AddCoins(amount);
  Tell();
}

int CoinsSystem::Balance() const { return MoneySystem::Instance().GetPlayerCoinsInt(); }

int CoinsSystem::Subscribe(Listener listener) {
  listeners_.emplace_back(++nextSubscription_, std::move(listener));
  return nextSubscription_;
}

void CoinsSystem::Unsubscribe(int subscription) {
  std::erase_if(listeners_, [&](const auto& entry) { return entry.first == subscription; });
}

void CoinsSystem::Tell() {
  const int balance = Balance();
  // Runs over a copy, so a listener may subscribe or unsubscribe while it is being told.
  for (const auto listeners = listeners_; const auto& [id, listener] : listeners) listener(balance);
}

// Lives.

void LivesSystem::Configure(const GameConfiguration& config, CoinsSystem& coins) {
  maxLives_ = config.maxLives;
  timeToNextLife_ = config.timeToNextLife;
  livesRefillCost_ = config.livesRefillCost;
  coins_ = &coins;
}

int LivesSystem::Lives() const { return CurrentProfile().match3Data->currentLives; }

void LivesSystem::SetLives(int lives) { CurrentProfile().match3Data->currentLives = lives; }

void LivesSystem::CheckLives() {
  // Whatever was counting is dropped and worked out afresh from the stored moment, since frames do
  // not measure time spent away.
  runningCountdown_ = false;
  const int lives = Lives();
  if (lives >= maxLives_ || !Engine::Store::Has(NextLifeTime::KEY)) return;
  const std::optional<DateTime> next = NextLifeTime::Decode(Engine::Store::GetString(NextLifeTime::KEY));
  if (!next) {
    Engine::Log::Error("The time of the next life could not be read");
    return;
  }
  const DateTime now = Engine::Clock::Now();
  if (*next > now) return StartCountdown(static_cast<int>(next->SecondsSince(now)));
  const int elapsed = static_cast<int>(now.SecondsSince(*next));
  const int step = std::max(timeToNextLife_, 1);
  // The 1 is the life due at the stored moment itself. With a wait of 300 s, a limit of 5, 1 life
  // left and 650 s gone by, 650 / 300 gives 2 more, so 4 lives, and the next is due in 300 - 50 =
  // 250 s.
  const int earned = lives + elapsed / step + 1;
  SetLives(std::min(earned, maxLives_));
  if (earned < maxLives_) StartCountdown(step - elapsed % step);
  // "Full" only when no life is waited for.
  if (!runningCountdown_) TellFinished();
}

void LivesSystem::Tick(float seconds) {
  if (!runningCountdown_) return;
  accTime_ += seconds;
  if (accTime_ < 1) return;
  accTime_ = 0;
  --secondsLeft_;
  SetTimeToNextLife(secondsLeft_);
  TellUpdated();
  // A countdown that began at 0 or below ends too.
  if (secondsLeft_ <= 0) {
    // The flag must be down before AddLife, which starts the next wait only when none is running.
    StopCountdown();
    AddLife();
  }
}

// Unscaled time keeps the wait going at its own pace when game time is slowed or halted.
void LivesSystem::OnUpdate() { Tick(Engine::Time::UnscaledDelta()); }

void LivesSystem::OnAppPause(bool paused) {
  if (!paused) CheckLives();
}

void LivesSystem::OnAppQuit() {
  // Quitting during a level gives it up.
  if (Engine::Stage::Active().Root().Find("GameScene")) RemoveLife();
}

void LivesSystem::SetTimeToNextLife(int seconds) {
  Engine::Store::SetString(NextLifeTime::KEY, NextLifeTime::Encode(Engine::Clock::Now().AddSeconds(seconds)));
}

void LivesSystem::StartCountdown(int seconds) {
  SetTimeToNextLife(seconds);
  secondsLeft_ = seconds;
  runningCountdown_ = true;
  accTime_ = 0;
  TellUpdated();
}

void LivesSystem::StopCountdown() {
  runningCountdown_ = false;
  TellFinished();
}

void LivesSystem::AddLife() {
  SetLives(Lives() + 1);
  // Below the limit a running countdown is left alone, so a life gained in another way does not
  // restart the wait.
  if (Lives() >= maxLives_) {
    StopCountdown();
  } else if (!runningCountdown_) {
    StartCountdown(timeToNextLife_);
  }
}

void LivesSystem::RemoveLife() {
  SetLives(std::max(Lives() - 1, 0));
  // Losing another life during a wait keeps the time already waited.
  if (Lives() < maxLives_ && !runningCountdown_) StartCountdown(timeToNextLife_);
}

void LivesSystem::RefillLives(bool paid) {
  SetLives(maxLives_);
  if (paid && coins_) coins_->SpendCoins(livesRefillCost_);
  StopCountdown();
}

int LivesSystem::Subscribe(Updated updated, Finished finished) {
  subscribers_.push_back({++nextSubscription_, updated, finished});
  // A new subscriber hears the present state at once, before it has its id.
  if (Lives() < maxLives_) {
    if (updated) updated(secondsLeft_, Lives());
  } else if (finished) {
    finished(Lives());
  }
  return nextSubscription_;
}

void LivesSystem::Unsubscribe(int subscription) {
  std::erase_if(subscribers_, [&](const Subscriber& s) { return s.id == subscription; });
}

void LivesSystem::TellUpdated() {
  for (const auto subscribers = subscribers_; const Subscriber& s : subscribers) {
    if (s.updated) s.updated(secondsLeft_, Lives());
  }
}

void LivesSystem::TellFinished() {
  for (const auto subscribers = subscribers_; const Subscriber& s : subscribers) {
    if (s.finished) s.finished(Lives());
  }
}

}  // namespace Tessaro::Game::Common
