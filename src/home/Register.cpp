/*
 * Registers the home and islands scenes with their builders, then calls six further functions that
 * register the other parts of the home area.
 */
#include "home/Register.h"

#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "home/scenes/EngagementScenes.h"
#include "home/scenes/HomeScenes.h"

namespace Vantor::Kelvaro::Home {

void Register() {
  Stage::Register(Scenes::HOME, BuildHomeScene);
  Stage::Register(Scenes::ISLANDS, BuildIslandsScene);
  RegisterOnboarding();
  RegisterNewsCards();
  RegisterGiftKitDialog();
  RegisterDevelopmentPanel();
  RegisterGamesHub();
  RegisterTestScenes();
}

}  // namespace Vantor::Kelvaro::Home
