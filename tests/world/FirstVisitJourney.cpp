// A child's first visit to the world through the driver, from the hub: the splash, the looks and the name, the park's
// errand (the guide, the keeper, the lamp and the gate) and the plaza; and the next visit, straight to the plaza.
#include <gmock/gmock.h>

#include <algorithm>

#include "Walks.h"
#include "support/ReturningChild.h"

namespace {

using namespace Testing;
using testing::HasSubstr;

constexpr Vec3 GUIDE{4, 0, -17};
constexpr Vec3 KEEPER{5, 0, 2};
constexpr Vec3 LIGHTHOUSE_DOOR{21, 0, 4};
constexpr Vec3 GATE{0, 0, 34};

/// Walks up to someone and talks with them, to the talk's end, answering `answer` if it is asked; by their button
/// unless they begin by themselves.
void TalkTo(Driver& app, Vec3 who, const std::string& button, const std::string& answer = "") {
  ASSERT_TRUE(WalkTo(app, who + Vec3(0, 0, -3), 1.5f, 20));
  app.Step(1);
  if (!app.See().Find("TapArea/Fill")) app.Tap(button);
  if (!answer.empty()) Converse(app, answer);
  app.Step(0.5);
  Converse(app);
}

TEST(FirstVisitJourney, ANewChildGoesFromTheHubThroughTheParkToThePlazaAndComesBackWhereSheLeft) {
  Driver app(ReturningChild(0));
  ToTheWorld(app);

  // The looks as they are offered, and a name of her own.
  app.WaitForScene("Metaverse_Customization");
  app.Tap("ConfirmClothes");
  app.Tap("Canvas/Name/Field");
  for (int letter = 0; letter < 20; ++letter) app.Press("backspace");
  app.Type("Luana");
  app.Tap("Pronto!");

  app.WaitForScene("Metaverse_Intro");
  app.WaitUntil("the avatar", [&](const Look&) { return !app.Find("Player").empty(); });
  TalkTo(app, GUIDE, "GuideTalkButton", "Claro!");
  app.WaitForText("Fale com o faroleiro");
  TalkTo(app, KEEPER, "KeeperTalkButton");
  ASSERT_TRUE(WalkTo(app, LIGHTHOUSE_DOOR, 2, 20));
  app.Tap("Consertar");
  // The lighthouse shines, and the way to the gate is next.
  app.WaitUntil(
      "the avatar free again", [&](const Look& look) { return look.Find("Controls/ExitButton").has_value(); }, 15);
  ASSERT_TRUE(WalkThrough(app, {GATE + Vec3(0, 0, -8), GATE + Vec3(0, 0, -3)}));
  app.Step(2);
  EXPECT_THAT(app.Stored("user").value_or(""), HasSubstr(R"(\"hasFinishedIntro\":1)"));
  ASSERT_TRUE(WalkTo(app, GATE + Vec3(0, 0, 6), 1.5f, 20));
  app.WaitForScene("Metaverse_Plaza");
  app.WaitUntil("the avatar", [&](const Look&) { return !app.Find("Player").empty(); });
  app.Step(1);

  // Leaving by a door keeps where the child stood; the next visit starts there, past the splash.
  const Vec3 own = OwnPosition(app);
  std::vector<Vec3> fronts = app.Find("Front");
  const Vec3 nearest =
      *std::ranges::min_element(fronts, {}, [&](Vec3 front) { return std::hypot(front.x - own.x, front.z - own.z); });
  ASSERT_TRUE(WalkTo(app, nearest, 1.5f, 20));
  app.Tap("Entrar");
  app.WaitUntil("another place", [](const Look& look) { return !look.HasScene("Metaverse_Plaza"); });
  const float x = std::stof(app.Stored("Plaza_Player_Spawn_Position_XPlaza").value_or("nan"));
  const float z = std::stof(app.Stored("Plaza_Player_Spawn_Position_ZPlaza").value_or("nan"));
  app.Restart();
  ToTheWorld(app);
  app.WaitForScene("Metaverse_Plaza");
  app.WaitUntil("the avatar", [&](const Look&) { return !app.Find("Player").empty(); });
  const Vec3 back = OwnPosition(app);
  EXPECT_LT(std::hypot(back.x - x, back.z - z), 1.5f) << back.x << ", " << back.z << " for " << x << ", " << z;
}

}  // namespace
