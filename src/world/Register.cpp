#include "world/Register.h"

#include "world/hud/HudScene.h"
#include "world/scenes/CustomizationScene.h"

namespace Vantor::Kelvaro::Metaverse {

void Register() {
  RegisterLookScenes();
  RegisterHud();
}

}  // namespace Vantor::Kelvaro::Metaverse
