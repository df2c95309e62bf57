// A race: three rounds on different courses, each run by the course's manager, then the podium; the roster of racers
// that lives through all of them; the live ranking of a round and the podium itself.
#pragma once

#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "games/lavafloor/race/Bot.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

// The rules of one course. Racers use it as RaceRules::current and views through Instance.
// Whatever must outlast the scene is static; the other members start afresh with each course.
class LavaGameManager : public Component, public RaceRules {
 public:
  static constexpr char BACK_RACE_LEVEL[] = "BACK_RACE_LEVEL";
  static constexpr char GAME_SONG_KEY[] = "LF_GAME_SONG";
  static constexpr char FINISH_EFFECT_KEY[] = "LF_FINISH_EFFECT";

  static inline Ref<LavaGameManager> Instance;
  // The number of rounds finished, so it is 0 during the first. Finish raises it and Reset returns
  // it to 0.
  static inline int currentRound = 0;
  // Scene names of the courses run in this race, which NextScene leaves out of its draw.
  static inline std::vector<std::string> levelsPlayed;

  void Finish() override;
  float GetScore() override;
  Ref<WaypointGroup> GetWaypoint(int index) override;
  void Fade(bool fade) override;
  float GetFinishLineDistance(Vec3 position) const;
  // These pointers are good for the moment; a list kept longer has to be fetched again, as racers
  // can be destroyed.
  std::vector<BasePlayer*> GetPlayersSortedByDistance() const;
  std::vector<BasePlayer*> GetPlayersSortedByCurrentScore() const;
  bool GetFinished() const { return finished; }
  void PauseButton();
  void Back();
  void NextScene();
  void ReloadScene();
  static void Reset();
  static void DestroyOnLoad(Node node);
  /// Whether the race is being left or moves on: from then on neither pause nor back does anything.
  bool IsLeaving() const { return leaving_; }

  int rounds = 3;
  float changeCamDelay = 2;
  std::string levelName;
  std::string podium = "LF_Podium";
  Ref<Label> timerText, timerRecordText;
  Node timerParentRect;
  Node countdown;
  Ref<Image> countdownImage;
  // One sprite for each second of the countdown; the first four are used.
  std::vector<Sprite> countdownSprite;
  Ref<VirtualCamera> goalCam, playerCam;
  // Best place first, since GetScore hands them out from the front.
  std::vector<float> scores;
  std::vector<Ref<WaypointGroup>> waypoints;
  Node title, smallLevelName;
  Ref<Label> titleText, smallLevelText, levelNameText;
  // In the first round each entry gets a racer, so its length sets the size of the field.
  std::vector<Node> spawnPositions;
  Node finishLine;
  AudioClip gameClip, finishClip;
  // Stays true once set; the routines of this round and the ranking view stop on it.
  bool finished = false;
  int64_t recordTicks = 0;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetPlayers();
  void SetTitle();
  void SetRecord();
  void GoToPlayer();
  void StartGame();
  Routine Countdown();
  Routine StartTimer();
  Routine LiveScores();
  void Leave(std::function<void()> then);

  /// The scores as the scene gave them, for the live order; `scores` is used up at the finish.
  std::vector<float> placeScores_;
  bool leaving_ = false;
  // True while this manager holds the time scale at 0; whatever clears it must also restore the
  // scale.
  bool paused_ = false;
};

// Holds the racers across the courses of one race. It persists until DestroyAll, which removes the
// racers and the roster object itself.
class PlayerManager : public Component {
 public:
  static inline Ref<PlayerManager> Instance;

  void CreatePlayer(std::vector<Node>& spawns);
  void CreateBots(std::vector<Node>& spawns);
  void CreateAll(std::vector<Node>& spawns);
  BasePlayer& Create(const std::string& templateName, Vec3 position, Quat rotation, Node parent = {});
  void SetAll(std::vector<Node>& spawns);
  void DestroyAll();

  std::string playerTemplate = "LavaFloor/PlayerRace";
  std::string botTemplate = "LavaFloor/Bot";
  // Entries can go empty when a racer is destroyed elsewhere, so loops test each one.
  std::vector<Ref<BasePlayer>> players;
  Ref<BasePlayer> playerOne;

 protected:
  void OnWake() override;
  void OnDestroy() override;
};

class ControlCanvasManager : public Component {
 public:
  void PauseButton();
};

// One row of the live ranking. The racer is bound once; rankingItem is the node that is moved
// among its siblings.
struct RankingItem {
  Ref<BasePlayer> player;
  Node playerOutline;
  Node rankingItem;
  Ref<Image> image;
  Ref<Label> rankingText;
};

class RankingView : public Component {
 public:
  void SetPlayers();
  void UpdateRank();

  // Sorted by current score and refreshed on each poll, so an index in it is a rank.
  std::vector<BasePlayer*> players;
  std::vector<RankingItem> items;
  const CharacterDataset* characterDataset = &CharacterDataset::Catalogue();
  bool isPlayersReady = false;

 protected:
  void OnStart() override;

 private:
  Routine GetPlayers();
};

class RankingOutlineView : public Component {
 public:
  void Animate();
  void SetColor(float value);

  Ref<Image> image;
  // Checked at the start of each pulse; false keeps the next one from starting.
  bool active = true;

 protected:
  void OnStart() override;
  void OnDestroy() override { active = false; }
};

class Podium : public Component {
 public:
  static constexpr char PODIUM_EFFECT_KEY[] = "LF_PODIUM_EFFECT";

  static std::string GetPlacingName(int placing);
  void HomeButton();

  std::vector<Node> positions;
  AudioClip podiumCip;
  Ref<Label> placingText, totalPointsText;
  bool homePressed = false;

 protected:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
