/*
 * Runs one gift's cell from its first look to its redemption. Init picks the path: already
 * redeemed, sold for coins, or given for an advert. The advert path goes through a loading state
 * and a delayed check, and a dismissed advert sends it round again. Buying and watching both end
 * in UnlockItem, which stores the key that Init looks for the next time.
 */
#include "home/gifts/GiftItemObject.h"

#include <fmt/format.h>

#include "app/bridges/AdmobController.h"
#include "app/economy/ItemUnlocker.h"
#include "app/economy/MoneySystem.h"
#include "app/tables/Constants.h"
#include "engine/assets/Assets.h"
#include "engine/runtime/Device.h"
#include "engine/storage/Store.h"
#include "framework/ui/dialogs/Toast.h"
#include "home/screen/CoinDisplay.h"

namespace Vantor::Kelvaro::GiftDistribution {
namespace {

using enum ButtonsEnum;

/// The seconds that an advert gets to load: at first, and after one was dismissed.
constexpr float FIRST_LOAD_TIME = 5, RELOAD_TIME = 3.5f;
constexpr char PRICE_TEXT[] =
    "<size=105%><voffset=25><sprite name=\"coin_outline\" color=#FFFFFFFF></voffset></size>"
    "<space=0.23em><voffset=10>{}</voffset>";

}  // namespace

void GiftItemObject::Init(GiftItem item) {
  giftItem_ = std::move(item);
  titleText->text = giftItem_.title;
  image->sprite = Assets::LoadSprite(giftItem_.imageSprite);
  Itemstext->text = std::to_string(giftItem_.itemsCount);
  // The picture's object must carry a GiftItemBase.
  const Ref<GiftItemBase> baseScript = baseImage->Object().Get<GiftItemBase>();

  if (ItemUnlocker::IsUnlocked(giftItem_.id)) {
    UpdateButtonState(RedeemedButton);
    return baseScript->Unlock();
  }
  baseScript->Lock();
  // A gift for coins stops here, so it neither loads an advert nor waits for one.
  if (giftItem_.isCoinOperated) return SetItemPrice();
  const bool ready = AdmobController::Instance().IsAdUnitReady(giftItem_.id);
  if (!ready) LoadAdvert();
  // Even a ready advert goes through the check, with no delay, so that CheckAdAvailable alone
  // chooses the button.
  RefreshAfterDelay(ready ? 0 : FIRST_LOAD_TIME);
}

void GiftItemObject::UpdateButtonState(ButtonsEnum state) {
  // The order must match ButtonsEnum, since the state is used as an index: SoonButton is 4 and
  // shows the fifth entry. None is 6, matches no index and hides all six.
  const std::array buttons{buyWithAdButton, buyWithCoinsButton, redeemFreeButton,
                           redeemedButton,  soonButton,         loadingButton};
  const auto shown = static_cast<size_t>(state > None ? LoadingButton : state);
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->Object().SetActive(i == shown);
}

void GiftItemObject::SetItemPrice() {
  UpdateButtonState(BuyWithCoinsButton);
  buyWithCoinsButton->SetText(fmt::format(PRICE_TEXT, giftItem_.price));
}

void GiftItemObject::LoadAdvert() const {
  // The gift's id is the request key here, in IsAdUnitReady and in ShowRewarded; with another key
  // the loaded advert would not be found.
  AdmobController::Instance().LoadRewardedAdUnit(Constants::Admob::CHRISTMAS_REWARDED(), giftItem_.id);
}

void GiftItemObject::RefreshAfterDelay(float delay) {
  UpdateButtonState(LoadingButton);
  After(Seconds(delay), [this] { CheckAdAvailable(); });
}

void GiftItemObject::CheckAdAvailable() {
  if (Device::PLATFORM != Device::Platform::Android) return UpdateButtonState(RedeemFreeButton);
  // A gift that was unlocked during the wait must not be offered for an advert again.
  if (ItemUnlocker::IsUnlocked(giftItem_.id)) return;
  UpdateButtonState(AdmobController::Instance().IsAdUnitReady(giftItem_.id) ? BuyWithAdButton : SoonButton);
}

void GiftItemObject::BuyClick() {
  MoneySystem& money = MoneySystem::Instance();
  bool paid = false;
  // The price and the key it buys are kept in one write.
  Store::Together([&] {
    paid = money.SpendCoins(giftItem_.price);
    if (paid) UnlockItem();
  });
  if (paid) {
    if (Home::CoinDisplay::Instance) Home::CoinDisplay::Instance->ShowCoins();
    return;
  }
  // With a price of 50 and 49 coins, 1 is missing and the singular "Falta" and "moeda" are used;
  // with 30 coins, 20 are missing and the plural is.
  const int missing = giftItem_.price - money.GetPlayerCoins();
  Marrek::BaseUI::Toast::ShowWithCoins(missing == 1 ? "Falta " : "Faltam ", missing, missing == 1 ? "moeda" : "moedas");
}

void GiftItemObject::RedeemClick() {
  AdmobController::Instance().ShowRewarded(giftItem_.id, {this, &GiftItemObject::UnlockItem},
                                           {this, &GiftItemObject::DidDismissReward});
}

void GiftItemObject::DidDismissReward() {
  LoadAdvert();
  RefreshAfterDelay(RELOAD_TIME);
}

void GiftItemObject::UnlockItem() {
  ItemUnlocker::RegisterKey(giftItem_.id);
  UpdateButtonState(RedeemedButton);
  onUnlocked.Emit();
}

}  // namespace Vantor::Kelvaro::GiftDistribution
