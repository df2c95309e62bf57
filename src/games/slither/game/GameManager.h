// The scene of the snake game: its menus and panels, the score and the record, the live board of the five best
// snakes, the population of computers' snakes, the camera that follows the child's snake, and the ways out.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

inline namespace Scripts {

class Snake;
class FloorRenderer;

/// Nicknames for the computers' snakes.
struct RandomNamesSO {
  static constexpr char ASSET[] = "Slither/Names";
  static constexpr char FALLBACK[] = "Cobrinha";
  static RandomNamesSO Load();

  /// Any of `names` that no living snake, nor the child, goes by; "Cobrinha" when there are none.
  std::string GetRandomName() const;

  std::vector<std::string> names;
  KELVARO_RECORD(names)
};

/// A row of the board.
class LeaderboardItem : public Component {
 public:
  void Set(const Snake& snake);
  void UpdatePoints(const std::string& points);

  Ref<Label> nicknameText, pointsText;
  std::string nickName;
};

class UIController : public Component {
 public:
  static inline Ref<UIController> Instance;

  void MainMenuSetActive(bool active) { mainMenuCanvas.SetActive(active); }
  void InGameSetActive(bool active) { inGameCanvas.SetActive(active); }
  void GameOverSetActive(bool active) { gameOverCanvas.SetActive(active); }

  Node mainMenuCanvas, inGameCanvas, gameOverCanvas;

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = {};
  }
};

class GameManager : public Component {
 public:
  static constexpr char BACKGROUND_SONG_KEY[] = "SlitherBackgroundSong";
  static constexpr char LOSE_EFFECT_KEY[] = "LoseEffect";
  static constexpr char BACK_KEY[] = "slitherGameBack";
  static constexpr int BOARD_ROWS = 5;
  static constexpr float BOARD_INTERVAL = 0.2f;
  static inline Ref<GameManager> Instance;
  /// Begins the next start of the scene in play.
  static inline bool autoStart = false;

  void OnPlayButton();
  void AddSnake(Snake& snake);
  void RemoveSnake(Snake& snake);
  void OnGameOver();
  void OnClickRestart();
  void OnClickBackHome();
  void OnClickCustomize();
  void OnClickHome();
  void OnClickBack();
  /// What the record shows now: the saved record, or the points that beat it.
  int ShownRecord() const;
  bool IsPlaying() const { return playing_; }

  Ref<Label> scoreText, recordText, finalScoreText, finalRecordText;
  Node recordLogoGO, sizeLogoGO, sizeScoreGO;
  AudioClip backgroundSong, loseEffect;
  Node playerSnake;
  Ref<FloorRenderer> waterSpriteRenderer;
  RandomNamesSO randomNamesSO;
  Node leaderboardParent;
  Builder leaderboardTemplate;
  std::vector<Ref<LeaderboardItem>> leaderboardItems;
  std::vector<Ref<Snake>> snakes;
  int recordScoreSaved = 0;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Routine LeaderboardLoop();
  void RankSnakes();
  LeaderboardItem* RowOf(const std::string& nickName) const;

  bool playing_ = false;
};

/// The computers' snakes: those of the start, and one more for every death.
class Population : public Component {
 public:
  static inline Ref<Population> Instance;
  static constexpr int SMALL_FROM = 450, SMALL_TO = 1000, MEDIUM_FROM = 2500, MEDIUM_TO = 4000, BIG_FROM = 5500,
                       BIG_TO = 6500;

  /// A computer's snake with these points, somewhere in the arena.
  Snake& SpawnSnake(int points);

  Builder snakeTemplate;
  /// Where the copies go.
  Node parent;
  float spawnCircleLength = 1000;
  int small = 20, medium = 10, big = 5;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnDestroy() override {
    if (Instance == this) Instance = {};
  }
};

/// Follows the child's snake from above, and sees more of the arena as it grows. Before play it follows the
/// computers' snake nearest the middle, so that the arena lives behind the menu.
class CameraManager : public Component {
 public:
  static constexpr float FOLLOW = 5;

  Ref<Snake> playerSnake;
  Ref<Camera> camera;
  float startOrtographic = 5;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Ref<Snake> idleTarget_;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::Slither
