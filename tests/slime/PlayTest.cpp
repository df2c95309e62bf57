// The course, as scripted players meet it.
#include "SlimeTest.h"
#include "engine/physics2d/Physics2D.h"
#include "games/runner/slime/data/Tags.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

// Adds a scripted player to the fixture: Steer picks out the next row, FindGap chooses a place in
// it and Hold turns the way there into key events. The names of the rows met add up over all of a
// test's runs.
class PlayTest : public SlimeTest {
 protected:
  /// The nearest place at which the next row leaves room.
  static float FindGap(Node row) {
    // The radius that must be free around the bubble's centre, and how far to either side of the
    // middle a place is looked for.
    constexpr float ROOM = 0.9f, REACH = 3.4f;
    const float x = BubblePosition().x;
    std::optional<float> best;
    for (float place = -REACH; place <= REACH; place += 0.1f) {
      const Vec2 spot(place, row.WorldPosition().y);
      const bool free = Physics2D::OverlapCircle(spot, ROOM, {.layers = 1 << Layers::HAZARD}).empty();
      // Of two places equally near, the first one tried, on the left, stays. If none is free, the
      // bubble's own place is the answer.
      if (free && (!best || std::abs(place - x) < std::abs(*best - x))) best = place;
    }
    return best.value_or(x);
  }

  /// Plays with the arrow keys alone, and answers how long the bubble lasted. A row is noticed only some time after
  /// the one before it has passed.
  double Steer(double seconds, float reaction) {
    const double start = Time::Now();
    double noticed = 0;
    Node row;
    std::optional<float> goal;
    while (game().IsGameRunning() && Time::Now() - start < seconds) {
      const std::vector<Node> rows = spawner().parent.Children();
      // A row counts as the next one until it is a full unit below the bubble, so the player does
      // not turn away while still passing it.
      const auto next =
          std::ranges::find_if(rows, [](Node each) { return each.Position().y > BubblePosition().y - 1; });
      if (next != rows.end() && *next != row) {
        row = *next;
        noticed = Time::Now() + reaction;
        // Until the reaction time is over there is no goal, and both keys are let go.
        goal.reset();
        rowsMet.insert(row.Name());
      }
      if (!goal && Time::Now() > noticed) goal = FindGap(row);
      const Body2D& body = *game().player->rb2D;
      // Aims with the place where the bubble would come to rest, since drag lets it glide on by
      // velocity / drag: at 3 units a second and a drag of 2, another 1.5 units. Steering by the
      // present place would overshoot.
      const float off = goal ? *goal - (BubblePosition().x + body.velocity.x / body.drag) : 0;
      // Within 0.2 of the goal neither key is held, which keeps the player from switching to and
      // fro.
      Hold(Key::Left, off < -0.2f);
      Hold(Key::Right, off > 0.2f);
      Frames();
    }
    // A key left down would steer the next run too.
    Hold(Key::Left, false);
    Hold(Key::Right, false);
    return Time::Now() - start;
  }

  static void Hold(Key key, bool down) {
    // Only a change is fed, so a key held over many frames is one press.
    if (Input::IsDown(key) != down) Input::Feed(Input::KeyEvent{key, down});
  }

  std::set<std::string> rowsMet;
};

TEST_F(PlayTest, SteeringAloneSurvivesAMinuteAndEarnsCoins) {
  Time::SetFrameRate(30);
  for (const int seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    StartRun();
    const float before = money().GetPlayerCoins();
    EXPECT_GE(Steer(60.1, 0.15f), 60);
    // Two points for each second of the minute.
    EXPECT_EQ(screen().GetScore(), 120);
    EXPECT_GT(money().GetPlayerCoins(), before);
    EXPECT_EQ(spawner().parent.Child(spawner().parent.ChildCount() - 1).Get<Obstacle>()->speed,
              spawner().speed.current);
    EXPECT_NEAR(spawner().speed.current, spawner().speed.final, spawner().speed.step);
  }
}

TEST_F(PlayTest, EveryRowCanBePassedAtTopSpeedWithoutPowerUps) {
  Time::SetFrameRate(30);
  StartRun([] {
    spawner().speed.initial = spawner().speed.final;
    // Takes the power away as soon as it is given, so that an invincibility picked up on the way
    // cannot carry the bubble through a row.
    game().onPlayerBecomeUnkillable.Clear();
    game().onPlayerBecomeUnkillable.Connect([] { game().isUnkillable = false; });
  });
  EXPECT_GE(Steer(120, 0.05f), 120);
  // Each kind of row must have come up, or the run would say nothing about the missing ones.
  EXPECT_EQ(rowsMet.size(), spawner().obstacles.size());
}

TEST_F(PlayTest, ASlowPlayerLastsAboutHalfAMinute) {
  Time::SetFrameRate(30);
  std::vector<double> times;
  for (int seed = 1; seed <= 7; ++seed) {
    Random::Seed(seed);
    StartRun();
    times.push_back(Steer(90, 0.85f));
  }
  std::ranges::sort(times);
  // The fourth of seven sorted times is the median, so one lucky or unlucky run does not decide.
  // It may lie between 18 and 42 seconds.
  EXPECT_NEAR(times[3], 30, 12) << testing::PrintToString(times);
}

TEST_F(PlayTest, DoingNothingOrHuggingAShoreLoses) {
  // Up stands for doing nothing, as only the other two steer.
  for (const Key key : {Key::Up, Key::Left, Key::Right}) {
    StartRun();
    Hold(key, true);
    EXPECT_TRUE(StepUntil([] { return game().IsGameOver(); }, 25));
    EXPECT_LT(std::abs(BubblePosition().x), 3.6f);
    Hold(key, false);
  }
}

TEST_F(PlayTest, EitherHalfOfTheScreenSteersWhileItIsHeld) {
  StartEmptyRun();
  for (const float side : {-1, 1}) {
    const float from = BubblePosition().x;
    // The middle is at 640, so the finger lands at 340 or 940. Multiplying by the side below makes
    // a move towards the finger positive in both cases.
    const Vec2 finger(640 + side * 300, 250);
    Touch(TouchPhase::Began, finger);
    Step(0.25);
    Touch(TouchPhase::Ended, finger);
    // Time to glide out after the release; the distance expected includes it.
    Step(1.5);
    EXPECT_NEAR((BubblePosition().x - from) * side, 1.7, 0.4);
  }
}

TEST_F(PlayTest, EachRowCallsTheNextOnceAndAFrogBlowsAwayFromItsSide) {
  StartEmptyRun();
  for (const ObstacleTemplate& entry : spawner().obstacles) {
    const Node row = entry.obstacle.MakeAt({}, {0, 9, 0});
    // The collider with this tag marks the row for the trigger: with none the rows would stop
    // coming, with two they would double.
    const auto colliders = row.GetAllInChildren<Collider2D>();
    EXPECT_EQ(std::ranges::count_if(colliders, [](auto each) { return each->HasTag(Tags::OBSTACLE); }), 1)
        << row.Name();
    DestroyNow(row);
  }

  const auto frogs = std::ranges::find(spawner().obstacles, "Frog", [](auto& entry) { return entry.obstacle.name; });
  Stage::FindFirst<ObstacleSpawnTrigger>()->SetEnabled(false);
  std::set<bool> sides;
  for (int frog = 0; frog < 8; ++frog) {
    // Back to the middle each time, so that the sign of x afterwards tells which way this frog
    // blew.
    game().player->Object().SetWorldPosition(Vec2(0, BubblePosition().y));
    const Node row = frogs->obstacle.MakeAt({}, {BubblePosition(), 0});
    Step(1.5);
    const bool onTheLeft = row.Get<ObstacleFrog>()->leftSide.IsActive();
    sides.insert(onTheLeft);
    EXPECT_GT(BubblePosition().x * (onTheLeft ? 1 : -1), 1.2f);
    DestroyNow(row);
  }
  // Both sides must have turned up in the eight tries, or one direction went unchecked.
  EXPECT_EQ(sides.size(), 2u);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
