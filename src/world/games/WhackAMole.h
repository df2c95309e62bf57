// Whack-a-mole: the garden's host explains the game, a countdown runs, and for half a minute moles and bombs pop out
// of nine holes. A tapped mole is a point; a tapped bomb ends the game at once. A game that runs out of time is won:
// 5 coins a point and a step of the garden's achievement. The end talk replays the scene or goes back to the plaza.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/input/Pointer.h"
#include "engine/text/Label.h"
#include "world/dialogue/DialogueBox.h"
#include "world/quests/Achievements.h"

/// The points of one game.
class WhackAMoleScore {
 public:
  void IncrementScore(int amount) { _score += amount; }
  int GetScore() const { return _score; }
  void ResetScore() { _score = 0; }

 private:
  int _score = 0;
};

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

class CharacterBodyParts;
class WhackAMoleManager;

class Hole : public Component {
 public:
  bool isEmpty = true;
};

/// What comes out of a hole: it rises, stays a while and goes down again, freeing its hole.
class Spawnable : public Component {
 public:
  /// Local heights when up and when gone.
  static constexpr float UP_Y = 0.7f;
  static constexpr float DOWN_Y = -1;

  virtual void GoUp();
  virtual void GoDown();
  bool CanHit() const { return _canHit; }

  float _moveSpeed = 0.25f;
  /// The least and the most seconds that it stays, counted from the start of its rise.
  Vec2 _minMaxStayDelay{0, 0};
  float _goDownDelay = 0;
  Ref<WhackAMoleManager> _manager;
  Ref<Metaverse::Hole> Hole;

 protected:
  void OnStart() override;

  bool _canHit = true;
  bool goingDown_ = false;
};

/// Squashes and stretches its look, in place of the animator's "Squish" and "Smash".
class MoleLook : public Component {
 public:
  void SetTrigger(const std::string& name);
  Node look;
};

class Mole : public Spawnable, public PressHandler {
 public:
  /// A point, once, while the mole is up and the game runs.
  void Hit();

  std::string _hitEffectTemplate;
  Node _hitPosition;
  Ref<MoleLook> _animatedMole;

 protected:
  void OnStart() override;
  bool TakesPress() const override;
  void OnPress(const PointerEvent&) override { Hit(); }
};

class Bomb : public Spawnable, public PressHandler {
 public:
  /// Ends the game, once, even while the bomb goes down.
  void HitBomb();
  void GoUp() override;
  void GoDown() override;

  std::string _bombEffectTemplate;
  Node _hitPosition;
  Node _bombRenderer;
  int keyAudio = 0;

 protected:
  void OnStart() override;
  bool TakesPress() const override;
  void OnPress(const PointerEvent&) override { HitBomb(); }

 private:
  bool _hasHit = false;
};

class WhackAMoleSoundManager : public Component {
 public:
  void PlayBGM();
  static void PlayEffect(const AudioClip& clip, float volume);
  void PlayBombGoesUp(int key);
  void StopBombGoesUp(int key);
  void PlayMoleHit() { PlayEffect(_moleHit, 1); }
  void PlayBombHit() { PlayEffect(_bombHit, 1); }
  static bool HasTouch();

  AudioClip _backgroundMusic;
  float _touchBGMVolume = 0.5f;
  AudioClip _moleHit;
  float _touchFeedVolume = 0.1f;
  AudioClip _touchScreen, _bombHit, _bombGoesUp;
  bool touchPlayed = false;

 protected:
  void OnUpdate() override;
};

class WhackAMoleDialogueManager : public Component {
 public:
  static constexpr char TagSeconds[] = "{segundos}";
  static constexpr char TagScore[] = "{ponto}";
  static constexpr char TagCoins[] = "{moedas}";
  static constexpr char SPEAKER[] = "Tuca";

  /// In every line, each tag in turn by its value, in place.
  static void ReplaceTags(std::vector<Dialogue>& dialogues, const std::vector<std::string>& tags,
                          const std::vector<std::string>& values);
  void StartDialogue();
  void ExitDialogue();
  void ShowEnd(bool win);
  void CreateDialogue(const std::vector<Dialogue>& dialogues);
  void FinishDialogue();

  Ref<WhackAMoleManager> _manager;
  Ref<CharacterBodyParts> _bodyParts;
  std::vector<Dialogue> _startDialogue, _exitDialogue, _endWinDialogue;
  int coins = 0;
  std::vector<Dialogue> _endLoseDialogue;
};

class WhackAMoleManager : public Component {
 public:
  static constexpr char SCENE[] = "Metaverse_WhackAMole";
  static constexpr int COINS_A_POINT = 5;

  // Bound to the talk's answers and the exit button.
  void StartCountDown();
  /// The exit talk, and the game holds; only while it runs unpaused.
  void ExitButton();
  void ExitNo();
  void ResetScene();
  void ExitGame();

  void StartGame();
  /// The time is up: paid, once, unless a bomb ended the game.
  void WinGame();
  /// A bomb: the game ends, and the lose talk follows a second later.
  void LoseGame();
  void IncrementScore();
  void GiveCoins(int coins);
  void StopGame() { _isGameRunning = false; }
  int GetScore() const { return _scoreManager.GetScore(); }
  void SpawnMole();
  void SpawnBomb();
  Vec3 GetRandomHolePosition() const;
  /// Running, and not held by the exit talk.
  bool IsPlaying() const { return _isGameRunning && !_isPaused; }
  bool IsGameRunning() const { return _isGameRunning; }
  bool IsPaused() const { return _isPaused; }

  std::vector<Ref<Metaverse::Hole>> _holes;
  Ref<WhackAMoleDialogueManager> _dialogueManager;
  Ref<WhackAMoleSoundManager> SoundManager;
  std::string _moleTemplate, _bombTemplate;
  Node _countdownCanvas, _gameCanvas;
  Ref<Label> _scoreText, _countdownText, _timerText;
  /// The achievement that a won game takes a step along.
  std::shared_ptr<BaseAchievementSO> _achievementSO;
  float _bombPercent = 0.2f;
  float GameTime = 30;
  float _totalMoles = 0;
  float _spawnTime = 0;
  int _incrementValue = 1;
  /// Where copies are made: the scene's top.
  Node _spawnRoot;

 protected:
  void OnStart() override;

 private:
  Routine StartTimer(Ref<Label> label, float totalSeconds, std::function<void()> onEnd);
  Routine SpawnLoop();
  void Spawn(const std::string& templateName, bool isMole);
  /// Through the advert bridge's interstitial, which shows nothing here.
  void AfterInterstitial(std::function<void()> then);

  WhackAMoleScore _scoreManager;
  bool _isGameRunning = false;
  bool _isPaused = false;
  bool ended_ = false;
};

void RegisterWhackAMole();

}  // namespace Vantor::Kelvaro::Metaverse
