/*
 * Links scene ids and template names to their builder functions; this has to run before one of
 * those scenes or templates is asked for.
 */
#include "avatar/scenes/MakerScenes.h"

#include "app/tables/Scenes.h"
#include "avatar/achievements/ItemUnlockDialog.h"
#include "avatar/data/AvatarProvider.h"
#include "avatar/gems/GemSelectionScene.h"
#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Avatar {

void RegisterMaker() {
  Stage::Register(Scenes::ONBOARDING_GEM_SELECTION, BuildOnboardingGemSelection);
  Stage::Register(Scenes::AVATAR, BuildAvatarScene);
  RegisterPickerTemplates();
  Templates::Register(Achievements::ItemUnlockDialog::TEMPLATE, BuildItemUnlockedDialog);
  Templates::Register(GemSelectionScene::TEMPLATE, BuildGemSelection);
  // The configuration is loaded when the template is built, not when it is registered.
  Templates::Register(AvatarProvider::TEMPLATE, [](Node root) {
    root.Add<AvatarProvider>().avatarConfig = Json::LoadAsset<AvatarConfig>("Avatar/Config");
  });
}

}  // namespace Vantor::Kelvaro::Avatar
