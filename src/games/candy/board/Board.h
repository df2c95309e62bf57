// The rules of the candy board over a grid of pieces, with no scene: set-up, input, lines, explosions, falls and
// refills, combos, boosters, hints, regeneration and the award of moves left. Waits run on the board's own clock,
// which `Advance` moves on, and one random stream per attempt feeds refills, draws and shuffles (hints have another),
// so the same seed and the same input play the same way in the scene and in a solver. What a scene shows of it comes
// through `BoardView`; a board without a view plays just the same.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/candy/board/Piece.h"
#include "games/candy/shell/GameState.h"

namespace Tessaro::Game::Common {

/// A small random stream of its own, so that a copy of the board draws what the board would.
class Stream {
 public:
  explicit Stream(uint64_t seed = 1) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next();
  /// From `min` up to, but not including, `max`; `min` when that leaves nothing.
  int Range(int min, int max);
  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  uint64_t state_;
};

enum class MatchType { Horizontal, Vertical, TShaped, LShaped };
enum class ComplimentType { Good, Super, Yummy };
enum class Fx {
  Spawn,
  CandyExplosion,
  HorizontalStriped,
  VerticalStriped,
  Wrapped,
  ColorBomb,
  Honey,
  Ice,
  Syrup,
  Marshmallow,
  Chocolate,
  Collectable
};
enum class Ease { Linear, InQuad };

/// A cell of the grid.
struct Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Cell&) const = default;
};

/// One detected group: the pieces, by identity, and the cells they stood on.
struct Match {
  MatchType type = MatchType::Horizontal;
  std::vector<int> tiles;
  std::vector<int> cells;
  void AddTile(const Piece& piece, int cell) { tiles.push_back(piece.id), cells.push_back(cell); }
  bool Holds(int id) const;
};

/// Two neighbours whose exchange makes a line; `tileA` is the upper or left one.
struct Swap {
  int tileA = 0;
  int tileB = 0;
};

/// The pointer during one frame, with the cell under it, if any.
struct Pointer {
  bool down = false;
  bool up = false;
  std::optional<Cell> hit;
};

class Board;

/// What the scene does with the board's events: move pictures, play sounds, show counters and popups. Positions are
/// in cells: x to the right, y down, (0, 0) the top-left cell's centre.
class BoardView {
 public:
  virtual void Placed(const Piece&, float /*x*/, float /*y*/) {}
  virtual void Moved(int /*id*/, float /*x*/, float /*y*/, float /*seconds*/, Ease) {}
  /// The piece went back to its pool: anything still moving it stops.
  virtual void Returned(const Piece&) {}
  virtual void Trigger(int /*id*/, std::string_view /*name*/) {}
  virtual void Sorting(int /*id*/, int /*order*/) {}
  virtual void Effect(Fx, int /*variant*/, float /*x*/, float /*y*/) {}
  virtual void Sound(std::string_view) {}
  virtual void ScoreChanged(int) {}
  virtual void LimitChanged() {}
  virtual void GoalsChanged() {}
  virtual void Compliment(ComplimentType) {}
  /// "SpecialCandiesAwardPopup" or "RegenLevelPopup".
  virtual void OpenPopup(std::string_view) {}
  virtual void CheckEndGame() {}
  virtual void OpenWinPopup() {}
  virtual void ConsumeBooster(BoosterType) {}
  virtual void DisableBoosterMode() {}

 protected:
  ~BoardView() = default;
};

class Board {
 public:
  Board() = default;
  /// A level reset with the attempt's seed: the level's pieces, overlays and what the goals owe.
  void Load(const Level& level, const GameConfiguration& config, uint64_t seed);
  void SetView(BoardView* view) { view_ = view; }
  /// A solver's copy draws from a stream of its own, so that it cannot know the refills to come.
  void Reseed(uint64_t seed) { random_ = Stream(seed); }

  /// Play begins: a time limit's countdown and the hint timer start.
  void StartGame();
  /// The level ended: the countdown, the hint timer and a pending regeneration stop.
  void EndGame();
  /// The limit becomes the extra moves or seconds, which replace what was left.
  void Continue();
  /// While held, as under a popup, a time limit does not count down.
  void HoldCountdown(bool held) { countdownHeld_ = held; }

  /// Runs what falls due within `seconds` of the board's clock.
  void Advance(double seconds);
  /// Runs the board's clock until no cascade, exchange or award waits; the hint timer and the countdown are not
  /// waited for. Answers false when it gave up after `limit` seconds.
  bool Settle(double limit = 600);

  // One call per frame while the level is played, as the scene routes the pointer.
  void HandleInput(const Pointer& pointer);
  void HandleBoosterInput(const Pointer& pointer, BoosterType booster);
  void HandleSwitchBoosterInput(const Pointer& pointer);
  /// A booster armed: no hint comes while it waits for its target, even once a cascade under way settles.
  void OnBoosterModeEnabled();
  /// A booster put away unused: the settled board hints again, as only the hint brings a regeneration.
  void OnBoosterModeDisabled();

  /// Starts a cascade cycle at once.
  void ApplyGravity() { ApplyGravityAsync(0); }
  /// One pass of falls and refills.
  void ApplyGravityInternal();
  bool CheckCollectables();
  void ExpandChocolate();

  /// Starts the award of the moves left.
  void AwardSpecialCandies();

  // The rules, for the other rules and for tests.
  const Piece& GetTile(int x, int y) const;
  const Piece& TileAt(int cell) const { return tiles_[cell]; }
  bool IsHole(int x, int y) const;
  ElementType ElementAt(int x, int y) const;
  std::vector<Swap> DetectPossibleSwaps();
  bool HasMatch(int x, int y) const { return HasHorizontalMatch(x, y) || HasVerticalMatch(x, y); }
  bool HasHorizontalMatch(int x, int y) const;
  bool HasVerticalMatch(int x, int y) const;
  std::vector<Match> DetectMatches(MatchType type) const;
  /// The four finders' results merged by their priority.
  std::vector<Match> MergedMatches() const;
  bool HandleMatches(bool isPlayerMatch);
  /// Whether a player's exchange of the two cells would be accepted, and would be a combination.
  bool AcceptsExchange(Cell a, Cell b) const;
  bool IsCombo(Cell a, Cell b) const;

  const Level& level() const { return level_; }
  const GameConfiguration& config() const { return config_; }
  const GameState& gameState() const { return state_; }
  int width() const { return level_.width; }
  int height() const { return level_.height; }
  int currentLimit() const { return currentLimit_; }
  const std::vector<Swap>& possibleSwaps() const { return possibleSwaps_; }
  const std::vector<int>& suggestedMatch() const { return suggestedMatch_; }
  const std::vector<CollectableType>& eligibleCollectables() const { return eligibleCollectables_; }
  bool inputLocked() const { return inputLocked_; }
  bool currentlySwapping() const { return currentlySwapping_; }
  bool currentlyAwarding() const { return currentlyAwarding_; }
  bool drag() const { return drag_; }
  int selectedTile() const { return selectedTile_; }
  bool hintTimerRunning() const;
  bool countdownRunning() const { return countdown_; }
  /// Whether no cascade, exchange, award or regeneration waits.
  bool Settled() const;
  int regenerations() const { return regenerations_; }
  double now() const { return now_; }
  int consecutiveCascades() const { return consecutiveCascades_; }
  StripeDirection swapDirection() const { return swapDirection_; }
  /// The limit as the display shows it: moves, or minutes and seconds of a time limit ("02:04"; no hours).
  std::string LimitText() const;
  /// Every goal of the level is met.
  bool GoalsComplete() const;

  /// Pieces of each pool now out: on the board or as overlays.
  int Outstanding(int pool) const { return pools_[pool].made - pools_[pool].idle; }
  int Made(int pool) const { return pools_[pool].made; }
  int Idle(int pool) const { return pools_[pool].idle; }

  // For tests: a cell made by hand, and the overlays of a cell.
  void Put(int x, int y, const Piece& prototype);
  void SetElement(int x, int y, ElementType type);

 private:
  enum class TaskKind {
    CycleFall,
    CycleEnd,
    SwapEnd,
    ComboEnd,
    SwitchEnd,
    RefuseEnd,
    Hint,
    Regenerate,
    Generated,
    Award
  };
  struct Task {
    double time = 0;
    uint64_t order = 0;
    TaskKind kind = TaskKind::CycleFall;
    int step = 0;
    std::vector<int> ids;
    bool booster = false;
  };
  struct Pool {
    int made = 0;
    int idle = 0;
  };

  int Index(int x, int y) const { return x + y * level_.width; }
  Cell CellAt(int index) const { return {index % level_.width, index / level_.width}; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < level_.width && y < level_.height; }
  int CellOf(int id) const;
  Piece& At(int x, int y) { return tiles_[Index(x, y)]; }

  Piece Take(int pool);
  void Return(const Piece& piece);
  Piece MakeCandy(PieceKind kind, CandyColor color, StripeDirection direction = StripeDirection::Horizontal);
  Piece MakeBlock(SpecialBlockType type);
  Piece MakeCollectable(CollectableType type);
  Piece MakeOverlay(ElementType type);
  Piece MakeFromLevel(const LevelTile* cell, int x, int y);
  Piece CreateTile(int x, int y, bool runtime);
  void PlaceSpecial(int x, int y, Piece piece);
  CandyColor GetRandomCandyColor();
  void EmitPlaced(const Piece& piece, float x, float y);

  void Schedule(TaskKind kind, double delay, std::vector<int> ids = {}, int step = 0, bool booster = false);
  void Cancel(TaskKind kind);
  bool Pending(TaskKind kind) const;
  void Run(Task& task);

  void UpdateScore(int points);
  void PerformMove();
  void UpdateLimitText();
  void CountdownStep();

  std::vector<int> ExplodeList(const Piece& piece, int cell);
  void CollectChain(int cell, std::vector<int>& exploded);
  void ExplodeTile(int cell, bool didAnySpecialCandyExplode, bool countGoals = true);
  void ExplodeTileNonRecursive(int cell);
  void ShowExplosionFx(const Piece& piece, int cell, const std::vector<int>& reached);
  void UpdateGameState(const Piece& piece);
  void DestroyElements(int cell);
  void DestroySpecialBlocks(int cell, bool didAnySpecialCandyExplode, bool selfCounted);
  void DestroySpecialBlock(int cell, bool count);
  void TestChocolates();
  void UpdateGoals();
  void Remove(int cell);

  void ApplyGravityAsync(float delay);
  void EndOfCycle();

  void Exchange(int selectedCell, int hitCell, TaskKind end, float seconds);
  void ResolveCombo(int idA, int idB);
  void ExplodeGeneratedTiles(std::vector<int> generated);

  void StartHintTimer();
  void StopHintTimer();
  /// A booster used or put away: the scene leaves its booster mode.
  void LeaveBoosterMode();
  void ClearSuggestedMatch();
  void HighlightRandomMatch();
  std::vector<int> GetTilesToHighlight(const Piece& tile, int x, int y) const;
  void RegenerateLevel();

  void AwardStep(int step);

  BoardView* view_ = nullptr;
  Level level_;
  GameConfiguration config_;
  GameState state_;
  int currentLimit_ = 0;
  std::vector<Piece> tiles_;
  std::vector<Piece> honeys_, ices_, syrups1_, syrups2_;
  std::vector<ElementType> elements_;
  std::vector<bool> holes_;
  bool drag_ = false;
  int selectedTile_ = 0;
  std::vector<Swap> possibleSwaps_;
  int lastSelectedTile_ = 0, lastSelectedTileX_ = 0, lastSelectedTileY_ = 0;
  CandyColor lastSelectedCandyColor_ = CandyColor::Blue;
  int lastOtherSelectedTile_ = 0, lastOtherSelectedTileX_ = 0, lastOtherSelectedTileY_ = 0;
  CandyColor lastOtherSelectedCandyColor_ = CandyColor::Blue;
  std::vector<int> suggestedMatch_;
  bool currentlyAwarding_ = false;
  bool inputLocked_ = false;
  std::vector<CollectableType> eligibleCollectables_;
  bool explodedChocolate_ = false;
  StripeDirection swapDirection_ = StripeDirection::Horizontal;
  bool currentlySwapping_ = false;
  int consecutiveCascades_ = 0;

  std::array<Pool, Pools::COUNT> pools_{};
  int nextId_ = 0;
  Stream random_;
  Stream hintRandom_;
  double now_ = 0;
  uint64_t nextOrder_ = 0;
  std::vector<Task> tasks_;
  /// Cascade cycles and waits of generated specials that have not ended; the board settles when none is left.
  int busy_ = 0;
  bool countdown_ = false;
  double countdownDue_ = 0;
  bool countdownHeld_ = false;
  bool ended_ = false;
  bool boosterArmed_ = false;
  int regenerations_ = 0;
};

}  // namespace Tessaro::Game::Common
