/*
 * Makes the shop's tiles from templates and fills them with a product's data. Each helper in
 * ShopCellHelper instantiates a template under a parent and passes the product to the cell's
 * Setup, which stores it with its callbacks and starts loading the picture. What must wait for the
 * picture is shown in the load's callback, which reads the stored product. Setup uses the cell's
 * fields without checking them, so the template's builder must have set them all.
 */
#include "avatar/shop/ShopCells.h"

#include "engine/core/Stage.h"
#include "framework/ui/kit/ColorCollections.h"

namespace Vantor::Kelvaro::Shop {
namespace {

Color ThemeColor(Application::SlimeUI::ColorEnum color) {
  return Application::SlimeUI::ColorCollections::Instance()->GetColorByName(color);
}

// The cell component must sit on the template's root, since it is looked up there and not among
// the children. Setting the scale to 1 gives every tile the same starting point under any parent;
// scaling inside the template is left alone.
template <class Cell>
Ref<Cell> Make(const ObjectTemplate& cell, Node parent) {
  const Node node = cell.Instantiate(parent);
  node.SetScale(1);
  return node.Get<Cell>();
}

}  // namespace

// Replaces only the first "{PRICE}": "Por {PRICE}" with "10" gives "Por 10". A pattern without the
// placeholder comes back unchanged, and the price is then not shown.
std::string ShopConstants::WithPrice(const std::string& pattern, const std::string& price) {
  std::string text = pattern;
  const std::string placeholder = "{PRICE}";
  if (const size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), price);
  return text;
}

void ShopAvatarCell::Setup(const AvatarInappsAsset& avatarInapp, Callback<const AvatarInappsAsset&> action,
                           Callback<const AvatarInappsAsset&> detailsAction) {
  // Stored before the load starts, because the callback may run after this call has returned and
  // the parameter is gone.
  _avatarInapp = avatarInapp;
  _onCellButtonAction = std::move(action);
  _onDetailsButtonAction = std::move(detailsAction);
  _contentGO.SetActive(false);
  _titleTMP->text = avatarInapp.title;
  _descriptionTMP->text = avatarInapp.descriptionShort;
  _itemCountTMP->text = avatarInapp.GetItemCountString();
  _background->color = ThemeColor(avatarInapp.backgroundColor);
  _foreground->color = ThemeColor(avatarInapp.foregroundColor);
  _itemsBackgroundImage->color = ThemeColor(avatarInapp.glowColor);
  _focusLight->SetColor(avatarInapp.glowColor);
  _priceTMP->text = ShopConstants::WithPrice(ShopConstants::PRICE_STRINGS, ShopConstants::OWNED);
  CellButton->interactable = false;
  ThumbLazyImage->LoadSprite(avatarInapp.ShopCoverReference, {this, [this] {
                                                                // The badge lies inside the content, so it is set
                                                                // first and appears, or stays away, in the same
                                                                // moment as the rest.
                                                                BadgeNewGO.SetActive(_avatarInapp.IsNewContent);
                                                                _contentGO.SetActive(true);
                                                              }});
}

// Setup counts on a fresh tile, with its picture disabled and its placeholder showing. It restores
// neither, so a second call would leave the earlier picture up until the new one arrives.
void ShopMovieCell::Setup(const MoviesInappsAsset& movieInapp, Callback<const MoviesInappsAsset&> action) {
  _movieInapp = movieInapp;
  _onCellButtonAction = std::move(action);
  ThumbLazyImage->LoadSprite(movieInapp.coverVerticalImage, {this, [this] {
                                                               ThumbImage->SetEnabled(true);
                                                               BadgeNewGO.SetActive(_movieInapp.isNewContent);
                                                               PlaceholderImage->Object().SetActive(false);
                                                             }});
}

void ShopMVClothesCell::Setup(const ShopProductSO& productSO, Callback<const ShopProductSO&> action) {
  _productSO = productSO;
  _onCellButtonAction = std::move(action);
  // Hides the object that carries the button, which in the shop's template is the whole tile; the
  // last line of the callback shows it again, with title and price already filled in.
  CellButton->Object().SetActive(false);
  ThumbLazyImage->LoadSprite(productSO.ShopAsset, {this, [this] {
                                                     ThumbImage->SetEnabled(true);
                                                     BadgeNewGO.SetActive(_productSO.IsNewOffer);
                                                     PlaceholderImage->Object().SetActive(false);
                                                     _titleTMP->text = _productSO.Title;
                                                     _titleTMP->Object().SetActive(true);
                                                     _priceTMP->text = ShopConstants::WithPrice(
                                                         ShopConstants::PRICE_STRINGS, ShopConstants::OWNED);
                                                     _priceTMP->Object().SetActive(true);
                                                     CellButton->Object().SetActive(true);
                                                   }});
}

void ShopAvatarItemCell::Setup(const Avatar::AvatarItem& avatarItem) {
  _avatarItem = avatarItem;
  _thumbLazyImage->LoadSprite(avatarItem.thumb);
}

namespace ShopCellHelper {

// Both callbacks have the same type, so swapping them still compiles: the first is for the tile
// itself, the second for its details button.
Ref<ShopAvatarCell> InstantiateAvatarCell(const ObjectTemplate& cell, Node parent, const AvatarInappsAsset& avatarInapp,
                                          Callback<const AvatarInappsAsset&> action,
                                          Callback<const AvatarInappsAsset&> detailsAction) {
  const Ref<ShopAvatarCell> made = Make<ShopAvatarCell>(cell, parent);
  made->Setup(avatarInapp, std::move(action), std::move(detailsAction));
  return made;
}

Ref<ShopAvatarItemCell> InstantiateAvatarItemCell(const ObjectTemplate& cell, Node parent,
                                                  const Avatar::AvatarItem& avatarItem) {
  const Ref<ShopAvatarItemCell> made = Make<ShopAvatarItemCell>(cell, parent);
  made->Setup(avatarItem);
  return made;
}

// `action` may be empty, as it is for the films' combo.
Ref<ShopMovieCell> InstantiateMovieCell(const ObjectTemplate& cell, Node parent, const MoviesInappsAsset& movieInapp,
                                        Callback<const MoviesInappsAsset&> action) {
  const Ref<ShopMovieCell> made = Make<ShopMovieCell>(cell, parent);
  made->Setup(movieInapp, std::move(action));
  return made;
}

Ref<ShopMVClothesCell> InstantiateMVClothesCell(const ObjectTemplate& cell, Node parent, const ShopProductSO& productSO,
                                                Callback<const ShopProductSO&> action) {
  const Ref<ShopMVClothesCell> made = Make<ShopMVClothesCell>(cell, parent);
  made->Setup(productSO, std::move(action));
  return made;
}

}  // namespace ShopCellHelper

// The names are picked by the enumerator's value, so their order must follow the enum. A value
// past the end gives its number: 4 becomes "4".
std::string NameOf(ShopMenuItem item) {
  static const char* const NAMES[] = {"Highlights", "Avatar", "Movies", "OtherItems"};
  const auto index = static_cast<size_t>(item);
  return index < std::size(NAMES) ? NAMES[index] : std::to_string(index);
}

std::string NameOf(ShopItemType type) {
  static const char* const NAMES[] = {"", "MovieCombo", "Movie", "AvatarPack", "MetaverseClothes", "SlitherItem"};
  const auto index = static_cast<size_t>(type);
  // Value 0 has only an empty entry to hold its place, so it comes out as "0", while 2 gives
  // "Movie" and 6, past the end, gives "6".
  return index > 0 && index < std::size(NAMES) ? NAMES[index] : std::to_string(index);
}

}  // namespace Vantor::Kelvaro::Shop
