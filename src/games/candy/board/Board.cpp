/*
 * Runs the match-three as a model with a clock of its own: the ends of swaps, falls, hints and the
 * closing award are tasks in one queue, which Advance runs in order of time. Input exchanges two
 * pieces and schedules the end of the swap; that task resolves the matches and opens a cycle of
 * fall, refill and new matches, which repeats until the board is still. The model changes at once,
 * while the view, which may be null, is told what to animate. Pieces are drawn from counted pools
 * and go back to them, and tasks remember pieces by id, because a piece may move or vanish before
 * its task runs.
 */
#include "games/candy/board/Board.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tessaro::Game::Common {
namespace {

// GetTile returns a reference to this piece for a cell outside the board, so callers can probe
// neighbours without testing the edges first.
const Piece NO_PIECE{};

constexpr float SWAP_SECONDS = 0.25f;
constexpr float REFUSE_SECONDS = 0.2f;
constexpr float FALL_SECONDS = 0.5f;
constexpr double HINT_SECONDS = 5;
constexpr double REGENERATION_SECONDS = 2;

// Sideways or up and down, not diagonal: (2,3) and (2,4) give 0 + 1 = 1, while (2,3) and (3,4)
// give 2 and a cell with itself gives 0.
bool Neighbours(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

}  // namespace

// A SplitMix64 step. The state moves by a fixed amount and the mixing touches the result alone, so
// one seed replays the same sequence of draws.
uint64_t Stream::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The upper bound is exclusive: Range(0, 100) gives 0 to 99. An empty or reversed range returns
// `min` and draws nothing, so the stream does not move on.
int Stream::Range(int min, int max) {
  if (max <= min) return min;
  return min + static_cast<int>(Next() % static_cast<uint64_t>(max - min));
}

bool Match::Holds(int id) const { return std::ranges::find(tiles, id) != tiles.end(); }

void Board::UpdateGoals() {
  // As the chocolate goal's widget does: the goal is met once the board has no chocolate.
  for (const auto& goal : level_.goals) {
    if (auto* chocolate = dynamic_cast<DestroyAllChocolateGoal*>(goal.get());
        chocolate && state_.destroyedAllChocolates) {
      chocolate->completed = true;
    }
  }
  if (view_) view_->GoalsChanged();
}

// Pools and pieces.

Piece Board::Take(int pool) {
  // An idle piece is reused first and `made` grows when none is idle. The id is new either way, so
  // an old id still held by a task or a hint cannot match the reused piece.
  Pool& counts = pools_[pool];
  counts.idle > 0 ? --counts.idle : ++counts.made;
  Piece piece;
  piece.id = ++nextId_;
  piece.pool = pool;
  return piece;
}

// Empty pieces are ignored, so callers can return a cell's content without testing it. This
// adjusts the pool and tells the view; clearing the cell is left to the caller.
void Board::Return(const Piece& piece) {
  if (!piece) return;
  ++pools_[piece.pool].idle;
  if (view_) view_->Returned(piece);
}

// The piece is not on the board yet: the caller sets its position, stores it and announces it.
Piece Board::MakeCandy(PieceKind kind, CandyColor color, StripeDirection direction) {
  Piece piece = Take(CandyPool(kind, color, direction));
  piece.kind = kind;
  piece.color = color;
  piece.direction = direction;
  return piece;
}

// The pool is found by adding the type's value to the first block pool, so the pools have to stand
// in the order of the enum.
Piece Board::MakeBlock(SpecialBlockType type) {
  Piece piece = Take(Pools::MARSHMALLOW + static_cast<int>(type));
  piece.kind = PieceKind::Block;
  piece.block = type;
  piece.destructable = type != SpecialBlockType::Unbreakable;
  return piece;
}

Piece Board::MakeCollectable(CollectableType type) {
  Piece piece = Take(Pools::CHERRY + static_cast<int>(type));
  piece.kind = PieceKind::Collectable;
  piece.collectable = type;
  // Nothing but reaching the bottom takes a collectable away.
  piece.destructable = false;
  return piece;
}

// The minus one puts the element of value 1 into the first overlay pool. Calling this with None
// would land one pool too low, so SetElement leaves before it gets here.
Piece Board::MakeOverlay(ElementType type) {
  Piece piece = Take(Pools::HONEY + static_cast<int>(type) - 1);
  piece.kind = PieceKind::Overlay;
  piece.element = type;
  return piece;
}

// The colour is part of the name for plain, striped and wrapped candies alone. An empty piece has
// an empty name.
std::string Piece::Name() const {
  const std::string color(Engine::Json::NameOf(this->color));
  switch (kind) {
    case PieceKind::Candy:
      return color + "Candy";
    case PieceKind::Striped:
      return color + (direction == StripeDirection::Horizontal ? "HorizontalStriped" : "VerticalStriped");
    case PieceKind::Wrapped:
      return color + "Wrapped";
    case PieceKind::ColorBomb:
      return "ColorBomb";
    case PieceKind::Collectable:
      return std::string(Engine::Json::NameOf(collectable));
    case PieceKind::Block:
      return std::string(Engine::Json::NameOf(block));
    case PieceKind::Overlay:
      return std::string(Engine::Json::NameOf(element));
    case PieceKind::None:
      break;
  }
  return "";
}

// The position is where the piece appears, which need not be its cell: a refill starts above the
// board, at a negative row.
void Board::EmitPlaced(const Piece& piece, float x, float y) {
  if (view_) view_->Placed(piece, x, y);
}

// The empty case needs its own answer, because Range(0, 0) returns 0 and would index an empty
// list.
CandyColor Board::GetRandomCandyColor() {
  const auto& colors = level_.availableColors;
  if (colors.empty()) return CandyColor::Blue;
  return colors[random_.Range(0, static_cast<int>(colors.size()))];
}

// A colour is ruled out when the two cells to the left, or the two above, both hold it, so filling
// from the top left adds no line in those directions. Cells to the right and below are not looked
// at: a line that a refill makes there is left to the next match check. The caller stores and
// announces the piece.
Piece Board::CreateTile(int x, int y, bool runtime) {
  std::vector<CandyColor> candidates = level_.availableColors;
  const auto ruleOut = [&](const Piece& a, const Piece& b) {
    if (a.IsCandy() && b.IsCandy() && a.color == b.color) std::erase(candidates, a.color);
  };
  ruleOut(GetTile(x - 1, y), GetTile(x - 2, y));
  ruleOut(GetTile(x, y - 1), GetTile(x, y - 2));
  if (runtime && !eligibleCollectables_.empty()) {
    const int roll = random_.Range(0, 100);
    if (roll <= level_.collectableChance) {
      const int index = random_.Range(0, static_cast<int>(eligibleCollectables_.size()));
      const CollectableType type = eligibleCollectables_[index];
      // Each entry is one collectable still owed to the board, so taking it out keeps a goal of
      // three from dropping a fourth.
      eligibleCollectables_.erase(eligibleCollectables_.begin() + index);
      Piece piece = MakeCollectable(type);
      piece.x = x, piece.y = y;
      return piece;
    }
  }
  // With every colour ruled out, any colour of the level will do.
  if (candidates.empty()) candidates = level_.availableColors;
  const CandyColor color =
      candidates.empty() ? CandyColor::Blue : candidates[random_.Range(0, static_cast<int>(candidates.size()))];
  Piece piece = MakeCandy(PieceKind::Candy, color);
  piece.x = x, piece.y = y;
  return piece;
}

// Overwrites the cell without returning what was in it. The caller must have emptied the cell, or
// return the old piece itself as ExpandChocolate does.
void Board::PlaceSpecial(int x, int y, Piece piece) {
  piece.x = x, piece.y = y;
  At(x, y) = piece;
  EmitPlaced(piece, static_cast<float>(x), static_cast<float>(y));
  if (view_) view_->Effect(Fx::Spawn, 0, static_cast<float>(x), static_cast<float>(y));
}

// A null cell fails every cast, as a hole does, and both end as an empty piece.
Piece Board::MakeFromLevel(const LevelTile* cell, int x, int y) {
  Piece piece;
  if (const auto* candy = dynamic_cast<const CandyTile*>(cell)) {
    if (candy->type == CandyType::RandomCandy) return CreateTile(x, y, false);
    piece = MakeCandy(PieceKind::Candy, static_cast<CandyColor>(candy->type));
  } else if (const auto* special = dynamic_cast<const SpecialCandyTile*>(cell)) {
    // The special types run in groups of six colours: 0 to 5 horizontal stripes, 6 to 11 vertical,
    // 12 to 17 wrapped, and the rest colour bombs. Value 8 fails the first test, passes the second
    // and becomes a vertical stripe of colour 8 - 6 = 2.
    const int value = static_cast<int>(special->type);
    if (value < 6)
      piece = MakeCandy(PieceKind::Striped, static_cast<CandyColor>(value), StripeDirection::Horizontal);
    else if (value < 12)
      piece = MakeCandy(PieceKind::Striped, static_cast<CandyColor>(value - 6), StripeDirection::Vertical);
    else if (value < 18)
      piece = MakeCandy(PieceKind::Wrapped, static_cast<CandyColor>(value - 12));
    else {
      piece = Take(Pools::COLOR_BOMB);
      piece.kind = PieceKind::ColorBomb;
    }
  } else if (const auto* block = dynamic_cast<const SpecialBlockTile*>(cell)) {
    piece = MakeBlock(block->type);
  } else if (const auto* collectable = dynamic_cast<const CollectableTile*>(cell)) {
    piece = MakeCollectable(collectable->type);
  } else {
    return piece;
  }
  piece.x = x, piece.y = y;
  return piece;
}

// Set-up.

void Board::Load(const Level& level, const GameConfiguration& config, uint64_t seed) {
  // The old level's pieces go back before the lists are overwritten; otherwise the pools would
  // count them as in use for good.
  for (const Piece& piece : tiles_) Return(piece);
  for (auto* overlays : {&honeys_, &ices_, &syrups1_, &syrups2_}) {
    for (const Piece& piece : *overlays) Return(piece);
  }
  level_ = level;
  config_ = config;
  random_ = Stream(seed);
  // Hints draw from their own stream. They depend on how long the player waits, and from the main
  // stream each one would change the candies that fall next.
  hintRandom_ = Stream(seed ^ 0x5DEECE66Dull);
  // The clock, the task order and the piece ids are not reset, so an id from the previous level
  // finds nothing on this one.
  tasks_.clear();
  busy_ = 0;
  countdown_ = false;
  ended_ = false;
  suggestedMatch_.clear();
  inputLocked_ = currentlySwapping_ = drag_ = boosterArmed_ = false;
  selectedTile_ = 0;
  regenerations_ = 0;

  eligibleCollectables_.clear();
  for (const auto& goal : level_.goals) {
    if (const auto* collect = dynamic_cast<const CollectCollectableGoal*>(goal.get())) {
      // One entry per piece wanted: an amount of 3 adds three. A negative amount is raised to 0,
      // because it would turn into a huge count here.
      eligibleCollectables_.insert(eligibleCollectables_.end(), std::max(collect->amount, 0), collect->collectableType);
    }
  }
  currentlyAwarding_ = false;
  consecutiveCascades_ = 0;
  explodedChocolate_ = false;
  currentLimit_ = level_.limit;
  state_.Reset();

  const int cells = level_.width * level_.height;
  tiles_.assign(cells, Piece{});
  honeys_.assign(cells, Piece{}), ices_.assign(cells, Piece{});
  syrups1_.assign(cells, Piece{}), syrups2_.assign(cells, Piece{});
  elements_.assign(cells, ElementType::None);
  holes_.assign(cells, false);
  possibleSwaps_.clear();
  for (int y = 0; y < level_.height; ++y) {
    for (int x = 0; x < level_.width; ++x) {
      const LevelTile* cell = level_.Cell(x, y);
      holes_[Index(x, y)] = dynamic_cast<const HoleTile*>(cell) != nullptr;
      Piece piece = MakeFromLevel(cell, x, y);
      if (piece.IsCollectable()) {
        // A collectable that the level itself lays down is crossed off: with a goal of 3 and one
        // on the board, two are left to fall.
        const auto owed = std::ranges::find(eligibleCollectables_, piece.collectable);
        if (owed != eligibleCollectables_.end()) eligibleCollectables_.erase(owed);
      }
      At(x, y) = piece;
      if (piece) EmitPlaced(piece, static_cast<float>(x), static_cast<float>(y));
    }
  }
  for (int y = 0; y < level_.height; ++y) {
    for (int x = 0; x < level_.width; ++x) {
      const LevelTile* cell = level_.Cell(x, y);
      const ElementType type = cell ? cell->elementType : ElementType::None;
      if (type != ElementType::None && !holes_[Index(x, y)]) SetElement(x, y, type);
    }
  }
  // Adds nothing, but makes the view show the score that was just reset.
  UpdateScore(0);
  possibleSwaps_ = DetectPossibleSwaps();
}

// Keeps a cell to one overlay: all four lists are cleared at this index before the new one goes
// in. `elements_` and the lists must change together, since DestroyElements chooses its list by
// the element stored here.
void Board::SetElement(int x, int y, ElementType type) {
  const int i = Index(x, y);
  for (auto* overlays : {&honeys_, &ices_, &syrups1_, &syrups2_}) {
    Return((*overlays)[i]);
    (*overlays)[i] = Piece{};
  }
  elements_[i] = type;
  if (type == ElementType::None) return;
  Piece overlay = MakeOverlay(type);
  overlay.x = x, overlay.y = y;
  (type == ElementType::Honey    ? honeys_
   : type == ElementType::Ice    ? ices_
   : type == ElementType::Syrup1 ? syrups1_
                                 : syrups2_)[i] = overlay;
  EmitPlaced(overlay, static_cast<float>(x), static_cast<float>(y));
  if (view_) view_->Sorting(overlay.id, type == ElementType::Ice ? 1 : -1);
}

void Board::Put(int x, int y, const Piece& prototype) {
  Return(At(x, y));
  // The prototype serves as a description. The piece that is placed comes from a pool and has an
  // id of its own.
  Piece piece;
  switch (prototype.kind) {
    case PieceKind::None:
      At(x, y) = Piece{};
      return;
    case PieceKind::Candy:
    case PieceKind::Striped:
    case PieceKind::Wrapped:
      piece = MakeCandy(prototype.kind, prototype.color, prototype.direction);
      break;
    case PieceKind::ColorBomb:
      piece = Take(Pools::COLOR_BOMB);
      piece.kind = PieceKind::ColorBomb;
      break;
    case PieceKind::Collectable:
      piece = MakeCollectable(prototype.collectable);
      break;
    case PieceKind::Block:
      piece = MakeBlock(prototype.block);
      break;
    case PieceKind::Overlay:
      return SetElement(x, y, prototype.element);
  }
  piece.x = x, piece.y = y;
  At(x, y) = piece;
  possibleSwaps_ = DetectPossibleSwaps();
}

// Cells.

const Piece& Board::GetTile(int x, int y) const { return Inside(x, y) ? tiles_[Index(x, y)] : NO_PIECE; }

bool Board::IsHole(int x, int y) const { return Inside(x, y) && holes_[Index(x, y)]; }

ElementType Board::ElementAt(int x, int y) const { return Inside(x, y) ? elements_[Index(x, y)] : ElementType::None; }

// An id of 0 means no piece. The search covers the tiles alone, so the id of an overlay gives -1
// too.
int Board::CellOf(int id) const {
  if (id == 0) return -1;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    if (tiles_[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

// A level without goals counts as complete, since all_of holds for an empty list.
bool Board::GoalsComplete() const {
  return std::ranges::all_of(level_.goals, [&](const auto& goal) { return goal->IsComplete(state_); });
}

// The clock.

void Board::Schedule(TaskKind kind, double delay, std::vector<int> ids, int step, bool booster) {
  // The due time is absolute. The running order number decides between tasks due at the same
  // moment, so they run in the order they were scheduled.
  tasks_.push_back({now_ + delay, nextOrder_++, kind, step, std::move(ids), booster});
}

void Board::Cancel(TaskKind kind) {
  std::erase_if(tasks_, [&](const Task& task) { return task.kind == kind; });
}

bool Board::Pending(TaskKind kind) const {
  return std::ranges::any_of(tasks_, [&](const Task& task) { return task.kind == kind; });
}

bool Board::hintTimerRunning() const { return Pending(TaskKind::Hint); }

// Hints and regeneration wait on a still board and therefore do not count as activity. If a
// waiting hint counted, StartHintTimer could not restart it, because it asks for a settled board.
bool Board::Settled() const {
  return busy_ == 0 && !currentlySwapping_ && std::ranges::none_of(tasks_, [](const Task& task) {
           return task.kind != TaskKind::Hint && task.kind != TaskKind::Regenerate;
         });
}

// Runs everything that falls due within the step, including tasks that those tasks schedule, each
// at its own time. From 0, with a fall due at 0.2, Advance(1.5) runs the fall at 0.2 and the
// cycle's end at 1.2, then leaves the clock at 1.5.
void Board::Advance(double seconds) {
  const double end = now_ + seconds;
  // While held, the countdown's due time moves along with the clock, so 0.4 seconds left stay 0.4
  // seconds.
  if (countdown_ && countdownHeld_) countdownDue_ += seconds;
  while (true) {
    auto next = std::ranges::min_element(
        tasks_, [](const Task& a, const Task& b) { return a.time != b.time ? a.time < b.time : a.order < b.order; });
    // The strict comparison lets a task go first when it is due at the same moment as the
    // countdown.
    const bool countdownFirst =
        countdown_ && countdownDue_ <= end && (next == tasks_.end() || countdownDue_ < next->time);
    if (countdownFirst) {
      now_ = std::max(now_, countdownDue_);
      CountdownStep();
      continue;
    }
    if (next == tasks_.end() || next->time > end) break;
    // The task is moved out and erased before it runs, because running it may schedule others and
    // so invalidate the iterator.
    Task task = std::move(*next);
    tasks_.erase(next);
    now_ = std::max(now_, task.time);
    Run(task);
  }
  now_ = end;
}

// Advances in steps of 0.05 until the board is settled or the limit is used up; false means that
// it was still busy. The last step may pass the limit slightly.
bool Board::Settle(double limit) {
  const double until = now_ + limit;
  while (!Settled() && now_ < until) Advance(0.05);
  return Settled();
}

void Board::Run(Task& task) {
  switch (task.kind) {
    case TaskKind::CycleFall:
      ApplyGravityInternal();
      possibleSwaps_ = DetectPossibleSwaps();
      // The model has already landed; the wait outlasts the 0.5 seconds of the falling animation
      // before the new lines are looked for.
      Schedule(TaskKind::CycleEnd, 1.0);
      break;
    case TaskKind::CycleEnd:
      EndOfCycle();
      break;
    case TaskKind::SwapEnd:
    case TaskKind::ComboEnd:
    case TaskKind::SwitchEnd: {
      currentlySwapping_ = false;
      // Exchange puts the dragged piece first in the ids and the one it changed places with
      // second.
      if (view_) view_->Sorting(task.ids[0], 0);
      if (task.kind == TaskKind::ComboEnd) {
        // The order is turned round so that the dragged piece becomes the second argument, whose
        // cell is the centre of the combination.
        ResolveCombo(task.ids[1], task.ids[0]);
      } else if (task.kind == TaskKind::SwapEnd) {
        HandleMatches(true);
      } else {
        // The booster has to be disarmed first, because StartHintTimer does nothing while one is
        // armed.
        LeaveBoosterMode();
        const bool resolved = HandleMatches(true);
        if (view_) view_->ConsumeBooster(BoosterType::Switch);
        // An exchange that made no line leaves a settled board, which must hint again, or regenerate.
        if (!resolved) StartHintTimer();
      }
      break;
    }
    case TaskKind::RefuseEnd:
      // A refused swap never changed the model, so CellOf still gives each piece's own cell, and
      // the way back leads there. Step 1 then frees the input.
      if (task.step == 0) {
        for (int i = 0; i < 2; ++i) {
          const int cell = CellOf(task.ids[i]);
          if (cell >= 0 && view_) {
            const Cell at = CellAt(cell);
            view_->Moved(task.ids[i], static_cast<float>(at.x), static_cast<float>(at.y), REFUSE_SECONDS, Ease::Linear);
          }
        }
        Schedule(TaskKind::RefuseEnd, REFUSE_SECONDS, task.ids, 1);
      } else {
        currentlySwapping_ = false;
        if (view_) view_->Sorting(task.ids[0], 0);
      }
      break;
    case TaskKind::Hint:
      HighlightRandomMatch();
      break;
    case TaskKind::Regenerate:
      RegenerateLevel();
      break;
    case TaskKind::Generated:
      for (const int id : task.ids) {
        // One of these specials may already have been blown up by another in the loop; its id then
        // has no cell.
        const int cell = CellOf(id);
        if (cell >= 0) ExplodeTile(cell, false);
      }
      // Settles the count that ExplodeGeneratedTiles raised. The next line raises it again for its
      // own cycle, so the board is not taken for settled in between.
      --busy_;
      ApplyGravityAsync(0.5f);
      break;
    case TaskKind::Award:
      AwardStep(task.step);
      break;
  }
}

// Score, limit and countdown.

void Board::UpdateScore(int points) {
  state_.score += points;
  if (view_) view_->ScoreChanged(state_.score);
}

void Board::PerformMove() {
  // The hint goes in a timed level too, though such a level spends no move.
  ClearSuggestedMatch();
  if (level_.limitType == LimitType::Moves) {
    currentLimit_ = std::max(0, currentLimit_ - 1);
    if (view_) view_->LimitChanged();
  }
}

void Board::UpdateLimitText() {
  if (view_) view_->LimitChanged();
}

std::string Board::LimitText() const {
  if (level_.limitType == LimitType::Moves) return std::to_string(currentLimit_);
  const int seconds = std::max(currentLimit_, 0);
  // 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, shown as 02:05.
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void Board::StartGame() {
  ended_ = false;
  if (level_.limitType == LimitType::Time) {
    countdown_ = true;
    // The first step comes at once: a minute shows 00:59 as play begins.
    CountdownStep();
  }
  StartHintTimer();
}

// Takes one second off and sets the time of the next step. Advance has put the clock at the step's
// own due time, so long frames cause no drift: with the next step due in 1 second, Advance(3)
// takes three.
void Board::CountdownStep() {
  if (currentLimit_ <= 0) {
    // A cascade still running may yet win the level: the end is told once it has settled.
    if (!Settled()) {
      // Looks again shortly, without taking any time off, until the cascade is over.
      countdownDue_ = now_ + 0.05;
      return;
    }
    countdown_ = false;
    if (view_) view_->CheckEndGame();
    return;
  }
  --currentLimit_;
  UpdateLimitText();
  countdownDue_ = now_ + 1;
}

// Stops hints and regeneration, which would otherwise start on the finished board. Falls and
// explosions already scheduled run to their end.
void Board::EndGame() {
  ended_ = true;
  countdown_ = false;
  // The scene puts an armed booster away as the level ends.
  boosterArmed_ = false;
  StopHintTimer();
  Cancel(TaskKind::Regenerate);
}

// The limit is replaced, not added to. `ended_` has to be cleared before StartHintTimer, which
// refuses while it is set. In a timed level the first step comes at once, so 15 extra seconds show
// as 14.
void Board::Continue() {
  ended_ = false;
  if (level_.limitType == LimitType::Moves) {
    currentLimit_ = config_.numExtraMoves;
    if (view_) view_->LimitChanged();
  } else {
    currentLimit_ = config_.numExtraTime;
    UpdateLimitText();
    countdown_ = true;
    CountdownStep();
  }
  StartHintTimer();
}

// Match detection.

bool Board::HasHorizontalMatch(int x, int y) const {
  // Counts outwards from the cell in both directions, starting with the piece itself: one equal
  // candy on either side makes 3. Beyond the edge GetTile gives an empty piece, which ends the
  // loops.
  const Piece& piece = GetTile(x, y);
  if (!piece.IsCandy()) return false;
  int count = 1;
  for (int i = x - 1; GetTile(i, y).IsCandy() && GetTile(i, y).color == piece.color; --i) ++count;
  for (int i = x + 1; GetTile(i, y).IsCandy() && GetTile(i, y).color == piece.color; ++i) ++count;
  return count >= 3;
}

bool Board::HasVerticalMatch(int x, int y) const {
  const Piece& piece = GetTile(x, y);
  if (!piece.IsCandy()) return false;
  int count = 1;
  for (int i = y - 1; GetTile(x, i).IsCandy() && GetTile(x, i).color == piece.color; --i) ++count;
  for (int i = y + 1; GetTile(x, i).IsCandy() && GetTile(x, i).color == piece.color; ++i) ++count;
  return count >= 3;
}

// Finds matches of one type and changes nothing. A match records ids together with cells, so a
// caller can tell later whether a piece is still where it was found.
std::vector<Match> Board::DetectMatches(MatchType type) const {
  std::vector<Match> found;
  const int w = width(), h = height();
  const auto matches = [&](int x, int y, CandyColor color) {
    const Piece& piece = GetTile(x, y);
    return piece.IsCandy() && piece.color == color;
  };
  if (type == MatchType::Horizontal || type == MatchType::Vertical) {
    const bool across = type == MatchType::Horizontal;
    const int lines = across ? h : w, length = across ? w : h;
    for (int line = 0; line < lines; ++line) {
      int i = 0;
      // A line needs three cells, so the last possible start is two before the end. After a match
      // `i` stands behind the run, so five in a row are one match of five.
      while (i < length - 2) {
        // Turns a position along the line into a cell, so that one loop serves both rows and
        // columns.
        const auto cell = [&](int at) { return across ? Cell{at, line} : Cell{line, at}; };
        const Piece& first = GetTile(cell(i).x, cell(i).y);
        if (first.IsCandy() && matches(cell(i + 1).x, cell(i + 1).y, first.color) &&
            matches(cell(i + 2).x, cell(i + 2).y, first.color)) {
          Match match{type};
          while (i < length && matches(cell(i).x, cell(i).y, first.color)) {
            match.AddTile(GetTile(cell(i).x, cell(i).y), Index(cell(i).x, cell(i).y));
            ++i;
          }
          found.push_back(std::move(match));
        } else {
          ++i;
        }
      }
    }
    return found;
  }
  // A shape: the cells tested after the anchor, then the arms that grow from a start cell in a direction, all
  // relative to the anchor; an arm of no direction is none.
  struct Extension {
    int x = 0, y = 0, dx = 0, dy = 0;
  };
  struct Pattern {
    std::array<Cell, 4> cells;
    std::array<Extension, 3> extensions;
  };
  // The anchor is the corner of an L. The first pattern asks for two cells to the right and two
  // below, then grows each arm: with four across and three down, the anchor and the four tested
  // cells make 5, and the arm from (3,0) adds one for 6.
  static constexpr Pattern L_PATTERNS[] = {
      {{{{1, 0}, {2, 0}, {0, 1}, {0, 2}}}, {{{3, 0, 1, 0}, {0, 3, 0, 1}}}},
      {{{{1, 0}, {2, 0}, {0, -1}, {0, -2}}}, {{{3, 0, 1, 0}, {0, -3, 0, -1}}}},
      {{{{-1, 0}, {-2, 0}, {0, 1}, {0, 2}}}, {{{-3, 0, -1, 0}, {0, 3, 0, 1}}}},
      {{{{-1, 0}, {-2, 0}, {0, -1}, {0, -2}}}, {{{-3, 0, -1, 0}, {0, -3, 0, -1}}}}};
  static constexpr Pattern T_PATTERNS[] = {
      {{{{1, 0}, {2, 0}, {0, -1}, {0, 1}}}, {{{3, 0, 1, 0}, {0, -2, 0, -1}, {0, 2, 0, 1}}}},
      {{{{1, 0}, {2, 0}, {2, -1}, {2, 1}}}, {{{-1, 0, -1, 0}, {2, -2, 0, -1}, {2, 2, 0, 1}}}},
      {{{{-1, 0}, {1, 0}, {0, -1}, {0, -2}}}, {{{-2, 0, -1, 0}, {2, 0, 1, 0}, {0, -3, 0, -1}}}},
      {{{{-1, 0}, {1, 0}, {0, 1}, {0, 2}}}, {{{-2, 0, -1, 0}, {2, 0, 1, 0}, {0, 3, 0, 1}}}}};
  const auto& patterns = type == MatchType::LShaped ? L_PATTERNS : T_PATTERNS;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Piece& anchor = GetTile(x, y);
      if (!anchor.IsCandy()) continue;
      // An anchor may fit several patterns and each adds a match, so the same group can appear
      // more than once. HandleMatches copes by comparing ids before it explodes anything.
      for (const Pattern& pattern : patterns) {
        if (!std::ranges::all_of(pattern.cells, [&](Cell c) { return matches(x + c.x, y + c.y, anchor.color); })) {
          continue;
        }
        Match match{type};
        match.AddTile(anchor, Index(x, y));
        for (const Cell c : pattern.cells) match.AddTile(GetTile(x + c.x, y + c.y), Index(x + c.x, y + c.y));
        for (const Extension& e : pattern.extensions) {
          // The L patterns fill two of the three arms and leave the last at zero. Without a
          // direction it would stay on the anchor, which matches itself, and the loop would not
          // end.
          if (e.dx == 0 && e.dy == 0) continue;
          for (int ex = x + e.x, ey = y + e.y; matches(ex, ey, anchor.color); ex += e.dx, ey += e.dy) {
            match.AddTile(GetTile(ex, ey), Index(ex, ey));
          }
        }
        found.push_back(std::move(match));
      }
    }
  }
  return found;
}

// T shapes win over L shapes, and those over horizontal lines. Plain lines join when they share no
// piece with the winners, so the arms of a shape are not resolved again as lines. While a T stands
// on the board, L shapes are not taken as such; their lines may still join.
std::vector<Match> Board::MergedMatches() const {
  const std::vector<Match> t = DetectMatches(MatchType::TShaped);
  const std::vector<Match> l = DetectMatches(MatchType::LShaped);
  const std::vector<Match> hz = DetectMatches(MatchType::Horizontal);
  const std::vector<Match> v = DetectMatches(MatchType::Vertical);
  const auto sharesNone = [](const Match& line, const std::vector<Match>& winners) {
    return std::ranges::none_of(winners, [&](const Match& winner) {
      return std::ranges::any_of(line.tiles, [&](int id) { return winner.Holds(id); });
    });
  };
  std::vector<Match> merged;
  const std::vector<Match>& winners = !t.empty() ? t : !l.empty() ? l : hz;
  merged = winners;
  // `winners` refers to one of the lists above, so comparing addresses tells whether the
  // horizontal lines are already in.
  if (&winners != &hz) {
    for (const Match& m : hz) {
      if (sharesNone(m, winners)) merged.push_back(m);
    }
  }
  for (const Match& m : v) {
    if (sharesNone(m, winners)) merged.push_back(m);
  }
  return merged;
}

// Resolution and explosions.

bool Board::HandleMatches(bool isPlayerMatch) {
  // Without a match nothing changes and no cycle starts, which is what ends a cascade. With one,
  // the pieces are already gone when this returns true and a cycle is scheduled.
  const std::vector<Match> merged = MergedMatches();
  if (merged.empty()) return false;
  bool special = false, allowSpecial = true;
  for (const Match& m : merged) {
    // Drawn before the explosions, because afterwards the cell is empty and its colour is lost. A
    // cascade puts its new special candy here.
    const int drawn = random_.Range(0, static_cast<int>(m.tiles.size()));
    const int drawnCell = tiles_[m.cells[drawn]].id == m.tiles[drawn] ? m.cells[drawn] : -1;
    const CandyColor drawnColor = drawnCell >= 0 ? tiles_[drawnCell].color : CandyColor::Blue;
    for (size_t i = 0; i < m.tiles.size(); ++i) {
      const Piece& piece = tiles_[m.cells[i]];
      // Once set, the flag holds for the remaining matches of this call too: they make no special
      // candy and spare the blocks beside them.
      if (piece.id == m.tiles[i] && (piece.kind == PieceKind::Striped || piece.kind == PieceKind::Wrapped))
        special = true;
    }
    for (size_t i = 0; i < m.tiles.size(); ++i) {
      // A chain or an overlapping match may have removed the piece already. Comparing the id keeps
      // whatever is there now from being exploded in its place.
      if (tiles_[m.cells[i]].id == m.tiles[i]) {
        ExplodeTile(m.cells[i], special);
      } else if (view_) {
        view_->Sound("CandyMatch");
      }
    }
    if (special || !allowSpecial || m.tiles.size() < 4) continue;
    // At most one special candy is made per call. The first match of four or more uses up the
    // chance, even if no cell is found for it below.
    allowSpecial = false;
    std::optional<Cell> cell;
    CandyColor color = CandyColor::Blue;
    // After a player's move the new candy goes where the dragged piece ended, or else where the
    // other one did, in the colour noted before the exchange. If the match holds neither, none is
    // made.
    if (isPlayerMatch) {
      if (m.Holds(lastSelectedTile_)) {
        cell = Cell{lastSelectedTileX_, lastSelectedTileY_}, color = lastSelectedCandyColor_;
      } else if (m.Holds(lastOtherSelectedTile_)) {
        cell = Cell{lastOtherSelectedTileX_, lastOtherSelectedTileY_}, color = lastOtherSelectedCandyColor_;
      }
    } else if (drawnCell >= 0) {
      cell = CellAt(drawnCell), color = drawnColor;
    }
    if (!cell || GetTile(cell->x, cell->y)) continue;
    // Five in an L or a T make a wrapped candy, five in a line a colour bomb and four a striped
    // one. In a cascade the stripe still follows the direction of the player's last ordinary swap.
    const bool shape = m.type == MatchType::TShaped || m.type == MatchType::LShaped;
    Piece made;
    if (m.tiles.size() >= 5 && shape) {
      made = MakeCandy(PieceKind::Wrapped, color);
    } else if (m.tiles.size() >= 5) {
      made = Take(Pools::COLOR_BOMB);
      made.kind = PieceKind::ColorBomb;
    } else {
      made = MakeCandy(PieceKind::Striped, color, swapDirection_);
    }
    PlaceSpecial(cell->x, cell->y, made);
  }
  if (isPlayerMatch) {
    consecutiveCascades_ = 0;
  } else {
    // Holds the count before this cascade. The player's own match resets it to 0, so the praise
    // comes at the second, fourth and sixth cascade after it.
    const int before = consecutiveCascades_++;
    if (view_ && !ended_) {
      if (before == 1) view_->Compliment(ComplimentType::Good);
      if (before == 3) view_->Compliment(ComplimentType::Super);
      if (before == 5) view_->Compliment(ComplimentType::Yummy);
    }
  }
  ApplyGravityAsync(special ? 0.5f : 0.0f);
  return true;
}

// Lists the cells that a piece takes with it, with -1 for those outside the board: a wrapped candy
// in a corner gives nine entries, five of them -1. For a plain candy it also triggers the view's
// animation, so it is more than a query.
std::vector<int> Board::ExplodeList(const Piece& piece, int cell) {
  const auto [x, y] = CellAt(cell);
  std::vector<int> reached;
  const auto add = [&](int cx, int cy) { reached.push_back(Inside(cx, cy) ? Index(cx, cy) : -1); };
  switch (piece.kind) {
    case PieceKind::Candy:
    case PieceKind::ColorBomb:
      if (piece.kind == PieceKind::Candy && view_) view_->Trigger(piece.id, "Kill");
      reached.push_back(cell);
      break;
    case PieceKind::Striped:
      if (piece.direction == StripeDirection::Horizontal) {
        for (int i = 0; i < width(); ++i) add(i, y);
      } else {
        for (int i = 0; i < height(); ++i) add(x, i);
      }
      break;
    case PieceKind::Wrapped:
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) add(x + dx, y + dy);
      }
      break;
    default:
      break;
  }
  return reached;
}

// Follows the explosion from piece to piece, depth first, and removes nothing. The first cell is
// not tested for being destructable; that is up to the caller. Cells reached through another piece
// are entered twice, which ExplodeTile allows for.
void Board::CollectChain(int cell, std::vector<int>& exploded) {
  const Piece& piece = tiles_[cell];
  if (!piece) return;
  const std::vector<int> reached = ExplodeList(piece, cell);
  // Entered before the loop, because a candy's own cell is among those it reaches. The search
  // below then stops it, as it stops two striped candies from setting each other off for ever.
  exploded.push_back(cell);
  for (const int next : reached) {
    if (next < 0 || !tiles_[next] || !tiles_[next].destructable) continue;
    if (std::ranges::find(exploded, next) != exploded.end()) continue;
    exploded.push_back(next);
    CollectChain(next, exploded);
  }
}

// Must run before the cell is cleared. `reached` matters for striped candies alone, and cells that
// are already empty get no effect.
void Board::ShowExplosionFx(const Piece& piece, int cell, const std::vector<int>& reached) {
  if (!view_) return;
  const Cell here = CellAt(cell);
  const float x = static_cast<float>(here.x), y = static_cast<float>(here.y);
  if (piece.IsCandy()) view_->Effect(Fx::CandyExplosion, static_cast<int>(piece.color), x, y);
  if (piece.kind == PieceKind::Striped) {
    const Fx fx = piece.direction == StripeDirection::Horizontal ? Fx::HorizontalStriped : Fx::VerticalStriped;
    for (const int at : reached) {
      if (at >= 0 && tiles_[at]) {
        const Cell reachedAt = CellAt(at);
        view_->Effect(fx, 0, static_cast<float>(reachedAt.x), static_cast<float>(reachedAt.y));
      }
    }
    view_->Sound("LineVerticalHorizontal");
  } else if (piece.kind == PieceKind::Wrapped) {
    view_->Effect(Fx::Wrapped, 0, x, y);
    view_->Sound("CandyWrap");
  } else if (piece.kind == PieceKind::ColorBomb) {
    view_->Effect(Fx::ColorBomb, 0, x, y);
    view_->Sound("ColorBomb");
  } else if (piece.kind == PieceKind::Block && piece.block != SpecialBlockType::Unbreakable) {
    view_->Effect(piece.block == SpecialBlockType::Chocolate ? Fx::Chocolate : Fx::Marshmallow, 0, x, y);
  }
}

void Board::UpdateGameState(const Piece& piece) {
  if (piece.IsCandy()) state_.AddCandy(piece.color);
  if (piece.IsBlock()) state_.AddSpecialBlock(piece.block);
}

void Board::Remove(int cell) {
  Return(tiles_[cell]);
  tiles_[cell] = Piece{};
}

void Board::TestChocolates() {
  // The flag is raised here and not lowered; UpdateGoals reads it, so this has to run first.
  const bool any = std::ranges::any_of(tiles_, [](const Piece& p) { return p.IsBlock(SpecialBlockType::Chocolate); });
  if (!any) state_.destroyedAllChocolates = true;
}

// Collects the whole chain while all its pieces are still in place, since their kinds decide how
// far it reaches, and then removes them one by one. The caller starts the fall afterwards.
void Board::ExplodeTile(int cell, bool didAnySpecialCandyExplode, bool countGoals) {
  std::vector<int> exploded;
  CollectChain(cell, exploded);
  std::vector<int> done;
  int points = 0;
  for (const int at : exploded) {
    // Passes over cells listed twice, and blocks that the explosion of a neighbour has meanwhile
    // removed.
    if (std::ranges::find(done, at) == done.end() && tiles_[at]) {
      done.push_back(at);
      const Piece piece = tiles_[at];
      ShowExplosionFx(piece, at, piece.kind == PieceKind::Striped ? ExplodeList(piece, at) : std::vector<int>{});
      if (countGoals) UpdateGameState(piece);
      points += config_.GetTileScore(piece);
      DestroyElements(at);
      DestroySpecialBlocks(at, didAnySpecialCandyExplode, countGoals);
      // If the piece was a block, the line above may have emptied the cell already; removing an
      // empty piece does nothing.
      Remove(at);
    }
    if (view_) view_->Sound("CandyMatch");
  }
  UpdateScore(points);
  // Whatever removed the last chocolate, the goal must hear of it.
  TestChocolates();
  UpdateGoals();
}

// Takes away one piece and sets off nothing: striped and wrapped candies go without their reach,
// and blocks beside the cell stay. Combinations work out their own cells and use this for each. An
// empty cell is ignored, so a cell may be listed twice.
void Board::ExplodeTileNonRecursive(int cell) {
  if (cell < 0) return;
  const Piece piece = tiles_[cell];
  if (!piece || piece.IsCollectable() || !piece.destructable) return;
  ShowExplosionFx(piece, cell, {});
  UpdateGameState(piece);
  UpdateScore(config_.GetTileScore(piece));
  DestroyElements(cell);
  Remove(cell);
  TestChocolates();
  UpdateGoals();
  if (view_) view_->Sound("CandyMatch");
}

// Takes one layer off the cell. List and element type change together, and goal and score count
// the layer that went.
void Board::DestroyElements(int cell) {
  const Cell at = CellAt(cell);
  const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
  const auto clear = [&](std::vector<Piece>& overlays, ElementType type, Fx fx, const char* sound) {
    Return(overlays[cell]);
    overlays[cell] = Piece{};
    elements_[cell] = ElementType::None;
    state_.AddElement(type);
    UpdateScore(config_.GetElementScore(type));
    if (view_) view_->Effect(fx, 0, x, y), view_->Sound(sound);
  };
  switch (elements_[cell]) {
    case ElementType::Honey:
      clear(honeys_, ElementType::Honey, Fx::Honey, "Honey");
      break;
    case ElementType::Syrup1:
      clear(syrups1_, ElementType::Syrup1, Fx::Syrup, "Syrup");
      break;
    case ElementType::Syrup2: {
      // Double syrup turns into single instead of vanishing, so the cell needs a second explosion.
      // It counts once as Syrup2 now and once as Syrup1 then.
      Piece single = MakeOverlay(ElementType::Syrup1);
      single.x = at.x, single.y = at.y;
      EmitPlaced(single, x, y);
      if (view_) view_->Sorting(single.id, -1);
      Return(syrups2_[cell]);
      syrups2_[cell] = Piece{};
      syrups1_[cell] = single;
      elements_[cell] = ElementType::Syrup1;
      state_.AddElement(ElementType::Syrup2);
      UpdateScore(config_.GetElementScore(ElementType::Syrup2));
      if (view_) view_->Effect(Fx::Syrup, 0, x, y), view_->Sound("Syrup");
      break;
    }
    case ElementType::Ice:
      clear(ices_, ElementType::Ice, Fx::Ice, "Ice");
      break;
    case ElementType::None:
      break;
  }
}

void Board::DestroySpecialBlocks(int cell, bool didAnySpecialCandyExplode, bool selfCounted) {
  // When a special candy took part, blocks next to the cell are spared and those in the chain
  // itself are left to the caller's Remove.
  if (didAnySpecialCandyExplode) return;
  const auto [x, y] = CellAt(cell);
  for (const Cell c : {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) {
    if (Inside(c.x, c.y)) DestroySpecialBlock(Index(c.x, c.y), true);
  }
  // A block that its own explosion counted is not counted again.
  DestroySpecialBlock(cell, !selfCounted);
  TestChocolates();
}

void Board::DestroySpecialBlock(int cell, bool count) {
  // A copy, because Remove empties the cell and the block's type is still needed after it.
  const Piece piece = tiles_[cell];
  if (!piece.IsBlock() || !piece.destructable) return;
  if (count) {
    state_.AddSpecialBlock(piece.block);
    UpdateScore(config_.GetTileScore(piece));
    ShowExplosionFx(piece, cell, {});
  }
  Remove(cell);
  if (piece.block == SpecialBlockType::Chocolate) {
    // Keeps the chocolate from spreading when this cascade settles.
    explodedChocolate_ = true;
    if (view_) view_->Sound("Chocolate");
  } else if (view_) {
    view_->Sound("Marshmallow");
  }
}

// The cascade cycle.

void Board::ApplyGravityAsync(float delay) {
  ClearSuggestedMatch();
  StopHintTimer();
  inputLocked_ = true;
  // Counts the cycles under way, which may overlap; EndOfCycle takes one off again. Input stays
  // locked until the count is back at zero.
  ++busy_;
  Schedule(TaskKind::CycleFall, delay);
}

// First lets the pieces on the board drop, then fills the gaps from above. The model is final when
// this returns, and the view animates towards it.
void Board::ApplyGravityInternal() {
  const int w = width(), h = height();
  bool landed = false;
  for (int x = 0; x < w; ++x) {
    // From the bottom up, so that lower pieces have made room before the ones above look for it:
    // with pieces in rows 0 and 1 and gaps in rows 2 and 3, row 1 goes to 3 and then row 0 to 2.
    for (int y = h - 1; y >= 0; --y) {
      const Piece& piece = GetTile(x, y);
      if (!piece || piece.IsBlock()) continue;
      int target = -1;
      // The search passes over holes and occupied cells, so pieces fall through a hole, but a
      // block ends it.
      for (int r = y; r < h; ++r) {
        const Piece& below = GetTile(x, r);
        if (below.IsBlock()) break;
        if (!below && !IsHole(x, r)) target = r;
      }
      if (target < 0) continue;
      // `piece` refers to the cell itself, so it is copied before the cell is emptied.
      Piece moved = piece;
      At(x, y) = Piece{};
      // Its cell is where it goes, from the moment it starts to fall.
      moved.y = target;
      At(x, target) = moved;
      if (view_) {
        view_->Moved(moved.id, static_cast<float>(x), static_cast<float>(target), FALL_SECONDS, Ease::InQuad);
        view_->Trigger(moved.id, "Falling");
        if (!landed) view_->Sound("CandyFalling");
      }
      landed = true;
    }
  }
  for (int x = 0; x < w; ++x) {
    int n = 0;
    // Counts the gaps above the column's first block. Cells beneath a block get no new pieces.
    for (int y = 0; y < h && !GetTile(x, y).IsBlock(); ++y) n += !GetTile(x, y) && !IsHole(x, y);
    for (int y = 0; y < h && n > 0 && !GetTile(x, y).IsBlock(); ++y) {
      if (GetTile(x, y) || IsHole(x, y)) continue;
      Piece piece = CreateTile(x, y, true);
      At(x, y) = piece;
      // New pieces queue above the board: with three gaps at the top they start in rows -3, -2 and
      // -1, so each of them falls three rows and they keep their distance.
      EmitPlaced(piece, static_cast<float>(x), static_cast<float>(-n));
      if (view_) {
        view_->Moved(piece.id, static_cast<float>(x), static_cast<float>(y), FALL_SECONDS, Ease::InQuad);
        view_->Trigger(piece.id, "Falling");
      }
      --n;
    }
  }
}

bool Board::CheckCollectables() {
  std::vector<int> collected;
  // In each column the lowest piece decides, with empty cells and unbreakable blocks passed over.
  // One collectable per column is taken in a call; another resting on it comes down in the cycle
  // that EndOfCycle starts next.
  for (int x = 0; x < width(); ++x) {
    for (int y = height() - 1; y >= 0; --y) {
      const Piece& piece = GetTile(x, y);
      if (!piece || piece.IsBlock(SpecialBlockType::Unbreakable)) continue;
      if (piece.IsCollectable()) collected.push_back(Index(x, y));
      break;
    }
  }
  for (const int cell : collected) {
    const Piece piece = tiles_[cell];
    tiles_[cell] = Piece{};
    state_.AddCollectable(piece.collectable);
    UpdateScore(config_.GetTileScore(piece));
    if (view_) {
      const Cell at = CellAt(cell);
      view_->Effect(Fx::Collectable, 0, static_cast<float>(at.x), static_cast<float>(at.y));
      view_->Sound("Collectable");
    }
    Return(piece);
  }
  if (collected.empty()) return false;
  UpdateGoals();
  return true;
}

// Spreads by at most one cell each time the board settles, and not at all if a chocolate was
// destroyed since the last time. The shuffle decides which chocolate tries first; one without a
// free neighbour leaves it to the next.
void Board::ExpandChocolate() {
  if (explodedChocolate_) return;
  std::vector<int> chocolates;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    if (tiles_[i].IsBlock(SpecialBlockType::Chocolate)) chocolates.push_back(static_cast<int>(i));
  }
  if (chocolates.empty()) return;
  random_.Shuffle(chocolates);
  for (const int cell : chocolates) {
    const auto [x, y] = CellAt(cell);
    for (const Cell c : {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) {
      const Piece& taken = GetTile(c.x, c.y);
      if (!taken || taken.IsBlock()) continue;
      // PlaceSpecial overwrites the cell that `taken` refers to, so the old piece is copied first
      // and returned afterwards.
      const Piece old = taken;
      // A collectable that the chocolate eats is owed to the board again.
      if (old.IsCollectable()) eligibleCollectables_.push_back(old.collectable);
      PlaceSpecial(c.x, c.y, MakeBlock(SpecialBlockType::Chocolate));
      Return(old);
      if (view_) view_->Sound("ChocolateExpand");
      possibleSwaps_ = DetectPossibleSwaps();
      return;
    }
  }
}

void Board::EndOfCycle() {
  if (!currentlyAwarding_) HandleMatches(false);
  if (CheckCollectables()) ApplyGravityAsync(0);
  // Comes after the two calls above, each of which may open a new cycle. With one cycle running, a
  // match raises the count to 2 and this brings it to 1, so the board does not pass for settled in
  // mid-cascade.
  --busy_;
  // Only the last cycle to end may settle the board and ask whether the level has ended.
  if (busy_ > 0) return;
  if (!currentlyAwarding_) {
    StopHintTimer();
    // Has to run before the flag it reads is cleared two lines below.
    ExpandChocolate();
    inputLocked_ = false;
    explodedChocolate_ = false;
    StartHintTimer();
  }
  if (view_) view_->CheckEndGame();
}

// Input.

bool Board::IsCombo(Cell a, Cell b) const {
  // Looks at the kinds alone; that the cells are neighbours is for the caller to check. A colour
  // bomb combines with another bomb or any candy, and without a bomb both pieces have to be
  // striped or wrapped.
  const Piece& pa = GetTile(a.x, a.y);
  const Piece& pb = GetTile(b.x, b.y);
  if (!pa || !pb) return false;
  const bool bombA = pa.kind == PieceKind::ColorBomb, bombB = pb.kind == PieceKind::ColorBomb;
  if (bombA || bombB) return (bombA && (bombB || pb.IsCandy())) || (bombB && pa.IsCandy());
  const auto striped = [](const Piece& p) { return p.kind == PieceKind::Striped || p.kind == PieceKind::Wrapped; };
  return striped(pa) && striped(pb);
}

// Tells whether these two pieces could be exchanged, without doing it. It does not ask whether
// input is locked at the moment.
bool Board::AcceptsExchange(Cell a, Cell b) const {
  const Piece& pa = GetTile(a.x, a.y);
  const Piece& pb = GetTile(b.x, b.y);
  if (!pa || !pb || !Neighbours(a, b) || pa.IsBlock() || pb.IsBlock()) return false;
  if (ElementAt(a.x, a.y) == ElementType::Ice || ElementAt(b.x, b.y) == ElementType::Ice) return false;
  if (IsCombo(a, b)) return true;
  return std::ranges::any_of(possibleSwaps_, [&](const Swap& s) {
    return (s.tileA == pa.id && s.tileB == pb.id) || (s.tileA == pb.id && s.tileB == pa.id);
  });
}

void Board::Exchange(int selectedCell, int hitCell, TaskKind end, float seconds) {
  Piece selected = tiles_[selectedCell];
  Piece hit = tiles_[hitCell];
  // The view is told first, while each piece still holds its old position, which is the other
  // one's target.
  if (view_) {
    view_->Sorting(selected.id, 1);
    view_->Moved(selected.id, static_cast<float>(hit.x), static_cast<float>(hit.y), seconds, Ease::Linear);
    view_->Moved(hit.id, static_cast<float>(selected.x), static_cast<float>(selected.y), seconds, Ease::Linear);
  }
  // A piece carries its own position, so that has to be exchanged along with the cells.
  std::swap(selected.x, hit.x);
  std::swap(selected.y, hit.y);
  tiles_[hitCell] = selected;
  tiles_[selectedCell] = hit;
  // These are the positions after the exchange, where HandleMatches may put a new special candy.
  // The colours are noted by the caller beforehand.
  lastSelectedTile_ = selected.id, lastSelectedTileX_ = selected.x, lastSelectedTileY_ = selected.y;
  lastOtherSelectedTile_ = hit.id, lastOtherSelectedTileX_ = hit.x, lastOtherSelectedTileY_ = hit.y;
  selectedTile_ = 0;
  currentlySwapping_ = true;
  Schedule(end, seconds, {selected.id, hit.id});
}

// A press selects a piece, and the exchange begins as soon as the held pointer is over a
// neighbour, without waiting for the release. Combinations are tried before ordinary swaps, as
// they need no line.
void Board::HandleInput(const Pointer& pointer) {
  if (inputLocked_ || currentlySwapping_ || currentlyAwarding_) return;
  const auto hitPiece = [&]() -> const Piece& {
    return pointer.hit ? GetTile(pointer.hit->x, pointer.hit->y) : NO_PIECE;
  };
  if (pointer.down) {
    drag_ = true;
    const Piece& hit = hitPiece();
    if (hit) {
      if (ElementAt(hit.x, hit.y) == ElementType::Ice || hit.IsBlock()) return;
      selectedTile_ = hit.id;
      if (view_) view_->Trigger(hit.id, "Pressed");
    }
  }
  if (pointer.up) {
    drag_ = false;
    if (selectedTile_ && view_ && CellOf(selectedTile_) >= 0) view_->Trigger(selectedTile_, "Unpressed");
  }
  if (!drag_ || !selectedTile_) return;
  const int selectedCell = CellOf(selectedTile_);
  // A selection whose piece left the board is dropped, never written back.
  if (selectedCell < 0) {
    selectedTile_ = 0;
    return;
  }
  const Piece& hit = hitPiece();
  if (!hit || hit.id == selectedTile_ || hit.IsBlock()) return;
  if (view_) view_->Trigger(selectedTile_, "Unpressed");
  if (ElementAt(hit.x, hit.y) == ElementType::Ice) return;
  const Piece& selected = tiles_[selectedCell];
  if (!Neighbours({selected.x, selected.y}, {hit.x, hit.y})) return;
  const int hitCell = Index(hit.x, hit.y);
  if (IsCombo({hit.x, hit.y}, {selected.x, selected.y})) {
    Exchange(selectedCell, hitCell, TaskKind::ComboEnd, SWAP_SECONDS);
    PerformMove();
    return;
  }
  // The ids are copied, and direction and colours read, before Exchange, because both references
  // point into the board and would show the other piece afterwards.
  const int a = selected.id, b = hit.id;
  const bool possible = std::ranges::any_of(
      possibleSwaps_, [&](const Swap& s) { return (s.tileA == a && s.tileB == b) || (s.tileA == b && s.tileB == a); });
  if (possible) {
    swapDirection_ = selected.x == hit.x ? StripeDirection::Vertical : StripeDirection::Horizontal;
    if (selected.IsCandy()) lastSelectedCandyColor_ = selected.color;
    if (hit.IsCandy()) lastOtherSelectedCandyColor_ = hit.color;
    Exchange(selectedCell, hitCell, TaskKind::SwapEnd, SWAP_SECONDS);
    // The ids have changed cells, so the old list no longer describes this board.
    possibleSwaps_ = DetectPossibleSwaps();
    PerformMove();
    return;
  }
  // Refused: out and back, and nothing changes.
  if (view_) {
    view_->Sorting(a, 1);
    view_->Moved(a, static_cast<float>(hit.x), static_cast<float>(hit.y), REFUSE_SECONDS, Ease::Linear);
    view_->Moved(b, static_cast<float>(selected.x), static_cast<float>(selected.y), REFUSE_SECONDS, Ease::Linear);
    view_->Sound("Error");
  }
  // Blocks input for both halves of the refusal, 0.4 seconds in all. No move is spent.
  currentlySwapping_ = true;
  selectedTile_ = 0;
  Schedule(TaskKind::RefuseEnd, REFUSE_SECONDS, {a, b}, 0);
}

void Board::OnBoosterModeEnabled() {
  boosterArmed_ = true;
  StopHintTimer();
  ClearSuggestedMatch();
}

void Board::OnBoosterModeDisabled() {
  boosterArmed_ = false;
  StartHintTimer();
}

void Board::LeaveBoosterMode() {
  boosterArmed_ = false;
  if (view_) view_->DisableBoosterMode();
}

void Board::HandleBoosterInput(const Pointer& pointer, BoosterType booster) {
  // A booster waits for a settled board, as the player does.
  if (!pointer.down || inputLocked_ || currentlySwapping_ || currentlyAwarding_) return;
  // A copy, because the explosion clears the cell and the position is still needed afterwards.
  // Tapping no piece puts the booster away without using it up.
  const Piece hit = pointer.hit ? GetTile(pointer.hit->x, pointer.hit->y) : NO_PIECE;
  if (!hit) {
    LeaveBoosterMode();
    OnBoosterModeDisabled();
    return;
  }
  // The booster stays armed, and the player can choose another piece.
  if (hit.IsBlock(SpecialBlockType::Unbreakable) || hit.IsCollectable()) return;
  const int cell = Index(hit.x, hit.y);
  if (booster == BoosterType::Lollipop) {
    ExplodeTile(cell, false);
  } else if (booster == BoosterType::Bomb) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        // Read afresh on each round, since an earlier explosion may have emptied the cell.
        const Piece& piece = GetTile(hit.x + dx, hit.y + dy);
        if (piece && piece.destructable) ExplodeTile(Index(hit.x + dx, hit.y + dy), false, false);
      }
    }
  } else if (booster == BoosterType::ColorBomb) {
    ExplodeTile(cell, false);
    Piece bomb = Take(Pools::COLOR_BOMB);
    bomb.kind = PieceKind::ColorBomb;
    if (!GetTile(hit.x, hit.y))
      PlaceSpecial(hit.x, hit.y, bomb);
    else
      Return(bomb);
  }
  if (view_) view_->ConsumeBooster(booster);
  ApplyGravityAsync(0);
  LeaveBoosterMode();
}

// Exchanges two neighbouring pieces whether or not a line results, and spends no move. The booster
// is used up when the exchange ends, in the SwitchEnd task.
void Board::HandleSwitchBoosterInput(const Pointer& pointer) {
  if (inputLocked_ || currentlySwapping_ || currentlyAwarding_) return;
  if (pointer.down) {
    drag_ = true;
    const Piece& hit = pointer.hit ? GetTile(pointer.hit->x, pointer.hit->y) : NO_PIECE;
    if (!hit) {
      LeaveBoosterMode();
      OnBoosterModeDisabled();
      return;
    }
    selectedTile_ = hit.id;
  }
  if (pointer.up) {
    drag_ = false;
    return;
  }
  if (!drag_ || !selectedTile_) return;
  const int selectedCell = CellOf(selectedTile_);
  if (selectedCell < 0) {
    selectedTile_ = 0;
    return;
  }
  const Piece& hit = pointer.hit ? GetTile(pointer.hit->x, pointer.hit->y) : NO_PIECE;
  const Piece& selected = tiles_[selectedCell];
  if (!hit || hit.id == selectedTile_ || !Neighbours({selected.x, selected.y}, {hit.x, hit.y})) return;
  if (selected.IsCandy()) lastSelectedCandyColor_ = selected.color;
  if (hit.IsCandy()) lastOtherSelectedCandyColor_ = hit.color;
  Exchange(selectedCell, Index(hit.x, hit.y), TaskKind::SwitchEnd, SWAP_SECONDS);
  possibleSwaps_ = DetectPossibleSwaps();
}

// Combinations.

void Board::ResolveCombo(int idA, int idB) {
  // `idA` is the piece that gave way and `idB` the one the player dragged. Both are looked up
  // again, because the swap took time; if one is gone, the board just falls.
  const int cellA = CellOf(idA), cellB = CellOf(idB);
  if (cellA < 0 || cellB < 0) return ApplyGravityAsync(0);
  const Piece a = tiles_[cellA], b = tiles_[cellB];
  const int x = b.x, y = b.y;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const auto sound = [&](const char* name) {
    if (view_) view_->Sound(name);
  };
  const auto bombPart = [&] {
    ExplodeTileNonRecursive(a.kind == PieceKind::ColorBomb ? cellA : cellB);
    if (view_) view_->Effect(Fx::ColorBomb, 0, fx, fy);
    sound("ColorBomb");
  };
  const bool bombA = a.kind == PieceKind::ColorBomb, bombB = b.kind == PieceKind::ColorBomb;
  if (bombA && bombB) {
    // Two bombs clear every candy and bomb on the board; blocks and collectables stay.
    for (int i = static_cast<int>(tiles_.size()) - 1; i >= 0; --i) {
      if (tiles_[i].IsCandy() || tiles_[i].kind == PieceKind::ColorBomb) ExplodeTileNonRecursive(i);
    }
    sound("ColorBomb");
    return ApplyGravityAsync(0);
  }
  if (bombA || bombB) {
    // Refers to one of the copies above and not to the board, so kind and colour outlast the
    // explosions.
    const Piece& candy = bombA ? b : a;
    const CandyColor color = candy.color;
    bombPart();
    if (candy.kind == PieceKind::Candy) {
      for (int i = static_cast<int>(tiles_.size()) - 1; i >= 0; --i) {
        if (tiles_[i].IsCandy() && tiles_[i].color == color) ExplodeTileNonRecursive(i);
      }
      sound("ColorBomb");
      return ApplyGravityAsync(0);
    }
    // With a striped or wrapped partner, the candies of its colour, the partner included, are
    // turned into that kind. They stay visible for a while and then go off together in the
    // Generated task.
    std::vector<int> generated;
    for (int i = static_cast<int>(tiles_.size()) - 1; i >= 0; --i) {
      if (!tiles_[i].IsCandy() || tiles_[i].color != color) continue;
      ExplodeTileNonRecursive(i);
      if (tiles_[i]) continue;
      Piece made;
      if (candy.kind == PieceKind::Striped) {
        const bool vertical = random_.Range(0, 2) == 1;
        made = MakeCandy(PieceKind::Striped, color, vertical ? StripeDirection::Vertical : StripeDirection::Horizontal);
      } else {
        made = MakeCandy(PieceKind::Wrapped, color);
      }
      const Cell at = CellAt(i);
      PlaceSpecial(at.x, at.y, made);
      generated.push_back(made.id);
    }
    sound("ColorBomb");
    return ExplodeGeneratedTiles(std::move(generated));
  }
  // The cells are gathered first and exploded at the end, so the effects are shown for the full
  // board. Where a row crosses a column the cell is listed twice, and the second time finds it
  // empty.
  std::vector<int> listed;
  const auto row = [&](int r) {
    for (int i = 0; i < width(); ++i) {
      if (!GetTile(i, r)) continue;
      listed.push_back(Index(i, r));
      if (view_) view_->Effect(Fx::HorizontalStriped, 0, static_cast<float>(i), static_cast<float>(r));
    }
  };
  const auto column = [&](int c) {
    for (int i = 0; i < height(); ++i) {
      if (!GetTile(c, i)) continue;
      listed.push_back(Index(c, i));
      if (view_) view_->Effect(Fx::VerticalStriped, 0, static_cast<float>(c), static_cast<float>(i));
    }
  };
  const auto rowIf = [&](int r) {
    if (r >= 0 && r < height()) row(r);
  };
  const auto columnIf = [&](int c) {
    if (c >= 0 && c < width()) column(c);
  };
  if (a.kind == PieceKind::Wrapped && b.kind == PieceKind::Wrapped) {
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        // Two wrapped candies clear five by five cells around the centre, cut off at the edges.
        if (Inside(x + dx, y + dy)) ExplodeTileNonRecursive(Index(x + dx, y + dy));
      }
    }
    if (view_) view_->Effect(Fx::Wrapped, 0, fx, fy);
    sound("CandyWrap");
    return ApplyGravityAsync(0);
  }
  if (a.kind == PieceKind::Wrapped || b.kind == PieceKind::Wrapped) {
    // Wrapped with striped clears three rows and three columns: away from the edges of an 8 by 8
    // board that is 24 + 24 - 9 = 39 cells.
    for (int r = y - 1; r <= y + 1; ++r) rowIf(r);
    for (int c = x - 1; c <= x + 1; ++c) columnIf(c);
  } else if (a.direction == StripeDirection::Horizontal && b.direction == StripeDirection::Horizontal) {
    for (int r = y - 1; r <= y + 1; ++r) rowIf(r);
  } else if (a.direction == StripeDirection::Vertical && b.direction == StripeDirection::Vertical) {
    for (int c = x - 1; c <= x + 1; ++c) columnIf(c);
  } else {
    row(y);
    column(x);
  }
  for (const int cell : listed) ExplodeTileNonRecursive(cell);
  sound("LineVerticalHorizontal");
  ApplyGravityAsync(0);
}

void Board::ExplodeGeneratedTiles(std::vector<int> generated) {
  // The wait belongs to the move: the player may not swap before the new specials go off.
  inputLocked_ = true;
  // Keeps the board from counting as settled during the wait; the Generated task takes it off
  // again.
  ++busy_;
  StopHintTimer();
  Schedule(TaskKind::Generated, 1.5, std::move(generated));
}

// Possible exchanges, hints and regeneration.

std::vector<Swap> Board::DetectPossibleSwaps() {
  std::vector<Swap> swaps;
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) {
      if (!GetTile(x, y)) continue;
      // Looking right and down is enough to try each pair once. Blocks and iced pieces may appear
      // in the list, so input and hints have to filter them out.
      for (const Cell other : {Cell{x + 1, y}, Cell{x, y + 1}}) {
        if (!Inside(other.x, other.y) || !GetTile(other.x, other.y)) continue;
        // Tries the exchange on the board itself and undoes it. The pieces' own positions are not
        // touched, as HasMatch goes by cell, and the ids are read once everything is back.
        std::swap(At(x, y), At(other.x, other.y));
        const bool line = HasMatch(x, y) || HasMatch(other.x, other.y);
        std::swap(At(x, y), At(other.x, other.y));
        if (line) swaps.push_back({GetTile(x, y).id, GetTile(other.x, other.y).id});
      }
    }
  }
  return swaps;
}

void Board::StartHintTimer() {
  if (ended_ || boosterArmed_ || !Settled()) return;
  // Removes a hint that is still waiting, so there is one at most and its wait starts over.
  Cancel(TaskKind::Hint);
  Schedule(TaskKind::Hint, HINT_SECONDS);
}

void Board::StopHintTimer() { Cancel(TaskKind::Hint); }

void Board::ClearSuggestedMatch() {
  if (view_) {
    for (const int id : suggestedMatch_) {
      // Some of the highlighted pieces may have left the board since.
      if (CellOf(id) >= 0) view_->Trigger(id, "Reset");
    }
  }
  suggestedMatch_.clear();
}

// Expects `tile` to stand at the given cell, so HighlightRandomMatch calls it while the two pieces
// are exchanged. A horizontal line is preferred; the vertical one is shown when there is no
// horizontal.
std::vector<int> Board::GetTilesToHighlight(const Piece& tile, int x, int y) const {
  std::vector<int> highlight{tile.id};
  const auto run = [&](int dx, int dy) {
    for (int cx = x + dx, cy = y + dy;; cx += dx, cy += dy) {
      const Piece& piece = GetTile(cx, cy);
      if (!piece.IsCandy() || piece.color != tile.color) break;
      highlight.push_back(piece.id);
    }
  };
  if (HasHorizontalMatch(x, y)) {
    run(-1, 0), run(1, 0);
  } else if (HasVerticalMatch(x, y)) {
    run(0, -1), run(0, 1);
  }
  return highlight;
}

// Shows a possible move. Ordinary swaps come first, then a colour bomb beside a candy; if there is
// neither, the board is regenerated.
void Board::HighlightRandomMatch() {
  if (currentlyAwarding_ || ended_) return;
  ClearSuggestedMatch();
  std::vector<Swap> candidates;
  for (const Swap& swap : possibleSwaps_) {
    const int ca = CellOf(swap.tileA), cb = CellOf(swap.tileB);
    if (ca < 0 || cb < 0) continue;
    const Piece& a = tiles_[ca];
    const Piece& b = tiles_[cb];
    if (elements_[ca] == ElementType::Ice || elements_[cb] == ElementType::Ice || a.IsBlock() || b.IsBlock()) continue;
    candidates.push_back(swap);
  }
  const auto show = [&] {
    if (!view_) return;
    for (const int id : suggestedMatch_) view_->Trigger(id, "SuggestedMatch");
  };
  if (!candidates.empty()) {
    const Swap swap = candidates[hintRandom_.Range(0, static_cast<int>(candidates.size()))];
    const int ca = CellOf(swap.tileA), cb = CellOf(swap.tileB);
    // The copies keep their home positions while the cells are exchanged, so a's new place is b's
    // position: with a from (2,3) and b from (3,3), the test at (3,3) is for a's line. The cells
    // are put back before anything is shown.
    const Piece a = tiles_[ca], b = tiles_[cb];
    std::swap(tiles_[ca], tiles_[cb]);
    if (HasMatch(b.x, b.y))
      suggestedMatch_ = GetTilesToHighlight(a, b.x, b.y);
    else if (HasMatch(a.x, a.y))
      suggestedMatch_ = GetTilesToHighlight(b, a.x, a.y);
    std::swap(tiles_[ca], tiles_[cb]);
    return show();
  }
  for (int x = 0; x < width(); ++x) {
    for (int y = 0; y < height(); ++y) {
      const Piece& bomb = GetTile(x, y);
      if (bomb.kind != PieceKind::ColorBomb || ElementAt(x, y) != ElementType::None) continue;
      for (const Cell c : {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x, y + 1}}) {
        // A candy under ice is one the input would refuse to move.
        if (!GetTile(c.x, c.y).IsCandy() || ElementAt(c.x, c.y) == ElementType::Ice) continue;
        suggestedMatch_ = {bomb.id, GetTile(c.x, c.y).id};
        return show();
      }
    }
  }
  if (view_) view_->OpenPopup("RegenLevelPopup");
  Schedule(TaskKind::Regenerate, REGENERATION_SECONDS);
}

void Board::RegenerateLevel() {
  ++regenerations_;
  for (int x = 0; x < width(); ++x) {
    for (int y = 0; y < height(); ++y) {
      // Plain candies are replaced; special candies, blocks and collectables stay where they are.
      if (!GetTile(x, y).IsNormalCandy()) continue;
      const Piece old = GetTile(x, y);
      At(x, y) = Piece{};
      const Piece piece = CreateTile(x, y, false);
      At(x, y) = piece;
      EmitPlaced(piece, static_cast<float>(x), static_cast<float>(y));
      Return(old);
    }
  }
  possibleSwaps_ = DetectPossibleSwaps();
  // This also covers a new board that has no move either: the next hint finds none and regenerates
  // again.
  StartHintTimer();
}

// The award of the moves left.

void Board::AwardSpecialCandies() {
  // While this is set, input is ignored, and EndOfCycle neither resolves matches nor unlocks the
  // board.
  currentlyAwarding_ = true;
  StopHintTimer();
  Schedule(TaskKind::Award, 1.0, {}, 0);
}

// Step 0 announces the award, step 1 turns one plain candy into a special for each move left, half
// a second apart, and step 2 sets off one special per second until none is left. Each step
// schedules the next, and the win popup closes the chain.
void Board::AwardStep(int step) {
  if (step == 0) {
    if (view_) view_->OpenPopup("SpecialCandiesAwardPopup");
    return Schedule(TaskKind::Award, 1.5, {}, 1);
  }
  if (step == 1) {
    std::vector<int> normal;
    for (size_t i = 0; i < tiles_.size(); ++i) {
      if (tiles_[i].IsNormalCandy()) normal.push_back(static_cast<int>(i));
    }
    // With no plain candy left to turn, the moves left stay as they are.
    if (currentLimit_ > 0 && !normal.empty()) {
      int cell = -1;
      // Draws cells until one holds a plain candy. The test above made sure there is one, so the
      // loop comes to an end.
      do {
        cell = random_.Range(0, static_cast<int>(tiles_.size()));
      } while (!tiles_[cell].IsNormalCandy());
      Remove(cell);
      Piece made;
      if (level_.awardedSpecialCandyType == AwardedSpecialCandyType::Wrapped) {
        // The colour is drawn anew from the level's colours and need not be that of the candy it
        // replaces.
        made = MakeCandy(PieceKind::Wrapped, GetRandomCandyColor());
      } else {
        const bool vertical = random_.Range(0, 2) == 1;
        made = MakeCandy(PieceKind::Striped, GetRandomCandyColor(),
                         vertical ? StripeDirection::Vertical : StripeDirection::Horizontal);
      }
      const Cell at = CellAt(cell);
      PlaceSpecial(at.x, at.y, made);
      if (view_) view_->Sound("BoosterAward");
      --currentLimit_;
      UpdateLimitText();
      return Schedule(TaskKind::Award, 0.5, {}, 1);
    }
    // Goes straight on to the explosions within the same call.
    step = 2;
  }
  const auto special = std::ranges::find_if(tiles_, [](const Piece& p) { return p.IsSpecialCandy(); });
  if (special != tiles_.end()) {
    // The chain may set off other specials too, so the next step searches the board afresh.
    ExplodeTile(static_cast<int>(special - tiles_.begin()), false);
    ApplyGravityAsync(0);
    return Schedule(TaskKind::Award, 1.0, {}, 2);
  }
  if (view_) view_->OpenWinPopup();
}

}  // namespace Tessaro::Game::Common
