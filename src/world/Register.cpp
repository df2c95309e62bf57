#include "world/Register.h"

#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {

void Register() { RegisterScenes(); }

}  // namespace Vantor::Kelvaro::Metaverse
