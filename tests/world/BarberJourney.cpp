// The barber's shop through the driver: a style, a colour and a face tried and left, then chosen and kept.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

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

}  // namespace
