// The memory game: the four tables of cards under one camera, the level menu and the win dialog.
#include <fmt/format.h>

#include <bit>

#include "app/tables/Scenes.h"

#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "engine/render/Particles.h"
#include "framework/ui/kit/Kit.h"
#include "games/toykingdom/toycity/WinDialogs.h"
#include "games/toykingdom/toycity/memory/MemoryGameCard.h"
#include "games/toykingdom/toycity/memory/MemoryGameMenuDialog.h"
#include "games/toykingdom/toycity/memory/MemoryGameSceneManager.h"
#include "games/toykingdom/toycity/scenes/ToyCityScenes.h"

namespace Vantor::Kelvaro::Minigames::MemoryGame {
namespace {

constexpr char STARS[] = "ToyCity/MemoryStars";
// At this scale a picture of 280 by 380 pixels covers a card of 1.4 by 1.9 units exactly.
constexpr float PIXELS_PER_UNIT = 200;
constexpr Vec2 CARD{1.4f, 1.9f};
constexpr float GAP = 0.3f;
constexpr float CAMERA_Z = -10;

// Turns a short name into an asset key: "Back" becomes "ToyCity/Memory/Back".
std::string Memory(const std::string& name) { return "ToyCity/Memory/" + name; }

/// A table of `columns` by `rows` cards around the origin.
Node AddTable(Node root, const char* name, int columns, int rows, std::vector<Ref<MemoryGameCard>>& cards) {
  const Node table = root.AddChild(name);
  const Vec2 step = CARD + Vec2(GAP);
  // Centre of the bottom left card. For 4 by 3 cards the step is (1.7, 2.2) and the corner (-2.55,
  // -2.2), so the last column lands at 2.55 and the table is centred.
  const Vec2 corner = -Vec2(columns - 1, rows - 1) * step / 2.0f;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Rows are numbered from the top while y grows upwards, hence rows - 1 - row. In the 4 by 3
      // table, row 1 and column 2 give Card6 at (0.85, 0).
      const Node card = table.AddChild(fmt::format("Card{}", row * columns + column))
                            .SetPosition(corner + Vec2(column, rows - 1 - row) * step);
      // The front gets no sprite here, unlike the back, whose picture is the same on every card.
      auto& front = card.Add<SpriteRenderer>();
      front.pixelsPerUnit = PIXELS_PER_UNIT;
      front.sortingOrder = MemoryGameCard::BELOW;
      auto& back = card.AddChild("Back").Add<SpriteRenderer>();
      back.sprite = Assets::LoadSprite(Memory("Back"));
      back.pixelsPerUnit = PIXELS_PER_UNIT;
      back.sortingOrder = MemoryGameCard::TOP;
      // As large as the card without the gap, so a tap between two cards hits neither.
      card.Add<TapArea>().size = CARD;
      auto& component = card.Add<MemoryGameCard>();
      component.backSpriteRenderer = back;
      component.starsParticles = STARS;
      // Added row by row, so a card's index in its list equals the number in its name.
      cards.push_back(component);
    }
  }
  // All the tables lie around the same origin and would overlap, so each starts hidden.
  table.SetActive(false);
  return table;
}

void BuildStars(Node root) {
  Particles::InWorld(root,
                     {.sprites = {"Kit/Star", "Kit/Sparkle"},
                      .colors = {Kit::YELLOW, WHITE, Kit::PINK},
                      .burst = 14,
                      .lifetime = {0.4, 0.8},
                      .speed = {2, 5},
                      .drag = 2,
                      .size = {0.2, 0.45},
                      .spin = {-200, 200},
                      .worldSpace = true},
                     50);
  // The longest particle lives 0.8 seconds, so the burst is over before its node goes at 1.2.
  Destroy(root, 1.2f);
}

void AddHud(Node root, MemoryGameSceneManager& manager) {
  const Node hud = Ui::Screen(root, "Hud", {.sortingOrder = Kit::Order::HUD});
  Kit::BackButton(hud)->onClick.Connect(manager, &MemoryGameSceneManager::OnBackButtonPressed);
  Kit::Button(hud, {.icon = Memory("Deck"), .color = Kit::ORANGE, .size = 190})
      .SetName("DecksButton")
      .At(Anchor::TOP_RIGHT, {-170, -170})
      ->onClick.Connect(manager, &MemoryGameSceneManager::OnDecksButtonPressed);
}

void BuildMemoryGameScene(Node root) {
  auto& manager = root.AddChild("MemoryGameSceneManager").Add<MemoryGameSceneManager>();
  manager.backgroundMusic = AudioClip("ToyCity/Sounds/memory_theme");
  manager.backAudio = AudioClip(Kit::Sounds::BACK);
  manager.clickAudio = AudioClip(Kit::Sounds::OPEN);
  manager.flipClip = AudioClip("ToyCity/Sounds/memory_flip");
  manager.rightClip = AudioClip("ToyCity/Sounds/memory_right");
  manager.wrongClip = AudioClip("ToyCity/Sounds/memory_wrong");
  // Takes whatever pictures lie under the Cards folder, so adding one there needs no change here.
  for (const std::string& key : Assets::KeysUnder(Memory("Cards"))) manager.sprites.push_back(Assets::LoadSprite(key));

  auto& camera = root.AddChild("Camera").SetPosition(Vec3(0, 0, CAMERA_Z)).Add<Camera>();
  // Only a starting size; the manager holds the camera and can resize it for the table in play.
  camera.size = MemoryGameSceneManager::CAMERA_SIZE_EASY_SP;
  camera.background = Kit::TEAL;
  manager.gameCamera = camera;
  // Tablets use one position for every table. The phones' list runs from the smallest table to the
  // largest, and a camera raised by 0.5 shows its table 0.5 units lower.
  manager.tabletCameraPosition = Vec3(0, 0, CAMERA_Z);
  // On phones the top corners hold the buttons: the larger tables sit a little lower.
  manager.smartPhoneCameraPosition = {Vec3(0, 0, CAMERA_Z), Vec3(0, 0, CAMERA_Z), Vec3(0, 0.3f, CAMERA_Z),
                                      Vec3(0, 0.5f, CAMERA_Z)};
  Kit::Background(Ui::Screen(root, "Table", {.sortingOrder = -100, .mode = CanvasMode::Camera}), Kit::Colorway::Mint);

  // The tables hold 4, 6, 12 and 24 cards. The menu prints CardCountOf for each level, so a change
  // of size here has to agree with it.
  manager.gameVeryEasy = AddTable(root, "VeryEasy", 2, 2, manager.gameCardsVeryEasy);
  manager.gameEasy = AddTable(root, "Easy", 3, 2, manager.gameCardsEasy);
  manager.gameNormal = AddTable(root, "Normal", 4, 3, manager.gameCardsNormal);
  manager.gameHard = AddTable(root, "Hard", 6, 4, manager.gameCardsHard);
  AddHud(root, manager);
}

void BuildMenuDialog(Node root) {
  auto& dialog = root.Add<MemoryGameMenuDialog>();
  const Node panel = Kit::DialogPanel(root, {.title = "Memória", .size = {1600, 700}, .mascot = "Kit/Decor/Owl"});
  dialog.closeButton = Kit::CloseButton(panel);
  dialog.closeButton.Get<Button>()->onClick.Connect(dialog, &MemoryGameMenuDialog::OnCloseButtonPressed);
  const Node row = Layout::Row(panel, {.spacing = 50}).Place(Anchor::CENTER, {0, -70}, {});
  // One row for each level keeps its name, colour and handler together. The first spells out
  // std::tuple to fix the element type, which the braces after it then follow.
  for (const auto& [name, level, color, handler] :
       {std::tuple{"VeryEasyButton", MemoryGameLevel::VERY_EASY, Kit::GREEN,
                   &MemoryGameMenuDialog::OnVeryEasyButtonPressed},
        {"EasyButton", MemoryGameLevel::EASY, Kit::SKY, &MemoryGameMenuDialog::OnEasyButtonPressed},
        {"NormalButton", MemoryGameLevel::NORMAL, Kit::ORANGE, &MemoryGameMenuDialog::OnNormalButtonPressed},
        {"HardButton", MemoryGameLevel::HARD, Kit::RED, &MemoryGameMenuDialog::OnHardButtonPressed}}) {
    const int cards = CardCountOf(level);
    const auto button =
        Kit::Button(row, {.text = std::to_string(cards), .color = color, .size = {300, 300}, .square = true});
    button.SetName(name)->onClick.Connect(dialog, handler);
    // A deck over each number, for a child who does not read numbers yet: the more cards, the taller the pile.
    const Node deck = Layout::Ignore(Ui::Picture(button, Memory("Deck"), Vec2(150)).At(Anchor::TOP, {0, 60}));
    // bit_width goes up by one when the count doubles, which keeps the piles from growing too
    // fast: 4 and 6 cards both give 3 and a scale of 1.0, 12 give 4 and 1.1, 24 give 5 and 1.2.
    deck.SetScale(0.7f + 0.1f * static_cast<float>(std::bit_width(static_cast<unsigned>(cards))));
  }
}

}  // namespace

void RegisterScenes() {
  Stage::Register(Scenes::MEMORY_GAME, BuildMemoryGameScene, ToyCity::PACKAGE);
  Templates::Register(MemoryGameMenuDialog::TEMPLATE, BuildMenuDialog, ToyCity::PACKAGE);
  // The win dialog's layout is shared with the other games; only the component and its sound are
  // chosen here.
  Templates::Register(MemoryGameWinDialog::TEMPLATE, [](Node root) {
    auto& dialog = root.Add<MemoryGameWinDialog>();
    dialog.backAudio = AudioClip(Kit::Sounds::BACK);
    ToyCity::BuildWinDialog(root, dialog);
  });
  // Registered under the same key that AddTable puts into each card's starsParticles; the two must
  // stay equal for a card to find its burst.
  Templates::Register(STARS, BuildStars, ToyCity::PACKAGE);
}

}  // namespace Vantor::Kelvaro::Minigames::MemoryGame
