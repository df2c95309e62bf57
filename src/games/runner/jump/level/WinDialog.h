#pragma once

#include "framework/ui/dialogs/BaseDialog.h"
#include "framework/ui/kit/VNButton.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {

/// Shows how a level went, opens the next one up, and offers an advert that doubles the level's coins.
class WinDialog : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/JAWinDialog";

  static void Show(int levelIndex, int stars, int collectedCoins, int jumps, int jumpsGoal);
  void Constructor(int levelIndex, int stars, int collectedCoins, int jumps, int jumpsGoal);

  void OnBackClick();
  void OnNextLevelClick();
  void OnReplayLevelClick();
  void ShowRewarded();
  /// Whether a button was pressed before; from now on, one was.
  bool IsClicked() { return std::exchange(isClicked_, true); }

  std::vector<Ref<Image>> starImages;
  Sprite starSprite;
  Ref<Label> coins, level, movements, movementsGoal;
  /// In place of the advert button.
  Node messageStars;
  Ref<Application::SlimeUI::VNButton> adButton;

 private:
  void Leave(std::function<void()> action);
  /// What frees the buttons again when a level does not open.
  Action Unclick();
  void OnReward();
  void OnAdEnd();
  void OfferAd(bool offered);

  int coinsReward_ = 0, collectedCoins_ = 0;
  bool isRewarded_ = false, isClicked_ = false;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
