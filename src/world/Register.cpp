#include "world/Register.h"

#include "app/profile/ApplicationData.h"
#include "world/avatar/Player.h"
#include "world/barber/Barber.h"
#include "world/customize/SkinColorPanel.h"
#include "world/dialogue/DialogueBox.h"
#include "world/games/WhackAMole.h"
#include "world/hud/DisplayPieces.h"
#include "world/hud/HudScene.h"
#include "world/look/PreviewScene.h"
#include "world/places/Cinema.h"
#include "world/places/GameRoom.h"
#include "world/quests/QuestScreens.h"
#include "world/scenes/CustomizationScene.h"
#include "world/scenes/IntroScene.h"
#include "world/scenes/PlazaPeople.h"
#include "world/scenes/WorldScenes.h"
#include "world/store/ClothingStore.h"
#include "world/store/OfferDialog.h"
#include "world/store/Wardrobe.h"

namespace Vantor::Kelvaro::Metaverse {

void Register() {
  RegisterLookScenes();
  RegisterHud();
  RegisterDisplayPieces();
  RegisterScenes();
  RegisterWhackAMole();
  RegisterSkinColorPanel();
  RegisterBarber();
  RegisterClothingStore();
  RegisterWardrobe();
  RegisterOfferDialog();
  Dev::RegisterPreviewScene();
  RegisterDialogue();
  RegisterQuests();
  RegisterQuestScreens();
  RegisterPlazaPeople();
  RegisterIntro();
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
