// What the kit's own builders share.
#pragma once

#include "framework/ui/kit/Kit.h"

namespace Vantor::Kit {

/// The share of a slab's height that its lip and its shadow take.
inline constexpr float LIP_SHARE = 0.1f;

/// A child that fills `parent` and that no layout moves.
Node Layer(Node parent, std::string name, Insets margins = {});
/// Draws `node` as the pill-like sprite `key`.
Image& AddCapsule(Node node, const std::string& key, Color color = WHITE);
/// The light on a tinted slab. It is added to the colour below, which keeps that vivid where white would look chalky.
Image& AddHighlight(Node slab, const std::string& key);

}  // namespace Vantor::Kit
