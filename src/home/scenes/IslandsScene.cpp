#include "engine/render/Camera.h"
#include "framework/ui/kit/Look.h"
#include "home/scenes/HomeScenes.h"

namespace Vantor::Kelvaro::Home {

void BuildIslandsScene(Node root) { root.AddChild("Camera").Add<Camera>().background = Kit::SKY; }

}  // namespace Vantor::Kelvaro::Home
