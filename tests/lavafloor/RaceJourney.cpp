// The volcano island as a child reaches it: from the hub, a character bought in the picker, into a race, out by the
// pause button, and home through the opening scene's question.
#include <gtest/gtest.h>

#include "app/profile/ApplicationData.h"
#include "framework/storage/User.h"
#include "support/ReturningChild.h"

namespace {

using namespace Testing;

Vantor::Kelvaro::LavaFloorData Saved(Driver& app) {
  const auto user = Vantor::Marrek::Entities::User::FromJson(app.Stored("user").value());
  return *Vantor::Kelvaro::ApplicationData::FromJson(user->applicationSpecificDataJson())->profile->lavaFloorData;
}

TEST(RaceJourney, FromTheHubABoughtCharacterIntoARaceAndBackHome) {
  Driver app(ReturningChild(10000, {.start = "HomeScene"}));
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

}  // namespace
