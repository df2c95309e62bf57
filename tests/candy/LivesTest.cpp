/*
 * Runs the candy game's stored state and shell through lives, boosters, the spin wheel, the daily
 * bonus, progress, sounds and scene changes. Most tests write the profile or the key store as an
 * earlier session would have left it, call one system, and read back both its answer and what was
 * stored. The lives and spin wheel tests also share a fixed clock, so that waits and days come out
 * as exact numbers.
 */
#include "app/AppTest.h"
#include "app/economy/MoneySystem.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "games/candy/scenes/CandyScenes.h"
#include "games/candy/shell/BoosterStock.h"
#include "games/candy/shell/LivesSystem.h"
#include "games/candy/shell/Progress.h"
#include "games/candy/shell/Sounds.h"
#include "games/candy/shell/SpinWheelRules.h"
#include "games/candy/shell/Transition.h"

namespace {

using namespace Tessaro::Game::Common;
using Engine::DateTime;
using Vantor::Kelvaro::CurrentProfile;
using Vantor::Kelvaro::MoneySystem;

// Puts a coins and a lives system on one node. The pointers are borrowed from that node, so they
// hold only while its scene is shown.
class LivesTest : public Vantor::Kelvaro::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The clock is set before the scene is built, so that the systems start at NOW and not at the
    // real time.
    Engine::Clock::Set(NOW);
    config.maxLives = 5, config.timeToNextLife = 1800, config.livesRefillCost = 150;
    scene = Show([&](Engine::Node root) {
      auto node = root.AddChild("Manager");
      coins = &node.Add<CoinsSystem>();
      lives = &node.Add<LivesSystem>();
      lives->Configure(config, *coins);
    });
  }
  // Writes the lives and the due time of the next one behind the system's back, so CheckLives has
  // to run before they count. Negative minutes put the due time in the past: -65 makes it 08:55.
  void Stored(int livesNow, double minutesFromNow) {
    CurrentProfile().match3Data->currentLives = livesNow;
    Engine::Store::SetString(NextLifeTime::KEY,
                             NextLifeTime::Encode(Engine::Clock::Now().AddSeconds(minutesFromNow * 60)));
  }

  // The offset is in minutes, so 10:00 here is 13:00 UTC.
  static inline const DateTime NOW = DateTime::FromCalendar({2025, 3, 15, 10, 0, 0}, -180);
  GameConfiguration config;
  Engine::Scene scene;
  CoinsSystem* coins = nullptr;
  LivesSystem* lives = nullptr;
};

// The stored text is a count of 100-nanosecond ticks with the top bit set as the mark of a local
// time, which makes the signed number negative. Another form would make the waits already stored
// on devices unreadable.
TEST_F(LivesTest, TheStoredTimeKeepsTheFormOfEarlierRuns) {
  // 2025-03-15 13:00 UTC, as a local time.
  EXPECT_EQ(NextLifeTime::Encode(NOW), std::to_string(static_cast<int64_t>(638776404000000000ull | (1ull << 63))));
  EXPECT_EQ(NextLifeTime::Decode(NextLifeTime::Encode(NOW)), NOW);
  // Text that is no number gives an empty result, not some default time.
  EXPECT_FALSE(NextLifeTime::Decode("soon"));
}

TEST_F(LivesTest, TheCatchUpCountsTheLivesThatCameBackWhileAway) {
  struct Case {
    int lives;
    double minutes;
    int after;
    int countdown;
  };
  // A life comes back at the due time and one more for each 30 minutes since. Due 65 minutes ago
  // gives 1 + 2, so 2 lives become 5 and no wait is left. Due 40 minutes ago gives 1 + 1, so 1
  // becomes 3, and 10 minutes of the next wait are gone, leaving 1200 seconds.
  for (const Case& c : {Case{2, -65, 5, 0}, Case{1, 10, 1, 600}, Case{1, -40, 3, 1200}}) {
    Stored(c.lives, c.minutes);
    std::vector<int> finished;
    const int subscription = lives->Subscribe({}, [&](int n) { finished.push_back(n); });
    // Drops whatever subscribing itself reported, so that the count below covers CheckLives alone.
    finished.clear();
    lives->CheckLives();
    EXPECT_EQ(lives->Lives(), c.after) << c.minutes;
    EXPECT_EQ(lives->runningCountdown(), c.countdown > 0);
    if (c.countdown) {
      EXPECT_EQ(lives->SecondsLeft(), c.countdown);
    }
    // "Full" only when no life is waited for.
    EXPECT_EQ(finished.size(), c.countdown ? 0u : 1u) << c.minutes;
    // The callback refers to a vector of this turn of the loop, so it must be gone before the
    // vector is.
    lives->Unsubscribe(subscription);
  }
}

TEST_F(LivesTest, LosingALifeStartsOneWaitAndTheWaitEndsAtZero) {
  CurrentProfile().match3Data->currentLives = 5;
  lives->RemoveLife();
  EXPECT_EQ(lives->SecondsLeft(), 1800);
  lives->Tick(1);
  // The second loss joins the wait already running: 1799 seconds stay, where a new wait would show
  // 1800 again.
  lives->RemoveLife();
  EXPECT_EQ(lives->SecondsLeft(), 1799);
  EXPECT_EQ(lives->Lives(), 3);

  // A wait begun at 0 ends with its first tick instead of running below zero.
  lives->StartCountdown(0);
  // The tick brings one life, 3 to 4, and since that is still below five a full wait follows at
  // once.
  lives->Tick(1);
  EXPECT_EQ(lives->Lives(), 4);
  EXPECT_EQ(lives->SecondsLeft(), 1800);

  std::vector<int> told;
  lives->Subscribe({}, [&](int n) { told.push_back(n); });
  EXPECT_TRUE(told.empty());
  // Five losses from four lives: the last one finds none left, and the count stays at 0.
  lives->RemoveLife(), lives->RemoveLife(), lives->RemoveLife(), lives->RemoveLife(), lives->RemoveLife();
  EXPECT_EQ(lives->Lives(), 0);
}

TEST_F(LivesTest, OnlyThePaidRefillCostsCoins) {
  MoneySystem::Instance().SetCoins(200);
  CurrentProfile().match3Data->currentLives = 1;
  std::vector<int> full;
  lives->Subscribe({}, [&](int n) { full.push_back(n); });
  lives->RefillLives(false);
  EXPECT_EQ(lives->Lives(), 5);
  EXPECT_EQ(coins->Balance(), 200);
  // Set directly in the profile, so the second refill has lives to give and the subscriber hears
  // only of the refills.
  CurrentProfile().match3Data->currentLives = 1;
  lives->RefillLives(true);
  // The free refill left the 200 coins alone; the paid one takes the 150 set in the fixture.
  EXPECT_EQ(coins->Balance(), 50);
  EXPECT_EQ(full, (std::vector{5, 5}));
}

}  // namespace

namespace {

using namespace Tessaro::Game::Common;

class BoosterStockTest : public Vantor::Kelvaro::AppTest {};

TEST_F(BoosterStockTest, AMissingRecordHoldsNoneAndEveryChangeIsSaved) {
  auto& boosters = Vantor::Kelvaro::CurrentProfile().match3Data->boosters;
  // With the record erased, asking and consuming have to cope without one, and Add has to create
  // it.
  std::erase_if(boosters, [](const auto& b) { return b.index == static_cast<int>(BoosterType::Switch); });
  EXPECT_EQ(BoosterStock::Amount(BoosterType::Switch), 0);
  EXPECT_FALSE(BoosterStock::Consume(BoosterType::Switch));
  EXPECT_TRUE(Saves([] { BoosterStock::Add(BoosterType::Switch, 2); }));
  EXPECT_EQ(StoredProfile().match3Data->GetBoosterData(2)->amount, 2);
  EXPECT_TRUE(Saves([] { EXPECT_TRUE(BoosterStock::Consume(BoosterType::Switch)); }));
  EXPECT_TRUE(BoosterStock::Consume(BoosterType::Switch));
  // The stock never goes below none.
  EXPECT_FALSE(BoosterStock::Consume(BoosterType::Switch));
  // Two were added and two consumed; the refused third call must not have stored -1.
  EXPECT_EQ(StoredProfile().match3Data->GetBoosterData(2)->amount, 0);
}

}  // namespace

namespace {

using namespace Tessaro::Game::Common;

// Takes over the fixed clock, the configuration and both systems of the lives tests.
class SpinWheelTest : public LivesTest {};

TEST_F(SpinWheelTest, OneFreeSpinADayThenRisingPricesAndPrizes) {
  config.spinWheelCost = 100, config.spinWheelCostIncrement = 50;
  std::vector<std::pair<bool, int>> offers;
  for (int i = 0; i < 4; ++i) {
    // The offer is read before the spin is recorded. The first is free, and then the price is 100
    // plus 50 for each paid spin already made that day: 100, 150, 200.
    const auto offer = SpinWheelRules::Open(config);
    offers.emplace_back(offer.free, offer.cost);
    SpinWheelRules::RecordSpin();
  }
  EXPECT_EQ(offers, (std::vector<std::pair<bool, int>>{{true, 0}, {false, 100}, {false, 150}, {false, 200}}));
  // The spin is made at 10:00, but the date is kept as that day's midnight, which is why the next
  // day begins a free spin and not the next 24 hours.
  EXPECT_EQ(Engine::Store::GetString(SpinWheelRules::DATE_LAST_SPIN), "03/15/2025 00:00:00");
  // Past the next midnight the spin is free again, and so it is after a date that cannot be read.
  Engine::Clock::Set(DateTime::FromCalendar({2025, 3, 16, 0, 0, 1}, -180));
  EXPECT_TRUE(SpinWheelRules::Open(config).free);
  // Opening the wheel on a new day already clears the count, before a spin is recorded.
  EXPECT_EQ(Engine::Store::GetInt(SpinWheelRules::NUM_SPINS), 0);
  Engine::Store::SetString(SpinWheelRules::DATE_LAST_SPIN, "yesterday");
  EXPECT_TRUE(SpinWheelRules::Open(config).free);

  MoneySystem::Instance().SetCoins(500);
  CurrentProfile().match3Data->currentLives = 2;
  // The prize fills the lives from 2 to 5 and takes nothing from the 500 coins, unlike the paid
  // refill.
  SpinWheelRules::GivePrize({DailyBonusType::Lives, 5}, *coins, *lives);
  EXPECT_EQ(lives->Lives(), 5);
  EXPECT_EQ(coins->Balance(), 500);
  SpinWheelRules::GivePrize({DailyBonusType::Coins6, 500}, *coins, *lives);
  EXPECT_EQ(coins->Balance(), 1000);
  // Read beforehand, so the test does not depend on how many bombs a profile begins with.
  const int bombs = CurrentProfile().match3Data->GetBoosterData(1)->amount;
  SpinWheelRules::GivePrize({DailyBonusType::Bomb, 2}, *coins, *lives);
  EXPECT_EQ(CurrentProfile().match3Data->GetBoosterData(1)->amount, bombs + 2);
}

TEST_F(SpinWheelTest, TheDailyBonusKeysAreForgottenAfterFortyEightHoursOnTheWallClock) {
  // The keys hold the wall clock's time, and so does the day they are held against, whatever the device's offset.
  for (const auto& [hours, kept] : {std::pair(47.0, true), std::pair(48.0, false)}) {
    // The offset is dropped before the hours are taken off, so the text holds 10:00 less the hours
    // and not 13:00 less the hours. Both keys are written again for each case.
    Engine::Store::SetString("date_last_played",
                             SpinWheelRules::FormatDate(NOW.WithoutOffset().AddSeconds(-hours * 3600)));
    Engine::Store::SetInt("daily_bonus_day", 3);
    Tessaro::Game::Scenes::HomeScene::CheckDailyBonus();
    EXPECT_EQ(Engine::Store::Has("date_last_played"), kept) << hours;
    EXPECT_EQ(Engine::Store::Has("daily_bonus_day"), kept) << hours;
  }
}

}  // namespace

namespace {

using namespace Tessaro::Game::Common;

class ProgressTest : public Vantor::Kelvaro::AppTest {};

TEST_F(ProgressTest, AWinUnlocksOnlyFromTheNewestLevelAndNeverLowersTheBest) {
  Level first;
  first.id = 1, first.score1 = 100, first.score2 = 200, first.score3 = 300;
  EXPECT_EQ(Progress::NextLevel(), 1);
  // A stored number below the first level reads as level 1, so the win that follows unlocks 2 and
  // not -3.
  Engine::Store::SetInt("next_level", -4);
  EXPECT_EQ(Progress::NextLevel(), 1);
  EXPECT_TRUE(Progress::UnlockAfterWin(first));
  EXPECT_EQ(Engine::Store::GetInt("next_level"), 2);
  // The next level is now 2, so another win of level 1 opens nothing and leaves the number alone.
  EXPECT_FALSE(Progress::UnlockAfterWin(first));
  EXPECT_EQ(Engine::Store::GetInt("next_level"), 2);

  EXPECT_EQ(Progress::StoreResult(first, 150), 1);
  EXPECT_EQ(Progress::StoreResult(first, 320), 3);
  // The answer is the stars of this very win, 2 for 250 points, while the stored best stays at 3
  // stars and 320 points.
  EXPECT_EQ(Progress::StoreResult(first, 250), 2);
  EXPECT_EQ(Progress::StoredStars(1), 3);
  EXPECT_EQ(Progress::StoredScore(1), 320);
  // A win below the first threshold stores its score but no stars.
  first.id = 2;
  EXPECT_EQ(Progress::StoreResult(first, 50), 0);
  EXPECT_FALSE(Engine::Store::Has("level_stars_2"));
  EXPECT_EQ(Progress::StoredScore(2), 50);

  // Erasing takes the stars of the thirty levels and the unlocked level, and leaves the scores.
  Engine::Store::SetInt("level_stars_31", 2);
  Engine::Store::SetInt("next_level", 12);
  Progress::Erase();
  EXPECT_EQ(Progress::NextLevel(), 1);
  EXPECT_FALSE(Engine::Store::Has("level_stars_1"));
  EXPECT_EQ(Progress::StoredStars(31), 2);
  EXPECT_EQ(Progress::StoredScore(1), 320);

  EXPECT_TRUE(Saves([] { Progress::ChooseCharacter(1); }));
  EXPECT_EQ(StoredProfile().match3Data->currentAvatar, 1);
}

}  // namespace

namespace {

class CandySoundsTest : public Vantor::Kelvaro::AppTest {};

TEST_F(CandySoundsTest, TheListPlaysOnlyItsNamesAndTheMusicTurnsToTheNextTune) {
  using AppSound = Vantor::Marrek::Sound::SoundManager;
  auto& sounds = Tessaro::Core::SoundManager::Instance();
  // A clip is played by the last part of its key, here "cymbal".
  const std::vector<Engine::AudioClip> clips{Engine::AudioClip("Boxes/Sounds/cymbal")};
  sounds.AddSounds(clips);
  sounds.PlaySound("cymbal");
  // "Rain" was not added to the list, so the call must start nothing.
  sounds.PlaySound("Rain");
  EXPECT_TRUE(AppSound::Instance().IsPlaying("cymbal"));
  EXPECT_FALSE(AppSound::Instance().IsPlaying("Rain"));
  sounds.RemoveSounds(clips);
  EXPECT_FALSE(sounds.Holds("cymbal"));

  // Index 2 is the last of the three tunes below, so the next one wraps round to 0, the drum roll.
  Engine::Store::SetInt("Candy_bg_index", 2);
  Show([](Engine::Node root) {
    auto& music = root.AddChild("Music").Add<Tessaro::Core::BackgroundMusic>();
    // The id is part of the key under which the index is stored, so it is set while the scene is
    // built, together with the clips.
    music.Id = "Candy";
    for (const char* key : {"Boxes/Sounds/drum_roll", "Boxes/Sounds/rattle", "Boxes/Sounds/whoosh"}) {
      music.audioClips.emplace_back(key);
    }
  });
  EXPECT_EQ(Engine::Store::GetInt("Candy_bg_index"), 0);
  EXPECT_TRUE(AppSound::Instance().IsPlaying("drum_roll"));
}

}  // namespace

namespace {

class TransitionTest : public Vantor::Kelvaro::AppTest {};

TEST_F(TransitionTest, OneChangeAtATimeUnderACoverThatTakesTheTaps) {
  RegisterBareScene("CandyFrom");
  RegisterBareScene("CandyTo");
  Show([](Engine::Node) {}, "CandyFrom");
  EXPECT_TRUE(Tessaro::Core::Transition::LoadLevel("CandyTo"));
  // Refused while the first change runs. The scene that ends up active is "CandyTo", so the
  // refused request is not kept for later either.
  EXPECT_FALSE(Tessaro::Core::Transition::LoadLevel("CandyFrom"));
  Frames(2);
  EXPECT_TRUE(Engine::Pointer::IsOverInterface(Engine::Screen::Size() / 2.0f));
  ASSERT_TRUE(StepUntil([] { return !Tessaro::Core::Transition::Running(); }, 3));
  EXPECT_EQ(Engine::Stage::Active().Name(), "CandyTo");
  Frames(2);
  EXPECT_FALSE(Engine::Pointer::IsOverInterface(Engine::Screen::Size() / 2.0f));

  // While the navigator is busy with a change of its own, the cover fades back and goes.
  Vantor::Marrek::Navigation::Navigator::NavigateWithTransition("CandyFrom");
  // The call is still accepted, since no change of Transition's own is running; only the cover has
  // to end by itself.
  EXPECT_TRUE(Tessaro::Core::Transition::LoadLevel("CandyTo"));
  ASSERT_TRUE(StepUntil([] { return !Tessaro::Core::Transition::Running(); }, 3));
  Frames(2);
  // The cover hangs on the persistent stage, which a change of scene does not clear, so it has to
  // remove itself.
  EXPECT_FALSE(Engine::Stage::Persistent().Root().Find("TransitionCanvas"));
}

}  // namespace
