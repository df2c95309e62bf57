// The game room's machines through the driver: a game that is not on the device yet is fetched from the content
// server, opened, and left back to the room.
#include <gmock/gmock.h>

#include <algorithm>

#include "Walks.h"

namespace {

using namespace Testing;

constexpr char MACHINE[] = "ArcadeBubbleSlime/Tap";

/// The game's intro passes on to its next screen at once.
bool InTheGame(const Look& look) {
  return std::ranges::any_of(look.scenes, [](const std::string& scene) { return scene.starts_with("BubbleSlime_"); });
}

/// The display's phone button, hidden while the display is locked.
bool HudShown(const Look& look) { return look.Find("SmartphoneButton").has_value(); }
/// The stick and the jump button, hidden with it.
bool ControlsShown(const Look& look) {
  return look.Find("ThumbControls/Stick").has_value() || look.Find("ThumbControls/JumpButton").has_value();
}

/// By the game's own back button or the back key, answering "Sair" wherever it asks whether to stay.
void BackToTheRoom(Driver& app) {
  for (int step = 0; step < 20; ++step) {
    const Look look = app.See();
    if (look.active == "Metaverse_Gameroom" && HudShown(look)) return;
    if (const auto out = look.Find("Sair") ? look.Find("Sair") : look.Find("BackButton")) {
      app.TapAt(out->position);
    } else if (!look.HasScene("LoadingScene") && InTheGame(look)) {
      app.Press("back");
    }
    app.Step(1);
  }
  FAIL() << "the game did not lead back to the game room: " << app.See().Describe();
}

TEST(GameroomJourney, AMachineFetchesItsMissingGameOpensItAndTheGameLeadsBackToTheRoom) {
  DriverOptions options = InTheWorld("Metaverse_Gameroom");
  options.arguments = {"--uninstalled", "slime"};
  Driver app(options);
  app.WaitForScene("Metaverse_Gameroom");
  app.WaitUntil("the display", HudShown);
  // The view settles behind the avatar before a machine is tapped.
  app.Step(2);

  // Offline the fetch fails: the error, and the room as it was, the display back.
  app.SetOnline(false);
  app.Tap(MACHINE);
  app.WaitForText("Não foi possível baixar o conteúdo no momento. Tente novamente mais tarde.");
  app.Tap("OK");
  app.WaitUntil("the display back", HudShown);
  EXPECT_TRUE(ControlsShown(app.See()));
  EXPECT_EQ(app.See().active, "Metaverse_Gameroom");
  EXPECT_FALSE(app.See().Shows("%"));

  // Online, a tap fetches it with the display locked and the progress shown, and the game opens.
  app.SetOnline(true);
  app.Tap(MACHINE);
  bool progressed = false;
  app.WaitUntil(
      "the game",
      [&](const Look& look) {
        progressed |= look.Shows("%") && !HudShown(look) && !ControlsShown(look);
        return InTheGame(look);
      },
      60);
  EXPECT_TRUE(progressed);
  app.Step(3);
  BackToTheRoom(app);

  // Now on the device, the game opens at once, offline too, without locking the display for a download.
  app.SetOnline(false);
  app.Tap(MACHINE);
  app.Step(0.2);
  EXPECT_FALSE(app.See().Shows("%"));
  app.WaitUntil("the game", InTheGame);
  app.Step(3);
  BackToTheRoom(app);
  EXPECT_THAT(app.See().errors, testing::IsEmpty());
}

}  // namespace
