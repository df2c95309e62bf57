// "Metaverse_Intro": the seaside park of a first visit. The guide waits near the entrance, the keeper by the
// lighthouse on the beach, and the park gate at the end of the path, shut behind an invisible wall until the
// lighthouse shines again; past it, a door leads to the plaza.
#include "world/scenes/IntroScene.h"
#include "world/phone/Smartphone.h"

#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Billboard.h"
#include "engine/render/Particles.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/StaticBatch.h"
#include "engine/ui/LookArea.h"
#include "framework/ui/kit/Kit.h"
#include "world/look/ShippedCatalogue.h"
#include "world/people/Figures.h"
#include "world/places/WorldPlaces.h"
#include "world/quests/Intro.h"
#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// The park runs along +z, from the spawn at -26 to the gate at 34. The door, guard, cameras and
// trigger areas are placed as offsets from these points and move with them; the trees, lamps,
// benches and fences have coordinates of their own and must be moved by hand.
constexpr Vec3 SPAWN{0, 0.5f, -26};
constexpr Vec3 GUIDE{4, 0, -17};
constexpr Vec3 KEEPER{5, 0, 2};
constexpr Vec3 LIGHTHOUSE{28, 0, 8};
constexpr Vec3 GATE{0, 0, 34};

/// A trunk that the avatar cannot walk through.
void Solid(Node node, float radius, float height) {
  // The centre is raised by half the height so that the capsule stands on the node's origin
  // instead of sinking into the ground: a tree of height 6 gets its centre at 3.
  node.Add<CapsuleCollider3D>(radius, height).center = {0, height / 2, 0};
}

Node BuildControls(Node root, IntroUI& exit) {
  // The qualifier is needed: inside this namespace the plain name finds only this two-argument
  // function, which hides the shared one that builds the canvas.
  const Node canvas = Metaverse::BuildControls(root);
  // BuildIntro later looks this button up by its name to hand it to the scene's manager, so the
  // two strings must stay the same.
  Kit::BackButton(canvas).SetName("ExitButton")->onClick.Connect(exit, &IntroUI::OnClickExit);
  return canvas;
}

/// A camera for a short scene: off until its moment, then in front of every other.
Ref<VirtualCamera> SceneCamera(Node root, const std::string& name, Vec3 at, Node lookAt, Vec3 offset) {
  const Node node = root.AddChild(name).SetPosition(at);
  auto& camera = node.Add<VirtualCamera>();
  camera.priority = 10;
  camera.lookAt = lookAt;
  camera.lookAtOffset = offset;
  // The node is switched off, not the component, so whoever starts the short scene has to activate
  // the node.
  node.SetActive(false);
  return &camera;
}

void BuildPark(Node root) {
  // The park's ground and its fountain never move: they are drawn joined, a cell and a look a draw.
  const Node scenery = root.AddChild("Scenery");
  PlaceModel(scenery, "World/Intro/Park", {0, 0, 0});
  PlaceModel(scenery, "Stage3D/Fountain", {-22, 0, 4});
  // Comes after both models are placed, since only what already hangs under Scenery can be joined.
  // Anything that has to move or be switched off belongs under root instead.
  StaticBatch::Combine(scenery);
  for (int i = 0; i < 7; ++i) {
    for (const float side : {-1.0f, 1.0f}) {
      // The way to the lighthouse stays open.
      if (side > 0 && (i == 2 || i == 3)) continue;
      // Rows stand 8 apart, from z -20 to 28, and alternate between 8.5 and 11 from the middle.
      // The skipped pair on the right would stand at z -4 and 4, across the way from the path to
      // the keeper and the lighthouse door.
      const Vec3 at{side * (8.5f + (i % 2) * 2.5f), 0, -20.0f + i * 8};
      Solid(PlaceModel(root, "Stage3D/Tree", at, i * 40.0f, false), 0.6f, 6);
    }
  }
  for (int i = 0; i < 4; ++i) {
    Solid(PlaceModel(root, "Stage3D/LampPost", {-5.2f, 0, -14.0f + i * 12}, 0, false), 0.4f, 7);
  }
  for (const auto& [at, yaw] : std::initializer_list<std::pair<Vec3, float>>{{{-6, 0, -6}, 90}, {{-6, 0, 10}, 90}}) {
    PlaceModel(root, "Stage3D/Bench", at, yaw);
  }
  // The gap between the fences at -14 and 14 is left for the gate. Their z is written out, so it
  // does not follow GATE.
  for (const float x : {-30.0f, -14.0f, 14.0f, 30.0f}) PlaceModel(root, "World/Intro/Fence", {x, 0, 34.5f});
  // The park's edge, out on the beach and the lawn: the sea is for looking at.
  const Node edge = root.AddChild("Edge");
  constexpr int SIDES = 32;
  constexpr float RADIUS = 64;
  for (int i = 0; i < SIDES; ++i) {
    // Each wall is turned by the same angle that places it, so its broad side faces the middle: at
    // i = 8 the angle is 90°, which puts it at x 64, z 0, with its width along z.
    const float angle = 2 * PI * i / SIDES;
    edge.AddChild("Wall")
        .SetPosition({RADIUS * std::sin(angle), 0, RADIUS * std::cos(angle)})
        .SetRotation({0, glm::degrees(angle), 0})
        .Add<BoxCollider3D>(Vec3(2 * PI * RADIUS / SIDES + 1, 12, 1))
        .center = {0, 6, 0};
  }
}

void BuildGuide(Node root, Node hud) {
  auto& guide = BuildPerson<IntroNPC>(root, {.name = "Guide", .at = GUIDE, .yaw = Facing(GUIDE, SPAWN)});
  auto& talk = guide.Object().Add<DialogueNPC>();
  // Both answers to the question do the same and lead to the thanks, so the talk has no way to
  // refuse. They hold the talk by reference and rely on the component outliving its lines.
  talk._dialogues = {
      {"Olá! Bem-vindo ao parque Kelvaro!", {}},
      {"Que pena... o farol da praia quebrou e o parque ficou sem luz.", {}},
      {"Você pode me ajudar a consertá-lo?",
       {{"Claro!", [&talk] { talk.NextDialogue(); }, Kit::GREEN},
        {"Vamos lá!", [&talk] { talk.NextDialogue(); }, Kit::SKY}}},
      {"Obrigado! Fale com o faroleiro, ele está perto do farol. Siga a seta!", {}},
  };
  // The quest starts from the end of the talk, not from the button, which only opens it.
  talk.OnFinishDialogue.Connect(guide, &IntroNPC::StartQuestFixLighthouse);
  guide._dialogue = talk;
  guide._talkButton =
      AreaButton(hud, {.text = "Conversar", .color = Kit::SKY}).SetName("GuideTalkButton").SetActive(false);
  guide._talkButton.Get<Button>()->onClick.Connect(guide, &IntroNPC::Talk);
  const Node outline = guide.Object().AddChild("Outline");
  Particles::In3D(outline, {.sprites = {"Kit/Sparkle"},
                            .colors = {Kit::YELLOW, WHITE},
                            .rate = 8,
                            .lifetime = {0.8f, 1.4f},
                            .speed = {0.4f, 1},
                            .area3D = Vec3(2.4f, 5, 2.4f),
                            .size = {0.3f, 0.6f}});
  guide._outlineScript = outline.Add<OutlineObject>();
  guide.Object().Add<LookToPlayerNPC>()._body = guide.Object();
  AddNoticeArea(guide.Object(), 6);
}

Ref<IntroLighthouseNPC> BuildKeeper(Node root, Node hud, Node lighthouse) {
  auto& keeper =
      BuildPerson<IntroLighthouseNPC>(root, {.name = "Keeper", .at = KEEPER, .yaw = Facing(KEEPER, Vec3(0))});
  // This is the bare mark that BuildIntro sets 6 above the lighthouse's foot, not the tower, which
  // is built only after the keeper.
  keeper._lighthouse = lighthouse;
  auto& talk = keeper.Object().Add<DialogueNPC>();
  talk._dialogues = {
      {"Oi! Eu sou o faroleiro.", {}},
      {"A lâmpada do farol queimou! Tome esta lâmpada nova.", {}},
      {"Leve a lâmpada até o farol para consertá-lo. Eu espero aqui!", {}},
  };
  talk.OnFinishDialogue.Connect(keeper, &IntroLighthouseNPC::CompleteTaskTalkToLighthouseKeeper);
  keeper._dialogue = talk;
  keeper._talkButton =
      AreaButton(hud, {.text = "Conversar", .color = Kit::SKY}).SetName("KeeperTalkButton").SetActive(false);
  keeper._talkButton.Get<Button>()->onClick.Connect(keeper, &IntroLighthouseNPC::Talk);
  AddNoticeArea(keeper.Object(), 8);
  // Returned so that BuildIntro can tell the guide whom to send the child to.
  return &keeper;
}

void BuildLighthouse(Node root, Node hud, Node triggerGates, Node npcGate) {
  const Node tower = PlaceModel(root, "World/Intro/Lighthouse", LIGHTHOUSE, 0, false);
  Solid(tower, 4.6f, 20);
  // An empty point near the lamp's height for the camera to aim at; the tower's own origin is at
  // its foot.
  const Node top = tower.AddChild("Top").SetPosition({0, 18.8f, 0});
  auto& fix = root.AddChild("IntroFixLighthouse").Add<IntroFixLighthouse>();
  fix._lamp = tower.Find("Lamp");
  fix._lights = tower.Find("Lights");
  // Lamp and lights start dark, to match the guide's story. Find may come back empty if the model
  // lacks a part, hence the checks before each is touched.
  if (fix._lamp) fix._lamp.SetActive(false);
  if (fix._lights) {
    fix._lights.SetActive(false);
    fix._lights.Add<LighthouseLightsAnimation>();
  }
  fix._triggerGates = triggerGates;
  fix._npcGate = npcGate;
  // The repair keeps the camera's node, which is what has to be activated, while the gate's portal
  // keeps the camera component itself.
  fix._lighthouseCamera =
      SceneCamera(root, "LighthouseCamera", LIGHTHOUSE + Vec3(-26, 12, -20), top, {0, -2, 0})->Object();
  auto& reward = fix.Object().Add<GiveReward>();
  reward._icon = Assets::LoadSprite("World/Quest/LampIcon");
  fix._giveReward = reward;
  const Node outline = tower.AddChild("Outline").SetPosition({0, 18.8f, 0});
  Particles::In3D(outline, {.sprites = {"Kit/Sparkle"},
                            .colors = {Kit::YELLOW, WHITE},
                            .rate = 10,
                            .lifetime = {0.8f, 1.4f},
                            .speed = {0.4f, 1},
                            .area3D = Vec3(4, 3, 4),
                            .size = {0.5f, 0.9f}});
  fix._outlineScript = outline.Add<OutlineObject>();

  // Before the door: the repair's button, while the child brings the lamp.
  const Node door = root.AddChild("LighthouseDoor").SetPosition(LIGHTHOUSE + Vec3(-7, 0, -4));
  auto& area = door.Add<BoxCollider3D>(Vec3(8, 4, 8));
  area.center = {0, 2, 0};
  area.isTrigger = true;
  auto& repair = door.Add<IntroLighthouseArea>();
  repair._button =
      AreaButton(hud, {.text = "Consertar", .color = Kit::ORANGE}).SetName("RepairButton").SetActive(false);
  repair._button.Get<Button>()->onClick.Connect(fix, &IntroFixLighthouse::FixLighthouse);
  // A second listener on the same press hides the button at once, without waiting for the child to
  // leave the area.
  repair._button.Get<Button>()->onClick.Connect(repair, [&repair] { repair._button.SetActive(false); });
  door.Add<OnPlayerTrigger>();
}

void BuildGate(Node root, Node triggerGates, Node afterGate) {
  const Node gate = PlaceModel(root, "World/Intro/Gate", GATE, 180, false);
  for (const float side : {-1.0f, 1.0f}) {
    // The pillars' inner faces are at 6.9 - 0.9 = 6 on either side, exactly the ends of the
    // 12-wide invisible wall. Change one and the other must follow, or a gap opens beside the
    // wall.
    gate.AddChild("Pillar").SetPosition({side * 6.9f, 0, 0}).Add<BoxCollider3D>(Vec3(1.8f, 8, 1.8f)).center = {0, 4, 0};
  }
  const Node open = gate.Find("Open");
  if (open) open.SetActive(false);
  const Node wall = root.AddChild("InvisibleWall").SetPosition(GATE);
  wall.Add<BoxCollider3D>(Vec3(12, 10, 1)).center = {0, 5, 0};

  auto& portal = triggerGates.Add<IntroPortal>();
  // The trigger's node is 3 before the gate, so the area spans z 29 to 33 and ends just short of
  // the wall, whose near face is at 33.5: the child can reach it while the way is still shut.
  auto& area = triggerGates.Add<BoxCollider3D>(Vec3(12, 5, 4));
  area.center = {0, 2.5f, 0};
  area.isTrigger = true;
  portal._collider = area;
  portal._invisibleWall = wall;
  portal._closedGates = gate.Find("Closed");
  portal._openedGates = open;
  portal._gatesCam = SceneCamera(root, "GatesCamera", GATE + Vec3(10, 9, -18), gate, {0, 4, 0});
  portal._afterGate = afterGate;
  // Inactive until the lighthouse is mended: the repair holds this same node, and the portal on it
  // cannot be set off by a child who walks up early.
  triggerGates.SetActive(false);

  // Beyond the gate: the way to the plaza.
  auto& door = afterGate.Add<LoadSceneOnTrigger>();
  door._scene = Scenes::METAVERSE_PLAZA;
  auto& doorArea = afterGate.Add<BoxCollider3D>(Vec3(12, 5, 3));
  doorArea.center = {0, 2.5f, 0};
  doorArea.isTrigger = true;
  Particles::In3D(afterGate.AddChild("Glow"), {.sprites = {"Kit/Sparkle"},
                                               .colors = {Kit::YELLOW, Kit::PINK, WHITE},
                                               .rate = 14,
                                               .lifetime = {1, 1.6f},
                                               .speed = {0.5f, 1.2f},
                                               .area3D = Vec3(10, 1, 2),
                                               .size = {0.4f, 0.7f}});
  // The portal holds this node as what comes after the gate. Its area starts at z 37.5, behind the
  // wall, so it is out of reach until the wall is gone.
  afterGate.SetActive(false);
}

void BuildIntro(Node root) {
  WearFirstLook();
  BuildStage(root, {0, 24, -52}, Color::Hex(0x8FD3FF),
             {.fogStart = 80, .fogEnd = 260, .sun = {46, 130}, .overviewPitch = 22});
  auto& exit = root.AddChild("IntroUI").Add<IntroUI>();
  // The canvas comes before the people and the lighthouse, since their buttons are hung on it.
  const Node hud = BuildControls(root, exit);
  root.AddChild("QuestManager").Add<QuestManagerBehaviour>();
  BuildPark(root);

  // Both nodes are made here, still empty, because the lighthouse needs the trigger before
  // BuildGate fills it in.
  const Node triggerGates = root.AddChild("GateTrigger").SetPosition(GATE + Vec3(0, 0, -3));
  const Node afterGate = root.AddChild("PlazaDoor").SetPosition(GATE + Vec3(0, 0, 5));
  // Who stands at the gate until the lighthouse shines.
  const Vec3 guardAt = GATE + Vec3(4, 0, -4);
  const Node guard = BuildPerson<NPC>(root, {.name = "GateKeeper", .at = guardAt, .yaw = 180}).Object();
  BuildGuide(root, hud);
  const Ref<IntroLighthouseNPC> keeper =
      BuildKeeper(root, hud, root.AddChild("LighthouseMark").SetPosition(LIGHTHOUSE + Vec3(0, 6, 0)));
  // The guide is built before the keeper, so the link is made afterwards. The lookup goes by the
  // name given in BuildGuide and is used unchecked: renaming the guide there means renaming it
  // here.
  root.Find("Guide").Get<IntroNPC>()->_lighthouseKeeper = keeper->Object();
  BuildLighthouse(root, hud, triggerGates, guard);
  BuildGate(root, triggerGates, afterGate);

  auto& manager = root.AddChild("Manager").Add<IntroSceneManager>();
  // Has to be set before the floor net below, which takes this node as the place to send a fallen
  // child back to.
  manager._spawn = root.AddChild("Spawn").SetPosition(SPAWN);
  manager._exitButton = hud.Find("ExitButton");
  const Node net = root.AddChild("FloorNet").SetPosition({0, -30, 0});
  // Spans y -35 to -25, far below the ground, and 300 out from the middle each way, well past the
  // ring of walls at 64, so that a fall near the edge is caught too.
  auto& below = net.Add<BoxCollider3D>(Vec3(600, 10, 600));
  below.isTrigger = true;
  net.Add<NetworkOnTriggerTeleport>()._playerSpawns = {manager._spawn};
}

}  // namespace

void RegisterIntro() { Stage::Register(Scenes::METAVERSE_INTRO, BuildIntro); }

}  // namespace Vantor::Kelvaro::Metaverse
