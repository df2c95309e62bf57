#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::MemoryGame {

class MemoryGameCard;

enum class MemoryGameLevel : int32_t { VERY_EASY = 0, EASY = 1, NORMAL = 2, HARD = 3 };

/// How many cards a level deals, and for how many seconds they show first.
int CardCountOf(MemoryGameLevel level);
float PreviewTimeOf(MemoryGameLevel level);

/// The card game: pairs of pictures dealt face down after a look at them, turned two at a time.
class MemoryGameSceneManager : public Component {
 public:
  static constexpr float CAMERA_SIZE_EASY = 4.25f, CAMERA_SIZE_NORMAL = 5.75f, CAMERA_SIZE_HARD = 7.75f;
  static constexpr float CAMERA_SIZE_EASY_SP = 3.0f, CAMERA_SIZE_NORMAL_SP = 4.5f, CAMERA_SIZE_HARD_SP = 5.7f;
  static constexpr char ADK_FLIP_CARD[] = "CARDFLIP", ADK_RIGHT_CARD[] = "CARDFLIP_RIGHT",
                        ADK_WRONG_CARD[] = "CARDFLIP_WRONG";
  static constexpr char MUSIC_KEY[] = "activityMusic";
  static constexpr char backKey[] = "memoryGameBack";
  /// Before the first menu opens, so that the scene has come in first.
  static constexpr float MENU_DELAY = 1.3f;
  static constexpr float WIN_DELAY = 1;

  static float CameraSizeOf(MemoryGameLevel level, bool tablet);

  void OnBackButtonPressed() { BackCallback(); }
  void OnDecksButtonPressed();
  void StartGame(int index);
  void RestartGame();
  void PlayNextLevel();

  bool IsFirstCard() const { return !firstCard; }
  /// Compares the pair that is face up, and lets go of it.
  bool IsCorrect();
  bool HasGameEnded() const;
  bool ShouldFlipCard() const { return visibleCardsOnTable < 2; }
  void IncreaseVisibleCards() { ++visibleCardsOnTable; }
  void DecreaseVisibleCards() { --visibleCardsOnTable; }
  void GameEnded();

  void PlayCardFlip();
  void PlayRightFlip();
  void PlayWrongFlip();

  AudioClip backAudio, backgroundMusic, clickAudio, flipClip, rightClip, wrongClip;
  Ref<Camera> gameCamera;
  Node gameVeryEasy, gameEasy, gameNormal, gameHard;
  std::vector<Ref<MemoryGameCard>> gameCardsVeryEasy, gameCardsEasy, gameCardsNormal, gameCardsHard;
  std::vector<Ref<MemoryGameCard>> gameCards;
  std::vector<Sprite> sprites;
  std::array<Vec3, 4> smartPhoneCameraPosition{};
  Vec3 tabletCameraPosition{0};

  int visibleCardsOnTable = 0;
  int currentLevelIndex = 0;
  MemoryGameLevel currentLevel = MemoryGameLevel::VERY_EASY;
  const std::vector<MemoryGameLevel> availableLevels{MemoryGameLevel::VERY_EASY, MemoryGameLevel::EASY,
                                                     MemoryGameLevel::NORMAL, MemoryGameLevel::HARD};
  Ref<MemoryGameCard> firstCard, secondCard;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Node SetOf(MemoryGameLevel level) const;
  const std::vector<Ref<MemoryGameCard>>& CardsOf(MemoryGameLevel level) const;
  void NewGame();
  /// False when there are too few pictures for the level.
  bool Deal();
  Routine Win();
  void BackCallback();

  bool winPending_ = false;
};

}  // namespace Vantor::Kelvaro::Minigames::MemoryGame
