// The three candy screens: the home, the level map and the game, and the popups that open over them.
#pragma once

#include <map>

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "games/candy/board/Board.h"
#include "games/candy/scenes/BoardPools.h"
#include "games/candy/scenes/CandyGame.h"
#include "games/candy/scenes/ProgressBar.h"
#include "games/candy/shell/Sounds.h"

namespace Tessaro::Game::Scenes {

void RegisterScenes();
void BuildHome(Node root);
void BuildLevelMap(Node root);
void BuildGame(Node root);
/// Shows the candy game's rewarded advert when one is ready, calling `onReward` (bound to `owner`) once it is watched;
/// else says there is none and asks for another.
void ShowRewardedAd(Component& owner, std::function<void()> onReward);
/// Asks for the candy game's rewarded advert, so that it is ready when a screen offers it.
void LoadRewardedAd();
/// Clouds that drift and, unless the screen's sides are taken, candy trees that sway, behind a screen's controls.
void AddScenery(Node canvas, bool trees = true);

class HomeScene : public Component {
 public:
  Ref<Core::AnimatedButton> soundButton, musicButton;
  Ref<Core::BackgroundMusic> music;
  Core::BaseScene* scene = nullptr;
  Node character;

  void OnStart() override;
  void OnDestroy() override;
  /// The device's back key and the screen's own back button: asks before leaving the game.
  void BackCallback();
  void OpenSettings();
  void ToggleSound();
  void ToggleMusic();
  void ShowSwitches();
  /// Daily-bonus keys 48 hours old are forgotten.
  static void CheckDailyBonus();
};

class LevelScene : public Component {
 public:
  Ref<ScrollView> scrollRect;
  Node scrollView;
  Node marker;
  std::vector<Node> buttons;
  Ref<Label> livesText, timeText, coinsText;
  Ref<Image> lifeImage;
  Node buyLivesButton;
  Core::BaseScene* scene = nullptr;

  void OnStart() override;
  void OnDestroy() override;
  /// The lives bar: the count, a greyed heart at none, and the buy button greyed while the lives are full.
  void ShowLives(int lives, bool full);
  void OnLevelButtonPressed(int level);
  void OnSpinWheelButtonPressed();
  void OnBuyLivesPressed();
  void ShowRewardedAd();
  void Back();

 private:
  int livesSubscription_ = -1, coinsSubscription_ = -1;
};

enum class Phase { Goals, Playing, Finished };

/// The game screen: the board and its pictures, the display of limit, score, goals and stars, the boosters, and the
/// flow from the goals popup to the end of the level.
class GameScene : public Component, public Common::BoardView {
 public:
  Common::Board board;
  Common::Level level;
  Core::BaseScene* scene = nullptr;
  Node boardNode, piecesNode;
  Ref<Common::TilePool> tilePool;
  Ref<Common::FxPool> fxPool;
  float cell = 130;
  Ref<Label> limitTitle, limitText, scoreText;
  Ref<UI::ProgressBar> progressBar;
  Ref<Core::BackgroundMusic> music;
  std::vector<Node> goalCards;
  std::map<Common::BoosterType, Node> boosterButtons;
  Node complimentNode;
  /// What to do with the booster in hand, over the board.
  Ref<Label> boosterHint;
  Ref<Image> ingameBoosterPanel;

  Phase phase = Phase::Goals;
  std::optional<Common::BoosterType> boosterMode;
  bool award = false;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  /// Fills every piece and effect pool, once, before the first level.
  void InitializeObjectPools();
  void StartLevel();
  void StartGame();
  void OpenNoMovesOrTime();
  void OpenLosePopup();
  void Continue();
  void RestartGame();
  void Pause();
  void OpenGoals();
  /// Scales the two side columns, for a narrow screen.
  void FitColumns(float scale);
  void OnBoosterPressed(Common::BoosterType type);
  void ShowBoosters();

  // The pointer over the board, from the pieces and the board's drag.
  void PointerDown(Vec2 screen);
  void PointerMoved(Vec2 screen);
  void PointerUp();

  // BoardView
  void Placed(const Common::Piece& piece, float x, float y) override;
  void Moved(int id, float x, float y, float seconds, Common::Ease ease) override;
  void Returned(const Common::Piece& piece) override;
  void Trigger(int id, std::string_view name) override;
  void Sorting(int id, int order) override;
  void Effect(Common::Fx fx, int variant, float x, float y) override;
  void Sound(std::string_view name) override;
  void ScoreChanged(int score) override;
  void LimitChanged() override;
  void GoalsChanged() override;
  void Compliment(Common::ComplimentType type) override;
  void OpenPopup(std::string_view name) override;
  void CheckEndGame() override;
  void OpenWinPopup() override;
  void ConsumeBooster(Common::BoosterType type) override;
  void DisableBoosterMode() override;

 private:
  Vec2 CellPosition(float x, float y) const;
  std::optional<Common::Cell> CellAt(Vec2 screen) const;
  Node PieceNode(int id) const;

  /// Takes a piece back into its pool at once.
  void Return(Node node);
  Node TakeEffect(Core::ObjectPool* pool, Vec2 at, Vec2 size);

  std::map<int, Node> pieces_;
  /// While a level is set up again, leaving pieces go back at once.
  bool resetting_ = false;
  std::map<int, std::vector<TweenHandle>> moves_;
  bool pointerHeld_ = false, pressed_ = false, released_ = false;
  Vec2 pointerAt_{0};
  uint64_t attempt_ = 0;
  bool ended_ = false;
  bool panelShown_ = false;
  int shownScore_ = 0;
};

}  // namespace Tessaro::Game::Scenes
