#include <gmock/gmock.h>

#include "support/ReturningChild.h"

namespace {

using Testing::Driver;
using Testing::Look;
using Testing::ReturningChild;

/// Back by the scene's own button or the back key, answering "Sair" wherever a game asks whether to stay.
void GoHome(Driver& app) {
  app.WaitUntil("the home screen", [&](const Look& look) {
    if (look.active == "HomeScene" && !look.HasScene("LoadingScene")) return true;
    if (look.Find("Sair")) {
      app.Tap("Sair");
    } else if (look.Find("BackButton")) {
      app.Tap("BackButton");
    } else if (!look.HasScene("LoadingScene")) {
      app.Press("back");
    }
    app.Step(0.5);
    return false;
  });
}

// What a scene alone held is let go once the child has left it, so that trips do not pile it up: the pictures of the
// games' ocean once the home screen has been in front for a while, and a game's 3D models and programs once the child
// is home.
TEST(TripsJourney, HomeLetsGoOfTheOceansPagesAndAGamesModelsAndPrograms) {
  Driver home(ReturningChild(500, {.start = "HomeScene"}));
  home.Step(3);
  home.Frames(5);
  home.Tap("GamesButton");
  home.Step(2);
  home.Frames(5);
  const int ocean = home.See().held.at("pages");
  home.Tap("VideosButton");
  home.Step(2);
  home.Frames(5);
  EXPECT_EQ(home.See().held.at("pages"), ocean) << "kept a while, for a child who goes back";
  // Two seconds of drawn frames: the pages that none of them drew are let go.
  home.Frames(150);
  EXPECT_LT(home.See().held.at("pages"), ocean);

  Driver app(ReturningChild(500, {.start = "LF_SplashScreen"}));
  app.Step(3);
  app.Frames(5);
  EXPECT_GT(app.See().held.at("models"), 0);
  EXPECT_GT(app.See().held.at("programs"), 0);
  GoHome(app);
  app.Frames(5);
  EXPECT_EQ(app.See().held.at("models"), 0);
  EXPECT_EQ(app.See().held.at("programs"), 0);
}

}  // namespace
