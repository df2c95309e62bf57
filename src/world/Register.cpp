#include "world/Register.h"

#include "app/profile/ApplicationData.h"
#include "world/avatar/Player.h"
#include "world/hud/DisplayPieces.h"
#include "world/hud/HudScene.h"
#include "world/places/Cinema.h"
#include "world/places/GameRoom.h"
#include "world/scenes/CustomizationScene.h"
#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {

void Register() {
  RegisterLookScenes();
  RegisterHud();
  RegisterDisplayPieces();
  RegisterScenes();
  RegisterCinema();
  RegisterGameroom();
  // The saved player name, until the avatar's look brings its own.
  Player::savedName = [] {
    Profile& profile = CurrentProfile();
    profile.InitMetaverseData(false);
    return profile.metaverseData->playerName;
  };
}

}  // namespace Vantor::Kelvaro::Metaverse
