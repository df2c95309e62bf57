/*
 * Feeds the opening show with rewards that are already paid, and runs the screen around it. `Show`
 * stores the rewards in static lists, which `MakeTiles` reads once the box has opened, and `Close`
 * empties them after the fade. The coin total on screen is refreshed on entry, after a doubling
 * and at the end of a show, so it can lag behind the wallet in between.
 */
#include "avatar/boxes/BoxsysDialog.h"

#include <fmt/core.h>

#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/tables/Scenes.h"
#include "avatar/boxes/VNBoxManager.h"
#include "framework/content/AddressableLoader.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/storage/FileHelper.h"
#include "framework/ui/input/ClickableGameElement.h"

namespace Vantor::Kelvaro::Boxsys {
namespace {

using Marrek::Interactions::ClickableGameElement;
using Marrek::Sound::SoundManager;

}  // namespace

// The show

void BoxesOpenView::Show(const BoxSystem::VNBox& shownBox, std::vector<int> coins,
                         std::vector<Avatar::AvatarItem> items) {
  box = shownBox;
  coinRewards = std::move(coins);
  itemRewards = std::move(items);
  spriteRewards.clear();
  // Loading starts ahead of the fall and the tap, because `MakeTiles` builds item tiles from these
  // pictures and not from `itemRewards`. They are listed in the order in which they arrive.
  for (const Avatar::AvatarItem& item : itemRewards) {
    Marrek::Addressables::AddressableLoader::LoadAssetReference<Sprite>(
        item.thumb, {this, [](const Sprite& sprite) { spriteRewards.push_back(sprite); }}, {});
  }
  // A kind without a look of its own gets the first one, so the list needs at least one entry;
  // `at(0)` throws on an empty list.
  const auto layout = std::ranges::find(boxLayoutReferences, shownBox.openingType, &BoxLayoutReferences::type);
  Begin(layout != boxLayoutReferences.end() ? *layout : boxLayoutReferences.at(0));
  AdmobController::Instance().LoadRewardedAdUnit({}, AD_REWARDED_KEY);
}

void BoxesOpenView::MakeTiles() {
  for (const int amount : coinRewards) AddCoinTile(amount);
  for (const Sprite& picture : spriteRewards) AddItemTile(picture);
}

void BoxesOpenView::OnRevealed() {
  ShowButton(closeButton);
  if (!coinRewards.empty() && AdmobController::Instance().IsAdUnitReady(AD_REWARDED_KEY)) {
    ShowButton(adButton);
  } else {
    ShowButton(continueButton);
  }
}

void BoxesOpenView::OnClickAD() {
  HideButton(adButton);
  ShowButton(continueButton);
  const auto doubled = [this] {
    for (const Ref<RewardView>& tile : coinViews) {
      // A tile of 20 has already been paid once, so another 20 goes into the wallet and the tile
      // then reads 40.
      MoneySystem::Instance().AddCoins(tile->coins);
      tile->SetCoinsText(tile->coins * 2);
    }
    if (boxsysDialog) boxsysDialog->ShowCoins();
  };
  AdmobController::Instance().ShowRewarded(AD_REWARDED_KEY, {this, doubled}, {});
}

void BoxesOpenView::Close() {
  const auto closed = [this] {
    // `Clear` hides only the continue button, so these two are left to this callback. The checks
    // skip a button that is not showing, which `HideButton` would start fading from full opacity.
    if (adButton.IsActiveSelf()) HideButton(adButton);
    if (closeButton.IsActiveSelf()) HideButton(closeButton);
    RemoveItems();
    if (boxsysDialog) boxsysDialog->ShowCoins();
  };
  End({this, closed});
}

void BoxesOpenView::RemoveItems() {
  box.reset();
  coinRewards.clear();
  itemRewards.clear();
  spriteRewards.clear();
}

// The screen

void BoxsysDialog::EnterDialog() {
  // Silence comes first, or the song started next would be killed too. The song plays as
  // background music, which `OpeningShow` pauses during a show.
  SoundManager::Instance().KillAllSounds();
  SoundManager::Instance().PlaySound("BoxsysBackground", backgroundSong, SoundManager::backgroundMusic, true, {}, 0.5f);
  ClickableGameElement::BlockClicks();
  ShowCoins();
}

void BoxsysDialog::ReleaseDialog() {
  SoundManager::Instance().KillAllSounds();
  ClickableGameElement::UnblockClicks();
}

void BoxsysDialog::AnimateBackgroundExitV2() {
  const auto closed = [this] {
    ClickableGameElement::UnblockClicks();
    --ClickableGameElement::dialogsInFront;
    Marrek::Files::FileHelper::ClearTextureDictionary();
    Object().SetActive(false);
    Destroy(Object());
  };
  Tween::Alpha(semiTransparentBackground, 0, animTime / 2).Unscaled().OnComplete({this, closed});
}

void BoxsysDialog::ShowCoins() { coinsText->text = fmt::format("{}", MoneySystem::Instance().GetPlayerCoins()); }

void BoxsysDialog::Close() { Marrek::Navigation::Navigator::NavigateWithTransition(Scenes::HOME); }

// The home screen's button

void BoxsysInstantiator::OnStart() {
  // Boxes may have been delivered before this button started, so the badge is filled once without
  // waiting for the signal.
  Refresh();
  BoxSystem::VNBoxManager::OnBoxDelivery.Connect(this, &BoxsysInstantiator::Refresh);
}

void BoxsysInstantiator::OnDestroy() { BoxSystem::VNBoxManager::OnBoxDelivery.Disconnect(this); }

void BoxsysInstantiator::Refresh() {
  const size_t count = BoxSystem::VNBoxManager::Instance ? BoxSystem::VNBoxManager::Instance->boxesList.size() : 0;
  boxesIndicator.SetActive(count > 0);
  boxesAmount->text = std::to_string(count);
}

void BoxsysInstantiator::OnClick() {
  SoundManager::Instance().PlaySound("OpenBoxsys", openSound);
  Marrek::Navigation::Navigator::NavigateWithTransition(Scenes::BOXSYS);
}

}  // namespace Vantor::Kelvaro::Boxsys
