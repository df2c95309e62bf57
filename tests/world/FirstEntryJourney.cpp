// A child's first entry into the world through the driver: the dressing room, left and come back to, then a name.
#include <gmock/gmock.h>

#include "Walks.h"

namespace {

using namespace testing;
using namespace Testing;

/// The cells that a tick marks in the tab shown.
std::vector<std::string> Ticked(Driver& app) { return ParentsOf(app, "Tick"); }

/// Whether the marker of the skin colours rings this swatch.
bool Ringed(Driver& app, const std::string& swatch) {
  const std::vector<Vec3> ring = app.Find("SkinSelector"), at = app.Find(swatch);
  return ring.size() == 1 && at.size() == 1 && glm::distance(ring[0], at[0]) < 2;
}

TEST(FirstEntryJourney, TheLookChosenBeforeAnExitIsTheOneConfirmedAndTheNameKeepsItsAccent) {
  Driver app(InTheWorld("Metaverse_Splashscreen"));
  app.Tap("Continue/Fill");
  app.WaitForScene("Metaverse_Customization");
  const Look look = app.WaitUntil("the tabs", [](const Look& seen) { return seen.Find("Tabs/Tab5").has_value(); });
  for (int tab = 0; tab < 6; ++tab) EXPECT_TRUE(look.Find("Tabs/Tab" + std::to_string(tab))) << tab;
  EXPECT_TRUE(Ringed(app, "Skin0"));
  EXPECT_THAT(Ticked(app), ElementsAre("Hair_Short"));

  app.Tap("Hair_Bob");
  app.Tap("Skins/Skin5");
  app.Step(0.5);
  EXPECT_TRUE(Ringed(app, "Skin5"));
  EXPECT_THAT(Ticked(app), ElementsAre("Hair_Bob"));
  // Each tab ticks its own part's choice.
  app.Tap("Tabs/Tab4");
  app.Step(0.8);
  EXPECT_THAT(Ticked(app), ElementsAre("Shoes_Red"));
  app.Tap("Tabs/Tab0");
  app.Step(0.8);

  // Out to the world's door and back in: the colour and the style are still the chosen ones.
  app.Tap("BackButton");
  app.WaitForScene("Metaverse_Splashscreen");
  app.Tap("Continue/Fill");
  app.WaitForScene("Metaverse_Customization");
  app.WaitFor("ConfirmClothes");
  EXPECT_TRUE(Ringed(app, "Skin5"));
  EXPECT_THAT(Ticked(app), ElementsAre("Hair_Bob"));

  app.Tap("ConfirmClothes");
  app.Tap("Name/Field");
  for (int letter = 0; letter < 20; ++letter) app.Press("backspace");
  app.Type("Júlia");
  app.Press("submit");
  app.Tap("DoneButton");
  app.WaitForScene("Metaverse_Intro");
  app.WaitForText("Júlia");
  const std::string user = app.Stored("user").value();
  EXPECT_THAT(user, HasSubstr(R"(\"playerName\":\"Júlia\")"));
  EXPECT_THAT(user, HasSubstr(R"(\"skinColorIndex\":5)"));
  EXPECT_THAT(user, HasSubstr(R"({\"key\":\"Player_HAIR_ClothingIndex\",\"value\":4})"));
  EXPECT_THAT(user, HasSubstr(R"(\"hasFinishedCustomization\":1)"));
  EXPECT_THAT(app.See().errors, IsEmpty());
}

}  // namespace
