// The toy city: three buildings along a street, a camera that slides between them, and the buttons to step and to play.
#include <array>

#include "app/tables/Scenes.h"
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "engine/render/Renderer.h"
#include "framework/ui/kit/Kit.h"
#include "games/toykingdom/toycity/ScrollRectEx.h"
#include "games/toykingdom/toycity/ToyCitySceneManager.h"
#include "games/toykingdom/toycity/scenes/ToyCityScenes.h"

namespace Vantor::Kelvaro::Minigames::ToyCity {
namespace {

/// A unit of the world is 64 canvas units, so the art is drawn at the interface's size.
constexpr float PIXELS_PER_UNIT = 64;
/// Half the height seen: the view is 24 units high, as the screen is 1536 canvas units.
constexpr float VIEW_HALF_HEIGHT = 12;
// World height of the street pictures: a quarter of the way up a view that runs from -12 to 12
// while the camera stands at y 0.
constexpr float GROUND = -6;
constexpr float BUILDING_SCALE = 0.8f;
/// Where the hills begin, above the backdrop's middle: high enough to show over the street after a tablet's drop.
constexpr float HILLS_TOP = 1.5f;
/// From the first building to the last, with a widest view's half on each side and a margin.
constexpr float STREET_HALF_WIDTH = 100;
constexpr float BACKDROP_Y = 4;
constexpr float BACKDROP_Z = 200;

// Sorting orders from the back to the front. The gaps leave room for a new layer without
// renumbering the others.
enum Depth { SKY = -100, CLOUDS = -90, HILLS = -80, STREET = -10, BUILDING = 0, DECOR = 10 };

// Adds a child that draws the picture `key`, and returns its renderer so that the caller can still
// size, scale or animate it. The child is named after the last part of the key: "ToyCity/City/Sky"
// gives "Sky". A key without a slash is used whole, because `rfind` then returns `npos` and adding
// 1 wraps it to 0.
SpriteRenderer& AddSprite(Node parent, const std::string& key, int depth, Vec2 position) {
  auto& renderer = parent.AddChild(key.substr(key.rfind('/') + 1)).SetPosition(position).Add<SpriteRenderer>();
  renderer.sprite = Assets::LoadSprite(key);
  renderer.pixelsPerUnit = PIXELS_PER_UNIT;
  renderer.sortingOrder = depth;
  return renderer;
}

std::string City(const std::string& name) { return "ToyCity/City/" + name; }

/// The sky, clouds and hills: they fill the view in front of each building, before and after a tablet's drop.
Node AddBackdrop(Node root) {
  // The sky, sun, clouds and hills all hang from this one node, so moving it moves them together.
  // Their positions are relative to it.
  const Node backdrop = root.AddChild("Backdrop").SetPosition(Vec3(0, BACKDROP_Y, BACKDROP_Z));
  auto& sky = AddSprite(backdrop, City("Sky"), SKY, {0, 0});
  // 200 units wide and 44 high, against a view 24 high: the spare 20 units keep the sky's edge out
  // of sight when the backdrop shifts.
  sky.size = Vec2(2 * STREET_HALF_WIDTH, 2 * VIEW_HALF_HEIGHT + 20);
  struct Cloud {
    float x, y, scale;
  };
  for (const auto& [x, y, scale] : std::array<Cloud, 9>{{{-92, 11, 1.2f},
                                                         {-70, 14, 0.9f},
                                                         {-45, 10, 1},
                                                         {-18, 13, 1.3f},
                                                         {8, 11, 0.8f},
                                                         {30, 14, 1.1f},
                                                         {52, 10, 0.9f},
                                                         {75, 13, 1.2f},
                                                         {95, 11, 1}}}) {
    // The table gives heights in the world, so the backdrop's own height comes off first: a cloud
    // at 11 is placed at 7 under a parent at 4.
    auto& cloud = AddSprite(backdrop, City("Cloud"), CLOUDS, {x, y - BACKDROP_Y});
    cloud.Object().SetScale(scale);
    // The period grows with the scale, from 5.8 for the smallest cloud to 6.3 for the largest, so
    // clouds of different sizes do not bob in step.
    Idle::Add(cloud.Object(), {.bob = 0.3f, .period = 5 + scale});
  }
  AddSprite(backdrop, City("Sun"), CLOUDS, {-69, 16 - BACKDROP_Y});
  const float hillWidth = 1920 / PIXELS_PER_UNIT;
  // Each picture is 30 units wide but the step is 29.9, so neighbours overlap by 0.1 and no seam
  // shows. The loop runs one width past the street's half, which gives eight copies, from x -100
  // to 109.3.
  for (float x = -STREET_HALF_WIDTH; x < STREET_HALF_WIDTH + hillWidth; x += hillWidth - 0.1f)
    AddSprite(backdrop, City("Hills"), HILLS, {x, HILLS_TOP});
  return backdrop;
}

void AddStreet(Node root) {
  const Node street = root.AddChild("Street");
  const float width = 1920 / PIXELS_PER_UNIT;
  // Laid like the hills, with a smaller overlap of 0.05 between neighbours.
  for (float x = -STREET_HALF_WIDTH; x < STREET_HALF_WIDTH + width; x += width - 0.05f)
    AddSprite(street, City("Street"), STREET, {x, GROUND});
}

void AddBuildings(Node root) {
  const Node buildings = root.AddChild("Buildings");
  // Only the first entry spells out `std::pair`. It fixes the element type, and the braced entries
  // after it convert to that type.
  for (const auto& [game, name] : {std::pair{ToyCityGame::MEMORY_GAME, "Memory"},
                                   {ToyCityGame::PAINTING_GAME, "Painting"},
                                   {ToyCityGame::PUZZLE_GAME, "Puzzle"}}) {
    // The building, its balloon and its kite are all placed from this one x, so a changed camera
    // stop takes the whole group along.
    const float x = CameraXOf(game);
    AddSprite(buildings, City(name), BUILDING, {x, GROUND - 0.5f}).Object().SetScale(BUILDING_SCALE);
    Idle::Add(AddSprite(buildings, City("Balloon"), DECOR, {x - 11, 4}).Object(),
              {.bob = 0.5f, .sway = 4, .period = 3});
    // The kite's period of 4 differs from the balloon's 3, so the two do not swing together.
    Idle::Add(AddSprite(buildings, City("Kite"), DECOR, {x + 12, 7}).Object(), {.bob = 0.6f, .sway = 8, .period = 4});
  }
}

// The buttons connect straight to the manager's methods, so the manager has to exist before the
// interface is built.
void AddHud(Node root, ToyCitySceneManager& manager) {
  const Node hud = Ui::Screen(root, "Hud", {.sortingOrder = Kit::Order::HUD});
  Kit::Button(hud, {.icon = "home", .color = Kit::VIOLET, .size = 190})
      .SetName("HomeButton")
      .At(Anchor::TOP_LEFT, {170, -170})
      ->onClick.Connect(manager, &ToyCitySceneManager::OnHomeButtonPressed);

  const auto previous = Kit::Button(hud, {.icon = "left", .color = Kit::ORANGE, .size = 200});
  previous.SetName("PreviousButton").At(Anchor::LEFT, {170, 0});
  previous->onClick.Connect(manager, &ToyCitySceneManager::OnPreviousButtonPressed);
  // The manager keeps both arrows, unlike the home and play buttons, which it reaches only through
  // their clicks.
  manager.previousButton = previous;
  const auto next = Kit::Button(hud, {.icon = "right", .color = Kit::ORANGE, .size = 200});
  next.SetName("NextButton").At(Anchor::RIGHT, {-170, 0});
  next->onClick.Connect(manager, &ToyCitySceneManager::OnNexButtonPressed);
  manager.nextButton = next;

  const auto open = Kit::Button(hud, {.text = "Jogar", .icon = "play", .color = Kit::GREEN, .size = {640, 220}});
  open.SetName("OpenButton").At(Anchor::BOTTOM, {0, 170});
  open->onClick.Connect(manager, &ToyCitySceneManager::OnOpenSectionButtonPressed);
  Idle::Add(open, {.pulse = 0.04f, .period = 1.4f});
}

}  // namespace

// Builds a clipped view that fills the parent, with a row or a column inside it. The caller gets
// it as a plain `ScrollView` and adds the items to its content.
Widget<ScrollView> NestedScrollList(Node parent, Axis direction, const LineOptions& options) {
  const Node node = parent.AddChild("Scroll").Stretch();
  node.Add<RectMask>();
  auto& view = node.Add<ToyKingdom::ScrollRectEx>();
  view.horizontal = direction == HORIZONTAL;
  view.vertical = direction == VERTICAL;
  view.content =
      (direction == HORIZONTAL ? Layout::Row(node, options) : Layout::Column(node, options)).SetName("Content");
  view.restingPlace = options.align;
  if (direction == HORIZONTAL) {
    // A row is pinned to the left edge and takes its height from the view, which leaves its width
    // free to grow with the items. A column is the same turned round: pinned to the top, as wide
    // as the view, free to grow downward.
    view.content.SetPivot(Anchor::LEFT).SetAnchors(Anchor::BOTTOM_LEFT, Anchor::TOP_LEFT);
  } else {
    view.content.SetPivot(Anchor::TOP).SetAnchors(Anchor::TOP_LEFT, Anchor::TOP_RIGHT);
  }
  return Widget<ScrollView>(view);
}

// One call registers the city together with its three games, so a caller need not know the games.
void RegisterScenes() {
  Stage::Register(Scenes::TOY_KINGDOM, BuildToyCityScene, PACKAGE);
  MemoryGame::RegisterScenes();
  PuzzleGame::RegisterScenes();
  PaintingGame::RegisterScenes();
}

// The manager comes first because the later steps fill its fields or connect to it: the camera,
// the backdrop and the two arrows are handed over as they are built.
void BuildToyCityScene(Node root) {
  auto& manager = root.AddChild("ToyCitySceneManager").Add<ToyCitySceneManager>();
  manager.backgroundMusic = AudioClip("ToyCity/Sounds/toycity_theme");
  manager.clickAudio = AudioClip(Kit::Sounds::WHOOSH);
  manager.backAudio = AudioClip(Kit::Sounds::BACK);

  auto& camera = root.AddChild("Camera").SetPosition(Vec3(0, 0, -10)).Add<Camera>();
  camera.size = VIEW_HALF_HEIGHT;
  camera.background = Kit::SKY;
  manager.cam = camera;
  manager.backgroundTransform = AddBackdrop(root);
  AddStreet(root);
  AddBuildings(root);
  AddHud(root, manager);
}

}  // namespace Vantor::Kelvaro::Minigames::ToyCity
