// The world's child figure outside the session: the shared rig with a dressable part for each body part, as the
// dressing room, the barber, previews and mannequins show it.
//
//   std::vector<Ref<CharacterBodyPart>> parts;
//   const Node figure = BuildDressableAvatar(stand, "Avatar", {.sources = [](Node f) { f.Add<BarberSkinColor>(); }},
//                                            &parts);
#pragma once

#include <functional>

#include "world/look/BodyParts.h"

namespace Vantor::Kelvaro::Metaverse {

struct AvatarOptions {
  /// Adds the skin colour source and the look's components to the figure, before its parts wake.
  std::function<void(Node figure)> sources;
  /// Makes the part component beside a part's renderer; a plain `CharacterBodyPart` by default.
  std::function<CharacterBodyPart&(Node part, BodyPartType type)> makePart;
  /// Only these parts; every part when empty. The head, dressed by no item, is `NONE`.
  std::vector<BodyPartType> only;
};

/// The figure under `parent`, with its `CharacterBodyParts`; each part shows its bare mesh until it is dressed.
Node BuildDressableAvatar(Node parent, const std::string& name, const AvatarOptions& options,
                          std::vector<Ref<CharacterBodyPart>>* parts = nullptr);

}  // namespace Vantor::Kelvaro::Metaverse
