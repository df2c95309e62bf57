// The level map: a tall shaft with a node for each level, and chests along the way.
#pragma once

#include "app/tables/BaseSceneManager.h"
#include "engine/render/Renderer.h"
#include "games/runner/jump/map/DragReceptor.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Map {

/// A level's node. It is won, current or still ahead; apart from that it may be locked.
class LevelOnMap : public Component {
 public:
  void NavigateToLevel();
  int GetLevelIndex() const { return index; }
  void SetStars(int stars);

  int index = 0;
  bool isLocked = false;
  /// The host, who stands on the current level.
  Node quenloObject;
  Ref<SpriteRenderer> baseSpriteRenderer;
  Sprite baseNotPlayed, basePlayed, basePlaying, starSprite;
  std::vector<Ref<SpriteRenderer>> starImages;
  Node lockImage;
  Ref<Label> indexText;

 private:
  void OnStart() override;

  int currentLevelIndex_ = 0;
};

/// Pays once, when the progress has reached its level.
class ChestOnMap : public Component {
 public:
  static constexpr char COLLECT[] = "Collect";

  void OnClickChest();
  void SelfDestruct() { Destroy(Object()); }

  /// Its identity in the save record.
  int chestIndex = 0;
  int chestValue = 0;
  int levelIndexToUnlock = 0;
  /// Shown while the chest can be opened.
  Node readyGlow;

 private:
  void OnStart() override;

  bool isOverLevelIndex_ = false;
};

class MapSceneManager : public BaseSceneManager {
 public:
  static inline Ref<MapSceneManager> Instance;

  /// Pays a chest, and counts the coins up.
  void UpdateCoins(int amount);
  void NavigateToLevel(int levelIndex);
  void SetStars();

  AudioClip backgroundMusic, coinPickSound;
  Ref<DragReceptor> dragReceptor;
  /// By level index, with one more than there are levels.
  std::vector<Ref<LevelOnMap>> levels;
  Ref<Label> coinCountTM;

 protected:
  void OnWake() override { Instance = this; }
  void EnterScene() override;
  void BackCallback() override;

 private:
  Routine CountUp(int shown);

  RoutineHandle countUp_;
};

}  // namespace Map
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
