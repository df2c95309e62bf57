// The pyramid: six dioramas of lit sprites before a camera rig, the inventory, the arrows and the balloon.
#include <fmt/format.h>

#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/speech/SpeechBalloon.h"
#include "games/toykingdom/pyramid/Inventory.h"
#include "games/toykingdom/pyramid/Navigation.h"
#include "games/toykingdom/pyramid/PiramidGame.h"
#include "games/toykingdom/pyramid/Puzzles.h"
#include "games/toykingdom/pyramid/SceneManager.h"
#include "games/toykingdom/pyramid/Scenery.h"
#include "games/toykingdom/pyramid/Speech.h"
#include "games/toykingdom/pyramid/SphinxQuiz.h"
#include "games/toykingdom/pyramid/scenes/PyramidScenes.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {
namespace {

using Marrek::Interactions::ClickableGameElement;
using PiramidItems = PiramidInterfaceItem::PiramidItems;

/// Units of a drawing to a unit of the world.
constexpr float PPU = 150;
// Together these set the field of view: 10 units from the wall the camera sees 10 units of height,
// so a 16:9 screen sees about 17.8 across. Rooms side by side lie 30 apart, which keeps the
// neighbour out of the picture.
constexpr float CAMERA_DISTANCE = 10, VIEW_HEIGHT = 10;
/// A tablet's narrower screen sees more of the height, so that each room's torches and doors stay in view.
constexpr float TABLET_VIEW_HEIGHT = 12;
/// Where each room's middle lies.
const Vec3 WARRIOR{0, 0, 0}, SPHINX{30, 0, 0}, SUN{60, 0, 0}, FOUNTAIN{90, 0, 0}, SECRET{30, -40, 0}, JEWEL{0, 40, 0};
// Where doors, the statue, the sphinx and the plant are placed, counted from the middle of the
// room.
constexpr float FLOOR = -2.8f;
constexpr Color TORCH_LIGHT = Color::Hex(0xFFB347);

// Drawing orders.
constexpr int WALL = 0, BACK = 10, PROP = 20, FRONT = 30, ITEM = 40, GLOW = 50;

/// Opens the play: the light comes up, and then the host speaks.
class OpeningSequence : public Component {
 public:
  // To be set before the component starts, since OnStart animates it at once.
  Ref<Light2D> light;

 protected:
  void OnStart() override {
    // The lambda holds its own copy of the Ref instead of the component. The light is full at 0.8
    // s, so the host speaks 0.4 s after that.
    Tween::Value(light, 0.0f, 1.0f, 0.8f, [light = light](float value) { light->intensity = value; }).From(0);
    After(Seconds(1.2f), [] { PiramidGame::Instance->DisplayintroSpeech(); });
  }
};

// Adds a sprite as a child of the parent, at a place counted from that parent. Without a name the
// child is called after its picture, so a prop that is looked up or animated by name, or whose
// picture is used twice, is better given one.
SpriteRenderer& Prop(Node parent, const std::string& picture, Vec3 at, int order, const std::string& name = {}) {
  auto& renderer = parent.AddChild(name.empty() ? picture : name).SetPosition(at).Add<SpriteRenderer>();
  renderer.sprite = Assets::LoadSprite("Pyramid/Rooms/" + picture);
  renderer.pixelsPerUnit = PPU;
  renderer.sortingOrder = order;
  // A lit prop is as dark as the room, and the scene light begins at 0. Things that shine by
  // themselves switch this off after the call.
  renderer.lit = true;
  return renderer;
}

/// A tap area over the picture, a little larger than it, for small fingers.
ClickableGameElement& Tappable(SpriteRenderer& renderer, float grow = 1.1f) {
  // The bounds are measured once, here, so the picture's size has to be set before this call. A
  // window of 2.4 by 1.8 gets an area of 2.64 by 1.98 around the same centre.
  auto& area = renderer.Object().Add<TapArea>();
  const Rect bounds = renderer.Bounds();
  area.center = bounds.Center();
  area.size = bounds.Size() * grow;
  return renderer.Object().Add<ClickableGameElement>();
}

// A tap area without a picture, for a spot within a larger drawing or an area wider than its
// drawing.
ClickableGameElement& TapSpot(Node parent, const std::string& name, Vec3 at, Vec2 size) {
  const Node spot = parent.AddChild(name).SetPosition(at);
  spot.Add<TapArea>().size = size;
  return spot.Add<ClickableGameElement>();
}

// Puts the fade on the renderer's own object and points it at that renderer. Nothing is started
// here; the caller keeps the reference for the component that will use it.
FadeOutGraphicAnimation& FadeOut(SpriteRenderer& renderer) {
  auto& fade = renderer.Object().Add<FadeOutGraphicAnimation>();
  fade.sprite = renderer;
  return fade;
}

// The counterpart of FadeOut, with shouldStartFade switched on. The inventory's pictures do not
// come through here: they leave that switch alone and set their alpha to 0 themselves.
FadeInGraphicAnimation& FadeIn(SpriteRenderer& renderer) {
  auto& fade = renderer.Object().Add<FadeInGraphicAnimation>();
  fade.sprite = renderer;
  fade.shouldStartFade = true;
  return fade;
}

/// What can be picked up glitters.
void Shimmer(Node item, Vec2 area) {
  // A child of the item, so it follows when the item moves or is switched off. Sparkles grow from
  // nothing and shrink back to nothing, and prewarm has some in view from the first frame.
  Particles::InWorld(item.AddChild("Shimmer"),
                     {.sprites = {"Kit/Sparkle"},
                      .colors = {WHITE, Color::Hex(0xFFE27A)},
                      .rate = 3,
                      .lifetime = {0.6f, 1.2f},
                      .area = area,
                      .speed = {0.05f, 0.2f},
                      .size = {0.2f, 0.45f},
                      .sizeOverLife = {0, 1, 0},
                      .prewarm = true},
                     GLOW);
}

// Flame hangs from torch and light from flame, so their offsets add up: the light is 1.85 + 0.6 =
// 2.45 above the torch's place and 0.61 in front of the wall.
void Torch(Node room, Vec2 at) {
  const Node torch = Prop(room, "Torch", Vec3(at, -0.1f), BACK).Object();
  const Node flame = Prop(torch, "Flame", {0, 1.85f, -0.01f}, BACK + 1).Object();
  // Keeps its full colour while the scene light is still down.
  flame.Get<SpriteRenderer>()->lit = false;
  Idle::Add(flame, {.sway = 4, .pulse = 0.08f, .period = 0.7f});
  auto& light = flame.AddChild("Light").SetPosition({0, 0.6f, -0.5f}).Add<Light2D>();
  light.kind = Light2D::Kind::Point;
  light.color = TORCH_LIGHT;
  light.intensity = 0.55f;
  auto& blink = flame.Add<BlinkAnimation>();
  blink.light2D = light;
  blink.minLight = 3.4f;
  blink.highLight = 4.2f;
  blink.minTime = 0.25f;
  blink.maxTime = 0.7f;
  // Starts at the lower end of the blink's range, 3.4 to 4.2, so the light has a fitting radius
  // before the first blink.
  light.radius = blink.minLight;
}

// Everything in a room is placed from its middle, so moving the room moves the lot. The torch
// argument is the right-hand one, and its x is negated for the left: by default they stand at -6
// and 6, 0.6 above the middle.
Node Room(Node world, const std::string& name, Vec3 middle, const std::string& wall, Vec2 torch = {6, 0.6f}) {
  const Node room = world.AddChild(name).SetPosition(middle);
  // The picture differs from room to room, but the child is called "Wall" in all of them;
  // BuildSunRoom finds it by that name.
  Prop(room, "Wall" + wall, {0, 0, 0}, WALL, "Wall");
  Torch(room, {-torch.x, torch.y});
  Torch(room, torch);
  return room;
}

// An empty node that marks a pose. The camera's views use the place and the turn, the weather and
// rope stops the place alone.
Node View(Node world, const std::string& name, Vec3 at, Vec3 turn = {}) {
  return world.AddChild(name).SetPosition(at).SetRotation(turn);
}

// What the builders hand to one another while the scene is put together. BuildPyramidScene fills
// the light, the game, the cameraman and the navigation before it calls the first builder.
struct Scene {
  Node root, world;
  Ref<Light2D> light;
  Ref<PiramidGame> game;
  Ref<CameramanLeanAnimator> cameraman;
  Ref<PiramidNavigationController> navigation;
  Ref<EntryDoor> entryDoor;
  // Filled by BuildWarriorRoom and read by BuildJewelBox, so the warrior's room has to be built
  // first.
  Node birdMainRoom, hippoMainRoom;
};

void BuildWarriorRoom(Scene& scene) {
  const Node room = Room(scene.world, "WarriorRoom", WARRIOR, "Warrior");
  auto& door = Prop(room, "EntryDoor", {-3.9f, FLOOR, -0.1f}, PROP);
  scene.entryDoor = door.Object().Add<EntryDoor>();
  Tappable(door).onClick.Connect(scene.entryDoor, &EntryDoor::OnClick);

  auto& statue = Prop(room, "Statue", {3.4f, FLOOR, -0.1f}, PROP, "WarriorStatue");
  auto& statueClick = statue.Object().Add<WarriorStatueClick>();
  Tappable(statue, 1).onClick.Connect(statueClick, &WarriorStatueClick::OnClick);
  statueClick.pickObject = Sound("pick");
  statueClick.stoneFalling = Sound("jewel_fall");
  // The spear in the statue's hand: WarriorStatueClick holds its fade-in, while the spear to pick
  // up is another prop in the secret room.
  auto& spear = Prop(room, "StatueSpear", {4.53f, 1.0f, -0.2f}, PROP + 1);
  statueClick.javelineFadeIn = FadeIn(spear);
  auto& jewelOnStatue = Prop(room, "GnuAmulet", {3.4f, 0.93f, -0.2f}, PROP + 1, "StatueAmulet");
  jewelOnStatue.size = Vec2(0.7f);
  statueClick.jewelFadeOut = FadeOut(jewelOnStatue);
  // The stone that falls: at first it lies unseen over the one on the statue, and takes the taps on it.
  auto& fallen = Prop(room, "GnuAmulet", {3.4f, 0.93f, -0.4f}, ITEM, "FallenStone");
  fallen.size = Vec2(0.9f);
  // This one stone carries two fades, jewelFadeIn and jewelGroundFadeOut. The jewelFadeOut above
  // belongs to the smaller stone on the statue.
  statueClick.jewelFadeIn = FadeIn(fallen);
  statueClick.jewelGroundFadeOut = FadeOut(fallen);
  // From the statue the stone drops 3.33, from 0.93 to -2.4, and drifts 1.2 to the left. Its z
  // stays at -0.4, nearer the camera than the statue.
  statueClick.jewelFallPosition = {2.2f, -2.4f, -0.4f};
  Tappable(fallen, 1.5f).onClick.Connect(statueClick, &WarriorStatueClick::OnJewelClick);
  Shimmer(fallen.Object(), Vec2(0.9f));

  auto& niche = Prop(room, "Niche", {0.4f, 1.5f, -0.05f}, BACK + 2, "StoneHolderNiche");
  // The niche is switched off at first, with the brick in front of it; StoneHolderClick receives
  // its renderer as uncoverSprite.
  niche.Object().SetActive(false);
  // A small stone has a switch of its own besides that of the niche, its parent, so both must be
  // on for it to show. The object is returned because JewelHolder needs it later.
  const auto smallStone = [&](const std::string& picture, float x) {
    auto& stone = Prop(niche.Object(), picture, {x, 0, -0.01f}, BACK + 3);
    stone.size = Vec2(0.7f);
    stone.Object().SetActive(false);
    return stone.Object();
  };
  const Node birdMainRoom = smallStone("BirdAmulet", -0.87f);
  const Node hippoMainRoom = smallStone("HippoAmulet", 0.03f);
  auto& brick = Prop(room, "LooseBrick", {0.4f, 1.5f, -0.1f}, BACK + 4, "LooseBrick");
  auto& holderClick = brick.Object().Add<StoneHolderClick>();
  Tappable(brick, 1.2f).onClick.Connect(holderClick, &StoneHolderClick::OnClick);
  holderClick.moveBrick = Sound("brick");
  holderClick.fadeOutCover = FadeOut(brick);
  holderClick.uncoverSprite = niche;
  // A second copy of the brick in the same place, slightly nearer the camera. Its final position
  // is 3.9 lower and 0.5 to the right, with the same z of -0.12.
  auto& groundBrick = Prop(room, "LooseBrick", {0.4f, 1.5f, -0.12f}, PROP + 2, "FallenBrick");
  holderClick.fadeInCoverOnGround = FadeIn(groundBrick);
  holderClick.stoneFinalPosition = {0.9f, -2.4f, -0.12f};
  holderClick.animTime = 0.4f;
  scene.birdMainRoom = birdMainRoom;
  scene.hippoMainRoom = hippoMainRoom;
  // The one entry is the object that the EntryDoor itself sits on.
  scene.entryDoor->winDestroyList = {door.Object()};
}

void BuildSphinxRoom(Scene& scene) {
  const Node room = Room(scene.world, "SphinxRoom", SPHINX, "Sphinx");
  // The cameraman has to exist before this builder runs, because it is handed the carpet, the
  // sphinx, the stairs and their fades on the way.
  CameramanLeanAnimator& cameraman = *scene.cameraman;
  auto& carpet = Prop(room, "Carpet", {-0.4f, -3.9f, -0.05f}, BACK);
  cameraman.carpetObject = carpet.Object();

  auto& sphinx = Prop(room, "Sphinx", {-3.1f, FLOOR, -0.1f}, PROP);
  auto& sphinxClick = sphinx.Object().Add<Sphynx>();
  // What is handed over is the path of the dialog's template, not a quiz.
  sphinxClick.sphynxMiniGame = SphynxMiniGame::TEMPLATE;
  sphinxClick.doorOpenClip = Sound("door_open");
  Tappable(sphinx, 1).onClick.Connect(sphinxClick, &Sphynx::OnClick);
  cameraman.sphynxObject = sphinx.Object();

  auto& frame = Prop(room, "SphinxDoorFrame", {4.4f, FLOOR, -0.08f}, BACK + 2);
  auto& doorClick = frame.Object().Add<SphynxDoor>();
  doorClick.sphynx = sphinxClick;
  Tappable(frame, 1).onClick.Connect(doorClick, &SphynxDoor::OnClick);
  auto& slab = Prop(frame.Object(), "SphinxDoor", {0, 0, -0.01f}, BACK + 3, "SphinxDoorSlab");
  auto& slide = slab.Object().Add<TransformPositionAnimation>();
  slide.targetObject = slab.Object();
  // Counted from the door frame, the slab's parent: the slab rises 4.9 from where it stands, and
  // keeps its z so that it stays in front of the frame.
  slide.targetPosition = {0, 4.9f, -0.01f};
  sphinxClick.doorAnimation = slide;

  auto& papyrus = Prop(room, "Papyrus", {0.5f, 1.5f, -0.1f}, PROP);
  Tappable(papyrus).onClick.Connect(papyrus.Object().Add<PiramidPapyrus>(), &PiramidPapyrus::OnClick);
  for (const auto& [name, at] :
       {std::pair{"WindowLeft", Vec2(-4.6f, 3.3f)}, std::pair{"WindowRight", Vec2(1.2f, 3.9f)}}) {
    auto& window = Prop(room, "FrozenWindow", Vec3(at, -0.05f), BACK + 1, name);
    window.size = Vec2(2.4f, 1.8f);
    Tappable(window).onClick.Connect(window.Object().Add<PiramidWindows>(), &PiramidWindows::OnClick);
  }

  // Stairs, remains and heap share one place and are told apart by drawing order, 11, 12 and 21,
  // so the heap covers the other two. Only the heap takes a tap.
  auto& stairs = Prop(room, "Stairs", {1.0f, -2.9f, -0.06f}, BACK + 1);
  cameraman.stairsObject = stairs.Object();
  auto& remains = Prop(room, "SandRemains", {1.0f, -2.9f, -0.07f}, BACK + 2);
  auto& heap = Prop(room, "SandHeap", {1.0f, -2.9f, -0.15f}, PROP + 1);
  auto& stairsClick = heap.Object().Add<PiramidSecretStairs>();
  Tappable(heap).onClick.Connect(stairsClick, &PiramidSecretStairs::OnClick);
  stairsClick.shovleUseClip = Sound("dig");
  stairsClick.animTime = 0.5f;
  auto& remainsIn = room.Add<MultiFadeInAnimator>();
  remainsIn.sprites = {remains};
  remainsIn.shouldStartFade = true;
  stairsClick.coverRemainsFadeInAnimator = remainsIn;
  auto& heapOut = heap.Object().Add<MultiFadeOutAnimator>();
  heapOut.sprites = {heap};
  stairsClick.coverFadeOutAnimator = heapOut;

  // Going down, the carpet gives way to the dark of the stairs; coming up, the other way round.
  auto& topIn = stairs.Object().Add<MultiFadeInAnimator>();
  topIn.sprites = {stairs};
  auto& topOut = stairs.Object().Add<MultiFadeOutAnimator>();
  auto& sideIn = carpet.Object().Add<MultiFadeInAnimator>();
  sideIn.sprites = {carpet};
  auto& sideOut = carpet.Object().Add<MultiFadeOutAnimator>();
  sideOut.sprites = {carpet};
  cameraman.stairsTopFadeInAnimator = topIn;
  cameraman.stairsTopFadeOutAnimator = topOut;
  // Named after the side of the stairs, yet these two fades work on the carpet.
  cameraman.stairsSideFadeInAnimator = sideIn;
  cameraman.stairsSideFadeOutAnimator = sideOut;
}

void BuildSunRoom(Scene& scene, RopesMiniGame& ropes) {
  // The torches stand low here, below the weather's pedestals.
  const Node room = Room(scene.world, "SunRoom", SUN, "Sun", {5.2f, -1.4f});
  auto& wall = *room.Find("Wall").Get<SpriteRenderer>();
  auto& wallClick = wall.Object().Add<SunnyWallClick>();
  // The handler sits on the wall, but the area is a child of its own, 30 by 12, so it does not
  // depend on the size of the wall's picture. It lies at z 0, behind the ropes at -0.4.
  TapSpot(room, "SunWall", {0, 1, 0}, {30, 12}).onClick.Connect(wallClick, &SunnyWallClick::OnClick);

  // Frame, frozen sky and warm sky are stacked here, each a little nearer the camera and one
  // drawing order higher. The warm sky is on top and is the one that castleWin fades in.
  const Vec3 window{0, 1.9f, -0.1f};
  Prop(room, "SkyWindowFrame", window, BACK + 1);
  Prop(room, "FrozenSky", window + Vec3(0, 0, -0.01f), BACK + 2);
  auto& warm = Prop(room, "WarmSky", window + Vec3(0, 0, -0.02f), BACK + 3);
  auto& castleWin = room.Add<MultiFadeInAnimator>();
  castleWin.sprites = {warm};
  castleWin.shouldStartFade = true;
  ropes.castleWin = castleWin;

  // The second spot is the window's place; the first and third are 1.2 above the pedestals at -5.1
  // and 5.1.
  ropes.weatherPosition1 = View(room, "WeatherSpot1", {-5.1f, 3.6f, -0.3f});
  ropes.weatherPosition2 = View(room, "WeatherSpot2", {0, 1.9f, -0.3f});
  ropes.weatherPosition3 = View(room, "WeatherSpot3", {5.1f, 3.6f, -0.3f});
  for (const float x : {-5.1f, 5.1f}) Prop(room, "Pedestal", {x, 2.4f, -0.1f}, BACK + 1);
  // Spot and symbol are both children of the room, so the spot's position serves the symbol
  // unchanged. The mover gets its target object here and no target position; RopesMiniGame
  // receives it in that state.
  const auto symbol = [&](const std::string& picture, Node spot) {
    auto& renderer = Prop(room, picture, spot.Position(), FRONT);
    renderer.lit = false;
    renderer.size = Vec2(2.2f);
    auto& mover = renderer.Object().Add<TransformPositionAnimation>();
    mover.targetObject = renderer.Object();
    return Ref<TransformPositionAnimation>(mover);
  };
  // At first the snow is in the window.
  ropes.weatherRain = symbol("Rain", ropes.weatherPosition1);
  // Matches the snow's place at the start; a change here has to keep the symbol and the puzzle's
  // idea of it together.
  ropes.weatherCold = symbol("Snowflake", ropes.weatherPosition2);
  ropes.weatherSunny = symbol("Sun", ropes.weatherPosition3);

  // The five stops on a side lie at heights 1.0, 0.45, -0.1, -0.65 and -1.2, and at x -3.9 on the
  // left and 3.9 on the right.
  constexpr float TOP = 1.0f, STEP = 0.55f, ROPE_X = 4.8f;
  // Pointers to the ten named fields let one loop fill them; stop 1 is the highest.
  std::array<Node*, 5> lefts{&ropes.leftPos1, &ropes.leftPos2, &ropes.leftPos3, &ropes.leftPos4, &ropes.leftPos5};
  std::array<Node*, 5> rights{&ropes.rightPos1, &ropes.rightPos2, &ropes.rightPos3, &ropes.rightPos4, &ropes.rightPos5};
  for (int i = 0; i < 5; ++i) {
    *lefts[i] = View(room, fmt::format("LeftRopeStop{}", i + 1), {-ROPE_X + 0.9f, TOP - STEP * i, -0.4f});
    *rights[i] = View(room, fmt::format("RightRopeStop{}", i + 1), {ROPE_X - 0.9f, TOP - STEP * i, -0.4f});
  }
  // The pull argument is a pointer to a member function, so one lambda wires both ropes, each to
  // its own handler. The tap area is on the rope itself and travels with it.
  const auto rope = [&](const std::string& picture, const std::string& name, Node stop, void (RopesMiniGame::*pull)()) {
    auto& renderer = Prop(room, picture, stop.Position(), FRONT, name);
    Tappable(renderer, 1.6f).onClick.Connect(ropes, pull);
    auto& mover = renderer.Object().Add<TransformPositionAnimation>();
    mover.targetObject = renderer.Object();
    return Ref<TransformPositionAnimation>(mover);
  };
  // The ropes start at opposite ends: the left at its highest stop, 1.0, and the right at its
  // lowest, -1.2.
  ropes.ropeLeft = rope("RopeLeft", "LeftRope", ropes.leftPos1, &RopesMiniGame::OnLeftRopeClick);
  ropes.ropeRight = rope("RopeRight", "RightRope", ropes.rightPos5, &RopesMiniGame::OnRightRopeClick);
  // The wall's hint shows which rope to pull.
  wallClick.onClick.Connect(
      ropes, [left = ropes.ropeLeft->Object()] { Tween::ScaleX(left, 1.35f, 0.15f).Ease(Ease::OutQuad).PingPong(3); });
  ropes.ropeMoveClip = Sound("rope");
  ropes.watherClip = Sound("water");
}

void BuildFountainRoom(Scene& scene, RopesMiniGame& ropes) {
  const Node room = Room(scene.world, "FountainRoom", FOUNTAIN, "Fountain");
  CameramanLeanAnimator& cameraman = *scene.cameraman;
  auto& door = Prop(room, "FountainDoor", {-4.4f, FLOOR, -0.08f}, BACK + 2, "FountainDoor");
  // The door has no component of its own; the tap goes straight to the navigation, which therefore
  // has to be in the scene by now.
  Tappable(door, 1).onClick.Connect(scene.navigation, &PiramidNavigationController::OnDToADoorClick);

  // Groups the fountain with its tap spot, water and stone, so that the cameraman gets them as one
  // node. The door, the plant, the footprints and the shovel stay outside it.
  const Node fountainObject = room.AddChild("FountainWing");
  // Basin 119, stone 120 and water 121: the stone is drawn in the basin and under the water. Keep
  // that sequence if the numbers change.
  auto& fountain = Prop(fountainObject, "Fountain", {1.0f, -2.9f, -0.1f}, 119);
  auto& fountainClick = fountain.Object().Add<PiramidFountainClick>();
  fountainClick.pickItemClip = Sound("splash_pick");
  auto& top = TapSpot(fountain.Object(), "FountainTop", {0, 2.6f, -0.05f}, {2.6f, 2.2f});
  top.onClick.Connect(fountainClick, &PiramidFountainClick::OnFountainTopClick);
  auto& water = Prop(fountain.Object(), "Water", {0, 1.6f, -0.02f}, 121);
  water.color = WHITE.WithAlpha(0.75f);
  water.Object().SetActive(false);
  auto& hippo = Prop(fountain.Object(), "HippoAmulet", {0, 1.45f, -0.01f}, 120, "HippoInFountain");
  hippo.size = Vec2(1.1f);
  hippo.Object().SetActive(false);
  Shimmer(hippo.Object(), Vec2(1));
  // The bottom's tap area rides on the stone, which the rain brings.
  Tappable(hippo, 1.8f).onClick.Connect(fountainClick, &PiramidFountainClick::OnFountainBottomClick);
  fountainClick.hippoFadeOutGraphicAnimation = FadeOut(hippo);
  ropes.fountainWater = water.Object();
  ropes.hippoInFountain = hippo.Object();
  cameraman.fountainObject = fountainObject;
  cameraman.fountainSpriteRenderer = fountain;
  cameraman.waterSpriteRenderer = water;
  cameraman.fountainJewelSpriteRenderer = hippo;

  // The green plant below is a child of the water, whose place in the room is (1.0, -1.3). Its
  // offset of (-2.9, -1.5) therefore lands on (-1.9, -2.8), exactly over this plant; moving the
  // fountain, the water or the plant means changing that offset.
  auto& plant = Prop(room, "Plant", {-1.9f, FLOOR, -0.12f}, PROP);
  Tappable(plant).onClick.Connect(plant.Object().Add<PiramidPlant>(), &PiramidPlant::OnClick);
  cameraman.plantObject = plant.Object();
  // The rain that fills the fountain waters the plant too.
  Prop(water.Object(), "GreenPlant", {-2.9f, -1.5f, -0.03f}, PROP + 1);
  auto& steps = Prop(room, "Footprints", {3.8f, -2.85f, -0.05f}, BACK + 1);
  Tappable(steps, 1.3f).onClick.Connect(steps.Object().Add<PiramidStepsHintClick>(), &PiramidStepsHintClick::OnClick);

  auto& shovel = Prop(room, "Shovel", {5.3f, -1.3f, -0.15f}, ITEM);
  shovel.Object().SetRotation({0, 0, -14});
  auto& shovelClick = shovel.Object().Add<PiramidShovel>();
  shovelClick.pickObject = Sound("pick");
  shovelClick.shovelFadeOut = FadeOut(shovel);
  Tappable(shovel, 1.4f).onClick.Connect(shovelClick, &PiramidShovel::OnClick);
  Shimmer(shovel.Object(), {1, 4.5f});
  cameraman.shovelObject = shovel.Object();
}

void BuildSecretRoom(Scene& scene) {
  const Node room = Room(scene.world, "SecretRoom", SECRET, "Secret");
  auto& carving = Prop(room, "Carving", {4.3f, 1.4f, -0.05f}, BACK + 1);
  auto& glow = carving.Object().AddChild("Light").SetPosition({0, 0, -1}).Add<Light2D>();
  glow.kind = Light2D::Kind::Point;
  glow.color = Color::Hex(0xFFF1B0);
  glow.intensity = 0.9f;
  glow.radius = 3.2f;
  Shimmer(carving.Object(), {3.4f, 2.2f});

  Prop(room, "Rack", {-4.0f, 1.9f, -0.05f}, BACK + 1);
  // One component on the room serves both tools. Its names differ from the pictures: the sickle is
  // the Hook, and the javelin is the Spear.
  auto& warriorThings = room.Add<PiramidSecretWarriorPuzzle>();
  warriorThings.pickObject = Sound("pick");
  auto& hook = Prop(room, "Hook", {-5.0f, 0.4f, -0.15f}, ITEM, "GoldenHook");
  hook.size = Vec2(2.2f);
  warriorThings.sickleFadeOut = FadeOut(hook);
  Tappable(hook).onClick.Connect(warriorThings, &PiramidSecretWarriorPuzzle::OnSickleClick);
  Idle::Add(hook.Object(), {.sway = 5, .period = 2});
  Shimmer(hook.Object(), Vec2(1.6f));
  auto& spear = Prop(room, "Spear", {-2.9f, -0.6f, -0.15f}, ITEM);
  // So narrow a picture is hard to hit; the factor of 1.5 below turns 0.72 by 4 into an area of
  // 1.08 by 6.
  spear.size = Vec2(0.72f, 4.0f);
  warriorThings.javelinFadeOut = FadeOut(spear);
  Tappable(spear, 1.5f).onClick.Connect(warriorThings, &PiramidSecretWarriorPuzzle::OnJavelinClick);
  Shimmer(spear.Object(), {0.8f, 3.6f});

  auto& chest = Prop(room, "Chest", {0.9f, -2.9f, -0.2f}, PROP);
  auto& chestClick = chest.Object().Add<PiramidChestClick>();
  Tappable(chest).onClick.Connect(chestClick, &PiramidChestClick::OnClick);
  // Lies behind the chest's own picture in both z and drawing order, while the lid lies in front.
  Prop(chest.Object(), "ChestInside", {0, 2.0f, 0.02f}, PROP - 1);
  auto& bird = Prop(chest.Object(), "BirdAmulet", {0, 2.6f, -0.1f}, ITEM, "BirdStone");
  bird.size = Vec2(1.3f);
  // Off until the lid's animation reports Opened, and its tap area and shimmer are off with it.
  bird.Object().SetActive(false);
  Shimmer(bird.Object(), Vec2(1.2f));
  auto& birdClick = bird.Object().Add<BirdInChest>();
  birdClick.pickItemClip = Sound("pick");
  birdClick.fadeOutGraphicAnimation = FadeOut(bird);
  Tappable(bird, 1.4f).onClick.Connect(birdClick, &BirdInChest::OnClick);
  Prop(chest.Object(), "ChestLid", {0, 2.07f, -0.05f}, PROP + 1, "Lid");

  auto& riddle = chest.Object().Add<ChestMiniGame>();
  // Relies on the Tappable call above, which is what gives the chest its TapArea.
  riddle.chestCollider = chest.Object().Get<TapArea>();
  riddle.chestOpenClip = Sound("chest_open");
  const AnimationClip closed{.name = "Closed", .seconds = 0.1f};
  // The lid's track starts at 2.07, the height at which the lid was placed, so it does not jump.
  // It rises to 3.2 and tilts to 24 by 0.6 s; Opened fires at 0.5 s, shortly before it comes to
  // rest. The tracks find the lid by its name.
  const AnimationClip open{.name = "Open",
                           .tracks = {{"Lid", Channel::Y, {{0, 2.07f}, {0.6f, 3.2f, Ease::OutBack}}},
                                      {"Lid", Channel::Angle, {{0, 0.0f}, {0.6f, 24.0f, Ease::OutBack}}}},
                           .events = {{0.5f, "Opened"}}};
  auto& animator =
      chest.Object().Add<Animator>(Animation{{closed, open}, {{.from = "Closed", .to = "Open", .trigger = "Open"}}});
  // Captures a copy of the bird's node, since the local renderer reference is gone by the time the
  // chest opens.
  animator.OnEvent("Opened").Connect(bird, [bird = bird.Object()] { bird.SetActive(true); });
  riddle.chestAnimator = animator;

  // The two carved symbols on the chest's locks, which turn at a tap.
  const Widget<Canvas> plate = Ui::Screen(chest.Object(), "Symbols", {.sortingOrder = ITEM, .mode = CanvasMode::World});
  // The scale of 1 / 150 lets the plate be laid out in drawing units: 600 by 460 becomes 4 by
  // about 3.07 in the world.
  plate.SetSize({600, 460}).SetPosition({0, 1.53f, -0.06f}).SetScale(1 / PPU);
  for (const auto& [index, x] : {std::pair{0, -0.73f}, std::pair{1, 0.73f}}) {
    const Widget<Label> label =
        Kit::Title(plate, "+", 110, Color::Hex(0x5B3A1E)).Place(Anchor::CENTER, {x * PPU, -40}, {120, 120});
    (index == 0 ? riddle.firstSimbolText : riddle.secondSimbolText) = label;
    // Has to lie over its label. The label is 40 units below the plate's middle, and 1.53 - 40 /
    // 150 is about 1.26, the height used here; the x is the same value, which the label multiplies
    // by PPU. The spot is 1 unit wide against the label's 0.8, and nearer the camera.
    auto& spot = TapSpot(chest.Object(), fmt::format("ChestSymbol{}", index + 1), {x, 1.26f, -0.3f}, {1.0f, 1.0f});
    spot.onClick.Connect(riddle, index == 0 ? &ChestMiniGame::OnFirstSimbolClick : &ChestMiniGame::OnSecondSimbolClick);
  }
}

void BuildJewelBox(Scene& scene) {
  const Node room = Room(scene.world, "JewelBoxRoom", JEWEL, "Jewel");
  auto& box = Prop(room, "JewelBox", {0, -0.3f, -0.05f}, BACK + 1);
  auto& holder = box.Object().Add<JewelHolder>();
  Tappable(box, 1).onClick.Connect(holder, &JewelHolder::OnClick);
  holder.placeStone = Sound("stone");
  holder.doorOpen = Sound("door_open");
  // The small stones in the warrior's niche, which were made switched off; JewelHolder has both
  // these and the large stones below.
  holder.birdMainRoom = scene.birdMainRoom;
  holder.hippoMainRoom = scene.hippoMainRoom;
  // Pairs a picture with the address of the field that is to receive its fade, so that the loop
  // can fill three differently named fields.
  const std::array<std::pair<const char*, Ref<FadeInGraphicAnimation>*>, 3> stones{
      {{"BirdAmulet", &holder.birdFadein}, {"HippoAmulet", &holder.hippoFadein}, {"GnuAmulet", &holder.gnuFadein}}};
  for (int i = 0; i < 3; ++i) {
    // The stones lie at x -2.67, 0 and 2.67: bird, hippo, gnu from left to right.
    auto& stone = Prop(box.Object(), stones[i].first, {-2.67f + 2.67f * i, -0.8f, -0.02f}, BACK + 2,
                       fmt::format("Placed{}", stones[i].first));
    stone.size = Vec2(2.2f);
    *stones[i].second = FadeIn(stone);
  }
  // Shares its place with the box door, which is one drawing order higher and so covers it;
  // JewelHolder gets the door's renderer.
  auto& power = Prop(box.Object(), "PowerStone", {0, 1.53f, -0.01f}, BACK + 2);
  Idle::Add(power.Object(), {.pulse = 0.1f, .period = 1.2f});
  auto& boxDoor = Prop(box.Object(), "BoxDoor", {0, 1.53f, -0.02f}, BACK + 3);
  holder.doorRenderer = boxDoor;

  auto& plaque = Prop(room, "Plaque", {0, 3.7f, -0.1f}, PROP, "DrovakPlaque");
  plaque.size = Vec2(4.2f, 1.8f);
  Tappable(plaque).onClick.Connect(plaque.Object().Add<StoneHolder>(), &StoneHolder::OnClick);
}

void BuildCameraman(Scene& scene) {
  CameramanLeanAnimator& cameraman = *scene.cameraman;
  const Node views = scene.world.AddChild("Views");
  // The camera stands on the negative side of z, which is why a prop with a lower z is nearer to
  // it.
  const Vec3 back{0, 0, -CAMERA_DISTANCE};
  // The same place as the rig's start in BuildPyramidScene, so the play opens on the warrior's
  // room without a journey.
  cameraman.warriorCameraPosition = View(views, "WarriorView", WARRIOR + back);
  cameraman.sphynxCameraPosition = View(views, "SphinxView", SPHINX + back, {0, -4, 0});
  cameraman.sunnyCameraPosition = View(views, "SunView", SUN + back + Vec3(0, 0.3f, 0), {-3, 0, 0});
  cameraman.fountainPosition = View(views, "FountainView", FOUNTAIN + back, {0, 4, 0});
  cameraman.secretRoomCameraPosition = View(views, "SecretView", SECRET + back);
  // One unit further back than the other rooms: at a distance of 11 the camera sees 11 units of
  // height instead of 10.
  cameraman.jewelBoxCameraPosition = View(views, "JewelBoxView", JEWEL + back + Vec3(0, 0.2f, -1.0f));
  // Straight in front of the stairs, which are also at x 1.0 in the room, and 5.5 from the wall
  // instead of 10, so they fill more of the screen.
  cameraman.stairsCameraPosition = View(views, "StairsView", SPHINX + Vec3(1.0f, -0.5f, -5.5f), {10, 0, 0});
  // Both door poses are at x 45, halfway between the sphinx's room at 30 and the sun's at 60.
  cameraman.doorInPosition = View(views, "DoorIn", {45, 0, -8});
  cameraman.doorOutPosition = View(views, "DoorOut", {45, 0.5f, -13});
  cameraman.globalLight = scene.light;
  cameraman.travelTime = 1.2f;
  cameraman.fullLightIntensity = 1;
  // The sun's room is dimmer than full light, 0.45 against 1, until its puzzle is solved, and
  // slightly brighter afterwards.
  cameraman.sunnySolvedLightIntensity = 1.1f;
  cameraman.sunnyUnsolvedLightIntensity = 0.45f;
}

/// The pictures of the six items, for a slot or the indicator.
template <class Holder>
void GiveItemPictures(Holder& holder) {
  // The template asks nothing of the holder but these six sprite fields, by name. An item added to
  // the game needs a field in both holders and a line here.
  const auto picture = [](const char* name) { return Assets::LoadSprite(std::string("Pyramid/Rooms/") + name); };
  holder.flyingCreatureSprite = picture("BirdAmulet");
  holder.hippoCreatureSprite = picture("HippoAmulet");
  holder.gnuCreatureSprite = picture("GnuAmulet");
  holder.shovelSprite = picture("Shovel");
  holder.javelinSprite = picture("Spear");
  holder.sickleSprite = picture("Hook");
}

/// The three slots of the inventory, along the bottom of the screen.
void BuildInventory(Node canvas, PiramidInventoryController& inventory) {
  const Node row = canvas.AddChild("Inventory").Place(Anchor::BOTTOM, {0, 150}, {820, 260});
  Kit::Rounded(row, {840, 270}, Color::Hex(0x5B3A1E).WithAlpha(0.55f), 80).SetName("Tray");
  for (int i = 0; i < 3; ++i) {
    const Widget<Image> frame = Kit::Rounded(row, {236, 236}, Kit::PAPER.WithAlpha(0.85f), 60);
    // The middles lie at -270, 0 and 270. Frames of 236 leave 34 between them and span 776 in all,
    // inside the tray's 840.
    frame.At(Anchor::CENTER, {(i - 1) * 270.0f, 0}).SetName(fmt::format("Slot{}", i + 1));
    auto& slot = frame.Add<PiramidInterfaceItem>();
    slot.selector = frame;
    slot.selectedColor = Kit::YELLOW;
    const Widget<Image> picture = Ui::Picture(frame, "").Place(Anchor::CENTER, {0, 0}, {190, 190});
    // Transparent at first, so an empty slot shows just its frame. The fades below act on this
    // picture and not on the frame.
    picture->color = WHITE.WithAlpha(0);
    picture->fit = ImageFit::Contain;
    slot.itemImage = picture;
    auto& fadeIn = picture.Add<FadeInGraphicAnimation>();
    fadeIn.image = picture;
    auto& fadeOut = picture.Add<FadeOutGraphicAnimation>();
    fadeOut.image = picture;
    slot.fadeInAnim = fadeIn;
    slot.fadeOutAnim = fadeOut;
    GiveItemPictures(slot);
    // The whole frame takes the tap, so a slot answers even where its picture is transparent.
    frame.Add<Button>().onClick.Connect(slot, &PiramidInterfaceItem::OnItemClick);
    // Added from left to right: index 0 is Slot1.
    inventory.interfaceItems.push_back(slot);
  }
}

/// The picture of a tool at work, where the finger came down.
void BuildItemUse(Node canvas) {
  const Node holder = canvas.AddChild("ItemUse").Stretch();
  auto& indicator = holder.Add<ItemUseIndicator>();
  // Anchored to the bottom left corner, so its position counts from there, as a point on the
  // screen would.
  const Widget<Image> picture = Ui::Picture(holder, "").Place(Anchor::BOTTOM_LEFT, {0, 0}, {260, 260});
  // Both tracks of the Use clip find the picture by this name.
  picture.SetName("Indicator");
  picture->fit = ImageFit::Contain;
  indicator.indicator = picture;
  GiveItemPictures(indicator);
  const AnimationClip idle{.name = "Idle", .seconds = 0.1f};
  // The tool pops up to 1.2 and settles at 1 while it swings from -30 through 25 back to 0. Used
  // fires at 0.7 s, with the last keys.
  const AnimationClip use{
      .name = "Use",
      .tracks = {{"Indicator", Channel::Scale, {{0, 0.3f}, {0.25f, 1.2f, Ease::OutBack}, {0.7f, 1.0f}}},
                 {"Indicator", Channel::Angle, {{0, -30.0f}, {0.35f, 25.0f}, {0.7f, 0.0f}}}},
      .events = {{0.7f, "Used"}}};
  // Use leads back to Idle by itself when the clip has run through, which leaves the animator
  // ready for the next trigger.
  auto& animator = holder.Add<Animator>(Animation{
      {idle, use}, {{.from = "Idle", .to = "Use", .trigger = "Use"}, {.from = "Use", .to = "Idle", .exitTime = 1}}});
  animator.OnEvent("Used").Connect(indicator, &ItemUseIndicator::OnItemUsedAnimationFinished);
}

void BuildInterface(Scene& scene, PiramidInventoryController& inventory) {
  const Node canvas = Ui::Screen(scene.root, "Interface", {.sortingOrder = Kit::Order::HUD});
  PiramidNavigationController& navigation = *scene.navigation;
  // Makes an arrow, ties it to one of the navigation's methods and returns it as a plain node for
  // the controller to keep.
  const auto arrow = [&](const char* icon, const char* name, Vec2 anchor, Vec2 position,
                         void (PiramidNavigationController::*go)()) {
    const auto button = Kit::Button(canvas, {.icon = icon, .color = Kit::ORANGE, .size = 220});
    button.At(anchor, position).SetName(name);
    button->onClick.Connect(navigation, go);
    Idle::Add(button.Find("Icon"), {.pulse = 0.08f, .period = 1.4f});
    // The arrows begin hidden, so none can be tapped before the navigation shows it.
    button.SetActive(false);
    return Node(button);
  };
  navigation.leftButton = arrow("left", "LeftArrow", Anchor::LEFT, {170, 0}, &PiramidNavigationController::OnLeft);
  navigation.rightButton =
      arrow("right", "RightArrow", Anchor::RIGHT, {-170, 0}, &PiramidNavigationController::OnRight);
  navigation.downButton =
      arrow("down", "DownArrow", Anchor::BOTTOM_RIGHT, {-170, 170}, &PiramidNavigationController::OnDown);
  navigation.upButton = arrow("up", "UpArrow", Anchor::TOP, {0, -170}, &PiramidNavigationController::OnUp);
  BuildInventory(canvas, inventory);
  BuildItemUse(canvas);

  const auto back = Kit::BackButton(canvas);
  auto& backController = back.Add<PiramidBackController>();
  back->onClick.Connect(backController, &PiramidBackController::BackPressed);
  // The cameraman gets the back button too, so it must have been added to the scene before the
  // interface is built.
  scene.cameraman->backCanvasObject = back;
}

void BuildSpeech(Scene& scene) {
  auto& lines = scene.root.AddChild("Speech").Add<PiramidSpeechInstantiator>();
  // As long as the highest clip number plus one: 0 to 61. The lines' table refers to recordings by
  // these indices, so a recording keeps its number even if others are absent.
  lines.narrateClips.resize(62);
  for (int clip = 0; clip < 62; ++clip) {
    const std::string key = fmt::format("Pyramid/Voice/Clip{:02}", clip);
    // The number is padded to two digits, as in Clip07. A recording that is not there leaves an
    // empty clip in its slot instead of shifting those after it.
    if (Assets::Has(key)) lines.narrateClips[clip] = AudioClip(key);
  }
  lines.ziaAmazedSprite = Face("ZiaAmazed");
  lines.ziaHappySprite = Face("ZiaHappy");
  lines.quenloAmazedSprite = Face("QuenloAmazed");
  lines.quenloAngrySprite = Face("QuenloAngry");
  lines.quenloDelightSprite = Face("QuenloDelight");
  lines.quenloHappySprite = Face("QuenloHappy");
  lines.quenloLaughSprite = Face("QuenloLaugh");
  lines.quenloSmartSprite = Face("QuenloSmart");
  // The balloon that Say fills; the table of lines alone shows nothing.
  Instantiate(Application::UI::SpeechController::TEMPLATE, scene.root);
}

}  // namespace

// Builds the whole scene below the root. The order counts: the light, the cameraman and the
// navigation come first because the rooms take references to them, the warrior's room comes before
// the jewel box, and the interface follows once there is a cameraman to receive its back button.
void BuildPyramidScene(Node root) {
  Scene scene{.root = root, .world = root.AddChild("World")};
  const Node gameObject = root.AddChild("Game");
  auto& game = gameObject.Add<PiramidGame>();
  game.introAudio = Sound("intro");
  game.gameAudio = Sound("game");
  scene.game = game;
  gameObject.Add<PiramidSceneManager>();
  auto& inventory = gameObject.Add<PiramidInventoryController>();

  auto& light = root.AddChild("SceneLight").Add<Light2D>();
  light.kind = Light2D::Kind::Global;
  light.color = WHITE;
  // Dark at the start; OpeningSequence brings it up to 1.
  light.intensity = 0;
  scene.light = light;
  root.Find("SceneLight").Add<OpeningSequence>().light = light;

  const Node rig = root.AddChild("CameraRig").SetPosition(WARRIOR + Vec3(0, 0, -CAMERA_DISTANCE));
  auto& camera = rig.AddChild("Camera").Add<Camera>();
  camera.orthographic = false;
  const float seen = Marrek::Devices::DeviceInfo::isTablet() ? TABLET_VIEW_HEIGHT : VIEW_HEIGHT;
  // The angle that shows the wanted height at the camera's distance: 2 * atan(10 / 2 / 10) is
  // about 53 degrees, and about 62 for a tablet's 12. Integer division is no danger here, since
  // the height is a float.
  camera.fieldOfView = glm::degrees(2 * std::atan(seen / 2 / CAMERA_DISTANCE));
  camera.background = Color::Hex(0x2A180A);

  auto& cameraman = gameObject.Add<CameramanLeanAnimator>();
  // The cameraman moves the rig, and the camera follows as its child.
  cameraman.cameraManObject = rig;
  scene.cameraman = cameraman;
  auto& navigation = gameObject.Add<PiramidNavigationController>();
  navigation.cameraManAnimator = cameraman;
  scene.navigation = navigation;

  // Made before the rooms because two builders fill it: the sun's room adds the ropes and the
  // weather, the fountain's room the water and the stone.
  auto& ropes = root.Find("World").AddChild("Ropes").Add<RopesMiniGame>();
  ropes.globalLight = light;
  BuildCameraman(scene);
  BuildWarriorRoom(scene);
  BuildSphinxRoom(scene);
  BuildSunRoom(scene, ropes);
  BuildFountainRoom(scene, ropes);
  BuildSecretRoom(scene);
  BuildJewelBox(scene);

  BuildInterface(scene, inventory);
  BuildSpeech(scene);
  Kit::ScreenFade(root);
}

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
