/*
 * Fills in the dialog shown after a level and handles its ways out. Constructor opens the next
 * level in the saved progress, writes the results and offers the rewarded advert if one is ready.
 * The three leaving buttons go through Leave, which lets one press through and may put an
 * interstitial before the navigation. A watched rewarded advert pays the coins a second time and
 * spares the player that interstitial.
 */
#include "games/runner/jump/level/WinDialog.h"

#include <fmt/format.h>

#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Constants.h"
#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/runtime/Device.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "games/runner/jump/flow/GameManager.h"
#include "games/runner/jump/level/LevelSceneManager.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {

void WinDialog::Show(int levelIndex, int stars, int collectedCoins, int jumps, int jumpsGoal) {
  Instantiate(TEMPLATE).Get<WinDialog>()->Constructor(levelIndex, stars, collectedCoins, jumps, jumpsGoal);
}

void WinDialog::Constructor(int levelIndex, int stars, int collectedCoins, int jumps, int jumpsGoal) {
  // Only the furthest open level moves the progress on. With level 5 current, winning level 2
  // again changes nothing.
  if (levelIndex == Progress().currentLevelIndex) {
    ++Progress().currentLevelIndex;
    ApplicationData::Save();
  }
  // The chests have already paid the collected coins into the wallet, so the reward is just the
  // same amount once more.
  coinsReward_ = collectedCoins_ = collectedCoins;
  coins->text = std::to_string(collectedCoins);
  adButton->SetText(fmt::format("+ {}  <size=180%><voffset=0.05em><sprite=214></voffset>", collectedCoins));
  level->text = fmt::format("Fase {}", levelIndex + 1);
  movements->text = std::to_string(jumps);
  movementsGoal->text = std::to_string(jumpsGoal);
  Layout::Rebuild(movementsGoal->Object().Parent());
  // Images past the earned stars keep the sprite they have. There must be at least as many images
  // as stars, since at() throws otherwise.
  for (int i = 0; i < stars; ++i) starImages.at(i)->sprite = starSprite;
  OfferAd(AdmobController::Instance().IsAdUnitReady(LevelSceneManager::REWARDED_REQUEST_KEY));
}

void WinDialog::OnBackClick() {
  Leave([] { NavigateTo(Scenes::JA_MAP); });
}

void WinDialog::OnNextLevelClick() {
  // If the next level does not open, the dialog stays, and Unclick makes its buttons work again.
  Leave([this] { GameManager::Instance().LoadNextLevel(Unclick()); });
}

void WinDialog::OnReplayLevelClick() {
  Leave([this] { GameManager::Instance().ReplayLevel(Unclick()); });
}

void WinDialog::Leave(std::function<void()> action) {
  // Asking also sets the flag, so a second press is dropped while an advert or a level is opening.
  if (IsClicked()) return;
  // Off Android, or after a rewarded advert, the action runs at once.
  if (isRewarded_ || Device::PLATFORM != Device::Platform::Android) return action();
  AdmobController::Instance().ShowInterstitial(Constants::Admob::JUMP_ADVENTURE_INTERSTITIAL(), {this, action});
}

Action WinDialog::Unclick() {
  return {this, [this] { isClicked_ = false; }};
}

void WinDialog::ShowRewarded() {
  AdmobController::Instance().ShowRewarded(LevelSceneManager::REWARDED_REQUEST_KEY, {this, &WinDialog::OnReward},
                                           {this, &WinDialog::OnAdEnd});
}

void WinDialog::OnReward() {
  isRewarded_ = true;
  MoneySystem::Instance().AddCoins(coinsReward_);
  // With 30 coins collected, the label goes from 30 to 60, while the wallet gets only the second
  // 30.
  coins->text = std::to_string(coinsReward_ + collectedCoins_);
  OnAdEnd();
}

void WinDialog::OnAdEnd() {
  // The offer is withdrawn after one advert, and the stars' message takes the button's place.
  OfferAd(false);
  // Requests the next advert under the same key, for the dialog of a later level.
  LevelSceneManager::PrepareRewardedAd();
}

void WinDialog::OfferAd(bool offered) {
  adButton->Object().SetActive(offered);
  messageStars.SetActive(!offered);
}

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
