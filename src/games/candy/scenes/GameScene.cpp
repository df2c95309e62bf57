// The game screen: the board's pieces as pictures that follow the rules' events, the pointer routed to the rules, and
// the flow of a level from its goals to its end.
#include <cmath>

#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/BackController.h"
#include "games/candy/scenes/CandyPopups.h"
#include "games/candy/shell/BoosterStock.h"
#include "games/candy/shell/Progress.h"
#include "games/candy/shell/Transition.h"

namespace Tessaro::Game::Scenes {
namespace {

using namespace Common;
using Vantor::Marrek::Navigation::BackController;
// `OnStart` registers the back listener under this key and `OnDestroy` removes it by the same one,
// so the two must stay in step.
constexpr char BACK_KEY[] = "vizeRovirGameBack";
constexpr float MAX_CELL = 150;
// Taken once from the height, so it is the top and bottom margins together.
constexpr float BOARD_MARGIN = 150;
/// What each side column takes of the width, with its margins.
constexpr float SIDE_COLUMN = 620;
// These three are offsets from the anchors at full size; `BuildGame` places the columns by them
// and `FitColumns` multiplies them by its scale.
constexpr Vec2 LEFT_COLUMN{310, -20};
constexpr Vec2 BOOSTER_COLUMN{-200, -90};
constexpr Vec2 PAUSE_BUTTON{-150, -140};
// The order of the buttons in the bar, from which `BuildGame` makes them; the hints in
// `ShowBoosters` go by the enum's values instead.
constexpr BoosterType BOOSTERS[] = {BoosterType::Lollipop, BoosterType::Bomb, BoosterType::Switch,
                                    BoosterType::ColorBomb};

std::string BoosterPicture(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop:
      return "Candy/Menu/Lollipop";
    case BoosterType::Bomb:
      return "Candy/Menu/Bomb";
    case BoosterType::Switch:
      return "Candy/Menu/Switch";
    case BoosterType::ColorBomb:
      return "Candy/Menu/Rainbow";
  }
  return "";
}

/// A piece under the finger: it hands the press to the screen, which follows the finger over the board.
class PieceTouch : public Component, public PressHandler {
 public:
  // `BuildGame` sets this as the pool makes the piece; the handlers use it without a test.
  GameScene* game = nullptr;
  void OnPress(const PointerEvent& event) override { game->PointerDown(event.position); }
  void OnRelease(const PointerEvent& event) override {
    // A release that ends a drag is left to the board's `OnDragEnd`, so that the finger counts as
    // held for the whole drag.
    if (!event.dragging) game->PointerUp();
  }
};

/// The board itself: a press on it, and the drag that follows a press on a piece.
class BoardTouch : public Component, public PressHandler, public DragHandler {
 public:
  GameScene* game = nullptr;
  void OnPress(const PointerEvent& event) override { game->PointerDown(event.position); }
  void OnRelease(const PointerEvent& event) override {
    if (!event.dragging) game->PointerUp();
  }
  // A drag only moves the stored point; the press that came before it has already marked the
  // pointer as held.
  void OnDragBegin(const PointerEvent& event) override { game->PointerMoved(event.position); }
  void OnDrag(const PointerEvent& event) override { game->PointerMoved(event.position); }
  void OnDragEnd(const PointerEvent&) override { game->PointerUp(); }
};

/// The dark cover over the screen while a booster waits for its target: a press on it is a press beside the board.
class BoosterPanelTouch : public Component, public PressHandler {
 public:
  GameScene* game = nullptr;
  void OnPress(const PointerEvent& event) override { game->PointerDown(event.position); }
  // This cover follows no drags, so it passes on each release, dragged or not; otherwise the
  // pointer would stay held.
  void OnRelease(const PointerEvent&) override { game->PointerUp(); }
};

// Removes only the swaying component, not the node, and does nothing when there is none.
void StopIdle(Node node) {
  if (const Ref<Idle> idle = node.Get<Idle>()) Destroy(idle);
}

}  // namespace

// Cells count from the top left with y downwards, while the layout has its origin in the middle
// with y upwards. On a 9 by 9 level with cells of 100, cell (0, 0) lands at (-400, 400) and (4, 4)
// at (0, 0). Fractions and rows outside the board work too: y = -1 gives 500, one cell above the
// top row.
Vec2 GameScene::CellPosition(float x, float y) const {
  return {(x - static_cast<float>(level.width - 1) / 2) * cell, (static_cast<float>(level.height - 1) / 2 - y) * cell};
}

std::optional<Cell> GameScene::CellAt(Vec2 screen) const {
  // The 2D world is asked which piece holds the pointer's point; the cell is where the board holds that piece.
  const std::optional<Vec2> local = ScreenToLocal(piecesNode, screen);
  // A point that cannot be brought into the layer's space hits nothing.
  if (!local) return std::nullopt;
  const Vec3 world = piecesNode.ToWorld(Vec3(local->x, local->y, 0));
  for (const Ref<Collider2D>& collider : Physics2D::OverlapPoint({world.x, world.y})) {
    const Node hit = collider->Object();
    // Only pieces that take the pointer get this tag, in `BuildGame`; other colliders under the
    // point are passed over.
    if (hit.Tag() != "Tile") continue;
    // `pieces_` is keyed by id, so finding the id of a node takes a walk over the map. A piece
    // that is shrinking away has already left the map and is skipped.
    const auto found = std::ranges::find_if(pieces_, [&hit](const auto& entry) { return entry.second == hit; });
    if (found == pieces_.end()) continue;
    // Cells are numbered row by row: on a board 9 wide, index 14 is x = 5, y = 1. This `cell` is
    // an index and hides the member of that name, which is a size. A falling piece answers with
    // the cell the rules hold for it, not the one it is drawn over.
    for (int cell = 0; cell < level.width * level.height; ++cell) {
      if (board.TileAt(cell).id == found->first) return Cell{cell % level.width, cell / level.width};
    }
  }
  return std::nullopt;
}

// An unknown id gives an empty node, which the callers test for; the rules may name a piece whose
// picture is already gone.
Node GameScene::PieceNode(int id) const {
  const auto found = pieces_.find(id);
  return found == pieces_.end() ? Node() : found->second;
}

void GameScene::OnStart() {
  BackController::Instance().RegisterBackListener(BACK_KEY, {this, &GameScene::Pause});
  // The pools must be filled before `StartLevel`, which takes the cloth and the pieces from them.
  InitializeObjectPools();
  StartLevel();
  // The advert that the out-of-moves popup may offer is made ready while the child plays.
  LoadRewardedAd();
}

void GameScene::InitializeObjectPools() {
  for (const Ref<Core::ObjectPool>& pool : tilePool->pools) pool->Initialize();
  for (const Ref<Core::ObjectPool>& pool : fxPool->All()) pool->Initialize();
}

// An empty node, or one that belongs to no pool, is left as it is.
void GameScene::Return(Node node) {
  if (!node) return;
  if (const Ref<Core::PooledObject> pooled = node.Get<Core::PooledObject>(); pooled && pooled->pool) {
    pooled->pool->ReturnObject(node);
  }
}

void GameScene::OnDestroy() { BackController::Instance().UnregisterBackListener(BACK_KEY); }

// Sets up an attempt from nothing, both when the screen opens and when `RestartGame` asks. The
// order matters: the old pictures go back, then the cell's size is settled, then the board loads,
// since `Placed` sizes and places pieces by `cell`.
void GameScene::StartLevel() {
  CandyGameManager& manager = Loader();
  // No level has been chosen when the number is below 1; the next one in the player's progress is
  // taken.
  if (manager.lastSelectedLevel < 1) manager.lastSelectedLevel = Progress::NextLevel();
  // The file is read only when the number differs from the level in hand. A level that fails to
  // load is replaced by level 1, and if that fails as well, the level in hand stays.
  if (level.id != manager.lastSelectedLevel) {
    auto loaded = FileUtils::LoadJsonFile<Level>("Levels/" + std::to_string(manager.lastSelectedLevel));
    if (!loaded) loaded = FileUtils::LoadJsonFile<Level>("Levels/1");
    if (loaded) level = std::move(*loaded);
  }
  // What the last attempt left goes back to its pools; the board returns its own pieces as it is set up again.
  resetting_ = true;
  for (auto& [id, node] : pieces_) Return(node);
  // Once the map is empty, a `Returned` for an old id finds no picture, so nothing is given back
  // to its pool twice.
  pieces_.clear();
  moves_.clear();
  for (const Ref<Core::ObjectPool>& pool : fxPool->All()) pool->Reset();
  // Delayed steps of the last attempt compare this number with the one they captured, and so do
  // nothing after a restart.
  ++attempt_;
  ended_ = false;
  award = false;
  boosterMode.reset();
  // A press from the last attempt must not act on the new board.
  pointerHeld_ = pressed_ = released_ = false;
  phase = Phase::Goals;

  // The cells: a checkered cloth under every cell that is not a hole.
  const Node cells = boardNode.Find("Cells");
  // The old cloth goes back before the new one is laid, as the next level may have another size or
  // other holes.
  tilePool->Get(Pools::LIGHT_BG).Reset();
  tilePool->Get(Pools::DARK_BG).Reset();
  // The board takes the height left between the margins, and the width left between the two columns. On a narrow
  // screen the columns shrink, down to two thirds, so that a cell keeps a twelfth of the screen's height.
  const Vec2 screen = boardNode.Parent().Size();
  // The width left over if each cell is a twelfth of the height. On a 1920 by 1080 screen with 9
  // columns that is 1920 - 810 = 1110, so each side gets 555, between the limits of about 413 and
  // 620, and the columns are drawn at about 0.9 of their size.
  const float wanted = screen.x - static_cast<float>(level.width) * screen.y / 12;
  const float side = std::clamp(wanted / 2, SIDE_COLUMN * 2 / 3, SIDE_COLUMN);
  FitColumns(side / SIDE_COLUMN);
  const Vec2 room = screen - Vec2(2 * side, BOARD_MARGIN);
  // The smallest of three limits, rounded down. In the same example with 9 rows: 150 at most, 930
  // / 9 = 103.3 by height and 810 / 9 = 90 by width, so the cell is 90.
  cell = std::floor(
      std::min({MAX_CELL, room.y / static_cast<float>(level.height), room.x / static_cast<float>(level.width)}));
  // The extra 40 is the inset of 20 on each side that `BuildGame` gives the layers, so the cells
  // fill a layer exactly.
  boardNode.SetSize({cell * static_cast<float>(level.width) + 40, cell * static_cast<float>(level.height) + 40});
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      const LevelTile* tile = level.Cell(x, y);
      // Only a hole is left bare; a cell with no tile at all still gets its square.
      if (tile && dynamic_cast<const HoleTile*>(tile)) continue;
      const bool light = (x + y) % 2 == 0;
      const Node back = tilePool->Get(light ? Pools::LIGHT_BG : Pools::DARK_BG).GetObject();
      back.SetParent(cells, false);
      back.SetSize(Vec2(cell));
      back.SetAnchoredPosition(CellPosition(static_cast<float>(x), static_cast<float>(y)));
    }
  }

  // The view is set before loading, so that whatever the board reports while it loads reaches this
  // screen.
  board.SetView(this);
  // The draw is widened to 64 bits before it is multiplied, so the product cannot overflow. Adding
  // the attempt gives two attempts different seeds even when the draw is the same: a draw of 5 on
  // attempt 2 gives 39597.
  board.Load(level, manager.gameConfig, static_cast<uint64_t>(Random::Range(1, 1 << 30)) * 7919 + attempt_);
  resetting_ = false;
  limitTitle->text = (level.limitType == LimitType::Time ? "Tempo" : "Jogadas");
  LimitChanged();
  // A score of -1 is never shown, so the call with 0 below is not skipped as unchanged and clears
  // the last attempt's score.
  shownScore_ = -1;
  ScoreChanged(0);
  progressBar->Fill(level.score1, level.score2, level.score3);
  // The phase is still `Goals`, so the cards are brought up to date without sounds or pulses.
  GoalsChanged();
  ShowBoosters();
  // This comes last because it may start play at once, when no popup opens.
  OpenGoals();
}

void GameScene::FitColumns(float scale) {
  // Each column keeps its margin to its edge in proportion, and so stays clear of the board.
  const Node canvas = boardNode.Parent();
  for (const auto& [name, place] : {std::pair("GameUi", LEFT_COLUMN), std::pair("BoosterBar", BOOSTER_COLUMN),
                                    std::pair("SettingsButton", PAUSE_BUTTON)}) {
    // The offset shrinks along with the column: at two thirds, the booster bar's -200 becomes
    // about -133.
    if (const Node node = canvas.Find(name)) node.SetScale(scale).SetAnchoredPosition(place * scale);
  }
}

void GameScene::OpenGoals() {
  Core::Popup* popup = scene->OpenPopup<Popups::LevelGoalsPopup>(
      "Popups/LevelGoalsPopup", [this](Popups::LevelGoalsPopup& goals) { goals.Fill(level, *this); });
  Play("PopupOpen");
  // Without a popup nothing would lead on to play, so the level starts at once.
  if (!popup) StartGame();
}

void GameScene::StartGame() {
  // A second call in the same attempt does nothing, so the board is started once.
  if (phase != Phase::Goals) return;
  phase = Phase::Playing;
  board.StartGame();
}

void GameScene::OnUpdate() {
  // The hold is set before the board advances, so that no time is taken from the limit in a frame
  // that has a popup open. The board itself still advances, and pieces in motion can finish.
  board.HoldCountdown(scene->HasPopup() || phase != Phase::Playing);
  board.Advance(Time::Delta());
  if (phase == Phase::Playing && !scene->HasPopup() && !Core::Transition::Running()) {
    // Events that arrived since the last update are handed over together. The cell is looked up
    // only for a press or a held pointer, so a plain release carries none, while a quick tap that
    // goes down and up between two updates still carries its cell.
    Pointer pointer{.down = pressed_, .up = released_};
    if (pressed_ || pointerHeld_) pointer.hit = CellAt(pointerAt_);
    if (boosterMode == BoosterType::Switch) {
      board.HandleSwitchBoosterInput(pointer);
    } else if (boosterMode) {
      board.HandleBoosterInput(pointer, *boosterMode);
    } else {
      board.HandleInput(pointer);
    }
  }
  // The flags last for one update and are dropped even when input was not allowed, so a tap made
  // under a popup is not played out after it closes.
  pressed_ = released_ = false;
}

void GameScene::PointerDown(Vec2 screen) {
  pointerHeld_ = pressed_ = true;
  pointerAt_ = screen;
}

// Only the point is kept; `OnUpdate` looks up its cell once per frame, however many moves arrive.
void GameScene::PointerMoved(Vec2 screen) { pointerAt_ = screen; }

void GameScene::PointerUp() {
  // A release without a press in hand is ignored, so a second report of the same release has no
  // effect.
  if (!pointerHeld_) return;
  pointerHeld_ = false;
  released_ = true;
}

void GameScene::Placed(const Piece& piece, float x, float y) {
  // If the id already has a picture, that one goes back first; otherwise the map would lose track
  // of it when the entry is replaced.
  if (const Node old = PieceNode(piece.id)) Return(old);
  const Node node = tilePool->Get(piece.pool).GetObject();
  const bool overlay = piece.kind == PieceKind::Overlay;
  node.SetParent(piecesNode, false);
  node.SetName(piece.Name());
  // A piece leaves a small gap to its neighbours, 94 in a cell of 100, while an overlay covers its
  // cell.
  node.SetSize(Vec2(overlay ? cell : cell * 0.94f));
  node.SetAnchoredPosition(CellPosition(x, y));
  // A piece taken again looks new: whole, upright, opaque, and with nothing sending it back.
  node.SetScale({1, 1, 1});
  node.SetAngle(0);
  node.Get<Image>()->color.a = 1;
  // The collider covers the whole cell, so that a finger between two pieces still finds one.
  if (const Ref<BoxCollider2D> collider = node.Get<BoxCollider2D>()) collider->size = Vec2(cell);
  // `Returned` switches this timer on and the touch off; both must be put back here, or a reused
  // piece would vanish or ignore the finger.
  node.Get<Core::AutoKillPooled>()->SetEnabled(false);
  if (const Ref<PieceTouch> touch = node.Get<PieceTouch>()) touch->SetEnabled(true);
  pieces_[piece.id] = node;
}

// Starts a move and keeps its handle, so that `Returned` can stop it. The rules have their own set
// of easings; whatever is not `InQuad` runs linear.
void GameScene::Moved(int id, float x, float y, float seconds, Common::Ease ease) {
  const Node node = PieceNode(id);
  if (!node) return;
  TweenHandle move = Tween::MoveAnchored(node, CellPosition(x, y), seconds)
                         .Ease(ease == Common::Ease::InQuad ? Engine::Ease::InQuad : Engine::Ease::Linear);
  moves_[id].push_back(move);
}

void GameScene::Returned(const Piece& piece) {
  if (const auto found = moves_.find(piece.id); found != moves_.end()) {
    // A move still running would drag the picture along after its pool had handed it to another
    // piece.
    for (const TweenHandle& move : found->second) move.Cancel();
    moves_.erase(found);
  }
  const Node node = PieceNode(piece.id);
  // The id is forgotten at once, though the picture takes a moment to shrink, so later events and
  // `CellAt` no longer find it.
  pieces_.erase(piece.id);
  if (!node) return;
  // During a new set-up there is no shrinking, as the same pictures may be wanted straight away.
  if (resetting_) {
    Return(node);
    return;
  }
  // It shrinks away, and its pool takes it back a moment later.
  if (const Ref<PieceTouch> touch = node.Get<PieceTouch>()) touch->SetEnabled(false);
  Tween::Scale(node, Vec3(0, 0, 1), 0.15f);
  const Ref<Core::AutoKillPooled> later = node.Get<Core::AutoKillPooled>();
  // Slightly longer than the shrinking of 0.15 s, so that it can end before the piece goes back.
  later->time = 0.16f;
  later->SetEnabled(true);
}

void GameScene::Trigger(int id, std::string_view name) {
  const Node node = PieceNode(id);
  if (!node) return;
  if (name == "Pressed") {
    Tween::Scale(node, Vec3(1.15f, 1.15f, 1), 0.08f);
  } else if (name == "Unpressed" || name == "Reset") {
    // The hint's pulse has to stop first, or it would work against the return to full size.
    StopIdle(node);
    Tween::Scale(node, Vec3(1, 1, 1), 0.08f);
  } else if (name == "SuggestedMatch") {
    // The hint may come again while the piece is already pulsing; a second pulse is not added.
    if (!node.Get<Idle>()) Idle::Add(node, {.pulse = 0.12f, .period = 0.7f});
  } else if (name == "Falling") {
    node.SetScale({1, 1, 1});
  }
}

void GameScene::Sorting(int id, int order) {
  const Node node = PieceNode(id);
  if (!node) return;
  // Layers stand for drawing order: below 0 goes under the pieces, 0 among them and above 0 over
  // them. All have the same insets, so a position means the same cell in each.
  const Node layer = boardNode.Find(order < 0 ? "Under" : order > 0 ? "Over" : "Pieces");
  if (node.Parent() != layer) node.SetParent(layer);
}

// Gives an empty node when there is no pool for the effect; a caller that goes on to change the
// result must test it.
Node GameScene::TakeEffect(Core::ObjectPool* pool, Vec2 at, Vec2 size) {
  if (!pool) return {};
  const Node effect = pool->GetObject();
  effect.SetParent(boardNode.Find("Effects"), false);
  effect.SetSize(size);
  effect.SetAnchoredPosition(at);
  // The effect plays from its first frame here, at its size.
  if (const Ref<EffectPlayer> player = effect.Get<EffectPlayer>()) player->OnEnable();
  return effect;
}

void GameScene::Effect(Fx fx, int variant, float x, float y) {
  const Vec2 at = CellPosition(x, y);
  switch (fx) {
    case Fx::Spawn:
      TakeEffect(fxPool->spawnParticles.Get(), at, Vec2(cell));
      return;
    case Fx::CandyExplosion:
      // The variant is the candy's colour as a number from 0 to 5; outside that range nothing is
      // shown.
      if (variant >= 0 && variant < 6) {
        TakeEffect(fxPool->GetCandyExplosionPool(static_cast<CandyColor>(variant)), at, Vec2(cell));
      }
      return;
    case Fx::HorizontalStriped:
    case Fx::VerticalStriped: {
      const bool horizontal = fx == Fx::HorizontalStriped;
      // The beam spans the whole board along its line: on 9 columns with cells of 90 it is 810
      // long and 63 thick. It is centred on the board along that line and on the piece across it.
      const float length = cell * static_cast<float>(horizontal ? level.width : level.height);
      const Node beam = TakeEffect(
          fxPool->GetStripedCandyExplosionPool(horizontal ? StripeDirection::Horizontal : StripeDirection::Vertical),
          horizontal ? Vec2(0, at.y) : Vec2(at.x, 0), {length, cell * 0.7f});
      // The size is given for a lying beam, so a vertical one is turned upright.
      if (beam) beam.SetAngle(horizontal ? 0 : 90);
      return;
    }
    case Fx::Wrapped:
      TakeEffect(fxPool->wrappedCandyExplosion.Get(), at, Vec2(cell));
      return;
    case Fx::ColorBomb:
      TakeEffect(fxPool->colorBombExplosion.Get(), at, Vec2(cell));
      return;
    case Fx::Honey:
      TakeEffect(fxPool->GetElementExplosion(ElementType::Honey), at, Vec2(cell));
      return;
    case Fx::Ice:
      TakeEffect(fxPool->GetElementExplosion(ElementType::Ice), at, Vec2(cell));
      return;
    case Fx::Syrup:
      TakeEffect(fxPool->GetElementExplosion(ElementType::Syrup1), at, Vec2(cell));
      return;
    case Fx::Marshmallow:
      TakeEffect(fxPool->GetSpecialBlockExplosion(SpecialBlockType::Marshmallow), at, Vec2(cell));
      return;
    case Fx::Chocolate:
      TakeEffect(fxPool->GetSpecialBlockExplosion(SpecialBlockType::Chocolate), at, Vec2(cell));
      return;
    case Fx::Collectable:
      TakeEffect(fxPool->collectableExplosion.Get(), at, Vec2(cell));
      return;
  }
}

void GameScene::Sound(std::string_view name) { Play(std::string(name)); }

void GameScene::ScoreChanged(int score) {
  if (score == shownScore_) return;
  shownScore_ = score;
  scoreText->text = (std::to_string(score));
  progressBar->UpdateProgressBar(score);
}

void GameScene::LimitChanged() {
  limitText->text = (board.LimitText());
  limitText->size = level.limitType == LimitType::Time ? 96 : 130;
}

// Brings each card up to date with the counts. It runs on the rules' event, when a level is set up
// and again when the cards have been made anew.
void GameScene::GoalsChanged() {
  const GameState& state = board.gameState();
  size_t card = 0;
  for (const auto& goal : level.goals) {
    // A score goal has no card, so it must not use up a place; the cards have to stand in the
    // order of the remaining goals. With no cards made yet, the loop ends at the first goal that
    // needs one.
    if (dynamic_cast<const ReachScoreGoal*>(goal.get())) continue;
    if (card >= goalCards.size()) break;
    const Node node = goalCards[card++];
    const Ref<Label> amount = node.Find("Amount").Get<Label>();
    const Node tick = node.Find("Tick");
    int left = 0;
    bool counting = true;
    if (const auto* g = dynamic_cast<const CollectCandyGoal*>(goal.get())) {
      // Collecting past the goal makes this negative: a goal of 20 with 23 collected leaves -3,
      // which counts as done and is written as 0.
      left = g->amount - state.collectedCandies.at(g->candyType);
    } else if (const auto* g = dynamic_cast<const CollectElementGoal*>(goal.get())) {
      left = g->amount - state.collectedElements.at(g->elementType);
    } else if (const auto* g = dynamic_cast<const CollectSpecialBlockGoal*>(goal.get())) {
      left = g->amount - state.collectedSpecialBlocks.at(g->specialBlockType);
    } else if (const auto* g = dynamic_cast<const CollectCollectableGoal*>(goal.get())) {
      left = g->amount - state.collectedCollectables.at(g->collectableType);
    } else {
      // A goal of any other kind has no number to count down; it is done once all the chocolate is
      // destroyed.
      counting = false;
    }
    const bool done = counting ? left <= 0 : state.destroyedAllChocolates;
    const std::string text = counting ? std::to_string(std::max(left, 0)) : "Todos";
    // The tick is still off only the first time the goal is found done, so the sound and the pulse
    // come once. The delay on the second tween equals the length of the first, so they run one
    // after the other.
    if (done && !tick.IsActive() && phase != Phase::Goals) {
      Play("ReachedGoal");
      Tween::Scale(node, Vec3(1.2f, 1.2f, 1), 0.1f);
      Tween::Scale(node, Vec3(1, 1, 1), 0.1f).Delay(0.1f);
    } else if (amount && amount->text != text && phase != Phase::Goals) {
      Tween::Scale(amount->Object(), Vec3(1.3f, 1.3f, 1), 0.08f);
      Tween::Scale(amount->Object(), Vec3(1, 1, 1), 0.08f).Delay(0.08f);
    }
    tick.SetActive(done);
    if (amount) {
      amount->text = (text);
      amount->Object().SetActive(!done);
    }
  }
}

void GameScene::Compliment(ComplimentType type) {
  // Cascades after the end, such as those of the award, bring no compliments.
  if (phase != Phase::Playing) return;
  const Node node = fxPool->complimentTextPool->GetObject();
  node.SetParent(complimentNode, false);
  node.Get<ComplimentText>()->SetComplimentType(type);
}

void GameScene::OpenPopup(std::string_view name) {
  // Any name but the award's is treated as the rebuilt board's message, which stays twice as long.
  const bool awardPopup = name == "SpecialCandiesAwardPopup";
  scene->OpenPopup<Popups::TimedPopup>(std::string("Popups/") + std::string(name), [awardPopup](Popups::TimedPopup& p) {
    p.seconds = awardPopup ? 1.5f : 3.0f;
    p.regen = !awardPopup;
  });
}

// Asks the rules whether the attempt is over and, if so, stops play and chooses what follows: the
// offer to go on, the award, or the win popup.
void GameScene::CheckEndGame() {
  // The phase changes below, so further calls in the same attempt stop here until `Continue` sets
  // it back.
  if (phase != Phase::Playing) return;
  const Ending ending = DecideEnding(board);
  if (ending == Ending::None) return;
  board.EndGame();
  phase = Phase::Finished;
  boosterMode.reset();
  ShowBoosters();
  // Captured by value: if the player restarts within the 0.75 s, `attempt_` has moved on, say from
  // 3 to 4, and the popup of the old attempt does not open.
  const uint64_t attempt = attempt_;
  if (ending == Ending::Loss) {
    After(Seconds(0.75f), [this, attempt] {
      if (attempt == attempt_) OpenNoMovesOrTime();
    });
    return;
  }
  // The unlocking does not wait for the award or the popup.
  Loader().unlockedNextLevel = Progress::UnlockAfterWin(level);
  if (ending == Ending::WinWithAward) {
    award = true;
    board.AwardSpecialCandies();
    // Nothing is scheduled on this path; `OpenWinPopup` is one of the board's own events.
    return;
  }
  After(Seconds(0.75f), [this, attempt] {
    if (attempt == attempt_) OpenWinPopup();
  });
}

void GameScene::OpenWinPopup() {
  // Keeps the result from being stored, and the popup from opening, more than once in an attempt.
  if (ended_) return;
  ended_ = true;
  const int score = board.gameState().score;
  const int stars = Progress::StoreResult(level, score);
  Play("Win");
  scene->OpenPopup<Popups::WinPopup>("Popups/WinPopup",
                                     [this, score, stars](Popups::WinPopup& p) { p.Fill(level, score, stars, *this); });
}

void GameScene::OpenNoMovesOrTime() {
  scene->OpenPopup<Popups::NoMovesOrTimePopup>("Popups/NoMovesOrTimePopup",
                                               [this](Popups::NoMovesOrTimePopup& p) { p.Fill(level, *this); });
}

void GameScene::OpenLosePopup() {
  // The life is taken here and not when the moves run out, so going on through `Continue` costs
  // none.
  if (CandyGameManager::instance && CandyGameManager::instance->livesSystem) {
    CandyGameManager::instance->livesSystem->RemoveLife();
  }
  Play("Lose");
  scene->OpenPopup<Popups::LosePopup>("Popups/LosePopup", [this](Popups::LosePopup& p) { p.Fill(level, *this); });
}

void GameScene::Continue() {
  // Only an attempt that has ended without its win popup can go on; afterwards `CheckEndGame` can
  // end it again.
  if (phase != Phase::Finished || ended_) return;
  phase = Phase::Playing;
  board.Continue();
}

void GameScene::RestartGame() {
  // An id of 0 never matches the chosen level, so `StartLevel` reads its file afresh. The id is
  // back before the next update, so the goal cards are kept when the same level loads.
  level.id = 0;
  StartLevel();
}

void GameScene::Pause() {
  if (phase == Phase::Finished || ended_) return;
  if (Core::Popup* top = scene->TopPopup()) {
    // The same key or button that opens the settings closes them again. Any other popup on top
    // stays open and the press is dropped.
    if (dynamic_cast<Popups::InGameSettingsPopup*>(top)) top->Close();
    return;
  }
  if (phase != Phase::Playing) return;
  Play("PopupOpen");
  scene->OpenPopup<Popups::InGameSettingsPopup>("Popups/InGameSettingsPopup",
                                                [this](Popups::InGameSettingsPopup& p) { p.Fill(*this); });
}

void GameScene::OnBoosterPressed(BoosterType type) {
  if (phase != Phase::Playing || scene->HasPopup()) return;
  // A locked booster ignores the press.
  const auto available = level.availableBoosters.find(type);
  if (available == level.availableBoosters.end() || !available->second) return;
  // Pressing the armed booster again puts it back without using it up; the stock changes only in
  // `ConsumeBooster`.
  if (boosterMode == type) {
    boosterMode.reset();
    board.OnBoosterModeDisabled();
    ShowBoosters();
    return;
  }
  if (BoosterStock::Amount(type) > 0) {
    // Armed during a cascade too: its target waits for the settled board.
    if (board.currentlyAwarding()) return;
    // Another booster may already be armed; this one simply takes its place.
    boosterMode = type;
    board.OnBoosterModeEnabled();
    ShowBoosters();
    return;
  }
  scene->OpenPopup<Popups::BuyBoostersPopup>("Popups/BuyBoostersPopup",
                                             [this, type](Popups::BuyBoostersPopup& p) { p.Fill(type, this); });
}

void GameScene::ConsumeBooster(BoosterType type) {
  BoosterStock::Consume(type);
  ShowBoosters();
}

// The board asks for this itself, so unlike the cancelling press in `OnBoosterPressed` it does not
// report back to the board.
void GameScene::DisableBoosterMode() {
  boosterMode.reset();
  ShowBoosters();
}

void GameScene::ShowBoosters() {
  // Only a change between armed and not armed starts a fade; other calls, after a purchase for
  // instance, leave a running one alone.
  if (ingameBoosterPanel && boosterMode.has_value() != panelShown_) {
    // It fades in over 0.4 s and then takes the pointer; it fades out over 0.2 s and lets it go.
    panelShown_ = boosterMode.has_value();
    // The opposite fade may still be running, and its completion would set the pointer's state the
    // wrong way round.
    Tween::Cancel(ingameBoosterPanel->Object());
    const Ref<Image> panel = ingameBoosterPanel;
    // Holds its own reference to the panel, as it is called again when the fade ends, long after
    // this method has returned.
    const auto takePointer = [panel](bool taken) {
      if (!panel) return;
      panel->blocksPointer = taken;
      panel->Object().Get<BoosterPanelTouch>()->SetEnabled(taken);
    };
    takePointer(false);
    const bool shown = panelShown_;
    Tween::Alpha(panel->Object(), shown ? 0.6f : 0, shown ? 0.4f : 0.2f).OnComplete({*this, [takePointer, shown] {
                                                                                       takePointer(shown);
                                                                                     }});
  }
  if (boosterHint) {
    static const char* HINTS[] = {"Selecione um espaço para o Pirulito:", "Selecione um espaço para a Bombinha:",
                                  "Troque dois doces:", "Selecione um espaço para o Brigadeirão:"};
    boosterHint->Object().SetActive(boosterMode.has_value());
    // The hints are picked by the enum's value, so their order must follow `BoosterType`.
    if (boosterMode) boosterHint->text = HINTS[static_cast<int>(*boosterMode)];
  }
  for (const auto& [type, node] : boosterButtons) {
    const auto available = level.availableBoosters.find(type);
    // A booster that the level does not mention counts as locked.
    const bool locked = available == level.availableBoosters.end() || !available->second;
    const int amount = BoosterStock::Amount(type);
    node.Find("Lock").SetActive(locked);
    node.Find("Count").SetActive(!locked);
    if (const Ref<Label> count = node.Find("Count/Text").Get<Label>())
      count->text = (amount > 0 ? std::to_string(amount) : "+");
    // Locked wins over armed, and armed over the plain colour.
    node.Get<Image>()->color = locked ? Kit::GREY : boosterMode == type ? Kit::ORANGE : Kit::PAPER;
    if (boosterMode == type) {
      if (!node.Get<Idle>()) Idle::Add(node, {.pulse = 0.06f, .period = 0.8f});
    } else {
      StopIdle(node);
    }
  }
}

void BuildGame(Node root) {
  // The columns beside the board take the screen's sides, where the trees and the background's sweets would stand.
  const Screen screen = BuildScreen(root, "Canvas", Kit::Colorway::Candy, false);
  const Node canvas = screen.canvas;
  // The callbacks below capture this reference, which stands for the component itself, so they
  // work only as long as the component lives.
  auto& game = root.AddChild("GameScene").Add<GameScene>();
  game.scene = screen.scene;
  game.music = root.Find("BackgroundMusic").Get<Core::BackgroundMusic>();
  AddScenery(canvas, false);

  // The board, its centre on the screen's middle line.
  const Node frame = Kit::Rounded(canvas, {1200, 1200}, Color::Hex(0xFFFFFF, 0.55f), 60).SetName("Board");
  At(frame, Anchor::CENTER, {0, -30});
  game.boardNode = frame;
  frame.Add<BoardTouch>().game = &game;
  // The pools lie under the board; what they hand out is put on the board's layers.
  const Node pools = frame.AddChild("Pools");
  game.fxPool = pools.AddChild("FxPool").Add<FxPool>();
  game.fxPool->Build();
  game.tilePool = pools.AddChild("TilePool").Add<TilePool>();
  game.tilePool->Build([&game](Node node, int pool) {
    // Overlays and the background squares let the pointer through to the piece or the board.
    const bool touchable = (pool < Pools::HONEY || pool >= Pools::MARSHMALLOW) && pool < Pools::LIGHT_BG;
    node.Get<Image>()->blocksPointer = touchable;
    if (!touchable) return;
    node.Add<PieceTouch>().game = &game;
    node.SetTag("Tile");
    // The size is left for `Placed`, as the cell's size depends on the level.
    node.Add<BoxCollider2D>();
  });
  // Later layers are drawn over earlier ones. The names are looked up by `StartLevel`, `Sorting`
  // and `TakeEffect`.
  for (const char* layer : {"Cells", "Under", "Pieces", "Over", "Effects"}) {
    const Node node = frame.AddChild(layer).Stretch(Insets{20, 20, 20, 20});
    if (std::string_view(layer) == "Pieces") game.piecesNode = node;
  }

  // The left column: the limit, the score with its stars, the goals, the character.
  const Node left = Kit::Card(canvas, {540, 1240}, Kit::PAPER).SetName("GameUi").At(Anchor::LEFT, LEFT_COLUMN);
  game.limitTitle = Kit::Text(left, "Jogadas", 64, Kit::SOFT_INK).Place(Anchor::TOP, {0, -70}, {480, 80});
  game.limitText =
      Kit::Title(left, "0", 130, Kit::Darker(Kit::PINK)).SetName("Limit").Place(Anchor::TOP, {0, -190}, {480, 160});
  Kit::Text(left, "Pontos", 52, Kit::SOFT_INK).Place(Anchor::TOP, {0, -320}, {480, 70});
  game.scoreText =
      Kit::Title(left, "0", 90, Kit::Darker(Kit::VIOLET)).SetName("Score").Place(Anchor::TOP, {0, -400}, {480, 110});
  const Widget<Image> track = Kit::Pill(left, {460, 60}, Kit::LILAC).SetName("ProgressBar");
  track.Place(Anchor::TOP, {0, -500}, {460, 60});
  const Widget<Image> fill = Kit::Pill(track, {460, 60}, Kit::PINK);
  fill.SetName("Fill").Stretch();
  fill->fillAmount = 0;
  auto& bar = track.Add<UI::ProgressBar>();
  bar.progressBarImage = fill;
  game.progressBar = bar;
  const Node starRow = track.AddChild("Stars").Stretch();
  // Pointers to the bar's three fields, so that the loop can fill them; the stars start out at
  // 115, 245 and 375 from the left.
  Ref<UI::ProgressStar>* stars[] = {&bar.star1Image, &bar.star2Image, &bar.star3Image};
  for (int i = 0; i < 3; ++i) {
    const Widget<Image> star = Ui::Picture(starRow, "Candy/Menu/StarOff", Vec2(90));
    star.SetName("ProgressStar" + std::to_string(i + 1)).Place(Anchor::LEFT, {115.0f + 130.0f * i, 10}, {90, 90});
    *stars[i] = star.Add<UI::ProgressStar>();
  }
  // The goals take what the stars and the character leave between them.
  const Node goals = left.AddChild("GoalGroup").Place(Anchor::TOP, {0, -722}, {520, 320});
  game.goalCards.clear();
  for (const char* name : {"Girl", "Boy"}) {
    const Node character = Ui::Picture(left, std::string("Candy/Menu/") + name, {300, 340}).SetName(name);
    At(character, Anchor::BOTTOM, {0, 180});
    Idle::Add(character, {.bob = 10, .sway = 2, .period = 1.6f});
    character.Add<UI::Girl>();
    (std::string_view(name) == "Girl" ? bar.girlAvatar : bar.boyAvatar) = character;
  }

  // The goals come with the level; the cards are made again for each.
  struct Rebuild : Component {
    GameScene* game = nullptr;
    Node goals;
    // No level has this id, so the first update makes the cards.
    int shownLevel = -1;
    void OnUpdate() override {
      if (game->level.id == shownLevel) return;
      shownLevel = game->level.id;
      // Goes from the last child to the first, so that removing one does not shift those still to
      // come.
      for (int i = goals.ChildCount() - 1; i >= 0; --i) Destroy(goals.Child(i));
      game->goalCards = GoalRow(goals, game->level, 220);
      // The call in `StartLevel` came before these cards existed, so they are filled in here.
      game->GoalsChanged();
    }
  };
  auto& rebuild = goals.Add<Rebuild>();
  rebuild.game = &game;
  rebuild.goals = goals;

  // The right column: pause, and the four boosters.
  At(Button(canvas, {.icon = "pause", .color = Kit::VIOLET, .size = 190}, [&game] { game.Pause(); })
         .Object()
         .SetName("SettingsButton"),
     Anchor::TOP_RIGHT, PAUSE_BUTTON);
  const Node boosters =
      Layout::Column(canvas, {.spacing = 36}).SetName("BoosterBar").Place(Anchor::RIGHT, BOOSTER_COLUMN, {});
  for (const BoosterType type : BOOSTERS) {
    Core::AnimatedButton& button = Button(boosters, {.icon = BoosterPicture(type), .color = Kit::PAPER, .size = 220},
                                          [&game, type] { game.OnBoosterPressed(type); });
    const Node node = button.Object().SetName(std::string(Json::NameOf(type)) + "Booster");
    // `ShowBoosters` finds "Count" and "Lock" by name and shows one or the other; they share the
    // same corner.
    const Node count = Kit::Pill(node, {90, 80}, Kit::PINK).SetName("Count").At(Anchor::BOTTOM_RIGHT, {-20, 20});
    Kit::Text(count, "0", 52, WHITE).Place(Anchor::CENTER, {0, 0}, {80, 70});
    Kit::Icon(node, "lock", 90, Kit::INK).SetName("Lock").At(Anchor::BOTTOM_RIGHT, {-20, 20}).SetActive(false);
    game.boosterButtons[type] = node;
  }
  const Widget<Label> hint = Kit::Title(canvas, "", 76, Kit::Darker(Kit::ORANGE)).SetName("BoosterHint");
  hint.Place(Anchor::TOP, {0, -45}, {1500, 100});
  hint.SetActive(false);
  game.boosterHint = hint;
  const Widget<Image> panel = Ui::Fill(canvas, Color::Hex(0x2A0F45)).SetName("IngameBoosterPanel");
  panel->color.a = 0;
  panel->blocksPointer = false;
  // It darkens both columns too, which it keeps from the pointer; only the board stays above it, for the target.
  const int last = canvas.ChildCount() - 1;
  // Each node in turn goes to the last place and pushes the former ones down, so the order ends as
  // panel, board, hint. Another order in the list would put the cover over the board.
  for (const Node node : {Node(panel), frame, Node(hint)}) node.SetSiblingIndex(last);
  auto& panelTouch = panel.Add<BoosterPanelTouch>();
  panelTouch.game = &game;
  // The cover takes presses only once `ShowBoosters` has faded it in.
  panelTouch.SetEnabled(false);
  game.ingameBoosterPanel = panel;
  // Added after the reordering, so the compliments are drawn above the board and the cover.
  game.complimentNode = canvas.AddChild("Compliments").Place(Anchor::CENTER, {0, 200}, {1200, 300});
}

}  // namespace Tessaro::Game::Scenes
