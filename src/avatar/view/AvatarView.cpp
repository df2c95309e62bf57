/*
 * Turns an item set into sprites on the view's layers. ApplyItemSet asks the provider for the item
 * of each group, and the answers reach SwitchItem, which walks LayerTable for the layers of that
 * group and loads, clears and tints them. Finished layers are counted in OnItemSetLoaded, and a
 * full count has the carousel refresh its picture. OnWake has to come before Show, since it
 * records the position to which Show returns.
 */
#include "avatar/view/AvatarView.h"

#include "avatar/carousel/AvatarCarousselController.h"
#include "avatar/picker/ItemPickerController.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

using G = ItemGroup;

/// The order in which a whole avatar is asked for.
constexpr ItemGroup APPLY_ORDER[] = {G::skin, G::hairStyle, G::mouth,  G::eyes, G::eyebrows, G::nose,
                                     G::top,  G::dress,     G::symbol, G::coat, G::bottom,   G::shoes,
                                     G::hat,  G::eyeWear,   G::ears,   G::neck, G::hands};

/// The two tops whose colour also shows over the trousers, and the ear ring whose base takes the colour.
constexpr std::string_view TOPS_OVER_BOTTOM[] = {"cloth_top_02", "cloth_top_04"};
constexpr char TINTED_EAR_BASE[] = "acc_ears_01";

}  // namespace

std::span<const AvatarView::LayerSlot> AvatarView::LayerTable() {
  using V = AvatarView;
  // The number is the place in the item's own layers, so eyeWearFrame takes layer 0 and
  // eyeWearImage layer 1. Two rows may share a layer, as topColorImage and topColorOverBottomImage
  // do. A new layer needs a row here and a higher LAYER_COUNT: with a row too few the table still
  // compiles, but ends in a null member pointer that Show would follow.
  static const LayerSlot TABLE[LAYER_COUNT] = {
      {"skinImage", &V::skinImage, G::skin, 0, true},
      {"skinOverlayImage", &V::skinOverlayImage, G::skin, 1, false},
      {"hairImage", &V::hairImage, G::hairStyle, 0, true},
      {"eyebrowsImage", &V::eyebrowsImage, G::eyebrows, 0, true},
      {"eyesImage", &V::eyesImage, G::eyes, 0, false},
      {"eyeColor", &V::eyeColor, G::eyes, 1, true},
      {"eyeGlow", &V::eyeGlow, G::eyes, 2, false},
      {"noseImage", &V::noseImage, G::nose, 0, true},
      {"mouthImage", &V::mouthImage, G::mouth, 0, true},
      {"hatImage", &V::hatImage, G::hat, 0, false},
      {"hatColor", &V::hatColor, G::hat, 1, true},
      {"eyeWearImage", &V::eyeWearImage, G::eyeWear, 1, false},
      {"eyeWearFrame", &V::eyeWearFrame, G::eyeWear, 0, true},
      {"earRingsImage", &V::earRingsImage, G::ears, 1, true},
      {"earRingsBase", &V::earRingsBase, G::ears, 0, false},
      {"topImage", &V::topImage, G::top, 0, false},
      {"topColorImage", &V::topColorImage, G::top, 1, true},
      {"topColorOverBottomImage", &V::topColorOverBottomImage, G::top, 1, true},
      {"symbolImage", &V::symbolImage, G::symbol, 0, true},
      {"dressImage", &V::dressImage, G::dress, 0, true},
      {"coatImage", &V::coatImage, G::coat, 0, true},
      {"coatBackImage", &V::coatBackImage, G::coat, 1, false},
      {"neckImage", &V::neckImage, G::neck, 0, true},
      {"glovesImage", &V::glovesImage, G::hands, 0, true},
      {"bottomImage", &V::bottomImage, G::bottom, 0, true},
      {"bottomOverlay", &V::bottomOverlay, G::bottom, 1, false},
      {"shoesImage", &V::shoesImage, G::shoes, 0, true},
  };
  return TABLE;
}

void AvatarView::OnWake() {
  // Before any component of the scene starts, so that the picker's first dressing finds the view.
  ItemPickerController::Instance().avatarView = this;
  // Taken before Hide moves the view, or Show would return to the hiding place.
  initialPosition_ = Object().Position();
  Hide();
}

void AvatarView::ApplyItemSet(const AvatarItemSet& itemSet, Action onFinishApplying) {
  activeItemSet_ = itemSet;
  onFinishApplying_ = std::move(onFinishApplying);
  // Reset before the requests go out, so that even a layer that loads at once counts for this set.
  itemSwitchCount_ = 0;
  const Ref<AvatarPackageProvider> provider = AvatarPackageProvider::Instance;
  if (!provider) return;
  for (const ItemGroup group : APPLY_ORDER) {
    provider->GetAvatarItemByGroupAsync(
        itemSet, group,
        {{this, [this](const AvatarItem& item, Color color) { SwitchItem(item, color); }},
         {this, &AvatarView::OnItemSetLoaded}});
  }
}

void AvatarView::SwitchItem(const AvatarItem& item, Color color, Action onSpriteLoad) {
  const int group = static_cast<int>(item.group);
  if (group < 1 || group > ITEM_GROUP_COUNT) return;

  for (const LayerSlot& slot : LayerTable()) {
    if (slot.group != item.group) continue;
    const Layer& layer = this->*slot.renderer;
    if (!layer) continue;
    const Action done{this, [this, onSpriteLoad] {
                        if (onSpriteLoad) onSpriteLoad();
                        OnItemSetLoaded();
                      }};
    // An item drawn with fewer layers than its group has leaves the rest empty.
    if (slot.index < std::ssize(item.layers)) {
      layer->LoadSprite(item.layers[slot.index], done);
    } else {
      // A top with one layer fills topImage and clears both colour layers. A cleared layer must
      // count as done too, or items with few layers would keep the count from filling up.
      layer->LoadSprite(Sprite{});
      done();
    }
    const Ref<SpriteRenderer> renderer = layer->Object().Get<SpriteRenderer>();
    // The table lists the ear ring's base as untinted, and a single item overrides that, so the
    // test needs the item's id as well as the slot.
    const bool tinted = slot.tinted || (slot.renderer == &AvatarView::earRingsBase && item.id == TINTED_EAR_BASE);
    if (tinted) renderer->color = color;
    if (slot.renderer == &AvatarView::topImage) renderer->color = WHITE;
  }
  if (item.group == ItemGroup::top && topColorOverBottomImage) {
    // The loop above gives this layer its sprite for whatever top is worn; the id alone decides
    // whether it is seen.
    topColorOverBottomImage->Object().SetActive(std::ranges::find(TOPS_OVER_BOTTOM, item.id) !=
                                                std::end(TOPS_OVER_BOTTOM));
  }
}

void AvatarView::Show() {
  Object().SetPosition(initialPosition_);
  for (const LayerSlot& slot : LayerTable()) {
    if (const Layer& layer = this->*slot.renderer) layer->Object().SetActive(true);
  }
  if (underWearObject) underWearObject.SetActive(true);
}

void AvatarView::Hide() {
  // The view is moved and not switched off, so its layers stay active. Without a hiding place it
  // stays where it is.
  if (hidePositionTransform) Object().SetPosition(hidePositionTransform.Position());
}

void AvatarView::OnItemSetLoaded() {
  // Only the exact count acts. The 27th call refreshes the carousel, and later ones, such as those
  // from dressing a single slot, do nothing until ApplyItemSet starts the count again.
  if (++itemSwitchCount_ != LAYER_COUNT) return;
  onFinishApplying_ = {};
  AvatarCarousselController::Instance().UpdateActiveAvatarCarrouselImage();
}

}  // namespace Vantor::Kelvaro::Avatar
