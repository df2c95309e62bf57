/*
 * Prepares the shared world before its scenes are used: it lists the models of each scene, calls
 * the registering function of each part, and tells `Player` how to find the saved name.
 */
#include "world/Register.h"

#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/render3d/Model.h"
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
namespace {

/// The models that each scene of the world loads, which the way to it reads behind its transition: its place, and the
/// figures of one rig, dressed from the avatar's parts and the shipped wardrobe, that people every scene.
void SayWhatScenesRead() {
  // Takes the list by value and adds the three shared keys to it, so the barber's single key
  // becomes four. A model that every scene needs belongs here, not in the separate lists.
  const auto with = [](std::vector<std::string> keys) {
    keys.insert(keys.end(), {"Humanoid/Rig", "Stage3D/Avatar", "World/Wardrobe"});
    return keys;
  };
  Model::SceneReads(Scenes::METAVERSE_CUSTOMIZATION, with({"Stage3D/Platform", "Stage3D/Plaza"}));
  Model::SceneReads(Scenes::METAVERSE_INTRO,
                    with({"World/Intro", "Stage3D/Fountain", "Stage3D/Tree", "Stage3D/LampPost", "Stage3D/Bench"}));
  // The longest list, with 15 keys of its own and 18 in all. Models that several scenes use, such
  // as the door or the totem, are named again in each of their lists, because no list builds on
  // another.
  Model::SceneReads(
      Scenes::METAVERSE_PLAZA,
      with({"Stage3D/Plaza", "Stage3D/Ramp", "Stage3D/Steps", "Stage3D/Platform", "Stage3D/Bench", "Stage3D/Tree",
            "Stage3D/Cinema", "Stage3D/Shop", "Stage3D/GameRoom", "Stage3D/Door", "Stage3D/ToyChest",
            "World/Places/Totem", "World/Places/Balloon", "World/Plaza", "World/Quest"}));
  Model::SceneReads(Scenes::METAVERSE_CASTLE, with({"World/Castle", "Stage3D/Steps", "Stage3D/Ramp", "Stage3D/Platform",
                                                    "Stage3D/Door", "Stage3D/Cloud"}));
  Model::SceneReads(Scenes::METAVERSE_CINEMA, with({"World/Places/CinemaHall", "World/Places/SeatRow",
                                                    "World/Places/PosterFrame", "World/Places/Totem", "Stage3D/Door"}));
  Model::SceneReads(Scenes::METAVERSE_GAMEROOM, with({"World/Places/GameroomHall", "Stage3D/Door"}));
  Model::SceneReads(Scenes::METAVERSE_CLOTHING_STORE, with({"World/Store", "Stage3D/Door"}));
  Model::SceneReads(Scenes::METAVERSE_BARBER, with({"World/Barber"}));
  // This scene's name comes from its manager, not from the `Scenes` table.
  Model::SceneReads(WhackAMoleManager::SCENE, with({"World/WhackAMole", "Stage3D/Tree"}));
}

}  // namespace

// Each part of the world brings its own registering function. A new part needs its call here, and
// a new scene that loads models also needs its list in `SayWhatScenesRead`.
void Register() {
  SayWhatScenesRead();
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
    // The profile is looked up when the name is asked for, not at registration, so the name
    // follows a change of profile.
    Profile& profile = CurrentProfile();
    // Has to come before the name is read, since the next line uses `metaverseData` without a
    // check.
    profile.InitMetaverseData(false);
    return profile.metaverseData->playerName;
  };
}

}  // namespace Vantor::Kelvaro::Metaverse
