#pragma once

#include <span>

#include "avatar/data/AvatarPackageProvider.h"
#include "framework/ui/layout/LazyImage.h"

namespace Vantor::Kelvaro::Avatar {

/// The avatar that the child dresses, drawn from 27 stacked layers that load as they are asked for. Some layers take
/// the slot's colour as a tint, which the art is drawn in white and greys for.
class AvatarView : public Component {
 public:
  using Layer = Ref<Marrek::Components::LazySpriteRenderer>;
  /// Every layer that an avatar's drawing has.
  static constexpr int LAYER_COUNT = 27;
  /// The render layer of the view's objects, which the snapshot camera sees alone.
  static constexpr int RENDER_LAYER = 8;

  /// One of the view's layers: the item's layer it shows, and whether the slot's colour tints it.
  struct LayerSlot {
    const char* name;
    Layer AvatarView::*renderer;
    ItemGroup group;
    int index;
    bool tinted;
  };
  /// In declaration order.
  static std::span<const LayerSlot> LayerTable();

  /// Dresses the whole avatar. The counter of loaded layers starts again.
  void ApplyItemSet(const AvatarItemSet& itemSet, Action onFinishApplying = {});
  /// Dresses one slot; `onSpriteLoad` runs for each layer of the item that has loaded.
  void SwitchItem(const AvatarItem& item, Color color, Action onSpriteLoad = {});
  void Show();
  void Hide();
  void OnItemSetLoaded();

  Layer skinImage, skinOverlayImage, hairImage, eyebrowsImage, eyesImage, eyeColor, eyeGlow, noseImage, mouthImage;
  Layer hatImage, hatColor, eyeWearImage, eyeWearFrame, earRingsImage, earRingsBase;
  Layer topImage, topColorImage, topColorOverBottomImage, symbolImage, dressImage, coatImage, coatBackImage;
  Layer neckImage, glovesImage, bottomImage, bottomOverlay, shoesImage;
  Node underWearObject;
  Node hidePositionTransform;

 private:
  void OnWake() override;

  std::optional<AvatarItemSet> activeItemSet_;
  Action onFinishApplying_;
  Vec3 initialPosition_;
  int itemSwitchCount_ = 0;
};

}  // namespace Vantor::Kelvaro::Avatar
