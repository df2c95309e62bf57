#include "games/lavafloor/race/RaceScenes.h"

#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "games/lavafloor/Characters.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Scripts {

void RegisterRaceScenes() {
  RegisterCharacterTemplates();
  Stage::Register(Scenes::LAVA_FLOOR_SPLASH, BuildSplashScreen, PACKAGE);
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Scripts
