// The candy game's lives, which come back one at a time on the wall clock, and its door to the app's coins. Both live
// on the game manager's object for the whole run. The lives are the profile's; the time of the next life is kept in
// the store under "next_life_time", in the form earlier runs left it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "games/candy/shell/Documents.h"

namespace Tessaro::Game::Common {

using Engine::Component;
using Engine::DateTime;

/// The stored form of a local moment: its UTC ticks of 100 ns since 0001-01-01, with the top bit that marks a local
/// time set, as a signed decimal.
namespace NextLifeTime {
inline constexpr char KEY[] = "next_life_time";
std::string Encode(const DateTime& moment);
std::optional<DateTime> Decode(std::string_view text);
}  // namespace NextLifeTime

/// The app's coins, as the candy game spends and earns them.
class CoinsSystem : public Component {
 public:
  using Listener = std::function<void(int)>;

  /// Takes nothing when the balance is short; callers look first.
  void SpendCoins(int amount);
  /// Earns the amount, times the app's multiplier.
  void BuyCoins(int amount);
  int Balance() const;
  int Subscribe(Listener listener);
  void Unsubscribe(int subscription);

 private:
  void Tell();
  std::vector<std::pair<int, Listener>> listeners_;
  int nextSubscription_ = 0;
};

class LivesSystem : public Component {
 public:
  /// Told the seconds left and the lives after every tick and at every start.
  using Updated = std::function<void(int, int)>;
  /// Told the lives when no life is waited for any more.
  using Finished = std::function<void(int)>;

  void Configure(const GameConfiguration& config, CoinsSystem& coins);

  /// Catches up on the lives that came back while the app was closed or away.
  void CheckLives();
  void AddLife();
  /// Never below 0.
  void RemoveLife();
  /// Fills the lives up; `paid` charges the refill price, which only the buying of lives does.
  void RefillLives(bool paid);
  void StartCountdown(int seconds);
  void StopCountdown();
  void SetTimeToNextLife(int seconds);
  int Subscribe(Updated updated, Finished finished);
  void Unsubscribe(int subscription);

  int Lives() const;
  int SecondsLeft() const { return secondsLeft_; }
  bool runningCountdown() const { return runningCountdown_; }

  /// One frame of the countdown.
  void Tick(float seconds);

  void OnStart() override { CheckLives(); }
  void OnUpdate() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  void SetLives(int lives);
  void TellUpdated();
  void TellFinished();

  int maxLives_ = 0;
  int timeToNextLife_ = 0;
  int livesRefillCost_ = 0;
  CoinsSystem* coins_ = nullptr;
  int secondsLeft_ = 0;
  bool runningCountdown_ = false;
  float accTime_ = 0;
  struct Subscriber {
    int id;
    Updated updated;
    Finished finished;
  };
  std::vector<Subscriber> subscribers_;
  int nextSubscription_ = 0;
};

}  // namespace Tessaro::Game::Common
