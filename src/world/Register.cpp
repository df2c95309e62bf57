#include "world/Register.h"

#include "app/tables/Scenes.h"
#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {

void Register() { Engine::Stage::Register(Scenes::METAVERSE_CUSTOMIZATION, BuildCustomization); }

}  // namespace Vantor::Kelvaro::Metaverse
