/*
 * Draws a profile's avatar by putting item pictures on prepared image layers, and shows or hides
 * the frame around it. On start the window hands the current profile's avatar, if there is one, to
 * `Apply`, which goes through the items group by group: it switches the group's objects on or off,
 * then has `Paint` set each layer's picture and tint. The order of the groups matters, because the
 * dress can hide the top and the bottom, and the bottom, which comes later, can hide the dress.
 * The controller checks the same profile when it wakes and animates both parts of the frame on a
 * click.
 */
#include "home/carousel/AvatarWindow.h"

#include "app/profile/ApplicationData.h"
#include "framework/ui/layout/LocalImageProvider.h"

namespace Vantor::Kelvaro::Minigames::HUB {
namespace {

using Application::Avatar::AvatarItem;
namespace Images = Application::UI::LocalImageProvider;

constexpr char EARRINGS_BASE[] = "av_access_ear_earrings_base";
constexpr char NO_COLOR_LAYER[] = "empty";
constexpr char TOP_OVER_BOTTOM[] = "av_top04_base";

// An item may have fewer layers than its group asks for; an index past the end gives an empty name
// instead of reading outside the list.
std::string LayerOf(const AvatarItem& item, size_t k) { return k < item.layers.size() ? item.layers[k] : ""; }

/// Layer `k` of the item on the image, tinted or white.
void Paint(const Ref<Image>& image, const AvatarItem& item, size_t k, bool tinted) {
  image->sprite = Images::GetSprite(Images::ImageDirectories::AVATAR_GAME_ITEM, LayerOf(item, k));
  // White leaves the picture's own colours as they are.
  image->color = tinted ? item.itemColor : WHITE;
  // A layer whose picture is missing shows nothing rather than a blank.
  image->Object().SetActive(static_cast<bool>(image->sprite));
}

}  // namespace

void AvatarWindow::OnStart() {
  if (const auto& avatar = CurrentProfile().avatarItemSet) Apply(*avatar);
}

void AvatarWindow::Apply(const Application::Avatar::AvatarItemSet& avatar) {
  // Each group: its item, the objects that it shows, and how it paints its layers.
  const auto group = [](const std::optional<AvatarItem>& item, std::initializer_list<Node> shown,
                        const std::function<void(const AvatarItem&)>& paint) {
    // This runs for a missing item too, so applying a second avatar clears what the first one
    // showed.
    for (Node object : shown) object.SetActive(item.has_value());
    if (item) paint(*item);
  };
  // The image is captured by value, since the returned function is called after this parameter is
  // gone.
  const auto plain = [](Ref<Image> image) { return [image](const AvatarItem& item) { Paint(image, item, 0, true); }; };

  group(avatar.skinImageItem, {skinObject}, [this](const AvatarItem& item) {
    Paint(skinImage, item, 0, true);
    Paint(skinOverlayImage, item, 1, false);
  });
  group(avatar.hairImageItem, {hairObject}, plain(hairImage));
  group(avatar.eyebrowsImageItem, {eyebrowsObject}, plain(eyebrowsImage));
  group(avatar.eyesImageItem, {eyesObject}, [this](const AvatarItem& item) {
    Paint(eyesImage, item, 0, false);
    Paint(eyeColor, item, 1, true);
  });
  group(avatar.noseImageItem, {noseObject}, plain(noseImage));
  group(avatar.mouthImageItem, {mouthObject}, plain(mouthImage));
  group(avatar.hatImageItem, {hatObject}, [this](const AvatarItem& item) {
    Paint(hatImage, item, 0, false);
    Paint(hatColor, item, 1, true);
  });
  group(avatar.eyeWearImageItem, {eyeWearObject}, [this](const AvatarItem& item) {
    Paint(eyeWearImage, item, 0, false);
    Paint(eyeWearFrame, item, 1, true);
  });
  group(avatar.earRingsImageItem, {earRingsObject}, [this](const AvatarItem& item) {
    // The earrings' picture is layer 1, not layer 0. The base image keeps the picture it already
    // has, and only its colour and visibility are set here.
    Paint(earRingsImage, item, 1, true);
    earRingsBase->color = LayerOf(item, 1) == EARRINGS_BASE ? item.itemColor : WHITE;
    earRingsBase->Object().SetActive(static_cast<bool>(earRingsBase->sprite));
  });
  group(avatar.topImageItem, {topObject}, [this](const AvatarItem& item) {
    // The item's colour goes to exactly one of the two layers: to layer 0 when layer 1 is named
    // "empty", otherwise to layer 1, with layer 0 left white.
    const bool oneColor = LayerOf(item, 1) == NO_COLOR_LAYER;
    Paint(topImage, item, 0, oneColor);
    Paint(topColorImage, item, 1, !oneColor);
    Paint(topColorOverBottomImage, item, 1, !oneColor);
    // Layer 1 is painted on two images, and the copy that lies over the bottom is shown for this
    // one top only.
    topColorOverBottomObject.SetActive(LayerOf(item, 0) == TOP_OVER_BOTTOM);
    dressObject.SetActive(false);
  });
  // The group above does not list this object and its painter is skipped without a top, so it has
  // to be hidden here or an earlier avatar's would stay.
  if (!avatar.topImageItem) topColorOverBottomObject.SetActive(false);
  group(avatar.symbolImageItem, {symbolObject, dressSymbolObject}, [this](const AvatarItem& item) {
    Paint(symbolImage, item, 0, true);
    Paint(dressSymbolImage, item, 0, true);
  });
  group(avatar.dressImageItem, {dressObject}, [this](const AvatarItem& item) {
    Paint(dressImage, item, 0, true);
    // With a top and a dress but no bottom, the top group has already shown its object; this hides
    // it again and the dress remains.
    topObject.SetActive(false);
    bottomObject.SetActive(false);
  });
  group(avatar.coatImageItem, {coatObject}, plain(coatImage));
  group(avatar.neckImageItem, {neckObject}, plain(neckImage));
  group(avatar.glovesImageItem, {glovesObject}, plain(glovesImage));
  group(avatar.bottomImageItem, {bottomObject}, [this](const AvatarItem& item) {
    Paint(bottomImage, item, 0, true);
    Paint(bottomOverlay, item, 1, false);
    // The bottom group runs after the dress group, so when an avatar has both items the bottom is
    // shown and the dress is not.
    dressObject.SetActive(false);
  });
  group(avatar.shoesImageItem, {shoesObject}, plain(shoesImage));
}

void AvatarWindowController::OnWake() {
  const bool hasAvatar = CurrentProfile().avatarItemSet.has_value();
  frameScaler->Object().SetActive(hasAvatar);
  backScaler->Object().SetActive(hasAvatar);
}

void AvatarWindowController::HandleClick() {
  frameScaler->Animate();
  backScaler->Animate();
}

}  // namespace Vantor::Kelvaro::Minigames::HUB
