#pragma once

#include "engine/core/Node.h"

namespace Vantor::Kelvaro::Metaverse {

/// Into the display's scene and its main canvas.
void BuildDisplayPieces(Engine::Node root, Engine::Node canvas);
/// How the display reaches the avatar: locking it, letting go of its input, blocking while the network catches up.
void RegisterDisplayPieces();

}  // namespace Vantor::Kelvaro::Metaverse
