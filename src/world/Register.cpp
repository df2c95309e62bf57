#include "world/Register.h"

#include "world/scenes/CustomizationScene.h"

namespace Vantor::Kelvaro::Metaverse {

void Register() { RegisterLookScenes(); }

}  // namespace Vantor::Kelvaro::Metaverse
