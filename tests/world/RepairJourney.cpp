// The plaza's repairs through the driver: the soda machines and the trampoline, and a bought super jump on top.
#include <gmock/gmock.h>

#include "Walks.h"

namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

struct Machine {
  Vec3 at, from;
};
/// Each machine, and a place to tap it from with nobody between it and the view.
const Machine MACHINES[] = {{{-26, 0, -11}, {-22, 0, -13}}, {{25, 0, -10}, {21, 0, -13}}, {{-7, 0, 28}, {-5, 0, 24}}};
constexpr Vec3 TRAMPOLINE{32, 0, 2};
constexpr Vec3 KID{27, 0, -1};
constexpr Vec3 OIL_CAN{30, 0, 10};

std::string Achievement(const std::string& id, int count) {
  return R"({\"AchievementID\":\")" + id + R"(\",\"Count\":)" + std::to_string(count) + "}";
}

TEST(RepairJourney, TheThreeSodaMachinesAreMendedWithTheToolbox) {
  Driver app(InTheWorld("Metaverse_Plaza", 400));
  CloseTheOffer(app);
  ASSERT_TRUE(WalkTo(app, MACHINES[0].from));
  ASSERT_TRUE(Face(app, MACHINES[0].at));
  TapAhead(app, "SodaMachine");
  Converse(app, "Sim!");
  app.WaitForText("Pegue a caixa de ferramentas");
  // Past the toolbox, seen from behind it, where the tree beside it is out of the way.
  ASSERT_TRUE(WalkTo(app, {-20, 0, -14.5f}));
  ASSERT_TRUE(Face(app, {-20, 0, 0}));
  TapAhead(app, "Toolbox");
  app.WaitForText("Conserte uma máquina de refrigerante");
  for (const Machine& machine : MACHINES) {
    SCOPED_TRACE(testing::Message() << "the machine at " << machine.at.x << ", " << machine.at.z);
    ASSERT_TRUE(WalkTo(app, machine.from, 1.5f, 15));
    ASSERT_TRUE(Face(app, machine.at));
    // The broken model stands until the machine is mended.
    const auto broken = [&] {
      return std::ranges::any_of(app.Find("Empty"), [&](Vec3 empty) { return glm::distance(empty, machine.at) < 1; });
    };
    ASSERT_TRUE(broken()) << "mended before its turn";
    TapAhead(app, "SodaMachine");
    for (int step = 0; step < 30 && broken(); ++step) app.Step(0.1);
    ASSERT_FALSE(broken());
  }
  EXPECT_THAT(app.Stored("user").value_or(""), Not(HasSubstr("fix_soda_machines")));
  Converse(app);
  EXPECT_THAT(app.Stored("user").value_or(""), HasSubstr(Achievement("fix_soda_machines", 1)));
  EXPECT_THAT(app.Find("Working"), SizeIs(3));
}

/// The highest the avatar gets in a jump from where it stands.
float JumpHeight(Driver& app) {
  const float ground = OwnPosition(app).y;
  app.Press("jump");
  float top = ground;
  for (int step = 0; step < 30; ++step) {
    app.Step(0.1);
    top = std::max(top, OwnPosition(app).y);
  }
  return top - ground;
}

TEST(RepairJourney, TheTrampolineIsOiledAndABoughtSuperJumpOutlastsIt) {
  Driver app(InTheWorld("Metaverse_Plaza", 400));
  CloseTheOffer(app);
  ASSERT_TRUE(WalkTo(app, {24, 0, -4}));
  ASSERT_TRUE(Face(app, KID));
  TapAhead(app, "TrampolineKid", true);
  Converse(app, "Sim!");
  app.WaitForText("Pegue a lata de óleo");
  ASSERT_TRUE(WalkTo(app, OIL_CAN + Vec3(0, 0, -3.5f)));
  ASSERT_TRUE(Face(app, OIL_CAN + Vec3(0, 0, 10)));
  TapAhead(app, "OilCan");
  app.WaitForText("Lubrifique a cama elástica");
  ASSERT_TRUE(WalkTo(app, TRAMPOLINE + Vec3(-6.5f, 0, 0)));
  ASSERT_TRUE(Face(app, TRAMPOLINE));
  TapAhead(app, "Trampoline/Tap");
  Converse(app);
  EXPECT_THAT(app.Stored("user").value_or(""), HasSubstr(Achievement("fix_trampoline", 1)));
  const float usual = JumpHeight(app);
  EXPECT_LT(usual, 10);

  // The super jump, bought, and then a bounce on the trampoline and off it again: the jump is still super.
  app.Tap("PlayerSkillsPanel/Donut");
  app.Tap("Donut/SalesPanel");
  app.Step(0.5);
  EXPECT_EQ(Coins(app), 250);
  const float super = JumpHeight(app);
  EXPECT_GT(super, 2 * usual);
  ASSERT_TRUE(WalkTo(app, TRAMPOLINE, 2));
  bool on = false;
  for (int step = 0; step < 40 && !on; ++step) {
    app.Step(0.05);
    on = OwnPosition(app).y > 10;
  }
  ASSERT_TRUE(on) << "no bounce";
  app.Step(1);
  ASSERT_TRUE(WalkTo(app, TRAMPOLINE + Vec3(-8, 0, 0), 1.5f));
  app.Step(2);
  EXPECT_NEAR(JumpHeight(app), super, 0.2f * super);
}

}  // namespace
