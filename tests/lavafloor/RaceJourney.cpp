// The volcano island as a child reaches it: from the hub, a character bought in the picker, into a race, out by the
// pause button, and home through the opening scene's question; and a whole race steered by the keys, three rounds to
// the podium and home.
#include <gtest/gtest.h>

#include <set>

#include "app/profile/ApplicationData.h"
#include "framework/storage/User.h"
#include "support/ReturningChild.h"

namespace {

using namespace Testing;

Vantor::Kelvaro::LavaFloorData Saved(Driver& app) {
  const auto user = Vantor::Marrek::Entities::User::FromJson(app.Stored("user").value());
  return *Vantor::Kelvaro::ApplicationData::FromJson(user->applicationSpecificDataJson())->profile->lavaFloorData;
}

/// From the home screen across the hub to the volcano island's opening scene, downloading it on the way.
void ToTheVolcano(Driver& app) {
  app.Tap("Jogos");
  app.WaitForText("Ilha da Felicidade");
  app.Step(1);
  for (const char* island : {"Ilha do Slime", "Ilha dos Doces", "Ilha das Cobrinhas", "Ilha do Vulcão"}) {
    app.Drag({900, 360}, {500, 360});
    app.WaitForText(island);
    app.Step(0.5);
  }
  app.Tap("LavaFloorIsland");
  if (app.WaitUntil("the download",
                    [](const Look& look) { return look.Find("DownloadButton") || look.HasScene("LF_SplashScreen"); })
          .Find("DownloadButton")) {
    app.Tap("DownloadButton");
    app.WaitUntil("the download's end", [](const Look& look) { return !look.Find("DownloadButton"); });
    app.Tap("LavaFloorIsland");
  }
  app.WaitForScene("LF_SplashScreen");
}

/// Runs the child's racer along the course as a child would with the keys: forward and sideways towards the next
/// platform, a jump at its edge, and forward let go over the platform aimed at, so as to land on it; until the round
/// has been left.
void SteerToTheLine(Driver& app) {
  const std::string course = app.See().active;
  std::string across;
  const auto hold = [&](const std::string& key) {
    if (key == across) return;
    if (!across.empty()) app.Key(across, false);
    if (!key.empty()) app.Key(key, true);
    across = key;
  };
  bool forward = false;
  const auto go = [&](bool on) {
    if (on != forward) app.Key("up", on);
    forward = on;
  };
  std::optional<Engine::Vec3> aim;
  for (double t = 0; t < 120 && app.See().active == course; t += 0.1) {
    const std::vector<Engine::Vec3> racer = app.Find("Player #1");
    if (racer.empty()) break;
    const Engine::Vec3 at = racer.front();
    std::optional<Engine::Vec3> next = aim;
    if (!next) {
      for (const Engine::Vec3& waypoint : app.Find("Waypoint")) {
        if (waypoint.z > at.z + 1 && (!next || waypoint.z < next->z)) next = waypoint;
      }
    }
    if (next) {
      const float sideways = next->x - at.x;
      hold(sideways > 0.4f ? "right" : sideways < -0.4f ? "left" : "");
      // The bots' jump markers stand at the edges from which they leave; a turning platform's riders leave by its exit.
      std::optional<Engine::Vec3> edge;
      std::vector<Engine::Vec3> edges = app.Find("JumpMarker");
      for (const Engine::Vec3& exit : app.Find("RideExit")) edges.push_back(exit);
      for (const Engine::Vec3& marker : edges) {
        if (marker.z > at.z - 0.5f && (!edge || marker.z < edge->z)) edge = marker;
      }
      if (!aim && edge && at.z > edge->z - 0.8f && at.y > -0.5f) {
        app.Press("jump");
        aim = next;
      } else if (aim && at.z > aim->z - 1.5f && at.y > 0.3f) {
        go(false);
      } else if (aim && at.y < 0.3f && std::abs(at.z - aim->z) < 4) {
        aim.reset();
      } else if (aim && at.y < -1.5f) {
        app.Press("jump");
      }
      if (!aim || at.z < aim->z - 1.5f) go(true);
    }
    app.Step(0.1);
  }
  hold("");
  go(false);
}

TEST(RaceJourney, FromTheHubABoughtCharacterIntoARaceAndBackHome) {
  Driver app(ReturningChild(10000, {.start = "HomeScene"}));
  ToTheVolcano(app);

  app.Tap("CharacterButton");
  app.WaitForText("Escolha seu corredor");
  app.Tap("RightButton");
  app.Tap("BuyButton");
  app.WaitForText("Escolhido");
  EXPECT_EQ(Saved(app).characterSelected, 10);
  EXPECT_TRUE(Saved(app).CheckCharacterIsUnlocked(10));
  app.Tap("BackButton");

  app.Tap("RaceButton");
  app.WaitUntil("a course", [](const Look& look) { return look.active.starts_with("LF_Lava"); });
  app.WaitForText("Fase 1");
  app.Step(8);
  app.Tap("PauseButton");
  app.Tap("Sair");
  app.WaitForScene("LF_SplashScreen");

  app.Key("back", true);
  app.Key("back", false);
  app.Tap("Sair");
  app.WaitForScene("HomeScene");
  EXPECT_TRUE(app.WaitForText("Ilha do Vulcão").HasScene("IslandsScene"));
}

TEST(RaceJourney, AWholeRaceSteeredByTheKeysThreeRoundsToThePodiumAndHome) {
  Driver app(ReturningChild(10000, {.start = "HomeScene"}));
  ToTheVolcano(app);
  app.Tap("CharacterButton");
  app.WaitForText("Escolha seu corredor");
  app.Tap("RightButton");
  app.Tap("BuyButton");
  app.WaitForText("Escolhido");
  app.Tap("BackButton");

  app.Tap("RaceButton");
  std::set<std::string> courses;
  for (const char* round : {"Fase 1", "Fase 2", "Fase final"}) {
    const Look course = app.WaitUntil(
        round, [round](const Look& look) { return look.active.starts_with("LF_Lava") && look.Shows(round); });
    courses.insert(course.active);
    app.WaitUntil(
        "the start", [](const Look& look) { return look.Shows("0:00:1") || look.Shows("0:00:2"); }, 20);
    SteerToTheLine(app);
    if (std::string(round) != "Fase final") {
      EXPECT_FALSE(app.See().active.starts_with(course.active)) << "the next round is on another course";
    }
  }
  EXPECT_EQ(courses.size(), 3u);
  app.WaitForScene("LF_Podium");
  app.WaitForText("LUGAR");
  EXPECT_TRUE(app.See().Shows("PONTUAÇÃO"));
  const Vantor::Kelvaro::LavaFloorData saved = Saved(app);
  for (const std::string& course : courses) EXPECT_FALSE(saved.GetTimeRecord(course).empty()) << course;

  app.Tap("HomeButton");
  app.WaitForScene("LF_SplashScreen");
  app.Key("back", true);
  app.Key("back", false);
  app.Tap("Sair");
  app.WaitForScene("HomeScene");
  EXPECT_TRUE(app.WaitForText("Ilha do Vulcão").HasScene("IslandsScene"));
}

}  // namespace
