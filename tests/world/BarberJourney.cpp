// The barber's shop through the driver: a style, a colour and a face tried and left, then chosen and kept, and the
// phone's portrait showing them.
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/render/Pixels.h"

#include "Walks.h"

namespace {

using namespace Testing;

struct Look3 {
  int hair, colour, face;
  bool operator==(const Look3&) const = default;
};

/// The style, the hair colour and the face that the child's profile holds.
Look3 Saved(Driver& app) {
  const auto user = nlohmann::json::parse(app.Stored("user").value());
  const auto world = nlohmann::json::parse(user.at("applicationSpecificDataJson").get<std::string>())
                         .at("profile")
                         .at("metaverseData");
  const auto part = [&](const std::string& key) {
    for (const auto& entry : world.at("clothes")) {
      if (entry.at("key") == key) return entry.at("value").get<int>();
    }
    return 0;
  };
  return {part("Player_HAIR_ClothingIndex"), world.at("_hairColorIndex").get<int>(), part("Player_FACE_ClothingIndex")};
}

void Choose(Driver& app, const Look3& look) {
  app.Tap("Grid/Content/Cell" + std::to_string(look.hair));
  app.Tap("Row/Tab1");
  app.Tap("Grid/Content/Cell" + std::to_string(look.colour));
  app.Tap("Row/Tab2");
  app.Tap("Grid/Content/Cell" + std::to_string(look.face));
}

/// The cell that the tick marks in the tab shown.
std::string Ticked(Driver& app) {
  app.Step(0.5);
  const std::vector<Found> ticks = app.Objects("Tick");
  if (ticks.size() != 1) return std::to_string(ticks.size()) + " ticks";
  const std::string cell = ticks[0].path.substr(0, ticks[0].path.rfind('/'));
  return cell.substr(cell.rfind('/') + 1);
}

TEST(BarberJourney, ALookTriedAndLeftChangesNothingAndAConfirmedOneIsKeptAndMarked) {
  Driver app(InTheWorld("Metaverse_Barber"));
  app.WaitForScene("Metaverse_Barber");
  const Look3 before = Saved(app);

  Choose(app, {4, 3, 5});
  app.Tap("BackButton");
  app.WaitForScene("Metaverse_Plaza");
  EXPECT_EQ(Saved(app), before);

  app.Restart();
  app.WaitForScene("Metaverse_Barber");
  EXPECT_EQ(Ticked(app), "Cell" + std::to_string(before.hair));
  Choose(app, {4, 3, 5});
  app.Tap("Salvar");
  app.Step(0.5);
  EXPECT_EQ(Saved(app), (Look3{4, 3, 5}));
  app.Tap("BackButton");
  app.WaitForScene("Metaverse_Plaza");

  // The next visit opens on the kept look, each tab marking its own choice.
  app.Restart();
  app.WaitForScene("Metaverse_Barber");
  EXPECT_EQ(Ticked(app), "Cell4");
  app.Tap("Row/Tab1");
  EXPECT_EQ(Ticked(app), "Cell3");
  app.Tap("Row/Tab2");
  EXPECT_EQ(Ticked(app), "Cell5");
  EXPECT_THAT(app.See().errors, testing::IsEmpty());
}

/// How many pixels of the phone's portrait, a disc above the name field, have the hue of `colour`: each is scaled to
/// its brightest channel, so that light and shade keep their hue.
int PortraitPixels(Driver& app, const char* colour) {
  const Vec2 field = app.WaitFor("Phone/Glass/Field").position;
  const Vec2 home = app.WaitFor("Phone/Glass/HomeButton").position;
  // The portrait stands a third of the way from the field to the home button above the field, a fifth of it wide.
  const float span = home.y - field.y;
  const Vec2 centre = field - Vec2(0, span * 205 / 622);
  const float radius = span * 110 / 622;
  const std::filesystem::path file = app.DataDir().parent_path() / "portrait.png";
  app.Shot(file);
  const std::optional<Engine::Pixels> shot = Engine::Pixels::Load(file);
  const auto hue = [](Engine::Color c) {
    const float most = std::max({c.r, c.g, c.b, 1e-3f});
    return Engine::Vec3(c.r, c.g, c.b) / most;
  };
  const Engine::Vec3 wanted = hue(Engine::Color::Hex(std::stoul(colour, nullptr, 16)));
  int count = 0;
  for (int y = int(centre.y - radius); y < int(centre.y + radius); ++y) {
    for (int x = int(centre.x - radius); x < int(centre.x + radius); ++x) {
      if (glm::distance(Vec2(x, y), centre) > radius || x < 0 || y < 0 || x >= shot->width || y >= shot->height)
        continue;
      const Engine::Color pixel = shot->At(x, y);
      const Engine::Vec3 seen = hue(pixel);
      if (std::max({pixel.r, pixel.g, pixel.b}) > 0.2f &&
          glm::all(glm::lessThan(glm::abs(seen - wanted), Engine::Vec3(0.1f))))
        ++count;
    }
  }
  return count;
}

TEST(BarberJourney, ThePhonesPortraitShowsTheSkinTheHairAndTheHatAsWorn) {
  // A child who wears the crown, with the third skin colour.
  DriverOptions options = InTheWorld("Metaverse_Barber");
  auto user = nlohmann::json::parse(std::get<std::string>(options.store["user"]));
  auto data = nlohmann::json::parse(user.at("applicationSpecificDataJson").get<std::string>());
  data["profile"]["metaverseData"] = {{"clothes", {{{"key", "Player_HAT_ClothingIndex"}, {"value", 2}}}},
                                      {"skinColorIndex", 2}};
  user["applicationSpecificDataJson"] = data.dump();
  options.store["user"] = user.dump();
  Driver app(options);
  app.WaitForScene("Metaverse_Barber");
  // Blue hair.
  Choose(app, {4, 5, 5});
  app.Tap("Salvar");
  app.Step(0.5);
  app.Tap("BackButton");
  app.WaitForScene("Metaverse_Plaza");
  app.Tap("SmartphoneButton");
  app.Step(1);

  constexpr const char* SKIN = "E8B48C";
  constexpr const char* BLUE_HAIR = "6A8BFF";
  constexpr const char* CROWN = "FFD23F";
  constexpr const char* BROWN_HAIR = "5A3421";
  EXPECT_GT(PortraitPixels(app, SKIN), 300);
  EXPECT_GT(PortraitPixels(app, BLUE_HAIR), 300);
  EXPECT_GT(PortraitPixels(app, CROWN), 120);
  EXPECT_LT(PortraitPixels(app, BROWN_HAIR), 20);
  EXPECT_THAT(app.See().errors, testing::IsEmpty());
}

}  // namespace
