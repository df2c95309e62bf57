// The snake game as a child reaches it: from the hub, by the island, steered with the thumbs.
#include <gtest/gtest.h>

#include "app/profile/ApplicationData.h"
#include "framework/storage/User.h"
#include "support/ReturningChild.h"

namespace {

using namespace Testing;

/// The number in the score's counter, the upper of the two at the top left.
int Score(const Look& look) {
  for (const Look::Text& text : look.texts) {
    if (text.box.max.x < 260 && text.box.Center().y < 90 && !text.text.empty() && std::isdigit(text.text[0])) {
      return std::stoi(text.text);
    }
  }
  return -1;
}

int SavedRecord(Driver& app) {
  const auto user = Vantor::Marrek::Entities::User::FromJson(app.Stored("user").value());
  return Vantor::Kelvaro::ApplicationData::FromJson(user->applicationSpecificDataJson())
      ->profile->slitherData->recordScore;
}

TEST(SlitherJourney, FromTheHubThroughAGameWithTheStickAndBack) {
  Driver app(ReturningChild(0, {.start = "HomeScene"}));
  app.Tap("Jogos");
  app.WaitForText("Ilha da Felicidade");
  app.Step(1);
  for (const char* island : {"Ilha do Slime", "Ilha dos Doces", "Ilha das Cobrinhas"}) {
    app.Drag({900, 360}, {500, 360});
    app.WaitForText(island);
    app.Step(0.5);
  }
  app.Tap("SlitherIsland");
  // The island's package comes first, and a second tap opens the game.
  if (app.WaitUntil("the download",
                    [](const Look& look) { return look.Find("DownloadButton") || look.HasScene("SlitherGame"); })
          .Find("DownloadButton")) {
    app.Tap("DownloadButton");
    app.WaitUntil("the download's end", [](const Look& look) { return !look.Find("DownloadButton"); });
    app.Tap("SlitherIsland");
  }
  app.WaitForScene("SlitherGame");
  app.Tap("Jogar");
  const Vec2 stick = app.WaitFor("Joystick").position;
  EXPECT_EQ(Score(app.See()), 450);

  // One thumb steers round in a circle while the other holds the sprint: the snake drops food and eats it.
  app.Touch("down", stick, 1);
  app.Touch("down", app.WaitFor("SprintButton").position, 2);
  for (int turn = 0; turn < 40 && Score(app.See()) <= 450; ++turn) {
    const float angle = turn * 0.8f;
    app.Touch("move", stick + Vec2(std::cos(angle), std::sin(angle)) * 80.0f, 1);
    app.Step(0.5);
  }
  app.Touch("up", stick, 1);
  app.Touch("up", stick, 2);
  EXPECT_GT(Score(app.See()), 450) << "it ate";

  // Giving up goes back to the menu and saves no record.
  app.Tap("GiveUpButton");
  app.Tap("Sim");
  app.WaitForText("Jogar");
  EXPECT_EQ(SavedRecord(app), 0);

  app.Tap("HomeButton");
  app.Tap("Sair");
  app.WaitForScene("HomeScene");
  EXPECT_TRUE(app.WaitForText("Ilha das Cobrinhas").HasScene("IslandsScene"));
}

TEST(SlitherJourney, AChildWhoPlaysOnUntilItsSnakeRunsIntoAnotherGetsItsFirstRecord) {
  Driver app(ReturningChild(0, {.start = "SlitherGame"}));
  app.Tap("Jogar");
  const Vec2 stick = app.WaitFor("Joystick").position;

  // Wide curves through the crowd in the middle of the arena, until one of its snakes is in the way.
  app.Touch("down", stick, 1);
  for (int turn = 0; turn < 720 && !app.See().Shows("Novo recorde!"); ++turn) {
    const float angle = turn * 0.15f;
    app.Touch("move", stick + Vec2(std::cos(angle), std::sin(angle)) * 80.0f, 1);
    app.Step(0.5);
  }
  app.Touch("up", stick, 1);
  const Look over = app.WaitForText("Novo recorde!");
  EXPECT_TRUE(over.Shows("Recorde"));
  EXPECT_GE(SavedRecord(app), 450) << "the first game's points are the record";

  // Playing again starts at once, with the record kept.
  const int record = SavedRecord(app);
  app.Tap("De novo");
  app.WaitFor("Joystick");
  EXPECT_EQ(Score(app.See()), 450);
  EXPECT_EQ(SavedRecord(app), record);
}

}  // namespace
