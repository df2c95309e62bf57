/*
 * Builds the map scene: a rock shaft with a rail track winding up it, a node for each level,
 * chests on ledges, a camera scrolled by dragging, and the HUD. TrackAt and LedgeTip hold the
 * shared geometry; the ledges, rails, nodes, chests and scroll limits take their places from one
 * or the other, so a change there moves them together. BuildMapScene counts the nodes, digs the
 * shaft as a grid of letters, lays the objects over it and hands the references to
 * MapSceneManager. While the scene runs, ShaftFraming refits the camera and the scroll speed to
 * the screen's shape.
 */
#include <fmt/format.h>

#include "app/tables/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "framework/ui/kit/Kit.h"
#include "games/runner/jump/flow/GameManager.h"
#include "games/runner/jump/map/MapSceneManager.h"
#include "games/runner/jump/scenes/Hud.h"
#include "games/runner/jump/scenes/JumpScenes.h"
#include "games/runner/jump/scenes/Mine.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

using namespace Mine;
using Marrek::Interactions::ClickableGameElement;

// The shaft, in cells. The track swings from side to side, and a ledge juts out across from each bend.
constexpr int SHAFT_WIDTH = 24, WALL = 4, LEDGE = 4;
constexpr float MIDDLE = SHAFT_WIDTH / 2.0f;
// NODES_PER_SWING has to stay even: LedgeTip and DigShaft halve it as an integer to get the three
// nodes from one bend to the next.
constexpr int FIRST_NODE_HEIGHT = 4, NODE_RISE = 2, NODES_PER_SWING = 6;
constexpr float SWING = 3.7f;

// levelIndexToUnlock also decides where the chest stands, since LedgeTip turns it into a ledge.
struct MapChest {
  int chestIndex = 0, chestValue = 0, levelIndexToUnlock = 0;
  KELVARO_RECORD(chestIndex, chestValue, levelIndexToUnlock)
};

struct MapContent {
  std::vector<MapChest> chests;
  KELVARO_RECORD(chests)
};

/// The track at a level's node, or between two.
Vec2 TrackAt(float level) {
  // Level 0 lies at the left end of the swing, x = 12 - 3.7 = 8.3 and y = 4; level 3 at the right
  // end, x = 15.7 and y = 10; level 6 is back on the left.
  return {MIDDLE - SWING * std::cos(2 * PI * level / NODES_PER_SWING), FIRST_NODE_HEIGHT + NODE_RISE * level};
}

/// The cell on top of the tip of the ledge nearest to a level.
Cell LedgeTip(int level) {
  constexpr int BEND = NODES_PER_SWING / 2;
  // Rounds to the nearest bend: levels 0 and 1 give bend 0, levels 2 to 4 give bend 1, levels 5 to
  // 7 give bend 2. Chests for levels of one such group therefore share a cell.
  const int bend = (level + 1) / BEND;
  const int x = WALL + LEDGE - 1;
  // Even bends have the track on the left, so their ledge comes from the right wall, with its tip
  // at x = 16; odd ones have it at x = 7. Bend 1 gives the cell (7, 9), across from the node of
  // level 3.
  return {bend % 2 == 0 ? SHAFT_WIDTH - 1 - x : x, FIRST_NODE_HEIGHT + NODE_RISE * BEND * bend - 1};
}

// Works with row 0 at the bottom, like the cells of Grid, and turns the rows over at the end
// because Grid takes the top row first.
Grid DigShaft(int nodes, const MapContent& content) {
  std::vector rows(FIRST_NODE_HEIGHT + NODE_RISE * nodes + 2, std::string(SHAFT_WIDTH, Grid::ROCK));
  // Rows 0 and 1 stay solid as the floor. Above them each wall is 3 or 4 cells thick, and the
  // different divisors keep the two sides from stepping in and out together.
  for (int y = 2; y < std::ssize(rows); ++y) {
    const int left = WALL - (y / 3) % 2, right = WALL - (y / 4) % 2;
    std::fill(rows[y].begin() + left, rows[y].end() - right, Grid::AIR);
  }
  for (int level = 0; level < nodes; level += NODES_PER_SWING / 2) {
    const Cell tip = LedgeTip(level);
    const int outwards = tip.x < MIDDLE ? -1 : 1;
    // Runs from the tip to the wall and includes x = LEDGE, so that the ledge still meets the rock
    // in rows where the wall is just 3 cells thick.
    for (int x = 0; x <= LEDGE; ++x) {
      rows[tip.y - 1][tip.x + outwards * x] = Grid::ROCK;
      if (x > 2) rows[tip.y - 2][tip.x + outwards * x] = Grid::ROCK;
    }
  }
  for (const MapChest& chest : content.chests) {
    // The letter draws nothing, as the rock tiles look for ROCK alone. It keeps plants and
    // lanterns off the chest's cell and the cells beside it; AddChest makes the visible chest. A
    // level beyond the top of the shaft makes at() throw.
    const Cell tip = LedgeTip(chest.levelIndexToUnlock);
    rows.at(tip.y)[tip.x] = 'C';
  }
  std::ranges::reverse(rows);
  return Grid(rows);
}

void AddTrack(Node root, int nodes) {
  constexpr float SLEEPER_GAP = 0.55f, FINE_STEP = 0.005f;
  const Node track = root.AddChild("Track");
  Vec2 last = TrackAt(0);
  // Equal steps in level are not equal distances along the curve, so this walks in fine steps and
  // lays a rail piece once the straight distance from the last point reaches SLEEPER_GAP. The
  // piece sits halfway between the two points and is turned along them.
  for (float level = 0; level < nodes - 1; level += FINE_STEP) {
    const Vec2 here = TrackAt(level), way = here - last;
    if (glm::length(way) < SLEEPER_GAP) continue;
    AddSprite(track, "Jump/Menu/Rail", AIM, last + way / 2.0f)
        .Object()
        .SetAngle(glm::degrees(std::atan2(way.y, way.x)));
    last = here;
  }
}

/// Makes an object squash under the finger.
ClickableGameElement& MakeTappable(Node node, Vec2 center) {
  auto& area = node.Add<TapArea>();
  area.size = Vec2(1.9f);
  area.center = center;
  auto& element = node.Add<ClickableGameElement>();
  element.onPress.Connect(element, [node] { Tween::Scale(node, 0.88f, 0.08f); });
  // The release returns to a scale of 1, so a tappable node must rest at that scale; put any other
  // size on a child.
  element.onReleasePress.Connect(element, [node] { Tween::Scale(node, 1, 0.3f).Ease(Ease::OutBack); });
  element.onClick.Connect(element, [] { Kit::Play(Kit::Sounds::TAP); });
  return element;
}

// A locked node gets a lock but no stars, so its starImages stays empty.
LevelOnMap& AddNode(Node root, int index, bool locked) {
  const Node object = root.AddChild(fmt::format("Level{}", index + 1)).SetPosition(TrackAt(index));
  auto& node = object.Add<LevelOnMap>();
  node.index = index;
  node.isLocked = locked;
  node.baseNotPlayed = Assets::LoadSprite("Jump/Menu/NodeNotPlayed");
  node.basePlayed = Assets::LoadSprite("Jump/Menu/NodePlayed");
  node.basePlaying = Assets::LoadSprite("Jump/Menu/NodePlaying");
  node.starSprite = Assets::LoadSprite("JumpAdventure/Star");
  node.baseSpriteRenderer = AddSprite(object, "Jump/Menu/NodeNotPlayed", PIECE);
  node.lockImage = AddSprite(object, "Jump/Menu/Lock", PLAYER, {0, 0.1f}).Object();
  for (int i = -1; i <= 1 && !locked; ++i) {
    SpriteRenderer& star = AddSprite(object, "JumpAdventure/NoStar", PLAYER, {0.56f * i, i == 0 ? -0.82f : -0.68f});
    star.Object().SetScale(0.44f).SetAngle(14 * i);
    node.starImages.push_back(star);
  }

  // Text is laid out in canvas units and shrunk to cells: 260 by 220 becomes 1.3 by 1.1.
  const Node sign = object.AddChild("Number").SetSize({260, 220}).SetScale(1 / PIXELS_PER_UNIT);
  auto& canvas = sign.SetPosition(Vec2(0, 0.12f)).Add<Canvas>();
  canvas.mode = CanvasMode::World;
  canvas.sortingOrder = PLAYER;
  node.indexText = Kit::Title(sign, "", 160).Stretch();

  node.quenloObject = object.AddChild("Quenlo");
  Idle::Add(AddSprite(node.quenloObject, "Jump/Menu/Host", EFFECT, {0, 0.62f}).Object(), {.sway = 4, .period = 1.4f});
  SpriteRenderer& rays = AddSprite(node.quenloObject, "Kit/Rays", LIGHT);
  rays.size = Vec2(4.4f);
  Idle::Add(rays.Object(), {.spin = 18});
  MakeTappable(object, {0, 0}).onClick.Connect(node, &LevelOnMap::NavigateToLevel);
  return node;
}

void AddChest(Node root, const MapChest& data) {
  const Cell tip = LedgeTip(data.levelIndexToUnlock);
  const Node node = root.AddChild(fmt::format("Chest{}", data.chestIndex));
  // Moves the chest back from the tip towards its wall: to x = 7.1 on a left ledge and 16.9 on a
  // right one.
  auto& chest = node.SetPosition(Vec2(tip) + Vec2(tip.x < MIDDLE ? 0.1f : 0.9f, 0)).Add<ChestOnMap>();
  chest.chestIndex = data.chestIndex;
  chest.chestValue = data.chestValue;
  chest.levelIndexToUnlock = data.levelIndexToUnlock;
  DressChest(node).OnEvent("Collected").Connect(chest, &ChestOnMap::SelfDestruct);
  SpriteRenderer& rays = AddSprite(node, "Kit/Rays", LIGHT, {0, 0.6f});
  rays.size = Vec2(3.8f);
  rays.color = Kit::YELLOW;
  chest.readyGlow = Idle::Add(rays.Object(), {.spin = -25}).Object();
  MakeTappable(node, {0, 0.6f}).onClick.Connect(chest, &ChestOnMap::OnClickChest);
}

/// Keeps the whole swing of the track in view, and clear of the counters in the top corners, on a screen narrower
/// than a phone's: there the camera sees more of the shaft's height in place of cutting its sides.
class ShaftFraming : public Component {
 public:
  // Evaluated from left to right in floats, 9 * 16 / 9 = 16 cells; bracketing 16 / 9 would divide
  // integers and give 1.
  static constexpr float LEAST_WIDTH = VIEW_HEIGHT * 16 / 9;

  Ref<Camera> camera;
  Ref<DragReceptor> scroll;

 private:
  void OnStart() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    // At 16:9 or wider the height stays 9 cells. At 4:3 it becomes 16 / 1.333 = 12, which still
    // shows 16 cells across.
    const float height = std::max(VIEW_HEIGHT, LEAST_WIDTH / camera->Aspect());
    camera->fieldOfView = glm::degrees(2 * std::atan(height / 2 / CAMERA_DISTANCE));
    // The marks span the screen's height, so the map keeps pace with the finger.
    scroll->scrollSpeed = height;
  }
};

DragReceptor& AddScroll(Node root, Node camera, int nodes) {
  const Node surface = Ui::Screen(root, "Scroll").AddChild("DragReceptor").Stretch();
  auto& scroll = surface.Add<DragReceptor>();
  scroll.dragInitTriggerMark = surface.AddChild("Bottom").Place(Anchor::BOTTOM, {0, 0}, {0, 0});
  scroll.dragEndTriggerMark = surface.AddChild("Top").Place(Anchor::TOP, {0, 0}, {0, 0});
  scroll.targetCamera = camera;
  // Level 1.4 lies at a height of 6.8, so a view of 9 cells centred there ends at 2.3, just above
  // the floor's two solid rows.
  scroll.minHeightTransform = root.AddChild("MinHeight").SetPosition(TrackAt(1.4f));
  scroll.maxHeightTransform = root.AddChild("MaxHeight").SetPosition(TrackAt(nodes - 1));
  return scroll;
}

}  // namespace

void BuildMapScene(Node root) {
  auto& manager = root.AddChild("MapSceneManager").Add<MapSceneManager>();
  manager.backgroundMusic = Sound("menu");
  manager.coinPickSound = AudioClip(Kit::Sounds::COIN);
  Camera& view = AddCamera(root);
  const Node camera = view.Object().SetPosition(Vec2(MIDDLE, 0));

  // One node more than there are levels: the last one, at the top of the track, is the locked
  // node.
  const int nodes = LevelsProvider::Instance().levelTemplatesAssetReferences.size() + 1;
  const auto content = Json::LoadAsset<MapContent>("Jump/Map");
  const Node shaft = root.AddChild("Shaft");
  AddScenery(shaft, DigShaft(nodes, content), "Amethyst");
  AddTrack(shaft, nodes);
  // Pushed in index order, so a node's place in manager.levels equals its index.
  for (int index = 0; index < nodes; ++index) manager.levels.push_back(AddNode(shaft, index, index == nodes - 1));
  for (const MapChest& chest : content.chests) AddChest(shaft, chest);

  manager.dragReceptor = AddScroll(root, camera, nodes);
  auto& framing = camera.Add<ShaftFraming>();
  framing.camera = view;
  framing.scroll = manager.dragReceptor;
  manager.coinCountTM = AddCoinCounter(AddHud(root, manager, Scenes::JA_INTRO));
}

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
