// The five race courses over the lava, each with a look and a line of its own, and the podium after the last round;
// and the racers' templates.
#include <fmt/format.h>

#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "framework/ui/kit/Kit.h"
#include "games/lavafloor/Markers.h"
#include "games/lavafloor/race/RaceManager.h"
#include "games/lavafloor/race/RaceScenes.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

/// Figures about 4 units tall under this pull, so that a jump of 27 clears about 7 units.
constexpr float GRAVITY = 50;
constexpr float PLATFORM_RADIUS = 4;
constexpr int RACERS = 5;

struct CourseLook {
  const char* scene;
  const char* name;
  Color top;
  Color sky, horizon;
  /// Across, for each platform after the start: how far it stands to the side, in units.
  std::vector<float> sideways;
  /// The platforms that carry a chest.
  std::vector<int> chests;
  /// The platform that turns and carries whoever stands on it, or -1.
  int turning = -1;
};

const std::vector<CourseLook>& Courses() {
  static const std::vector<CourseLook> courses = {
      {Scenes::LAVA_FLOOR_LAVA1,
       "Ilhas de Morango",
       Color::Hex(0xFF7EB6),
       Color::Hex(0x7B5CE0),
       Color::Hex(0xFFB37A),
       {0, 3, -3, 0, 4, 0, -4, 0},
       {2, 5}},
      {Scenes::LAVA_FLOOR_LAVA2,
       "Trilha de Limão",
       Color::Hex(0x9BE15D),
       Color::Hex(0x3F8FE8),
       Color::Hex(0xFFD6A0),
       {2, 5, 2, -2, -5, -2, 2, 0, 0},
       {3, 6},
       4},
      {Scenes::LAVA_FLOOR_LAVA3,
       "Ponte do Céu",
       Color::Hex(0x6FD3FF),
       Color::Hex(0x2E4BB8),
       Color::Hex(0xFF9E7A),
       {0, -3, -6, -3, 0, 3, 6, 3, 0},
       {4}},
      {Scenes::LAVA_FLOOR_LAVA4,
       "Caminho de Mel",
       Color::Hex(0xFFD23F),
       Color::Hex(0x9A4BD8),
       Color::Hex(0xFFC78A),
       {4, 0, -4, 0, 4, 0, -4, 0},
       {1, 5},
       3},
      {Scenes::LAVA_FLOOR_LAVA5,
       "Jardim de Uva",
       Color::Hex(0xB88CFF),
       Color::Hex(0x5A2FB8),
       Color::Hex(0xFFA88A),
       {-2, -4, -1, 3, 5, 2, -2, 0, 0, 0},
       {2, 7}},
  };
  return courses;
}

/// How far apart, along the course, two platforms stand: a gap that a running jump clears with room to spare.
constexpr float SPACING = 12;
/// Degrees a second of a turning platform, and how far from its middle a bot rides it.
constexpr float TURNING_SPEED = 45;
/// A turning platform is wider than the others: a bot counts its point as reached up to its arrival distance away, and
/// must still stand on the platform there.
constexpr float TURNING_SCALE = 1.3f;
constexpr float TURNING_RADIUS = PLATFORM_RADIUS * TURNING_SCALE;
constexpr float RIDE_RADIUS = 3.2f;
/// How far apart, across a platform, the points that the bots run to stand.
constexpr float SPREAD = 2;
/// Across, the exit that a rider meets: clear of a bot that lands at the platform's middle, whose jump from it would
/// add to its fall.
constexpr float EXIT_SIZE = 1.4f;
constexpr float EXIT_HEIGHT = 6;

Node Platform(Node parent, Vec3 at, Color top, float scale = 1) {
  const auto model = Model::Load("LavaFloor/Course/Platform");
  const Node placed = model ? model->Instantiate(parent, "Platform") : parent.AddChild("Platform");
  placed.SetPosition(at).SetScale(Vec3(scale, 1, scale));
  for (const Ref<MeshRenderer>& renderer : placed.GetAllInChildren<MeshRenderer>()) Tint(*renderer, "Top", top);
  // What the racers stand on is an outline of its own, apart from the drawn one.
  if (const auto solid = Model::Load("LavaFloor/Course/PlatformSolid")) {
    for (const Ref<MeshRenderer>& renderer : solid->Instantiate(placed, "Solid").GetAllInChildren<MeshRenderer>()) {
      const MeshData& mesh = renderer->mesh->Data();
      renderer->Object().Add<MeshCollider3D>(mesh.positions, mesh.indices);
      renderer->SetEnabled(false);
    }
  }
  return placed;
}

Node Trigger(Node parent, const char* name, TriggerReference::Triggers kind, Vec3 at, Vec3 size) {
  const Node node = parent.AddChild(name).SetPosition(at);
  node.Add<TriggerReference>(kind);
  node.Add<BoxCollider3D>(size).isTrigger = true;
  return node;
}

WaypointGroup& Waypoint(Node parent, Vec3 at, LavaGameManager& manager) {
  auto& group = parent.AddChild("Waypoint").SetPosition(at).Add<WaypointGroup>();
  manager.waypoints.push_back(group);
  return group;
}

/// Makes a platform turn: a child standing on it rides along; a bot that lands on it runs to a point that rides with
/// it, waits there, and leaves where the ride brings it round to the side of the next platform.
void AddTurning(Node course, Node platform, Vec3 onward, LavaGameManager& manager) {
  auto& body = platform.Add<Body3D>();
  body.type = Body3D::Type::Kinematic;
  body.angularVelocity = {0, TURNING_SPEED, 0};
  for (const Ref<Collider3D>& collider : platform.GetAllInChildren<Collider3D>()) {
    collider->Object().Add<TriggerReference>(TriggerReference::Triggers::ROTATORY_PLATFORM);
  }
  // Children of the platform take its scale.
  auto& riding = platform.AddChild("Riding").SetPosition({0, 0.1f, -RIDE_RADIUS / TURNING_SCALE}).Add<WaypointGroup>();
  riding.actionOnReach = WaypointAction::WAIT;
  manager.waypoints.push_back(riding);
  // Square, and turning with the platform: its corners stay over it, or a bot that has just jumped off would ride
  // again from the air.
  constexpr float ENTRY_SIZE = TURNING_RADIUS * 1.4f / TURNING_SCALE;
  const Node entry = Trigger(platform, "RideEntry", TriggerReference::Triggers::ROTATORY_ENTER, {0, 1, 0},
                             Vec3(ENTRY_SIZE, 2, ENTRY_SIZE));
  entry.Add<WaypointReference>().waypoint = riding;
  // Tall enough to meet a rider that stands on another's head as well: left behind, it would come down in the way of
  // the next one's jump.
  Trigger(course, "RideExit", TriggerReference::Triggers::ROTATORY_EXIT,
          platform.Position() + onward * RIDE_RADIUS + Vec3(0, EXIT_HEIGHT / 2, 0),
          {EXIT_SIZE, EXIT_HEIGHT, EXIT_SIZE});
}

void AddCourse(Node root, const CourseLook& look, LavaGameManager& manager) {
  const Node course = root.AddChild("Course");
  // The start: a wide platform holding the five spawn points.
  Platform(course, {0, 0, 0}, look.top, 2.2f);
  for (int i = 0; i < RACERS; ++i) {
    manager.spawnPositions.push_back(root.AddChild(fmt::format("Spawn{}", i)).SetPosition({(i - 2) * 2.6f, 0.1f, -2}));
  }
  constexpr float START_RADIUS = PLATFORM_RADIUS * 2.2f;
  float z = START_RADIUS - PLATFORM_RADIUS;
  Vec3 previous{0, 0, 0};
  float previousRadius = START_RADIUS;
  for (size_t i = 0; i < look.sideways.size(); ++i) {
    z += SPACING;
    const Vec3 at{look.sideways[i], 0, z};
    const bool turning = static_cast<int>(i) == look.turning;
    const Node platform = Platform(course, at, look.top, turning ? TURNING_SCALE : 1);
    // A jump marker at the edge that the bots leave from, and the platform's middle as their next target. A turning
    // platform has none: its exit makes the riders jump, and a marker on its edge would toss them off as they go round.
    const Vec3 towards = glm::normalize(at - previous);
    if (static_cast<int>(i) != look.turning + 1 || look.turning < 0) {
      // As wide as the platform it stands on: from the wide start, a bot of an outer spawn runs past a narrower one
      // and over the edge without jumping.
      Trigger(course, "JumpMarker", TriggerReference::Triggers::JUMP,
              previous + towards * (previousRadius - 0.8f) + Vec3(0, 1, 0), {previousRadius * 1.75f, 2, 0.6f});
    }
    WaypointGroup& onPlatform = Waypoint(course, at + Vec3(0, 0.1f, 0), manager);
    if (!turning) {
      // Three points across, each bot taking one at random: five bots sent to one point meet in the air above it, and
      // the one below is pushed down into the lava.
      onPlatform.type = WaypointType::GROUP;
      for (const float across : {-SPREAD, 0.0f, SPREAD}) {
        onPlatform.waypoints.push_back({onPlatform.Object().AddChild("Point").SetPosition({across, 0, 0})});
      }
    }
    if (turning) {
      const Vec3 next = i + 1 < look.sideways.size() ? Vec3(look.sideways[i + 1], 0, z + SPACING) : at + Vec3(0, 0, 1);
      AddTurning(course, platform, glm::normalize(next - at), manager);
    }
    if (std::ranges::count(look.chests, static_cast<int>(i))) {
      const Node chest = course.AddChild("Chest").SetPosition(at + Vec3(2, 0, 0));
      if (const auto model = Model::Load("LavaFloor/Course/Chest")) model->Instantiate(chest, "Look");
      chest.Add<TriggerReference>(TriggerReference::Triggers::CHEST);
      chest.Add<Chest>(10);
      auto& box = chest.Add<BoxCollider3D>(Vec3(2.2f, 2, 1.6f));
      box.center = {0, 1, 0};
      box.isTrigger = true;
    }
    previous = at;
    previousRadius = turning ? TURNING_RADIUS : PLATFORM_RADIUS;
  }
  // The goal: solid ground with the line on it, and the places beyond it where the bots wait.
  z += SPACING + PLATFORM_RADIUS * 1.4f;
  const Vec3 goal{0, 0, z};
  Platform(course, goal, look.top, 2.4f);
  const Vec3 towards = glm::normalize(goal - previous);
  Trigger(course, "JumpMarker", TriggerReference::Triggers::JUMP,
          previous + towards * (PLATFORM_RADIUS - 0.8f) + Vec3(0, 1, 0), {previousRadius * 1.75f, 2, 0.6f});
  const Node arch = course.AddChild("Goal").SetPosition(goal + Vec3(0, 0, -3));
  if (const auto model = Model::Load("LavaFloor/Course/Goal")) model->Instantiate(arch, "Arch");
  // Tall enough that a racer who jumps through the arch crosses it too.
  Trigger(course, "FinishLine", TriggerReference::Triggers::FINISH, goal + Vec3(0, 7, -3), {16, 14, 1});
  manager.finishLine = arch;
  WaypointGroup& wait = Waypoint(course, goal + Vec3(0, 0.1f, 3), manager);
  wait.type = WaypointType::GROUP;
  wait.isFinish = true;
  wait.actionOnReach = WaypointAction::WAIT;
  for (int i = 0; i < RACERS - 1; ++i) {
    wait.waypoints.push_back({wait.Object().AddChild("Place").SetPosition({(i - 1.5f) * 2.8f, 0, 0})});
  }

  // Lava under everything, and the trigger that catches whoever falls into it.
  AddLava(root, 400, -4);
  Trigger(root, "LavaTrigger", TriggerReference::Triggers::LAVA, {0, -5, z / 2}, {400, 2, 400});
  // Springs that splash beside the course, now on one side, now on the other.
  for (int i = 0; i < 4; ++i) AddLavaSplash(root, {i % 2 ? 14.0f : -14.0f, -4, z * (0.2f + 0.24f * i)});
}

void AddCameras(Node root, LavaGameManager& manager, Vec3 goal) {
  const Node camera = root.AddChild("Camera");
  auto& lens = camera.Add<Camera>();
  lens.orthographic = false;
  lens.fieldOfView = 55;
  camera.Add<CameraRig>().blendSeconds = 1;
  auto& goalCam = root.AddChild("GoalCam").SetPosition(goal + Vec3(10, 10, 14)).Add<VirtualCamera>();
  goalCam.lookAt = manager.finishLine;
  goalCam.lookAtOffset = {0, 3, 0};
  manager.goalCam = goalCam;
  auto& playerCam = root.AddChild("PlayerCam").Add<VirtualCamera>();
  playerCam.followOffset = Vec3(0, 12, -19);
  playerCam.damping = Vec3(0.25f);
  playerCam.lookAtOffset = {0, 3, 0};
  playerCam.SetEnabled(false);
  manager.playerCam = playerCam;
}

void AddControls(Node canvas, LavaGameManager& manager) {
  const Node controls = canvas.AddChild("Controls").Stretch();
  auto& control = controls.Add<ControlCanvasManager>();
  Kit::ThumbControls(controls, {.stick = "Joystick", .knob = Kit::ORANGE, .buttons = {{.name = "JumpButton"}}});
  Kit::Button(controls, {.icon = "pause", .color = Kit::VIOLET, .size = 170})
      .SetName("PauseButton")
      .At(Anchor::TOP_LEFT, {140, -140})
      ->onClick.Connect(control, &ControlCanvasManager::PauseButton);

  const Node times =
      Kit::Rounded(canvas, {520, 200}, Color::Hex(0x1B1035, 0.45f), 40).SetName("Times").At(Anchor::TOP, {0, -140});
  manager.timerParentRect = times;
  const Widget<Label> timer = Ui::Text(times, "0:00:000", {.size = 84, .color = WHITE, .wrap = false});
  timer.Place(Anchor::TOP, {0, -60}, {480, 100});
  timer.SetActive(false);
  manager.timerText = timer;
  Kit::Icon(times, "trophy", 56, Kit::YELLOW).At(Anchor::BOTTOM, {-150, 45});
  manager.timerRecordText = Ui::Text(times, "0:00:000", {.size = 52, .color = Color::Hex(0xFFD23F), .wrap = false})
                                .Place(Anchor::BOTTOM, {40, 45}, {300, 70});
}

void AddRanking(Node canvas) {
  const Node board = Kit::Rounded(canvas, {300, 620}, Color::Hex(0x1B1035, 0.4f), 36)
                         .SetName("Ranking")
                         .At(Anchor::RIGHT, {-190, 180});
  auto& view = board.Add<RankingView>();
  const Node column = Layout::Column(board, {.spacing = 12}).Place(Anchor::CENTER, {0, 0}, {260, 580});
  for (int i = 0; i < RACERS; ++i) {
    const Node row = column.AddChild(fmt::format("Row{}", i)).SetSize({260, 104});
    RankingItem item{.rankingItem = row};
    const Widget<Image> outline = Ui::Picture(row, "Kit/Circle", {108, 108});
    outline.At(Anchor::LEFT, {60, 0});
    outline.Add<RankingOutlineView>();
    item.playerOutline = outline;
    item.image = Ui::Picture(row, "", {92, 92}).At(Anchor::LEFT, {60, 0});
    item.rankingText = Ui::Text(row, "", {.size = 60, .color = WHITE, .outline = Kit::INK, .wrap = false})
                           .Place(Anchor::RIGHT, {-50, 0}, {120, 90});
    view.items.push_back(item);
  }
}

void AddTitle(Node canvas, LavaGameManager& manager) {
  manager.title = canvas.AddChild("Title").Stretch();
  manager.titleText =
      Kit::Title(manager.title, "Fase 1", 190, Kit::Darker(Kit::RED)).Place(Anchor::CENTER, {0, 420}, {1600, 240});
  manager.levelNameText = Kit::Title(manager.title, "", 100, Kit::INK).Place(Anchor::CENTER, {0, 270}, {1600, 140});
  manager.smallLevelName = Kit::Pill(canvas, {360, 110}, Color::Hex(0x1B1035, 0.45f)).At(Anchor::TOP_LEFT, {430, -140});
  manager.smallLevelText = Ui::Text(manager.smallLevelName, "", {.size = 56, .color = WHITE, .wrap = false})
                               .Place(Anchor::CENTER, {0, 0}, {340, 90});
  // Below the round's title, which is still shown as the count begins, and above the racers' heads.
  manager.countdown = canvas.AddChild("Countdown").Place(Anchor::CENTER, {0, -60}, {600, 450});
  manager.countdownImage = Ui::Picture(manager.countdown, "", {600, 450});
  for (const char* name : {"Three", "Two", "One", "Go"}) {
    manager.countdownSprite.push_back(Assets::LoadSprite(std::string("LavaFloor/Countdown/") + name));
  }
  manager.countdown.SetActive(false);
}

void BuildCourse(Node root, const CourseLook& look) {
  Physics3D::gravity = {0, -GRAVITY, 0};
  // A race draws five figures over many platforms at speed: the round shadows alone, without the sun's map or the
  // last touch of colour.
  Draw3D::SetQuality(Draw3D::Quality::Low);
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  environment.skyTop = look.sky;
  environment.skyHorizon = look.horizon;
  environment.ambientGround = Color::Hex(0xFF8A4A);
  environment.fogStart = 90;
  environment.fogEnd = 260;
  root.AddChild("Sun").SetRotation({52, 160, 0}).Add<Light3D>().intensity = 0.95f;

  auto& manager = root.AddChild("LavaGameManager").Add<LavaGameManager>();
  manager.levelName = look.name;
  manager.podium = Scenes::LAVA_FLOOR_PODIUM;
  manager.scores = {5, 4, 3, 2, 1};
  manager.gameClip = AudioClip("LavaFloor/Sounds/race_theme");
  manager.finishClip = AudioClip("LavaFloor/Sounds/finish");
  AddCourse(root, look, manager);
  AddCameras(root, manager, manager.finishLine.Position());

  const Node canvas = Ui::Screen(root, "Canvas", {.sortingOrder = Kit::Order::HUD});
  AddControls(canvas, manager);
  AddRanking(canvas);
  AddTitle(canvas, manager);
  Kit::ScreenFade(root, true);
}

void SetUpRacer(BasePlayer& racer, Node root) {
  racer.groundCheck = root.AddChild("GroundCheck").SetPosition({0, 0.1f, 0});
  racer.groundDistance = 0.45f;
  racer.playerOutfit = root.Get<PlayerOutfit>();
  racer.jumpForce = 27;
  racer.rotationSpeed = 720;
}

void BuildPlayerTemplate(Node root) {
  BuildRacerBody(root);
  root.SetTag("Player");
  auto& player = root.Add<PlayerRace>();
  SetUpRacer(player, root);
  player.moveSpeed = 15;
  player.jumpSound = AudioClip("LavaFloor/Sounds/jump");
  player.dieSound = AudioClip("LavaFloor/Sounds/die");
  player.footstepSound1 = AudioClip("LavaFloor/Sounds/step");
  player.footstepSound2 = AudioClip("LavaFloor/Sounds/step");
  player.chestSound = AudioClip("LavaFloor/Sounds/coin");
  player.SetEnabled(false);
}

void BuildBotTemplate(Node root) {
  BuildRacerBody(root);
  auto& bot = root.Add<Bot>();
  SetUpRacer(bot, root);
  bot.moveSpeed = 13;
  bot.jumpForceRandMin = 0;
  bot.jumpForceRandMax = 3;
  bot.waypointDistanceOffset = 1.6f;
  bot.SetEnabled(false);
}

void BuildPodium(Node root) {
  Draw3D::SetQuality(Draw3D::Quality::Medium);
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  environment.skyTop = Color::Hex(0x7B5CE0);
  environment.skyHorizon = Color::Hex(0xFFB37A);
  root.AddChild("Sun").SetRotation({45, 200, 0}).Add<Light3D>().intensity = 0.95f;
  auto& lens = root.AddChild("Camera").SetPosition({0, 9, 22}).SetRotation({14, 180, 0}).Add<Camera>();
  lens.orthographic = false;
  lens.fieldOfView = 45;
  AddLava(root, 300, -4);
  for (const Vec3& at : {Vec3(-16, -4, 10), Vec3(17, -4, 14)}) AddLavaSplash(root, at);

  auto& podium = root.AddChild("Podium").Add<Podium>();
  podium.podiumCip = AudioClip("LavaFloor/Sounds/podium");
  // Five solid steps: the winner's in the middle and highest, the others lower to either side.
  constexpr std::pair<float, float> STEPS[] = {{0, 3.6f}, {-5, 2.6f}, {5, 1.8f}, {-10, 1.0f}, {10, 0.6f}};
  constexpr unsigned COLOURS[] = {0xFFD23F, 0xD7E0EA, 0xE59A5A, 0x7CD957, 0x6FD3FF};
  for (int i = 0; i < RACERS; ++i) {
    const auto [x, height] = STEPS[i];
    Platform(root, {x, height, 0}, Color::Hex(COLOURS[i]), 0.6f);
    // Facing the camera, which looks back along the course from in front of the steps.
    podium.positions.push_back(root.AddChild(fmt::format("Place{}", i + 1)).SetPosition({x, height, 0}));
  }

  const Node canvas = Ui::Screen(root, "Canvas", {.sortingOrder = Kit::Order::HUD});
  const Node panel = Kit::Pill(canvas, {1200, 300}, Color::Hex(0x1B1035, 0.45f)).At(Anchor::BOTTOM, {0, 230});
  panel.SetName("Result");
  podium.placingText = Kit::Title(panel, "", 110, Kit::Darker(Kit::ORANGE)).Place(Anchor::TOP, {0, -80}, {1100, 140});
  podium.totalPointsText =
      Ui::Text(panel, "", {.size = 64, .color = WHITE, .wrap = false}).Place(Anchor::BOTTOM, {0, 70}, {1100, 90});
  Kit::Button(canvas, {.icon = "home", .color = Kit::SKY, .size = 200})
      .SetName("HomeButton")
      .At(Anchor::TOP_LEFT, {150, -150})
      ->onClick.Connect(podium, &Podium::HomeButton);
  Kit::ScreenFade(root, true);
}

}  // namespace

void BuildRacerBody(Node root) {
  root.SetLayer(RACER_LAYER);
  auto& body = root.Add<Body3D>();
  body.freezeRotation = glm::bvec3(true);
  body.continuous = true;
  // Velocity steers a racer, so nothing rubs it: it neither drags along the floor nor sticks to a wall.
  auto& capsule = root.Add<CapsuleCollider3D>(0.9f, 4.0f);
  capsule.center = {0, 2, 0};
  capsule.friction = 0;
  // Nor can one stand on another's head: coming down on it, it slides off at once.
  capsule.slidesOffAlike = true;
  root.Add<PlayerOutfit>();
}

void RegisterCourses() {
  for (const CourseLook& look : Courses()) {
    Stage::Register(
        look.scene, [&look](Node root) { BuildCourse(root, look); }, PACKAGE);
  }
  Stage::Register(Scenes::LAVA_FLOOR_PODIUM, BuildPodium, PACKAGE);
  Templates::Register("LavaFloor/PlayerRace", BuildPlayerTemplate, PACKAGE);
  Templates::Register("LavaFloor/Bot", BuildBotTemplate, PACKAGE);
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
