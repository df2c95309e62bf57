// A plaza errand left while it runs, by the phone's way home, and the plaza as a child finds it on coming
// back: nothing of the errand left, and the doors let her in.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>

#include "Walks.h"
#include "engine/core/Json.h"

namespace {

using namespace Testing;

constexpr Vec3 MAKER{10, 0, -16};

/// A child who has been in the world before: its splash leads her straight to the plaza.
DriverOptions AWorldRegular() {
  DriverOptions options = InTheWorld("Metaverse_Plaza", 100);
  const std::string saveData = R"({"profile":{"wallet":{"Currencies":[{"Id":"standardCoin","Funds":100}]},)"
                               R"("metaverseData":{"hasFinishedIntro":1,"hasFinishedCustomization":1}}})";
  options.store["user"] =
      fmt::format(R"({{"hasSeenOnboarding":true,"hasAgreedToTermsOfUser":true,"applicationSpecificDataJson":{}}})",
                  Engine::Json::Write(saveData));
  return options;
}

void TakeAPizza(Driver& app) {
  ASSERT_TRUE(WalkTo(app, MAKER, 1.5f, 15));
  DoubleTap(app, app.WaitFor("PizzaButton").position);
  Converse(app, "Sim!");
  app.WaitForText("Leve a pizza");
}

TEST(LeftMidQuestJourney, AnErrandLeftWhileItRunsLeavesThePlazaWholeForTheNextVisit) {
  Driver app(AWorldRegular());
  CloseTheOffer(app);
  TakeAPizza(app);
  app.Step(3);

  // Out through the phone's way home, and back in by the hub's islands.
  app.Tap("SmartphoneButton");
  app.Tap("HomeButton");
  ToTheWorld(app);
  app.WaitForScene("Metaverse_Plaza");
  app.WaitUntil("the avatar", [&](const Look&) { return !app.Find("Player").empty(); });
  app.Step(1);
  if (app.See().Find("OfferDialog/Panel/CloseButton")) CloseTheOffer(app);
  EXPECT_FALSE(app.See().Shows("Leve a pizza"));

  // The doors, which turn a child away while an errand runs, let her in.
  const Vec3 own = OwnPosition(app);
  const std::vector<Vec3> fronts = app.Find("Front");
  ASSERT_FALSE(fronts.empty());
  const Vec3 nearest =
      *std::ranges::min_element(fronts, {}, [&](Vec3 front) { return std::hypot(front.x - own.x, front.z - own.z); });
  ASSERT_TRUE(WalkTo(app, nearest, 1.5f, 20));
  app.Tap("Entrar");
  app.WaitUntil("another place", [](const Look& look) { return !look.HasScene("Metaverse_Plaza"); });
}

}  // namespace
