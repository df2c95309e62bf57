#include "avatar/scenes/MakerScenes.h"

#include "avatar/data/AvatarProvider.h"
#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Avatar {

void RegisterMaker() {
  Templates::Register(AvatarProvider::TEMPLATE, [](Node root) {
    root.Add<AvatarProvider>().avatarConfig = Json::LoadAsset<AvatarConfig>("Avatar/Config");
  });
}

}  // namespace Vantor::Kelvaro::Avatar
