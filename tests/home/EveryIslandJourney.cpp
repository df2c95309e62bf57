// Every island of the games' ocean, from west to east, downloaded by a tap where its game is a package, opens its game,
// and the child comes home from each by the game's own way out.
#include <gmock/gmock.h>

#include <algorithm>

#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

struct Island {
  const char* target;
  const char* banner;
  /// The first scene that the island opens; some pass on to the next at once.
  const char* scene;
};
constexpr Island ISLANDS[] = {
    {"ComingSoonIsland", "Mundo Kelvaro", "Metaverse_Splashscreen"},
    {"PyramidIsland", "Ilha da Pirâmide", "PiramidKingdom"},
    {"ToyCityIsland", "Cidade dos Brinquedos", "ToyCityScene"},
    {"MineIsland", "Ilha da Mina", "JAIntroScene"},
    {"HappinessIsland", "Ilha da Felicidade", "AvatarScene"},
    {"BubbleSlimeIsland", "Ilha do Slime", "BubbleSlime_Intro"},
    {"CandyIsland", "Ilha dos Doces", "VizeRovir_HomeScene"},
    {"SlitherIsland", "Ilha das Cobrinhas", "SlitherGame"},
    {"LavaFloorIsland", "Ilha do Vulcão", "LF_SplashScreen"},
};

bool AtHome(const Look& look) { return look.active == "HomeScene" && !look.HasScene("LoadingScene"); }

/// By the scene's own back button or the back key, answering "Sair" wherever the game asks whether to stay.
void GoHome(Driver& app, const std::string& from) {
  for (int step = 0; step < 20; ++step) {
    const Look look = app.See();
    if (AtHome(look)) return;
    if (const auto out = look.Find("Sair") ? look.Find("Sair") : look.Find("BackButton")) {
      app.TapAt(out->position);
    } else if (!look.HasScene("LoadingScene")) {
      app.Press("back");
    }
    app.Step(1);
  }
  ADD_FAILURE() << "no way home from " << from << ": " << app.See().Describe();
}

TEST(EveryIslandJourney, EachIslandOpensItsGameAndTheChildComesHome) {
  Driver app(ReturningChild(500));
  app.WaitForScene("HomeScene");
  app.Tap("Jogos");
  app.WaitForText("Ilha da Felicidade");
  // To the west end, a tap on the island at the left at a time.
  for (const char* west : {"ToyCityIsland", "PyramidIsland", "ComingSoonIsland"}) {
    for (int glide = 0; glide < 4 && !app.See().Find(west); ++glide) {
      const Look look = app.See();
      const auto leftmost = std::ranges::min_element(look.targets, {}, [](const Look::Target& target) {
        return target.name.ends_with("Island") ? target.position.x : 1e9f;
      });
      app.TapAt(leftmost->position);
      app.Step(1.5);
    }
  }
  for (const Island& island : ISLANDS) {
    SCOPED_TRACE(island.scene);
    // A tap on the island at the side glides to it; the island in front shows its name.
    app.Tap(island.target);
    app.WaitForText(island.banner);
    app.Step(1);
    if (app.See().Find("DownloadButton")) {
      app.Tap("DownloadButton");
      app.WaitUntil("the download's end",
                    [&](const Look& look) { return !look.Find("DownloadButton") && !look.Shows("%"); });
    }
    app.Tap(island.target);
    app.WaitUntil(
        island.scene, [&](const Look& look) { return look.HasScene(island.scene); }, 60);
    app.Step(3);
    GoHome(app, island.scene);
    app.WaitForText(island.banner);
  }
}

}  // namespace
