#pragma once

#include "app/tables/BaseSceneManager.h"
#include "games/runner/jump/flow/LevelTemplate.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {

/// From 3, for no more jumps than the goal, down to 0.
int StarsFor(int jumps, int jumpsGoal);

/// The root of a level. When it starts, it puts the character and the map camera on their marks.
class Level : public Component {
 public:
  static inline Ref<Level> Instance;

  int jumpsGoal = 0;
  Node playerStartPositionTransform, mapCameraStartPositionTransform;

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
};

/// Sets the current level up, counts its jumps and coins, and saves the result.
class LevelSceneManager : public BaseSceneManager {
 public:
  static constexpr const char* BACKGROUND_SOUND_KEY = LEVEL_MUSIC_KEY;
  static constexpr char REWARDED_REQUEST_KEY[] = "JA_REWARDED";

  static inline Ref<LevelSceneManager> Instance;

  /// Asks for the advert that doubles a level's coins.
  static void PrepareRewardedAd();

  void SetupLevel();
  /// A shortcut for developers.
  void NextLevel();

  int Stars() const { return StarsFor(jumps, levelInfo.levelTemplate.jumpsGoal); }
  void Jump();
  /// Pays a chest.
  void UpdateCoins(int amount);
  void Win();
  /// The saved stars never go down.
  int StarsToSave(int earned) const;
  void SaveLevelData(int earned);

  AudioClip backgroundMusic, coinPickSound, starLostSound;
  Ref<Label> coinCountTM, levelNameTM, jumpsTM, jumpsGoalTM;
  /// In the order in which they are lost.
  std::vector<Node> stars;
  Node levelContainer;
  /// Turns a template into objects.
  std::function<void(Node, const LevelTemplate&)> buildLevel;
  /// Played when the scene opens with no current level.
  int testLevelIndex = 0;

  LevelInfo levelInfo;
  int jumps = 0, collectedChests = 0, collectedCoins = 0;

 protected:
  void OnWake() override { Instance = this; }
  void EnterScene() override;
  void BackCallback() override;

 private:
  Routine ShootingStar();
  /// From the balance last shown to the wallet's.
  void CountCoinsUp();
  Routine UpdateCoinsOnUI(int amount, int current);

  Node question_;
  RoutineHandle countUp_;
  int shownCoins_ = 0;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
