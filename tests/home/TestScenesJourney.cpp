// The makers' test scenes, each opened by its name.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <regex>
#include <sstream>

#include "engine/render/Pixels.h"
#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

// Keeps the order of the calls and any repeats. The tests match it with Contains and IsSupersetOf,
// so other calls in between do no harm.
std::vector<std::string> Methods(Driver& app) {
  std::vector<std::string> methods;
  for (const Call& call : app.Calls()) methods.push_back(call.method);
  return methods;
}

// Each app but the last lives in a block of its own, so its Driver is destroyed before the next
// one is built.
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
    // A picture that can't be loaded yet counts as not written, so this can be asked again until
    // all three are there at 1280 by 720.
    const auto written = [&] {
      return std::ranges::all_of(std::array{"Star", "Balloon", "Owl"}, [&](const char* item) {
        const auto picture = Engine::Pixels::Load(shots / fmt::format("{}.png", item));
        return picture && picture->width == 1280 && picture->height == 720;
      });
    };
    // At most 100 steps of 0.1, ending early once the pictures are there. The check below then
    // decides, so running out of steps fails the test.
    for (int wait = 0; wait < 100 && !written(); ++wait) app.Step(0.1);
    EXPECT_TRUE(written());
  }
  {
    // A line for each model shown, with a triple of light's values for each of its materials.
    Driver app(ReturningChild(0, {.start = "Test_Colors"}));
    app.Tap("LogAllMaterialsButton");
    app.Step(0.5);
    const Look look = app.See();
    // Found by how the text begins, since its values vary. The assertion after it must stop the
    // test before `shown` is read.
    const auto shown =
        std::ranges::find_if(look.texts, [](const auto& text) { return text.text.starts_with("(\"name\":"); });
    ASSERT_NE(shown, look.texts.end());
    // A comma and a space follow each triple, even the last, as in
    // ("name":"Seal","materials":[[0.1, 0.2, 0.3], ]). A model without materials doesn't match.
    const std::regex line(R"re(\("name":"(\w+)","materials":\[(\[[0-9.e-]+, [0-9.e-]+, [0-9.e-]+\], )+\]\))re");
    std::vector<std::string> names;
    std::istringstream lines(shown->text);
    for (std::string each; std::getline(lines, each);) {
      std::smatch match;
      ASSERT_TRUE(std::regex_match(each, match, line)) << each;
      names.push_back(match[1]);
    }
    EXPECT_THAT(names, ElementsAre("Toolbox", "OilCan", "PizzaBox", "Seal"));
    // The toolbox's body is #EE3F57 on screen: 0.855, 0.050 and 0.095 in light's values.
    std::smatch first;
    // Only a list's opening bracket stands directly before a triple's, so the first match is the
    // first material of the first model, the Toolbox.
    ASSERT_TRUE(std::regex_search(shown->text, first, std::regex(R"(\[\[([0-9.e-]+), ([0-9.e-]+), ([0-9.e-]+)\])")));
    EXPECT_NEAR(std::stof(first[1]), 0.855f, 0.001f);
    EXPECT_NEAR(std::stof(first[2]), 0.050f, 0.001f);
    EXPECT_NEAR(std::stof(first[3]), 0.095f, 0.001f);
  }
  Driver app(ReturningChild(0, {.start = "Test_Adverts"}));
  app.Tap("Carregar prêmio");
  app.Tap("Mostrar prêmio");
  app.Step(1);
  EXPECT_THAT(Methods(app), IsSupersetOf({"loadRewarded", "showRewarded"}));
}

}  // namespace
