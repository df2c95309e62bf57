// The candy popups: each a template under "Popups/", opened by a screen's `BaseScene` over its darkening panel.
#pragma once

#include "games/candy/scenes/CandyScenes.h"

namespace Tessaro::Game::Popups {

/// The panel of a popup, with its title, that grows in from nothing (less on a phone, as the tuning says).
Node Frame(Node root, Vec2 size, const std::string& title, Color color = Kit::PINK);
/// The red corner button that closes the popup.
void CloseButton(Node panel, Core::Popup& popup);

/// A level's number, its stars and its goals, and the button that plays it.
class StartGamePopup : public Core::Popup {
 public:
  int numLevel = 0;
  void LoadLevelData(int level);
};

/// Seen when a level opens or restarts; it closes by itself and play begins.
class GoalsPopup : public Core::Popup {
 public:
  void Fill(const Common::Level& level, Scenes::GameScene& game);
};

class WinPopup : public Core::Popup {
 public:
  void Fill(const Common::Level& level, int score, int stars, Scenes::GameScene& game);
};

class LosePopup : public Core::Popup {
 public:
  void Fill(const Common::Level& level, Scenes::GameScene& game);
};

/// Offers extra moves or seconds for coins.
class NoMovesOrTimePopup : public Core::Popup {
 public:
  void Fill(const Common::Level& level, Scenes::GameScene& game);
};

class InGameMenuPopup : public Core::Popup {
 public:
  void Fill(Scenes::GameScene& game);
};

class ExitGamePopup : public Core::Popup {};

/// A message that closes by itself: the award's and the rebuilt board's.
class TimedPopup : public Core::Popup {
 public:
  float seconds = 1.5f;
  /// The rebuilt board's, whose title counts dots; else the award's.
  bool regen = false;
  void OnStart() override;
};

class BuyLivesPopup : public Core::Popup {
 public:
  void Fill();
};

class BuyBoostersPopup : public Core::Popup {
 public:
  void Fill(Common::BoosterType type, Scenes::GameScene* game);
};

class CoinsForAdvertPopup : public Core::Popup {};

/// Eight prizes on a wheel: one free spin a day, then spins at a rising price. It cannot be closed while it turns.
class SpinWheelPopup : public Core::Popup {
 public:
  std::vector<Common::SpinWheelItem> spinWheelItems;
  bool isSpinning = false;
  bool isFreeSpin = false;
  int spinCost = 0;
  int selectedItem = 0;

  void SetInfo(const std::vector<Common::SpinWheelItem>& items, int cost);
  void Spin();
  void OnSpinWheelAnimationFinished();

 private:
  Node wheel_;
  Ref<Label> costText_;
};

class SpinWheelPrizePopup : public Core::Popup {
 public:
  void SetInfo(const Common::SpinWheelItem& item);
};

/// The picture and the words of a prize of the wheel or of the daily bonus.
std::string PrizePicture(Common::DailyBonusType type);

class AlertPopup : public Core::Popup {
 public:
  void SetText(const std::string& text);
};

class SettingsPopup : public Core::Popup {
 public:
  void Fill(Scenes::HomeScene* home);
};

}  // namespace Tessaro::Game::Popups
