/*
 * Registers the character and racer templates, the courses and the splash scene's builder, so one
 * call sets up the race side.
 */
#include "games/lavafloor/race/RaceScenes.h"

#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "games/lavafloor/Characters.h"
#include "games/lavafloor/race/Racer.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

void RegisterRaceScenes() {
  RegisterCharacterTemplates();
  RegisterRacerTemplates();
  RegisterCourses();
  Stage::Register(Scenes::LAVA_FLOOR_SPLASH, BuildSplashScreen, PACKAGE);
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
