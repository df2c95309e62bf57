#include "world/hud/AvatarDisplay.h"

#include "world/avatar/Player.h"
#include "world/boosts/PlayerSkills.h"
#include "world/emotes/Emotes.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

/// Registers the child's own avatar with the dance bridge once it has spawned.
class DanceRegistration : public Component {
 public:
  Ref<Player> player;

 protected:
  void OnStart() override {
    if (player && player->IsMine() && player->Animations)
      DanceSystem::Shared().SetPlayerAnimations(&*player->Animations);
  }
};

}  // namespace

void AddDisplayParts(Node avatar, Player& player) {
  avatar.Add<PlayerSkillsControll>()._player = player;
  avatar.Add<MessageDisplay>();
  avatar.Add<DanceRegistration>().player = player;
}

}  // namespace Vantor::Kelvaro::Metaverse
