/*
 * Builds the parkour's menu, results, loading, intro and ending scenes as trees of nodes, and
 * registers them with the stage together with the levels. A builder gets the scene's root, adds
 * what is seen there, and hands the nodes, texts, clips and animators to the component that runs
 * the scene. A field can only take a node that has been made, so the order of the steps within a
 * builder matters: the cutscene cameras, for one, come after the figures they look at. The stand,
 * the backdrop and the posed character are helpers that several scenes share.
 */
#include "games/lavafloor/parkour/scenes/ParkourScenes.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Stage.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Draw3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "framework/ui/covers/FadeScreenView.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/kit/Look.h"
#include "games/lavafloor/parkour/ParkourData.h"
#include "games/lavafloor/parkour/level/ParkourLevel.h"
#include "games/lavafloor/parkour/menu/Menu.h"
#include "games/lavafloor/parkour/scenes/Figures.h"
#include "games/lavafloor/parkour/scenes/Levels.h"
#include "games/lavafloor/parkour/scenes/Models.h"
#include "games/lavafloor/race/Loading.h"
#include "games/lavafloor/race/RaceScenes.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

using Figures::Burst;
using Figures::Effect;
using Kit::GREEN;
using Kit::ORANGE;
using Kit::RED;

constexpr Color LAVA_SKY_TOP = Color::Hex(0x6B4AD6), LAVA_SKY = Color::Hex(0xFFB08A);

/// A stand of toy blocks over a pool of lava, for a figure to stand on in front of the camera.
void Stand(Node root, Vec3 at) {
  // The lava's top lies 3 under `at`. The near block is 3 high with its middle at -1.95, so it
  // reaches from -3.45 to -0.45 and its foot dips into the lava.
  Models::Lava(root, 200, at + Vec3(0, -3, 30));
  Models::Block(root, {8, 3, 8}, at + Vec3(0, -1.95f, 0), Color::Hex(0x8C5BD6), Color::Hex(0x5FD36B));
  for (const auto& [x, z, h] : std::initializer_list<std::tuple<float, float, float>>{
           {-14, 18, 6}, {12, 24, 9}, {-26, 40, 12}, {26, 46, 7}, {0, 60, 14}}) {
    // A block is placed by its middle, so h * 0.5 - 3 sets its foot level with the lava whatever
    // its height: with h = 6 it stands from -3 to 3.
    Models::Block(root, {6, h, 6}, at + Vec3(x, h * 0.5f - 3, z), Color::Hex(0xB28CF0), Color::Hex(0xFFD23F));
  }
}

/// Toy pillars standing out of the lava behind a scene, with springs splashing between them.
void Backdrop(Node root, Vec3 at) {
  for (const auto& [x, z, h] : std::initializer_list<std::tuple<float, float, float>>{
           {-34, 26, 10}, {-14, 40, 16}, {8, 30, 8}, {26, 44, 14}, {44, 24, 9}}) {
    // Unlike the stand, `at` is here at the height of the lava itself, 0 in both cutscenes, so the
    // 3 taken off sinks the foot of each pillar. With h = 10 it reaches from -3 to 7.
    Models::Block(root, {7, h, 7}, at + Vec3(x, h * 0.5f - 3, z), Color::Hex(0xB28CF0), Color::Hex(0xFFD23F));
  }
  // The springs start half a unit under the lava's top.
  for (const Vec3& spring : {Vec3(-22, -0.5f, 18), Vec3(18, -0.5f, 20)}) AddLavaSplash(root, at + spring);
}

/// A character on the stand, filmed from the front by the main camera.
Ref<Animator3D> Showcase(Node root, Vec3 cameraOffset = {0, 3.5f, -11}) {
  const Node camera = Figures::World(root, 0, LAVA_SKY_TOP, LAVA_SKY);
  camera.SetPosition(cameraOffset).SetRotation({8, 0, 0});
  Stand(root, Vec3(0));
  // The camera stands at negative z, so half a turn brings the character's front towards it.
  const Node character = root.AddChild("Character").SetRotation({0, 180, 0});
  return Figures::Character(character);
}

// The view that holds the levels' data is made first, since the back button connects to it and its
// list decides how many level buttons follow. Each button carries a selector of its own, which is
// given its level's index and the parts of the button's face.
void BuildMenu(Node root) {
  const Node canvas = Ui::Screen(root);
  // The volcano and the dragon take the lower corners, where the background's kite and sparkles would stand.
  Kit::Background(canvas, Kit::Colorway::Sunset, false);
  auto& menu = root.AddChild("ParkourMenu").Add<ParkourMenuView>();
  menu.backgroundMusic = AudioClip("Parkour/menu_theme");
  menu.parkourLevels = ParkourLevels();
  Ui::Picture(canvas, "Parkour/Volcano", {420, 420}).At(Anchor::BOTTOM_LEFT, {200, 200});
  Ui::Picture(canvas, "Parkour/Dragon", {380, 380}).At(Anchor::BOTTOM_RIGHT, {-210, 210});
  Kit::Title(canvas, "Parkour na Lava", 130).Place(Anchor::TOP, {0, -150}, {1600, 180});
  Kit::BackButton(canvas)->onClick.Connect(menu, &ParkourMenuView::BackParkour);

  const int count = static_cast<int>(menu.parkourLevels.levels.size());
  for (int level = 0; level < count; ++level) {
    // Centres the row whatever the count: with five levels the buttons stand at -660, -330, 0, 330
    // and 660. Odd indices sit 80 higher than even ones.
    const float x = (level - (count - 1) * 0.5f) * 330;
    const bool last = level == count - 1;
    const auto button = Kit::Button(canvas, {.color = last ? RED : ORANGE, .size = {290, 360}, .square = true})
                            .At(Anchor::CENTER, {x, level % 2 ? 40.0f : -40.0f});
    button.SetName(fmt::format("Level{}", level));
    auto& selector = button.Add<ParkourLevelSelector>();
    selector.level = level;
    // The selector takes the component behind the handle, not the handle that the layout calls
    // return; the fill and the text below are handed over in the same way.
    selector.button = button.operator->();
    button->onClick.Connect(selector, &ParkourLevelSelector::OnClick);
    // Out of the plate's own row of icon and text.
    const Node face = Layout::Ignore(button.AddChild("Face").Stretch());
    const Node number = face.AddChild("Number").Place(Anchor::CENTER, {0, 60}, {260, 180});
    if (last) {
      Ui::Picture(number, "Parkour/Dragon", {170, 170});
    } else {
      // Levels are indexed from 0 but shown from 1.
      Kit::Title(number, std::to_string(level + 1), 150).Stretch();
    }
    selector.numberParent = number;
    const Node gems = face.AddChild("Gems").Place(Anchor::CENTER, {0, -100}, {250, 90});
    const auto well = Kit::Pill(gems, {230, 80}, Color{1, 1, 1, 0.9f});
    // The fill has the size of the well beneath it, so a fill amount of 0 leaves just the well in
    // view and 1 would cover it.
    auto fill = Kit::Pill(well, {230, 80}, Color::Hex(0x7FE4FF));
    fill->fillAmount = 0;
    selector.gemFill = fill.operator->();
    Ui::Picture(gems, "Parkour/Gem", {80, 80}).At(Anchor::LEFT, {20, 0});
    selector.gemText = Kit::Text(gems, "0/10", 52).Place(Anchor::CENTER, {30, 0}, {170, 70}).operator->();
    // The dragon's level stores no gems: its button shows none.
    gems.SetActive(!last);
    selector.gemParent = gems;
    const auto padlock = Ui::Picture(face, "Parkour/Padlock", {170, 170}).At(Anchor::CENTER, {0, 0});
    padlock.SetActive(false);
    selector.padlock = padlock;
  }
  Kit::ScreenFade(root, true);
}

void BuildResults(Node root) {
  const Ref<Animator3D> cheering = Showcase(root);
  const Node canvas = Ui::Screen(root);
  auto& results = root.AddChild("ParkourResults").Add<ParkourResults>();
  // Showcase gives back the character's animator, so the results can drive the figure that already
  // stands in front of the camera.
  results.playerAnimator = cheering;
  results.victoryMusic = AudioClip("Parkour/victory");
  results.levelText = Kit::Title(canvas, "FASE 1", 130).Place(Anchor::TOP, {0, -130}, {1200, 180}).operator->();
  const auto panel = Kit::Panel(canvas, {620, 560}).At(Anchor::LEFT, {420, -80});
  Kit::Text(panel, "Gemas", 64).Place(Anchor::TOP, {0, -70}, {500, 90});
  Ui::Picture(panel, "Parkour/Gem", {140, 140}).At(Anchor::CENTER, {-170, 40});
  results.gemsText = Kit::Text(panel, "0/10", 96).Place(Anchor::CENTER, {60, 40}, {340, 120}).operator->();
  const auto well = Kit::Pill(panel, {460, 50}, Color::Hex(0xD8E9FF)).At(Anchor::CENTER, {0, -70});
  auto fill = Kit::Pill(well, {460, 50}, Color::Hex(0x35C8F0));
  fill->fillAmount = 0;
  results.gemFillImage = fill.operator->();
  Ui::Picture(panel, "Parkour/Bat", {110, 110}).At(Anchor::BOTTOM, {-170, 100});
  results.enemiesText = Kit::Text(panel, "0", 96).Place(Anchor::BOTTOM, {60, 100}, {300, 120}).operator->();
  Kit::Button(canvas, {.text = "Continuar", .icon = "play", .color = GREEN, .size = {520, 170}})
      .At(Anchor::BOTTOM, {0, 150})
      ->onClick.Connect(results, &ParkourResults::ContinueButton);
  Kit::ScreenFade(root, true);
}

/// The parkour's transition: the child's character walks along stepping stones while the next scene loads, and the
/// banner slides up into view.
void BuildLoading(Node root) {
  // Posed like the showcase, but with the stand 12 units further back, so that the walker and its
  // stones have the foreground to themselves.
  const Node camera = Figures::World(root, 0, LAVA_SKY_TOP, LAVA_SKY);
  camera.SetPosition({0, 3.2f, -12}).SetRotation({8, 0, 0});
  Stand(root, {0, -0.6f, 12});
  const Node walker = root.AddChild("Walker").SetRotation({0, 90, 0});
  // The right side of an assignment is evaluated first, so the outfit is on the walker before the
  // component that refers to it is added.
  walker.Add<PlayerLoading>().playerOutfit = walker.Add<PlayerOutfit>();
  // The stones run under the walking feet, and round again.
  const Node stones = root.AddChild("Stones");
  for (int i = 0; i < 7; ++i) {
    // Seven stones, 3 apart, from x = -9 to x = 9.
    Models::Block(stones, {2.2f, 0.4f, 2.2f}, {3.0f * i - 9, -0.26f, 0}, Color::Hex(0xFFB347), Color::Hex(0xFFE45C));
  }
  // The row moves by exactly one spacing and starts over, so each stone ends where its left
  // neighbour began and the jump back does not show under the walker. A change to the spacing of 3
  // needs the same change here. The stones go towards negative x because the walker faces positive
  // x.
  Tween::MoveX(stones, -3, 0.42f).Loop();

  const Node canvas = Ui::Screen(root);
  // An empty node that only marks a place: the banner waits 200 below the screen's bottom edge,
  // and this mark, 170 above it, is where it comes to rest.
  const Node shown = canvas.AddChild("Shown").Place(Anchor::BOTTOM, {0, 170}, {10, 10});
  const auto banner = Kit::Pill(canvas, {900, 170}, Color{1, 1, 1, 0.92f}).At(Anchor::BOTTOM, {0, -200});
  Kit::Title(banner, "Carregando...", 110).Stretch();
  auto& controller = root.AddChild("LoadingSceneController").Add<LoadingSceneController>();
  controller.transitionPanel = banner;
  controller.showPositionTransform = shown;
}

// Everything is laid out along x at z = -222.8: the player starts at 1105 facing positive x, then
// come the gems around 1162, the portal at 1189 and the dragon at 1200, facing back towards the
// player. The ground block is 90 long around 1160, so it reaches from 1115 to 1205.
void BuildIntro(Node root) {
  const Node camera = Figures::World(root, 0, LAVA_SKY_TOP, LAVA_SKY);
  camera.SetPosition({1120, 18, -250});
  Kit::ScreenFade(root, true);
  const Vec3 ground(1160, 4, -222.8f);
  Models::Lava(root, 300, {1160, 0, -200});
  Models::Block(root, {90, 8, 24}, ground + Vec3(0, -4.9f, 0), Color::Hex(0x8C5BD6), Color::Hex(0x5FD36B));
  Backdrop(root, {1150, 0, -222.8f});
  auto& manager = root.AddChild("IntroCutscene").Add<ParkourIntroCutsceneManager>();
  const Node player = root.AddChild("Player").SetPosition({1105, 4.3f, -222.8f}).SetRotation({0, 90, 0});
  manager.player = player;
  manager.playerAnimator = Figures::Character(player);
  auto& body = player.Add<Body3D>();
  // A kinematic body goes where code moves it and is not pulled down by gravity.
  body.type = Body3D::Type::Kinematic;
  manager.rb3d = body;
  // The gems wait in a ring, under a parent that is not moved, turned or scaled.
  const Node gems = root.AddChild("Gems");
  for (int i = 0; i < 10; ++i) {
    const float a = 2 * PI * i / 10;
    // Ten gems, 36 degrees apart on a circle of radius 6; the first has the angle 0 and so stands
    // at x = 1162, z = -216.8. The manager gets this outer node, while the model with its animator
    // hangs beneath it, so moving the one does not disturb the clips of the other.
    const Node gem = gems.AddChild("Gem").SetPosition({1162 + 6 * std::sin(a), 8, -222.8f + 6 * std::cos(a)});
    Models::Gem(gem);
    manager.gems.push_back(gem);
  }
  const Node dragon = root.AddChild("Dragon").SetPosition({1200, 40, -222.8f}).SetRotation({0, -90, 0});
  // The animator is an empty reference if the model cannot be loaded; the dragon's node exists
  // either way.
  manager.animatedDragon = Models::Dragon(dragon);
  manager.dragon = dragon;
  auto& roar = dragon.Add<AudioSource>();
  roar.clip = AudioClip("Parkour/roar");
  manager.dragonSource = roar;
  manager.landingSound = AudioClip("Parkour/landing");
  manager.teleportSound = AudioClip("Parkour/teleport");
  manager.dragonTarget = root.AddChild("DragonTarget").SetPosition({1166, 12, -222.8f});
  manager.portal = Figures::Portal(root, {1189, 4.3f, -222.8f}, 3.5f).SetRotation({0, 90, 0});
  manager.portal.SetActive(false);
  manager.portalEffect = Burst(Effect::Puff, Color::Hex(0xB98CFF), 3);
  manager.effectReference = root.AddChild("EffectReference").SetPosition({1187, 7, -222.8f});
  manager.levelToLoad = LEVEL_SCENES[0];
  // Makes one camera of the cutscene, aimed 2 above the origin of the node it looks at. The first
  // shot alone starts enabled. The node is taken at the time of the call, so the portal must be
  // stored in the manager before the fifth shot is made.
  const auto shot = [&root](const char* name, Vec3 at, Node look, bool on = false) {
    auto& cam = root.AddChild(name).SetPosition(at).Add<VirtualCamera>();
    cam.lookAt = look;
    cam.lookAtOffset = {0, 2, 0};
    cam.SetEnabled(on);
    return Ref<VirtualCamera>(cam);
  };
  // Near enough that the child's character, the gems and the dragon fill their shots.
  manager.cam1 = shot("cam1", {1117, 7.5f, -235}, player, true);
  manager.cam2 = shot("cam2", {1142, 7, -232}, player);
  manager.cam3 = shot("cam3", {1154, 11, -238}, gems.Children().front());
  manager.cam4 = shot("cam4", {1148, 12, -242}, dragon);
  manager.cam5 = shot("cam5", {1172, 8, -238}, manager.portal);
}

void BuildEnding(Node root) {
  const Node camera = Figures::World(root, 0, Color::Hex(0x5CB4F5), Color::Hex(0xFFE0B8));
  camera.SetPosition({1182, 9, -240});
  const Vec3 ground(1180, 4, -222.8f);
  Models::Lava(root, 300, {1180, 0, -200});
  Models::Block(root, {40, 8, 20}, ground + Vec3(0, -4.9f, 0), Color::Hex(0x8C5BD6), Color::Hex(0x5FD36B));
  Backdrop(root, {1180, 0, -222.8f});
  for (int i = 0; i < 5; ++i) {
    // Five gems in a row from x = 1172 to x = 1188, 9 above the ground's reference height and 6
    // behind the player as the cameras see it.
    Models::Gem(root, ground + Vec3(-8 + 4 * i, 9, 6));
  }
  auto& ending = root.AddChild("EndingCutscene").Add<ParkourEndingCutscene>();
  const Node player = root.AddChild("Player").SetPosition({1176, 4.3f, -222.8f}).SetRotation({0, 180, 0});
  ending.playerAnimator = Figures::Character(player);
  // The player starts hidden in front of a portal that, unlike the one in the intro, is in view
  // from the beginning.
  player.SetActive(false);
  ending.player = player;
  Figures::Portal(root, {1175, 4.3f, -221}, 3.5f);
  ending.effectReference = root.AddChild("EffectReference").SetPosition({1176, 7, -222.8f});
  ending.portalEffect = Burst(Effect::Puff, Color::Hex(0xB98CFF), 3);
  ending.teleportSound = AudioClip("Parkour/teleport");
  ending.victoryMusic = AudioClip("Parkour/victory");
  const auto shot = [&root, player](const char* name, Vec3 at, bool on) {
    auto& cam = root.AddChild(name).SetPosition(at).Add<VirtualCamera>();
    cam.lookAt = player;
    cam.lookAtOffset = {0, 2.5f, 0};
    cam.SetEnabled(on);
    return Ref<VirtualCamera>(cam);
  };
  ending.cam1 = shot("cam1", {1176, 10, -246}, true);
  ending.cam2 = shot("cam2", {1182, 5, -236}, false);
  const Node canvas = Ui::Screen(root);
  ending.victoryCanvas = Kit::Title(canvas, "Você venceu o dragão!", 130).Place(Anchor::TOP, {0, -150}, {1800, 180});
  // The title and the button are built and connected in full but start hidden; the cutscene holds
  // both nodes so that it can show them.
  ending.victoryCanvas.SetActive(false);
  const auto go = Kit::Button(canvas, {.text = "Continuar", .icon = "play", .color = GREEN, .size = {520, 170}})
                      .At(Anchor::BOTTOM, {0, 150});
  go->onClick.Connect(ending, &ParkourEndingCutscene::LoadNextScene);
  go.SetActive(false);
  ending.continueCanvas = go;
  Kit::ScreenFade(root, true);
}

}  // namespace

void RegisterParkourScenes() {
  // In the island's package, with the characters and the lava that they show.
  Stage::Register("LF_ParkourMenu", BuildMenu, PACKAGE);
  Stage::Register("LF_ParkourResults", BuildResults, PACKAGE);
  Stage::Register("LF_ParkourLoading", BuildLoading, PACKAGE);
  Stage::Register("LF_ParkourIntro", BuildIntro, PACKAGE);
  Stage::Register("LF_ParkourDragonEnding", BuildEnding, PACKAGE);
  for (int i = 0; i < std::ssize(LEVEL_SCENES); ++i) {
    // The index is captured by value because the builder runs after this loop has ended. The index
    // is also the place in LEVEL_SCENES, so "LF_ParkourDragon" is built as level 4, and a name
    // added to the list needs a level of that index in BuildLevel.
    Stage::Register(
        LEVEL_SCENES[i], [i](Node root) { BuildLevel(root, i); }, PACKAGE);
  }
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
