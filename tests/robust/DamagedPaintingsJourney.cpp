// The colouring book's list of saved paintings and their images, each in turn empty, cut short or of another type:
// every painting is still there, the damaged one opens, and the book goes on.
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

/// A page painted and saved.
void PaintAndSave(Driver& app, const std::string& page = "Page1") {
  app.WaitForScene("PaintingGameScene");
  app.Tap(page);
  app.Step(1.5);
  app.Drag({500, 200}, {800, 500});
  app.Tap("PaintingsButton");
  app.Tap("ConfirmButton");
  app.WaitFor("Page1");
}

class DamagedPaintingsJourney : public testing::Test {
 protected:
  std::filesystem::path Storage() { return app.DataDir() / "storage/resources"; }

  std::vector<std::string> Images() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Storage())) {
      if (entry.path().filename().string().starts_with("Painting_")) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
  }

  /// The saved paintings that the menu shows.
  int Listed() {
    app.Tap("SavedTab/Normal");
    app.Step(1);
    const Look look = app.See();
    const int count = static_cast<int>(std::ranges::count_if(
        look.targets, [](const Look::Target& target) { return target.name.ends_with("/DeleteButton"); }));
    app.Tap("NewTab/Normal");
    return count;
  }

  Driver app{ReturningChild(0, {.start = "PaintingGameScene"})};
};

TEST_F(DamagedPaintingsJourney, ADamagedListOrImageKeepsEveryPainting) {
  PaintAndSave(app);
  app.Step(1);
  PaintAndSave(app);
  const std::vector<std::string> images = Images();
  ASSERT_EQ(images.size(), 4u);
  const std::filesystem::path list = Storage() / "SavedPaintings.json";
  const std::string whole = Engine::Files::Read(list).value();
  const std::string image = Storage() / images.front();
  const std::string picture = Engine::Files::Read(image).value();

  for (const std::string& damage : {std::string(), whole.substr(0, whole.size() / 2), std::string(R"({"a":7})"),
                                    std::string(R"([{"paintingID":"two","savedPaintingFilename":5}])")}) {
    SCOPED_TRACE("the list as \"" + damage + "\"");
    Engine::Files::Write(list, damage);
    app.Restart();
    app.WaitFor("Page1");
    // Both paintings listed again, from their images, the first saved first; the damaged list kept aside.
    EXPECT_EQ(Listed(), 2);
    EXPECT_EQ(Images(), images);
    EXPECT_EQ(Engine::Files::Read(list), whole);
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(Storage())) {
      if (entry.path().filename().string().starts_with("SavedPaintings.json.damaged-")) {
        kept |= Engine::Files::Read(entry.path()) == damage;
        std::filesystem::remove(entry.path());
      }
    }
    EXPECT_TRUE(damage.empty() || kept);
  }

  for (const std::string& damage : {std::string(), picture.substr(0, picture.size() / 2), std::string("7")}) {
    SCOPED_TRACE(images.front() + " as " + std::to_string(damage.size()) + " bytes");
    Engine::Files::Write(image, damage);
    app.Restart();
    app.WaitFor("Page1");
    EXPECT_EQ(Listed(), 2);
    EXPECT_EQ(Engine::Files::Read(image), damage);
    // The damaged painting opens, on a blank layer, and the book goes on.
    app.Tap("SavedTab/Normal");
    app.Tap("Saved0");
    app.Step(1.5);
    app.Tap("PaintingsButton");
    app.Tap("DenyButton");
    app.WaitFor("Page1");
  }
  // A new painting at the same moment of the app's clock, which restarts with it, is of another page.
  Engine::Files::Write(image, picture);
  PaintAndSave(app, "Page2");
  EXPECT_EQ(Listed(), 3);
}

TEST_F(DamagedPaintingsJourney, WhatASaveCutShortLeftIsListedOrCleared) {
  app.WaitFor("Page1");
  // The images of a save that ended before its record, and the thumbnail of one that ended before its image.
  Engine::Files::Write(Storage() / "Painting_2_2025_3_14_9_0_0.png", "not much of a picture");
  Engine::Files::Write(Storage() / "Painting_2_2025_3_14_9_0_0_thumb.png", "a thumbnail");
  Engine::Files::Write(Storage() / "Painting_3_2025_3_14_9_5_0_thumb.png", "a thumbnail");
  app.Restart();
  app.WaitFor("Page1");
  EXPECT_EQ(Listed(), 1);
  EXPECT_THAT(Images(), ElementsAre("Painting_2_2025_3_14_9_0_0.png", "Painting_2_2025_3_14_9_0_0_thumb.png"));
  EXPECT_THAT(Engine::Files::Read(Storage() / "SavedPaintings.json"),
              Optional(HasSubstr(R"({"paintingID":2,"savedPaintingFilename":"Painting_2_2025_3_14_9_0_0")")));
}

}  // namespace
