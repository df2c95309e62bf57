#pragma once

#include "engine/core/Json.h"
#include "framework/ui/kit/VNButton.h"

namespace Vantor::Kelvaro::GiftDistribution {

struct GiftItem {
  /// The unlock key, and the request key of the gift's advert.
  std::string id;
  std::string title;
  /// A sprite's key.
  std::string imageSprite;
  /// Sold for `price` coins, in place of an advert.
  bool isCoinOperated = false;
  int price = 0;
  int itemsCount = 0;
  KELVARO_RECORD(id, title, imageSprite, isCoinOperated, price, itemsCount)
};

/// A cell's state is the one button that it shows.
enum class ButtonsEnum {
  BuyWithAdButton,
  BuyWithCoinsButton,
  RedeemFreeButton,
  RedeemedButton,
  SoonButton,
  LoadingButton,
  None
};

/// The pedestal under a gift; it goes on the object of its picture.
class GiftItemBase : public Component {
 public:
  void Lock() { Object().Get<Image>()->sprite = LockedBase; }
  void Unlock() { Object().Get<Image>()->sprite = UnlockedBase; }

  Sprite LockedBase, UnlockedBase;
};

/// One gift of a kit, which the child redeems once: for coins, for an advert, or freely where there are no adverts.
class GiftItemObject : public Component {
 public:
  void Init(GiftItem item);
  void UpdateButtonState(ButtonsEnum state);
  void SetItemPrice();

  void BuyClick();
  void RedeemClick();
  /// Grants the gift.
  void UnlockItem();

  void CheckAdAvailable();
  /// Shows the loading button for `delay` seconds, and then checks for the advert once.
  void RefreshAfterDelay(float delay);
  void DidDismissReward();

  Ref<Label> titleText, Itemstext;
  Ref<Image> image, baseImage;
  Ref<Application::SlimeUI::VNButton> buyWithCoinsButton, buyWithAdButton, redeemFreeButton, redeemedButton, soonButton,
      loadingButton;
  /// For the cell's little celebration.
  Signal<> onUnlocked;

 private:
  void LoadAdvert() const;

  GiftItem giftItem_;
};

}  // namespace Vantor::Kelvaro::GiftDistribution
