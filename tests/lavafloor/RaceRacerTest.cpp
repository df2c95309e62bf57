// The child's racer on a small floor: its jumps, its steering, its footsteps, the lava and the finish.
#include "RaceTest.h"
#include "app/loading/HexagonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "framework/sound/SoundManager.h"
#include "games/lavafloor/Markers.h"
#include "games/lavafloor/race/Loading.h"
#include "games/lavafloor/race/RaceScenes.h"
#include "games/lavafloor/race/Racer.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

using Racer = RaceTest;

// These tests run a child's racer on a bare floor and read back what it did, with real frames,
// physics and key events. Each test starts from Build, which makes the scene, dresses the racer
// and starts it. The test then presses keys, moves the racer or puts a trigger in its way, and
// steps time before checking. Tests of lava and finish also point RaceRules::current at their own
// Rules, which records what the racer asked for. The last two tests need no floor and use the
// plain fixture.
class RacerFloor : public Racer {
 protected:
  void TearDown() override {
    // The tests set this to a Rules on their own stack, which is gone by now, so the pointer has
    // to be cleared before the base teardown runs.
    RaceRules::current = nullptr;
    // A test may end with a key down: the footstep test never lets go of Up.
    Key(Key::Right, false), Key(Key::Up, false), Key(Key::Jump, false);
    Racer::TearDown();
  }

  /// A floor 40 units across at height 0, and the racer standing on it, steering by a camera that looks along +z.
  PlayerRace& Build() {
    Physics3D::gravity = {0, -50, 0};
    Show([this](Node root) {
      root.AddChild("Camera").Add<Camera>().orthographic = false;
      floor = root.AddChild("Floor");
      // The box is 2 high and centred 1 below the node, so its top lies at -1 + 1 = 0.
      floor.Add<BoxCollider3D>(Vec3(40, 2, 40)).center = {0, -1, 0};
      const Node racer = root.AddChild("Racer").SetPosition({0, 0.05f, 0}).SetTag("Player");
      BuildRacerBody(racer);
      auto& player = racer.Add<PlayerRace>();
      player.groundCheck = racer.AddChild("Feet");
      player.groundDistance = 0.3f;
      player.moveSpeed = 16;
      player.footstepSound1 = AudioClip("LavaFloor/Sounds/click");
      player.footstepSound2 = AudioClip("LavaFloor/Sounds/click");
      player.playerOutfit = racer.Get<PlayerOutfit>();
      racer_ = player;
    });
    Frames(2);
    racer_->SetOutfit();
    racer_->StartGame();
    // Time to settle from 0.05 above the floor, as tests expect onGround straight after Build.
    Step(0.3);
    return *racer_;
  }

  static void Key(Engine::Key key, bool down) { Input::Feed(Input::KeyEvent{key, down}); }
  // The release gets frames of its own, so two calls in a row are two presses and not one held
  // key.
  void PressJump() {
    Key(Key::Jump, true);
    Frames();
    Key(Key::Jump, false);
    Frames();
  }
  // Vertical speed, negative while falling.
  float Rise() const { return racer_->rb3d->velocity.y; }

  Node floor;
  Ref<PlayerRace> racer_;
};

TEST_F(RacerFloor, OneJumpFromTheGroundAndOneInTheAirUntilItLandsAgain) {
  PlayerRace& racer = Build();
  ASSERT_TRUE(racer.onGround);
  ASSERT_TRUE(racer.animator) << "dressed as the child's character";
  PressJump();
  EXPECT_GT(Rise(), 20) << "the ground jump";
  Step(0.2);
  // Read just before the press, because gravity has been eating the first jump's speed: 50 * 0.2 =
  // 10 in this wait.
  const float before = Rise();
  PressJump();
  EXPECT_GT(Rise(), before + 20) << "the air jump";
  Step(0.1);
  const float falling = Rise();
  PressJump();
  // With the press ignored, gravity keeps pulling during its frames, so the speed has to end lower
  // than it was.
  EXPECT_LT(Rise(), falling) << "a third press does nothing";
  ASSERT_TRUE(StepUntil([&] { return racer.onGround; }, 5));
  Step(0.2);
  PressJump();
  EXPECT_GT(Rise(), 20);
  Step(0.2);
  const float again = Rise();
  PressJump();
  EXPECT_TRUE(racer.isAirJumping) << "both again after landing";
  EXPECT_GT(Rise(), again + 20);
}

TEST_F(RacerFloor, AJumpSoonAfterLeavingTheGroundStillCountsAsFromTheGround) {
  for (const auto& [wait, groundJump] : {std::pair{0.06, true}, {0.3, false}}) {
    PlayerRace& racer = Build();
    // Taking the floor away leaves the racer unsupported without moving it, as if it had run off
    // an edge.
    floor.SetActive(false);
    Step(wait);
    // Contact is already lost in both cases, so at 0.06 s only the short time since leaving can
    // make it a ground jump.
    ASSERT_FALSE(racer.onGround);
    PressJump();
    EXPECT_EQ(racer.isAirJumping, !groundJump) << wait << " s off the edge";
    EXPECT_GT(Rise(), 0);
  }
}

TEST_F(RacerFloor, TheStickSteersAlongTheCameraAtMostAtRunningSpeedAndLettingGoSlowsAtOnce) {
  PlayerRace& racer = Build();
  Key(Key::Right, true);
  Key(Key::Up, true);
  Step(1);
  const Vec3 velocity = racer.rb3d->velocity;
  // Two keys at 16 each would give about 22.6 if the directions were simply added.
  EXPECT_NEAR(glm::length(Vec2(velocity.x, velocity.z)), racer.moveSpeed, 0.2f) << "a full diagonal is no faster";
  // The camera looks along +z, so Right and Up together must give equal x and z.
  EXPECT_NEAR(velocity.x, velocity.z, 0.2f);
  EXPECT_TRUE(racer.animator->GetBool("walk"));
  Key(Key::Right, false);
  Key(Key::Up, false);
  Step(0.1);
  EXPECT_LT(glm::length(Vec2(racer.rb3d->velocity.x, racer.rb3d->velocity.z)), 0.1f);
  EXPECT_FALSE(racer.animator->GetBool("walk"));
}

TEST_F(RacerFloor, FootstepsAlternateNeverCloserThanTheirIntervalAndStopInTheAir) {
  PlayerRace& racer = Build();
  std::vector<int64_t> steps;
  std::vector<bool> firstSound;
  Key(Key::Up, true);
  int64_t last = racer.lastFootstepOffset.UnixMilliseconds();
  for (int frame = 0; frame < 120; ++frame) {
    Frames();
    // A changed time stamp is how the test notices a footstep.
    if (racer.lastFootstepOffset.UnixMilliseconds() != last) {
      last = racer.lastFootstepOffset.UnixMilliseconds();
      steps.push_back(last);
      // The flag is read after the step, when it already names the next sound, hence the negation.
      firstSound.push_back(!racer.isFootstep1);
    }
  }
  ASSERT_GE(steps.size(), 4u);
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i] - steps[i - 1], Player::FOOTSTEP_MILLISECONDS);
  EXPECT_FALSE(firstSound[0]) << "the first footstep is the second sound";
  EXPECT_TRUE(firstSound[1]);
  floor.SetActive(false);
  // The racer loses the ground first; the stamp taken after this must then hold for a full second
  // with Up still pressed.
  Step(0.1);
  const int64_t airborne = racer.lastFootstepOffset.UnixMilliseconds();
  Step(1);
  EXPECT_EQ(racer.lastFootstepOffset.UnixMilliseconds(), airborne);
}

TEST_F(RacerFloor, LavaFadesASecondAfterTheDeathAndTheRacerComesBackAtItsSpawnAtThreeSeconds) {
  Rules rules;
  RaceRules::current = &rules;
  PlayerRace& racer = Build();
  // The spawn is about 14 units from the lava, so the distance check at the end can't pass for a
  // racer that stayed put.
  racer.SetSpawnPosition({5, 0.05f, 5});
  racer.Object().SetPosition({-5, 0.05f, -5});
  const Node lava = Stage::Active().Root().AddChild("Lava");
  lava.Add<TriggerReference>(TriggerReference::Triggers::LAVA);
  lava.Add<BoxCollider3D>(Vec3(4, 4, 4)).isTrigger = true;
  lava.SetPosition({-5, 1, -5});
  Step(0.1);
  EXPECT_FALSE(racer.canMove);
  EXPECT_TRUE(racer.animator->GetBool("dead"));
  // The checks fall at about 0.9 s, 1.1 s and 3.2 s after the lava appears, on either side of the
  // fade at one second and past the return at three.
  Step(0.8);
  EXPECT_TRUE(rules.fades.empty());
  Step(0.2);
  EXPECT_THAT(rules.fades, testing::ElementsAre(true));
  Destroy(lava);
  Step(2.1);
  EXPECT_THAT(rules.fades, testing::ElementsAre(true, false));
  EXPECT_TRUE(racer.canMove);
  EXPECT_NEAR(glm::distance(racer.Object().Position(), Vec3(5, 0.05f, 5)), 0, 0.3f);
}

TEST_F(RacerFloor, TheFinishScoresTheNextPlaceOnceAndNothingWhenThePlacesRunOut) {
  Rules rules;
  // One place only: the first finish takes the 10, and GetScore gives 0 from then on.
  rules.scores = {10};
  RaceRules::current = &rules;
  PlayerRace& racer = Build();
  const Node line = Stage::Active().Root().AddChild("Finish").SetPosition({0, 1, 0});
  line.Add<TriggerReference>(TriggerReference::Triggers::FINISH);
  line.Add<BoxCollider3D>(Vec3(6, 4, 6)).isTrigger = true;
  // The box is built around the racer, which stays inside it, so a finish counted more than once
  // would show in rules.finishes.
  Step(0.2);
  EXPECT_TRUE(racer.finished);
  EXPECT_EQ(racer.GetCurrentScore(), 10);
  EXPECT_EQ(racer.GetTotalScore(), 10);
  EXPECT_EQ(rules.finishes, 1);
  EXPECT_FALSE(racer.canMove);
  racer.StartGame();
  EXPECT_EQ(racer.GetCurrentScore(), 0);
  racer.Finish();
  EXPECT_EQ(racer.GetCurrentScore(), 0) << "no place left";
  EXPECT_EQ(racer.GetTotalScore(), 10);
  EXPECT_TRUE(Stage::FindFirst<ScoreWorldView>());
}

TEST_F(RacerFloor, AChestPaysItsCoinsAndGoes) {
  PlayerRace& racer = Build();
  MoneySystem::Instance().SetCoins(5);
  const Node chest = Stage::Active().Root().AddChild("Chest").SetPosition({0, 1, 0});
  chest.Add<TriggerReference>(TriggerReference::Triggers::CHEST);
  chest.Add<Chest>(25);
  chest.Add<BoxCollider3D>(Vec3(2, 2, 2)).isTrigger = true;
  Step(0.2);
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 30);
  // The handle turns false once its node has been destroyed.
  EXPECT_FALSE(chest);
  EXPECT_GT(racer.Object().Position().y, -1);
}

TEST_F(RacerFloor, ThePlazasPickerZoneTakesTheJumpWhileTheRacerStandsInItAndOpensThePicker) {
  PlayerRace& racer = Build();
  // The zone spans x from 9 to 15, so the racer at 0 starts outside and enters only when it is
  // moved.
  const Node zone = Stage::Active().Root().AddChild("PickerZone").SetPosition({12, 1, 0});
  zone.Add<BoxCollider3D>(Vec3(6, 4, 6)).isTrigger = true;
  auto& select = zone.Add<CharacterSelect>();
  select.characterCanvas = zone.AddChild("Picker").SetActive(false);
  select.controlCanvas = zone.AddChild("Controls");
  Step(0.1);
  racer.Object().SetPosition({12, 0.05f, 0});
  Step(0.2);
  EXPECT_TRUE(select.playerOn);
  EXPECT_EQ(racer.GetJumpForce(), 0);
  PressJump();
  EXPECT_TRUE(select.characterCanvas.IsActive());
  EXPECT_FALSE(select.controlCanvas.IsActive());
  EXPECT_LT(racer.Object().Position().y, 1) << "jump opened the picker and lifted nothing";
  select.BackButton();
  // Leaving the zone, not closing the picker, is what the restored jump force is checked after.
  racer.Object().SetPosition({0, 0.05f, 0});
  Step(0.2);
  EXPECT_FALSE(select.playerOn);
  EXPECT_EQ(racer.GetJumpForce(), CharacterSelect::JUMP_FORCE);
}

TEST_F(Racer, TheIslandsLoaderLowersTheLoadingScreensFlagsWhenItGoesSoTheNextLoadingScreenStaysUp) {
  Show([](Node root) { root.AddChild("Loader").Add<LoadingSceneController>(); });
  // Called by hand in place of a real load; the second Show then replaces the scene and the loader
  // goes with it.
  Stage::FindFirst<LoadingSceneController>()->OnSceneLoadCompleted();
  // The next loading screen's tile turns in and, with the flag still up, would turn away again at once.
  Show([](Node root) { root.AddChild("Tile").Add<HexagonAnimation>(); }, "NextLoading");
  Step(5);
  EXPECT_LT(glm::length(Stage::FindFirst<HexagonAnimation>()->Object().Rotation()), 0.1f);
}

TEST_F(Racer, AGirlsVoiceJumpsHigherThanABoys) {
  // An empty scene, just to have a root for the racers.
  Show([](Node) {});
  for (const auto& [type, low, high] :
       {std::tuple{Characters::WAITRESS, 1.0f, 1.15f}, {Characters::PUNK, 0.85f, 1.0f}}) {
    auto& player = Stage::Active().Root().AddChild("Racer").Add<Player>();
    player.type = type;
    // The pitch is drawn at random, so one draw could fall in range by luck. The two ranges meet
    // only at 1.0.
    for (int i = 0; i < 50; ++i) {
      const float pitch = player.RandomPitch();
      EXPECT_GE(pitch, low);
      EXPECT_LE(pitch, high);
    }
  }
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
