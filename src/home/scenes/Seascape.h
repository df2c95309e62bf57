// The sea and the islands' scenery, which both hubs show. A unit of their world is 100 canvas units, and an island's
// origin is the middle of its ground.
#pragma once

#include "engine/render/Camera.h"
#include "framework/ui/input/ClickableGameElement.h"

namespace Vantor::Kelvaro::Home::Seascape {

inline constexpr float CANVAS_UNIT = 0.01f;
/// How far above an island's origin the camera looks.
inline constexpr float EYE_HEIGHT = 1.5f;

/// "Camera", with a screen's height in view.
Camera& BuildCamera(Node root);
/// The sky, the sea and what sails on it, for a camera that travels from x = 0 to `length`.
void BuildSea(Node root, Node camera, float length);
/// "Scenery": the island that content/home draws under `name`, with its moving props.
Node BuildScenery(Node parent, const std::string& name);
/// Lets `island` be tapped. Its scenery gives way under the finger.
Marrek::Interactions::ClickableGameElement& MakeTappable(Node island, Node scenery);
/// The plate with an island's name, on a canvas.
Node BuildNamePlate(Node parent, const std::string& title, const std::string& icon, Color color, bool comingSoon);
/// An object that fills the screen behind all other controls, for a drag handler.
Node BuildDragSurface(Node root, Camera& camera);

}  // namespace Vantor::Kelvaro::Home::Seascape
