// The makers' test scenes, each opened by its name.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "engine/render/Pixels.h"
#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

std::vector<std::string> Methods(Driver& app) {
  std::vector<std::string> methods;
  for (const Call& call : app.Calls()) methods.push_back(call.method);
  return methods;
}

TEST(TestScenesJourney, EachSceneTriesItsService) {
  {
    Driver app(ReturningChild(0, {.start = "Test_Alerts"}));
    app.WaitForText("Mensagem de teste que pode conter muitas linhas");
    app.Tap("HELL NO!");
    app.Tap("ResetButton");
    app.WaitForText("YEAH");
  }
  {
    Driver app(ReturningChild(0, {.start = "Test_Parental"}));
    app.WaitFor("Alternative1");
  }
  {
    Driver app(ReturningChild(0, {.start = "Test_Plugin"}));
    app.WaitForText("json download FINISHED!!!!!!");
    app.Tap("CallNativePluginButton");
    app.Step(0.5);
    EXPECT_THAT(Methods(app), Contains("openActivity"));

    // The pictures are written aside, on the clock of the machine rather than the app's.
    app.Tap("ScreenshotsButton");
    const std::filesystem::path shots = app.DataDir().parent_path() / "Documents/Kelvaro/Screenshots";
    const auto written = [&] {
      return std::ranges::all_of(std::array{"Star", "Balloon", "Owl"}, [&](const char* item) {
        const auto picture = Engine::Pixels::Load(shots / fmt::format("{}.png", item));
        return picture && picture->width == 1280 && picture->height == 720;
      });
    };
    for (int wait = 0; wait < 100 && !written(); ++wait) app.Step(0.1);
    EXPECT_TRUE(written());
  }
  Driver app(ReturningChild(0, {.start = "Test_Adverts"}));
  app.Tap("Carregar prêmio");
  app.Tap("Mostrar prêmio");
  app.Step(1);
  EXPECT_THAT(Methods(app), IsSupersetOf({"loadRewarded", "showRewarded"}));
}

}  // namespace
