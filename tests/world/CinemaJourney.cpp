// The cinema through the driver: a poster's details closed, its film played and left, and the same offline.
#include <gmock/gmock.h>

#include "Walks.h"

namespace {

using namespace testing;
using namespace Testing;

/// The display's phone button, hidden while a full-screen flow holds the display.
bool HudShown(const Look& look) { return look.Find("SmartphoneButton").has_value(); }

bool BackInTheCinema(const Look& look) {
  return look.active == "Metaverse_Cinema" && look.overlay.empty() && HudShown(look);
}

TEST(CinemaJourney, APostersDetailsCloseItsFilmAndTheTotemsPlayAndLeadBackAndOfflineNoneStarts) {
  Driver app(InTheWorld("Metaverse_Cinema"));
  app.WaitForScene("Metaverse_Cinema");
  app.WaitUntil("the display", HudShown);

  app.Tap("Poster0/Tap");
  app.WaitFor("ShopMovieDetailsDialogAlt/Panel/CloseButton");
  EXPECT_FALSE(HudShown(app.See()));
  app.Tap("ShopMovieDetailsDialogAlt/Panel/CloseButton");
  app.WaitUntil("the display back", BackInTheCinema);

  // The film plays in the player, from the dark room, and its end leads back to the cinema.
  app.Tap("Poster0/Tap");
  app.Tap("ShopMovieDetailsDialogAlt/Panel/PlayButton");
  const Look playing = app.WaitUntil("the film", [](const Look& look) { return look.overlay == "player"; });
  EXPECT_TRUE(playing.HasScene("Metaverse_Cinema_BlackScreen"));
  app.Step(2);
  app.Press("back");
  app.WaitUntil("the cinema again", BackInTheCinema);

  // The totem plays its film straight away.
  app.Tap("MovieTotem/Tap");
  app.WaitUntil("the totem's film", [](const Look& look) { return look.overlay == "player"; });
  app.Press("back");
  app.WaitUntil("the cinema after the totem", BackInTheCinema);

  // Offline the details open, and play says so and leaves the room as it was.
  app.SetOnline(false);
  app.Tap("Poster0/Tap");
  app.Tap("ShopMovieDetailsDialogAlt/Panel/PlayButton");
  app.WaitForText("Você está offline");
  app.Tap("OK");
  app.WaitUntil("the display after the notice", BackInTheCinema);
  EXPECT_THAT(app.See().errors, IsEmpty());
}

}  // namespace
