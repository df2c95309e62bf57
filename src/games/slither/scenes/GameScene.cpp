// The arena and what lies over it: the main menu, the panel of play and the panel of the end.
#include "app/tables/Scenes.h"
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "framework/ui/kit/Kit.h"
#include "games/slither/arena/AI.h"
#include "games/slither/arena/Food.h"
#include "games/slither/arena/Overlaps.h"
#include "games/slither/arena/Painting.h"
#include "games/slither/arena/Snake.h"
#include "games/slither/game/GameManager.h"
#include "games/slither/scenes/SlitherScenes.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

constexpr char ARENA[] = "Slither/Arena/";

Sprite ArenaSprite(const std::string& name) { return Assets::LoadSprite(ARENA + name); }

/// A flat object on the ground: its x and y are the ground's x and z.
Node Flat(Node parent, std::string name) { return parent.AddChild(std::move(name)).SetRotation({90, 0, 0}); }

// Builds the camera, the ground and the arena, and hands their parts to the game and to the
// camera's follower. `names` is the screen that carries the nicknames of the computers' snakes,
// and must exist before this runs.
void AddWorld(Node root, GameManager& game, Node names) {
  auto& camera =
      root.AddChild("Camera").SetPosition({0, Tuning::CAMERA_HEIGHT, 0}).SetRotation({90, 0, 0}).Add<Camera>();
  camera.size = Tuning::START_ORTOGRAPHIC;
  camera.background = Color::Hex(0x2B1B4F);
  auto& follow = camera.Object().Add<CameraManager>();
  follow.camera = camera;

  // The floor, the food and the snakes are drawn by three renderers on this one flat node, so
  // their sorting orders alone tell them apart in depth.
  const Node ground = Flat(root, "Ground");
  auto& floor = ground.Add<FloorRenderer>();
  floor.sortingOrder = Depth::FLOOR;
  floor.rimSprite = ArenaSprite("Rim");
  game.waterSpriteRenderer = floor;
  ground.Add<FoodRenderer>().sprite = ArenaSprite("Food");
  ground.Get<FoodRenderer>()->glow = ArenaSprite("Glow");
  ground.Get<FoodRenderer>()->sortingOrder = Depth::FOOD;
  auto& snakes = ground.Add<SnakeRenderer>();
  snakes.sortingOrder = Depth::SNAKES;
  snakes.segment = ArenaSprite("Segment");
  snakes.head = ArenaSprite("Head");
  snakes.eyes = ArenaSprite("Eyes");

  const Node arena = root.AddChild("Arena");
  arena.Add<Overlaps>();
  auto& food = arena.AddChild("Food").Add<FoodManager>();
  food.spawnRange = Tuning::FOOD_RANGE;
  food.foodColorRandomList = {Color::Hex(0xFF5C8A), Color::Hex(0xFFD23F), Color::Hex(0x4CD964), Color::Hex(0x3FC8FF),
                              Color::Hex(0xB36BFF), Color::Hex(0xFF9F43), Color::Hex(0xFFFFFF)};

  auto& population = arena.AddChild("Population").Add<Population>();
  population.parent = arena.AddChild("Snakes");
  // Runs later, once for each snake that is spawned, so it keeps its own copy of the `names`
  // handle instead of a reference to the parameter.
  population.snakeTemplate = [names](Node snake) { BuildSnake(snake, false, names); };

  // The child's snake is built once, along with the scene, and waits inactive until play begins.
  // That lets the game and the camera hold references to it from the start.
  const Node player = Build(arena, "PlayerSnake", [](Node snake) { BuildSnake(snake, true, {}); });
  player.SetActive(false);
  game.playerSnake = player;
  follow.playerSnake = player.Get<Snake>();
}

Ref<Label> AddCounter(Node parent, const char* name, const std::string& icon, Vec2 position) {
  const Kit::Labelled counter = Kit::CoinCounter(parent, "0", icon).At(Anchor::TOP_LEFT, position);
  counter.SetName(name);
  return counter;
}

// Serves as the board's row template, so it must set up everything on the empty node it gets. In
// the row's 620 units the nickname takes 25 to 425 and the points 425 to 615: they meet without
// overlapping, and a longer nickname ends in an ellipsis.
void AddBoardRow(Node row) {
  auto& item = row.Add<LeaderboardItem>();
  row.SetSize({620, 84});
  item.nicknameText = Ui::Text(row, "",
                               {.size = 52,
                                .align = Align::Left,
                                .wrap = false,
                                .ellipsis = true,
                                .plain = true,
                                .shadow = Color::Hex(0x1B1035, 0.6f)})
                          .Place(Anchor::LEFT, {225, 0}, {400, 80});
  item.pointsText =
      Ui::Text(row, "0", {.size = 52, .align = Align::Right, .wrap = false, .shadow = Color::Hex(0x1B1035, 0.6f)})
          .Place(Anchor::RIGHT, {-100, 0}, {190, 80});
}

void AddInGame(Node canvas, GameManager& game) {
  game.scoreText = AddCounter(canvas, "Score", "Slither/Menu/Apple", {270, -115});
  game.recordText = AddCounter(canvas, "Record", "Slither/Menu/Trophy", {270, -270});

  const Node board = Kit::Rounded(canvas, {680, 540}, Color::Hex(0x1B1035, 0.45f), 40)
                         .SetName("Board")
                         .At(Anchor::TOP_RIGHT, {-600, -300});
  Kit::Icon(board, "trophy", 70, Kit::YELLOW).At(Anchor::TOP, {0, -50});
  // Sized for BOARD_ROWS: five rows of 84 with four gaps of 4 take 436 of the 440 units. Another
  // row, or a taller one, needs a higher column and board.
  game.leaderboardParent = Layout::Column(board, {.spacing = 4}).Place(Anchor::TOP, {0, -300}, {640, 440});
  game.leaderboardTemplate = AddBoardRow;

  Kit::ThumbControls(
      canvas,
      {.stick = "Joystick", .knob = Kit::PAPER, .buttons = {{.name = "SprintButton", .icon = "Slither/Menu/Bolt"}}});

  // Giving up goes through OnClickBack, a separate handler from the home and menu buttons of the
  // other panels.
  Kit::Button(canvas, {.icon = "close", .color = Kit::RED, .size = 170})
      .SetName("GiveUpButton")
      .At(Anchor::TOP_RIGHT, {-120, -120})
      ->onClick.Connect(game, &GameManager::OnClickBack);
}

void AddMainMenu(Node canvas, GameManager& game) {
  // The half-clear fill covers the whole screen and comes first, so the arena shows through it
  // while the logo and the buttons lie above.
  Ui::Fill(canvas, Color::Hex(0x1B1035, 0.35f)).Stretch();
  const Node logo = Ui::Picture(canvas, "Slither/Menu/Logo").At(Anchor::CENTER, {0, 330});
  Idle::Add(logo, {.bob = 14, .period = 2.4f});
  const Widget<Button> play =
      Kit::Button(canvas, {.text = "Jogar", .icon = "play", .color = Kit::GREEN, .size = {760, 250}})
          .At(Anchor::CENTER, {0, -170});
  play->onClick.Connect(game, &GameManager::OnPlayButton);
  Idle::Add(play, {.pulse = 0.04f, .period = 1.2f});
  Kit::Button(canvas, {.text = "Visual", .icon = "shirt", .color = Kit::VIOLET, .size = {560, 190}})
      .SetName("CustomizeButton")
      .At(Anchor::CENTER, {0, -430})
      ->onClick.Connect(game, &GameManager::OnClickCustomize);
  Kit::Button(canvas, {.icon = "home", .color = Kit::SKY, .size = 190})
      .At(Anchor::TOP_LEFT, {150, -150})
      ->onClick.Connect(game, &GameManager::OnClickHome);
}

void AddGameOver(Node canvas, GameManager& game) {
  Ui::Fill(canvas, Color::Hex(0x1B1035, 0.45f)).Stretch();
  const Node panel = Kit::Panel(canvas, {1500, 1000}, Kit::PAPER).At(Anchor::CENTER, {0, -40});
  Kit::Title(panel, "Fim de jogo", 120, Kit::Darker(Kit::VIOLET)).Place(Anchor::TOP, {0, -120}, {1200, 160});

  // A new record takes the place of the score, which the record below it then repeats.
  game.recordLogoGO = Kit::Tag(panel, {.text = "Novo recorde!", .icon = "star", .color = Kit::ORANGE, .size = 170})
                          .SetName("RecordBadge")
                          .At(Anchor::CENTER, {0, 110})
                          .SetAngle(3)
                          .SetActive(false);
  // As a child of the badge the confetti is hidden and shown with it, and being ignored by the
  // layout it does not stretch the badge around its text.
  Layout::Ignore(Kit::Confetti(game.recordLogoGO));
  // Stands to the left of the score, from -550 to -290, while the score's plate begins at -200;
  // both can therefore show at once. The badge of the record lies over the score's place instead.
  game.sizeLogoGO = Ui::Picture(panel, "Slither/Menu/Size", {260, 260})
                        .SetName("SizeBadge")
                        .At(Anchor::CENTER, {-420, 60})
                        .SetActive(false);

  const Node score = Kit::Rounded(panel, {560, 230}, Kit::LILAC).SetName("FinalScore").At(Anchor::CENTER, {80, 100});
  Kit::Text(score, "Pontos", 56, Kit::SOFT_INK).Place(Anchor::TOP, {0, -45}, {500, 70});
  game.finalScoreText = Kit::Title(score, "0", 110, Kit::Darker(Kit::GREEN)).Place(Anchor::BOTTOM, {0, 70}, {500, 120});
  // This is the whole plate, caption and number together, so switching it off makes room for the
  // record's badge in one step.
  game.sizeScoreGO = score;

  const Node record = Layout::Row(panel, {.spacing = 24}).SetName("FinalRecord").Place(Anchor::CENTER, {0, -110}, {});
  Kit::Icon(record, "trophy", 90, Kit::ORANGE);
  Kit::Text(record, "Recorde", 64, Kit::SOFT_INK);
  game.finalRecordText = Kit::Text(record, "0", 84);

  // Takes the handler as a pointer to a member, so the four buttons differ only in their looks,
  // their x and the method they call. Capturing by reference is enough, since the helper is used
  // only within this function.
  const auto button = [&](const Kit::ButtonOptions& options, float x, void (GameManager::*click)()) {
    Kit::Button(panel, options).At(Anchor::BOTTOM, {x, 150})->onClick.Connect(game, click);
  };
  button({.icon = "home", .color = Kit::SKY, .size = 200}, -560, &GameManager::OnClickHome);
  button({.icon = "menu", .color = Kit::VIOLET, .size = 200}, -320, &GameManager::OnClickBackHome);
  button({.icon = "shirt", .color = Kit::PINK, .size = 200}, -80, &GameManager::OnClickCustomize);
  // The places leave small gaps along the row: the three round buttons, 200 wide, are 40 apart,
  // and this one spans 50 to 610, 30 after the last of them.
  button({.text = "De novo", .icon = "replay", .color = Kit::GREEN, .size = {560, 220}}, 330,
         &GameManager::OnClickRestart);
}

}  // namespace

// Puts the whole scene together. The GameManager comes early because each later step writes its
// labels, nodes and renderers into it, and the step that builds a panel also connects that panel's
// buttons to it.
void BuildGame(Node root) {
  root.AddChild("SlitherAccessories").Add<SlitherAccessories>();
  auto& game = root.AddChild("GameManager").Add<GameManager>();
  game.backgroundSong = AudioClip("Slither/Sounds/slither_theme");
  game.loseEffect = AudioClip("Slither/Sounds/slither_lose");
  game.randomNamesSO = RandomNamesSO::Load();

  // Made before the world, whose population keeps this node for every snake it spawns later.
  const Node names = Ui::Screen(root, "Names", {.sortingOrder = Kit::Order::SCREEN});
  AddWorld(root, game, names);

  auto& ui = root.AddChild("UI").Add<UIController>();
  // The three panels are screens of their own under the controller, which switches them as wholes.
  // Only the main menu starts active; the other two are filled while inactive, so they are ready
  // when first shown.
  ui.mainMenuCanvas = Ui::Screen(ui.Object(), "MainMenu", {.sortingOrder = Kit::Order::HUD});
  ui.inGameCanvas = Ui::Screen(ui.Object(), "InGame", {.sortingOrder = Kit::Order::HUD}).SetActive(false);
  ui.gameOverCanvas = Ui::Screen(ui.Object(), "GameOver", {.sortingOrder = Kit::Order::DIALOG}).SetActive(false);
  AddMainMenu(ui.mainMenuCanvas, game);
  AddInGame(ui.inGameCanvas, game);
  AddGameOver(ui.gameOverCanvas, game);
}

// Builds the child's snake and the computers' snakes from one plan: a Snake on the root, and under
// it a head with its control, accessories and extras. The child's gets a mark and the others an AI
// and perhaps a nickname, so code that uses aiModule or nameText must expect them to be unset.
void BuildSnake(Node root, bool isPlayer, Node names) {
  auto& snake = root.Add<Snake>();
  snake.speed = Tuning::SPEED;
  const Node head = root.AddChild("Head").SetTag("SnakeHead");
  auto& control = head.Add<SnakeHead>();
  control.IsPlayer = isPlayer;
  // The body and the head refer to each other, and both carry the flag for the child's snake; the
  // two flags must agree.
  control.snake = snake;
  snake.SnakeHead = control;
  snake.isPlayer = isPlayer;
  snake.acessoriesParent = Flat(head, "Accessories");
  if (isPlayer) {
    auto& mark = Flat(head, "PlayerMark").Add<SpriteRenderer>();
    mark.sprite = ArenaSprite("Halo");
    mark.size = Vec2(2.6f);
    // The halo takes the food's sorting order and not the snakes', so that it is sorted apart from
    // the body it marks.
    mark.sortingOrder = Depth::FOOD;
    Idle::Add(mark.Object(), {.pulse = 0.08f, .period = 1.1f});
    return;
  }
  // The sensor is a child of the head and so moves and turns with it. Both the head's control and
  // the snake get a reference to the same AI.
  auto& ai = head.AddChild("Sensor").Add<AI>();
  control.aimodule = ai;
  snake.aiModule = ai;
  if (names) {
    // The label hangs from the screen of names and not from the snake, so it neither moves with
    // the snake's node nor goes when that node is destroyed. It starts empty in the middle of the
    // screen; its text and place come through nameText.
    const Widget<Label> label =
        Ui::Text(names, "", {.size = 40, .outline = Color::Hex(0x1B1035), .wrap = false, .plain = true})
            .Place(Anchor::CENTER, {0, 0}, {600, 60});
    snake.nameText = label;
  }
}

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
