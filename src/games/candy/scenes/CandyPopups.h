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
class LevelGoalsPopup : public Core::Popup {
 public:
  void Fill(const Common::Level& level, Scenes::GameScene& game);
};

class WinPopup : public Core::Popup {
 public:
  void Fill(const Common::Level& level, int score, int stars, Scenes::GameScene& game);
};

/// Rain falls while it is open.
class LosePopup : public Core::Popup {
 public:
  void Fill(const Common::Level& level, Scenes::GameScene& game);
  void OnDestroy() override;
};

/// Offers extra moves or seconds for coins.
class NoMovesOrTimePopup : public Core::Popup {
 public:
  void Fill(const Common::Level& level, Scenes::GameScene& game);
};

class InGameSettingsPopup : public Core::Popup {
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

/// Hearts for the lives, the time to the next one, and a refill for coins.
class BuyLivesPopup : public Core::Popup {
 public:
  std::vector<Ref<Image>> lifeImages;
  Ref<Label> timeToNextLifeText;
  Node lifeParticles;
  Core::AnimatedButton* refillButton = nullptr;

  void Fill();
  /// Each heart stands for the same number of lives; the last one reached may be part full.
  void DrawHearts(int lives);
  void DisableRefill();
  void OnDestroy() override;

 private:
  int subscription_ = -1;
};

class BuyBoostersPopup : public Core::Popup {
 public:
  void Fill(Common::BoosterType type, Scenes::GameScene* game);
};

/// Coins for watching an advert: the balance, the advert's button and what it pays.
class BuyCoinsWithAdPopup : public Core::Popup {
 public:
  int CoinsRewarded = 100;
  void Fill();
  /// The advert has been watched: the coins, times the app's multiplier, go into the wallet.
  void Reward();

 private:
  Ref<Label> numCoinsText_;
  Node coinsParticles_;
};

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

/// One day of the daily bonus: its prize, lit with a tick once the day is reached.
class DailyBonusWidget : public Component {
 public:
  Ref<Image> itemImage, bgImage, tickImage;
  Ref<Label> amountText;
  void SetInfo(Common::DailyBonusType type, int amount, bool reached);
};

/// The days of the tuning's daily bonus, up to `day` reached; its button gives that day's prize. No screen opens it.
class DailyBonusPopup : public Core::Popup {
 public:
  std::vector<Ref<DailyBonusWidget>> items;
  Common::DailyBonusType currentType = Common::DailyBonusType::Coins1;
  int currentAmount = 0;

  void OnWake() override;
  void SetInfo(int day);
  void Collect();
};

/// The picture and the words of a prize of the wheel or of the daily bonus.
std::string PrizePicture(Common::DailyBonusType type);

/// A title and a message; both of its buttons close it. "NotEnoughCoins" and the erase's outcomes are alerts too.
class AlertPopup : public Core::Popup {
 public:
  void SetTitle(const std::string& title);
  void SetText(const std::string& text);
  void OnStart() override;

 private:
  void Build();
  Node panel_;
  Ref<Label> title_, text_;
};

/// Opens the alert that says there are too few coins.
void NotEnoughCoins(Core::BaseScene& scene);

/// Asks before the level progress is erased.
class EraseProgressPopup : public Core::Popup {
 public:
  std::function<void()> OnEraseProgress, OnResume;
  void Fill();
};

enum class SettingType { All, Avatar, Sound, Music };

/// The character, sound and music, help and about, and erasing the level progress.
class SettingsPopup : public Core::Popup {
 public:
  Ref<Slider> soundSlider, musicSlider;
  Core::AnimatedButton* eraseProgressButton = nullptr;
  int currentAvatar = 0, currentSound = 0, currentMusic = 0;
  bool shouldAlowMusicSwitch = true, shouldAlowSoundSwitch = true;

  void Fill(Scenes::HomeScene* home);
  void OnSoundSliderValueChanged(float value);
  void OnMusicSliderValueChanged(float value);
  void SaveSettings(SettingType type);
  void OnEraseProgressButtonPressed();
  /// Back to level 1 with no stars, then says how it went.
  void EraseProgress();

 private:
  Core::BackgroundMusic* music_ = nullptr;
};

}  // namespace Tessaro::Game::Popups
