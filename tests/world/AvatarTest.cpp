/*
 * Checks the rules for an avatar's name, its camera angle and its movement. Names and angles go
 * straight to static functions of Player. The movement tests spawn a character offline and call
 * its controller directly, so each call to GetSpeed or Jump stands for one tick and the expected
 * values can be worked out by hand.
 */
#include "WorldTest.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

TEST(AvatarName, KeepsAtMost32ShowableCodePoints) {
  const std::string long40(40, 'a');
  // The last case has 34 code points: 31 and "ç" make 32, so "ão" goes. Counting bytes would have
  // cut "ç" in half.
  for (const auto& [given, kept] : std::initializer_list<std::pair<std::string, std::string>>{
           {"Veltrano1234", "Veltrano1234"},
           {long40, std::string(32, 'a')},
           {"João\nSilva", "JoãoSilva"},
           {"\xff\xfe"
            "Bia",
            "Bia"},
           {std::string(31, 'x') + "ção", std::string(31, 'x') + "ç"}}) {
    EXPECT_EQ(Player::CleanName(given), kept) << given;
  }
}

TEST(AvatarCamera, ClampAngleWrapsOnceThenClamps) {
  // One turn is added first, -400 + 360 = -40, which is within the limits and stays.
  EXPECT_FLOAT_EQ(Player::ClampAngle(-400, -70, 70), -40);
  EXPECT_FLOAT_EQ(Player::ClampAngle(400, -70, 70), 40);
  EXPECT_FLOAT_EQ(Player::ClampAngle(80, -30, 70), 70);
  EXPECT_FLOAT_EQ(Player::ClampAngle(-50, -34, 70), -34);
}

class Walking : public WorldTest {
 protected:
  NetworkCharacterControllerCustom& Make() { return *SpawnOffline().CharacterController(); }
};

TEST_F(Walking, SpeedFollowsTheStickAndBrakesToAStop) {
  auto& cc = Make();
  EXPECT_NEAR(cc.GetSpeed({1e-4f, 0}), 20, 1e-2f);
  EXPECT_FLOAT_EQ(cc.GetSpeed({0, 1}), 50);
  EXPECT_FLOAT_EQ(cc.GetSpeed({2, 2}), 50);  // Beyond length 1, as with a multiplier above 1.
  cc.Speed = 50;
  float expected = 50;
  int ticks = 0;
  while (cc.Speed > 0 && ticks < 200) {
    cc.Speed = cc.GetSpeed({0, 0});
    // With ticks of 1/30 s each step keeps two thirds: 50, 33.3, 22.2 and so on. That never
    // reaches zero by itself, so below SPEED_OFFSET it drops to 0.
    expected = expected < NetworkCharacterControllerCustom::SPEED_OFFSET
                   ? 0
                   : expected * (1 - std::clamp(NetworkRunner::DeltaTime() * 10, 0.0f, 1.0f));
    ASSERT_NEAR(cc.Speed, expected, 1e-3f);
    ++ticks;
  }
  EXPECT_EQ(cc.Speed, 0);
  EXPECT_LT(ticks, 200);
}

TEST_F(Walking, JumpsOnlyFromTheGroundAfterItsTimeOut) {
  auto& cc = Make();
  // In the air: nothing, and the time-out is armed.
  cc.SetGrounded(false);
  cc.Jump(true);
  EXPECT_FLOAT_EQ(cc.GetVelocity().y, 0);
  EXPECT_FLOAT_EQ(cc.JumpTimeoutDelta, 0.05f);
  // Landed within 0.05 s: falling speed becomes -2, and no jump yet.
  cc.SetGrounded(true);
  cc.SetVelocity({0, -10, 0});
  cc.Jump(true);
  EXPECT_FLOAT_EQ(cc.GetVelocity().y, -2);
  cc.Jump(true);  // Two ticks of 1/30 s pass the 0.05 s: only the third jumps.
  EXPECT_FLOAT_EQ(cc.GetVelocity().y, -2);
  cc.Jump(true);
  EXPECT_NEAR(cc.GetVelocity().y, std::sqrt(6.5f * 2 * 55), 1e-3f);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
