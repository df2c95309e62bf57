// A developer's scene for looking at the wardrobe: every figure of the scene is dressed from the items it is given,
// and its animators show some poses.
#pragma once

#include "world/look/BodyParts.h"

namespace Vantor::Dev {

using namespace Engine;
using Kelvaro::Metaverse::BodyPartType;

/// What one figure of the preview wears.
class PreviewGetCloth : public Component {
 public:
  /// The place of the first given item of that part in its list, else the saved one.
  int GetCloth(BodyPartType part) const;
  /// The given hair colour, else the saved one.
  const Kelvaro::Metaverse::HairColorSO* GetHairColor() const;

  std::vector<Kelvaro::Metaverse::ClothesItem> _clothes;
  std::shared_ptr<const Kelvaro::Metaverse::HairColorSO> _hairColor;
};

class PreviewScene : public Component {
 protected:
  void OnStart() override;
};

void RegisterPreviewScene();

}  // namespace Vantor::Dev
