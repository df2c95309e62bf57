#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/animation/MotionAnimations.h"

namespace Vantor::Kelvaro::Application::Avatar {
struct AvatarItemSet;
}

namespace Vantor::Kelvaro::Minigames::HUB {

/// The child's avatar of the older kind, drawn as a stack of item pictures. A group without an item hides its object.
class AvatarWindow : public Component {
 public:
  /// Puts the avatar's items on the layers, group by group; a later group may hide what an earlier one showed.
  void Apply(const Application::Avatar::AvatarItemSet& avatar);

  Node skinObject, hairObject, eyebrowsObject, eyesObject, noseObject, mouthObject, hatObject, eyeWearObject,
      earRingsObject, topObject, topColorOverBottomObject, symbolObject, dressSymbolObject, dressObject, coatObject,
      neckObject, glovesObject, bottomObject, shoesObject;
  Ref<Image> skinImage, skinOverlayImage, hairImage, eyebrowsImage, eyesImage, eyeColor, noseImage, mouthImage,
      hatImage, hatColor, eyeWearImage, eyeWearFrame, earRingsImage, earRingsBase, topImage, topColorImage,
      topColorOverBottomImage, symbolImage, dressSymbolImage, dressImage, coatImage, neckImage, glovesImage,
      bottomImage, bottomOverlay, shoesImage;

 protected:
  void OnStart() override;
};

/// The window's frame, shown only for a child who has an avatar of the older kind.
class AvatarWindowController : public Component {
 public:
  void HandleClick();

  Ref<Marrek::CustomAnimations::RectScaler> frameScaler, backScaler;

 protected:
  void OnWake() override;
};

}  // namespace Vantor::Kelvaro::Minigames::HUB
