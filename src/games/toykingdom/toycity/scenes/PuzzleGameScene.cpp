// The jigsaw: the board and its places on the left, the tray of loose pieces on the right, the picture menu.
#include <fmt/format.h>

#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "framework/ui/kit/Kit.h"
#include "games/toykingdom/toycity/WinDialogs.h"
#include "games/toykingdom/toycity/puzzle/PuzzleGameSceneManager.h"
#include "games/toykingdom/toycity/puzzle/PuzzleMenuDialog.h"
#include "games/toykingdom/toycity/puzzle/PuzzlePiece.h"
#include "games/toykingdom/toycity/scenes/ToyCityScenes.h"

namespace Vantor::Kelvaro::Minigames::PuzzleGame {
namespace {

// Each name stands for a full picture and a thumbnail. The manager's textures and the menu's
// thumbnails are both filled in this order, so an index chosen in the menu means the same picture
// in both.
const char* const PICTURES[] = {"Castle", "Farm", "Sea", "Space", "Forest", "Circus"};
constexpr int COLUMNS = 4, ROWS = 3;
// A piece's picture is larger than its cell, reaching 80 pixels past it on each side, so
// neighbours overlap.
constexpr float CELL = 300, PIECE_BOX = 460;
// 4 * 300 by 3 * 300 gives 1200 by 900; the board around it is 1290 by 990, a rim of 45.
constexpr Vec2 PICTURE{COLUMNS * CELL, ROWS* CELL};
constexpr Vec2 BOARD = PICTURE + Vec2(90);
constexpr Vec2 TRAY{560, 1180};
/// From the screen's right edge to the tray's.
constexpr float TRAY_MARGIN = 90;
/// The board sits in the middle of what the tray leaves, so that a wide screen shares its room evenly out; on a tablet
/// its middle is this far from the left edge, to leave the tray its room.
constexpr Vec2 BOARD_AT{0, -30}, TABLET_BOARD_AT{735, -30};
constexpr float EDGE = 50;

std::string Puzzle(const std::string& name) { return "ToyCity/Puzzle/" + name; }

/// Four markers just inside the screen's edges, which a dragged piece may not pass.
std::array<Node, 4> AddBarriers(Node canvas, const char* suffix) {
  // The markers have no size and hang on the screen's edges, so they move with the screen's shape.
  // The suffix keeps the names of the two sets apart.
  const auto marker = [&](const char* name, Vec2 anchor, Vec2 position) {
    return canvas.AddChild(fmt::format("{}Barrier{}", name, suffix)).Place(anchor, position, {0, 0});
  };
  // The order is top, right, bottom, left, and the scene's std::tie relies on it.
  return {marker("Top", Anchor::TOP, {0, -EDGE}), marker("Right", Anchor::RIGHT, {-EDGE, 0}),
          marker("Bottom", Anchor::BOTTOM, {0, EDGE}), marker("Left", Anchor::LEFT, {EDGE, 0})};
}

/// The screen left of the tray.
Node AddBoardArea(Node canvas) { return canvas.AddChild("BoardArea").Stretch({0, 0, TRAY.x + TRAY_MARGIN, 0}); }

void AddBoard(Node canvas, PuzzleGameSceneManager& manager, std::vector<Node>& targets) {
  const Node area = AddBoardArea(canvas);
  const Node board = Kit::Rounded(area, BOARD, WHITE, 60).SetName("Board").Place(Anchor::CENTER, BOARD_AT, BOARD);
  Kit::Rounded(board, PICTURE + Vec2(12), Kit::PAPER, 24);
  const Widget<Image> whole = Ui::Picture(board, "", PICTURE).SetName("Whole");
  // A faint picture of the whole, as a guide to where the pieces go.
  whole->color = WHITE.WithAlpha(0.3f);
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLUMNS; ++column) {
      // Centre of a cell measured from the board's centre, with rows counted from the top. Row 0
      // and column 0 give (-1.5, 1) * 300 = (-450, 300), the top left.
      const Vec2 at = Vec2(column - (COLUMNS - 1) / 2.0f, (ROWS - 1) / 2.0f - row) * CELL;
      targets.push_back(
          board.AddChild(fmt::format("Target{}", row * COLUMNS + column)).Place(Anchor::CENTER, at, {0, 0}));
    }
  }
  manager.board = board;
  // Same place and size as the board but beside it in the tree, so pieces shown here lie over the
  // board and are not its children.
  manager.endPositions = area.AddChild("EndPositions").Place(Anchor::CENTER, BOARD_AT, BOARD);
  manager.endCanvas = canvas.AddChild("Placed").Stretch();
  manager.tabletAnchor = canvas.AddChild("TabletAnchor").Place(Anchor::LEFT, TABLET_BOARD_AT, {0, 0});
  // The first twelve entries are for the pieces and are filled by AddTray; the whole picture
  // follows at index 12. The board must therefore be built before the tray, which also needs its
  // targets.
  manager.imageObjects.resize(COLUMNS * ROWS);
  manager.imageObjects.push_back(whole);
}

void AddTray(Node canvas, PuzzleGameSceneManager& manager, const std::vector<Node>& targets) {
  // Nearly opaque, so that the backdrop's balloons and stars do not pass for pieces.
  const Node tray = Kit::Rounded(canvas, TRAY, Kit::PAPER.WithAlpha(0.92f), 70).SetName("Tray");
  // The tray's centre is 280 + 90 = 370 from the right edge, so its left side is 650 from it, just
  // where the board area ends.
  tray.Place(Anchor::RIGHT, {-TRAY.x / 2 - TRAY_MARGIN, -110}, TRAY);
  const Widget<ScrollView> list = ToyCity::NestedScrollList(tray, VERTICAL, {.spacing = 10, .padding = {0, 30, 0, 30}});
  list->horizontal = false;
  manager.piecesScrollViewTransform = tray;
  manager.scrollViewContentTransform = manager.piecesParentTransform = list->content;
  for (int i = 0; i < COLUMNS * ROWS; ++i) {
    const Widget<Image> image = Ui::Picture(list->content, "", Vec2(PIECE_BOX)).SetName(fmt::format("Piece{}", i));
    auto& piece = image.Add<PuzzlePiece>();
    // Piece i belongs to target i, both counted row by row from the top left. The piece's
    // sceneManager is not set here, and until it is, the piece ignores presses.
    piece.target = targets[i];
    manager.pieces.push_back(piece);
    manager.imageObjects[i] = image;
  }
}

void BuildPuzzleGameScene(Node root) {
  auto& manager = root.AddChild("PuzzleGameSceneManager").Add<PuzzleGameSceneManager>();
  manager.backgroundMusic = AudioClip("ToyCity/Sounds/puzzle_theme");
  manager.backAudio = AudioClip(Kit::Sounds::BACK);
  manager.clickAudio = AudioClip(Kit::Sounds::OPEN);
  manager.fittedEffect = AudioClip("ToyCity/Sounds/puzzle_fit");
  // Only the keys are handed over; nothing is loaded at this point.
  for (const char* picture : PICTURES) manager._textures.push_back(Puzzle(picture));

  // All the parts share this canvas, where a later child is drawn over an earlier one, so the
  // order of the calls below is also the order of the layers.
  const Node canvas = Ui::Screen(root);
  Kit::Background(canvas, Kit::Colorway::Sky);
  std::vector<Node> targets;
  AddBoard(canvas, manager, targets);
  AddTray(canvas, manager, targets);
  // std::apply turns the array into a tuple, which std::tie can then spread over four fields at
  // once.
  std::tie(manager.topBarrier, manager.rightBarrier, manager.bottomBarrier, manager.leftBarrier) =
      std::apply([](auto... barrier) { return std::tuple{barrier...}; }, AddBarriers(canvas, ""));
  std::tie(manager.topBarrierTablet, manager.rightBarrierTablet, manager.bottomBarrierTablet,
           manager.leftBarrierTablet) =
      std::apply([](auto... barrier) { return std::tuple{barrier...}; }, AddBarriers(canvas, "Tablet"));

  // Both buttons hang on one node, so the manager can show or hide them together.
  const Node buttons = canvas.AddChild("Buttons").Stretch();
  Kit::BackButton(buttons)->onClick.Connect(manager, &PuzzleGameSceneManager::OnBackButtonPressed);
  Kit::Button(buttons, {.icon = "grid", .color = Kit::ORANGE, .size = 190})
      .SetName("ListButton")
      .At(Anchor::TOP_RIGHT, {-170, -170})
      ->onClick.Connect(manager, &PuzzleGameSceneManager::OnPuzzleListButtonPressed);
  manager.buttons = buttons;
  manager.counter =
      Kit::Title(AddBoardArea(canvas), "", 320).SetName("Counter").Place(Anchor::CENTER, BOARD_AT, {800, 400});
  // Hidden until the manager needs it, as it would cover the board.
  manager.counter->Object().SetActive(false);
  // Added last, so a piece being dragged passes over the tray, the board and the buttons.
  manager.draggingPiecesTransform = canvas.AddChild("Dragging").Stretch();
}

Node BuildThumb(Node parent) {
  const Widget<Button> button = Ui::PictureButton(parent, "", {420, 330});
  auto& thumb = button.Add<PuzzleThumb>();
  // The button is its own picture here, so the sprite goes straight onto the node that takes the
  // tap.
  thumb.thumb = button;
  button->onClick.Connect(thumb, &PuzzleThumb::OnButtonPressed);
  return button;
}

void BuildMenuDialog(Node root) {
  auto& dialog = root.Add<PuzzleMenuDialog>();
  const Node panel = Kit::DialogPanel(root, {.title = "Quebra-cabeça", .size = {1800, 820}, .mascot = "Kit/Decor/Owl"});
  dialog.closeButton = Kit::CloseButton(panel);
  dialog.closeButton.Get<Button>()->onClick.Connect(dialog, &PuzzleMenuDialog::OnCloseButtonPressed);
  const Node well = panel.AddChild("Well").Place(Anchor::CENTER, {0, -50}, {1660, 420});
  const Widget<ScrollView> list =
      ToyCity::NestedScrollList(well, HORIZONTAL, {.spacing = 40, .padding = {30, 0, 30, 0}});
  // The row of thumbnails moves sideways only.
  list->vertical = false;
  dialog.scrollView = list;
  dialog.puzzleContainer = list->content;
  dialog.thumbTemplate = BuildThumb;
  for (const char* picture : PICTURES) dialog.puzzleThumbs.push_back(Assets::LoadSprite(Puzzle("Thumbs/") + picture));
}

}  // namespace

void RegisterScenes() {
  Stage::Register(Scenes::PUZZLE_GAME, BuildPuzzleGameScene, ToyCity::PACKAGE);
  Templates::Register(PuzzleMenuDialog::TEMPLATE, BuildMenuDialog, ToyCity::PACKAGE);
  // The key comes from the win dialog's own class, while its layout is the one shared by the
  // games.
  Templates::Register(PuzzleWinDialog::TEMPLATE,
                      [](Node root) { ToyCity::BuildWinDialog(root, root.Add<PuzzleWinDialog>()); });
}

}  // namespace Vantor::Kelvaro::Minigames::PuzzleGame
