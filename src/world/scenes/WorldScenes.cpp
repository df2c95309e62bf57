#include "world/scenes/WorldScenes.h"
#include "world/phone/Smartphone.h"

#include <fmt/format.h>

#include "app/tables/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Billboard.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/StaticBatch.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookArea.h"
#include "engine/ui/Ui.h"
#include "framework/navigation/Navigator.h"
#include "framework/ui/kit/Kit.h"
#include "world/avatar/Player.h"
#include "world/benches/Benches.h"
#include "world/hud/AvatarDisplay.h"
#include "world/hud/UISceneManager.h"
#include "world/look/AvatarRig.h"
#include "world/look/NetworkLook.h"
#include "world/look/ShippedCatalogue.h"
#include "world/places/PlazaPieces.h"
#include "world/places/WorldPlaces.h"
#include "world/scenes/PlazaPeople.h"
#include "world/scenes/SplashScreen.h"
#include "world/store/PlazaPlaces.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

constexpr char PLAYER_TEMPLATE[] = "World/Player";
/// Degrees a second of camera turn for each pixel a frame of drag.
constexpr float LOOK_RATE = 14;

// ---- Templates -----------------------------------------------------------------------------------------------------

void BuildRunner(Node root) {
  auto& runner = root.Add<NetworkRunner>();
  runner.templates = {PLAYER_TEMPLATE, SeatsNetworkListControll::TEMPLATE};
}

void BuildSeatsList(Node root) {
  root.Add<NetworkObject>();
  root.Add<SeatsNetworkListControll>();
}

// ---- Scenes --------------------------------------------------------------------------------------------------------

void BuildSplash(Node root) {
  auto& splash = root.AddChild("SplashScreen").Add<SplashScreen>();
  const Node canvas = Ui::Screen(root);
  Kit::Background(canvas, Kit::Colorway::Sky);
  Kit::Title(canvas, "Mundo Kelvaro", 150).Place(Anchor::TOP, {0, -260}, {1800, 220});
  Kit::Icon(canvas, "Islands/Icons/ComingSoon", 520).At(Anchor::CENTER, {0, 40});
  // The whole screen is the continue control.
  auto tap = Ui::Fill(canvas.AddChild("Continue").Stretch(), CLEAR);
  tap.Add<Button>().onClick.Connect(splash, &SplashScreen::OnClickContinue);
  splash._touchScreenBackground =
      Kit::Text(canvas, "Toque na tela para continuar", 84, Kit::INK).Place(Anchor::BOTTOM, {6, 214}, {1800, 140});
  splash._touchScreen =
      Kit::Text(canvas, "Toque na tela para continuar", 84, WHITE).Place(Anchor::BOTTOM, {0, 220}, {1800, 140});
  Kit::BackButton(canvas)->onClick.Connect(splash, &SplashScreen::BackCallback);
}

/// One of the models that the plaza's stage is built of.
Node Place(Node parent, const std::string& model, Vec3 position, float yaw = 0, bool solid = true) {
  return PlaceModel(parent, "Stage3D/" + model, position, yaw, solid);
}

/// A bench of one or more places, each with a place to sit and one to stand up at, and a sit button over it.
Ref<SeatInteractable> BuildBench(Node root, Node hud, Vec3 at, float yaw, int places) {
  const Node bench = Place(root, "Bench", at, yaw);
  const Node area = bench.AddChild("SitArea");
  auto& trigger = area.Add<BoxCollider3D>(Vec3(2.4f * places + 3, 4, 6));
  trigger.center = {0, 2, 1};
  trigger.isTrigger = true;
  auto& seat = area.Add<SeatInteractable>();
  area.Add<OnPlayerTrigger>();
  for (int i = 0; i < places; ++i) {
    const float x = (i - (places - 1) / 2.0f) * 2.2f;
    seat._sitPositions.push_back(bench.AddChild(fmt::format("Sit{}", i)).SetPosition({x, 0, 0.55f}));
    seat._outPositions.push_back(bench.AddChild(fmt::format("Out{}", i)).SetPosition({x, 0.3f, 2.8f}));
  }
  // Beside the jump button, while the child is at this bench.
  const auto button = AreaButton(hud, {.text = "Sentar", .color = Kit::GREEN});
  button->onClick.Connect(seat, &SeatInteractable::Sit);
  seat._button = button;
  return &seat;
}

}  // namespace

void BuildPlayer(Node root) {
  root.Add<NetworkObject>();
  auto& controller = root.Add<CharacterController>();
  controller.radius = 0.9f;
  controller.height = 4;
  controller.center = {0, 2, 0};
  controller.stepOffset = 0.6f;
  auto& cc = root.Add<NetworkCharacterControllerCustom>();
  auto& player = root.Add<Player>();
  player._cc = cc;
  root.Add<PlayerNetworkControll>();

  // The look: the child's saved one written on spawn and every change after it, shown on every peer's copy.
  auto& clothing = root.Add<NetworkPlayerClothingComponent>();
  // Every part is seen by every peer, dressed in the order of a whole look.
  clothing._ClothesIndex = {std::begin(DRESSING_ORDER), std::end(DRESSING_ORDER)};
  auto& skin = root.Add<NetworkPlayerSkinColorComponent>();
  skin._skinColors = ShippedCatalogue::Get().skins;
  root.Add<NetworkPlayerHairColorComponent>();
  const Node figure =
      BuildDressableAvatar(root, "Body", {.makePart = [](Node part, BodyPartType type) -> CharacterBodyPart& {
                             if (type == BodyPartType::HAIR) return part.Add<HairCharacterBodyPart>();
                             return part.Add<CharacterBodyPart>();
                           }});
  clothing._playerBodyParts = figure.Get<CharacterBodyParts>();
  skin._playerBodyParts = clothing._playerBodyParts;
  const auto rig = Model::Load("Humanoid/Rig");
  player.Body = figure;
  player.RightHandPoint = figure.AddChild("RightHandPoint").SetPosition({0.9f, 2.2f, 0.3f});
  player.CameraTarget = root.AddChild("CameraTarget").SetPosition({0, 3, 0});

  auto& animations = figure.Add<PlayerAnimations>();
  animations._player = player;
  animations._cc = cc;
  animations._network = figure.Add<NetworkAnimator>();
  animations._animator = figure.Add<Animator3D>(
      rig,
      AnimatorGraph{.states = {{.name = "Move", .blend = {{0, "idle"}, {20, "walk"}, {50, "run"}}, .blendBy = "Speed"},
                               {.name = "Jump", .clip = "jump", .loop = false},
                               {.name = "Fall", .clip = "fall"},
                               {.name = "Land", .clip = "land", .loop = false},
                               {.name = "Sit", .clip = "sit"},
                               {.name = "Dances",
                                .blend = {{0, "dance1"}, {1, "dance2"}, {2, "dance3"}, {3, "dance4"}},
                                .blendBy = "DanceIndex"}},
                    .transitions = {{.to = "Jump", .when = {{"Jump"}}, .blend = 0.08f},
                                    {.from = "Jump", .to = "Fall", .exitTime = 1, .blend = 0.15f},
                                    {.from = "Move", .to = "Fall", .when = {{"FreeFall"}}, .blend = 0.2f},
                                    {.from = "Fall", .to = "Land", .when = {{"Grounded"}}, .blend = 0.06f},
                                    {.from = "Land", .to = "Move", .exitTime = 0.6f, .blend = 0.2f},
                                    {.from = "Move", .to = "Sit", .when = {{"Sit"}}, .blend = 0.2f},
                                    {.from = "Sit", .to = "Move", .when = {{"Sit", Is::False}}, .blend = 0.2f},
                                    {.from = "Dances", .to = "Move", .when = {{"Speed", Is::Above, 1}}, .blend = 0.25f},
                                    {.from = "Dances", .to = "Sit", .when = {{"Sit"}}, .blend = 0.2f}}});
  player.Animations = animations;
  AddDisplayParts(root, player);
  auto& sounds = figure.Add<PlayerAnimationEvents>();
  sounds._controller = controller;
  sounds.FootstepAudioClips = {"Stage3D/step"};
  sounds.LandingAudioClip = "Stage3D/land";
  sounds.JumpAudioClip = "Stage3D/jump";
  animations._animator->OnEvent("footstep").Connect(sounds, &PlayerAnimationEvents::OnFootstep);
  animations._animator->OnEvent("land").Connect(sounds, &PlayerAnimationEvents::OnLand);
  animations._animator->OnEvent("jump").Connect(sounds, &PlayerAnimationEvents::OnJump);

  // The view and the ears go with the child's own avatar; another child's are removed.
  const Node cam = root.AddChild("PlayerCam");
  auto& view = cam.Add<VirtualCamera>();
  view.follow = player.CameraTarget;
  view.orbit = true;
  view.orbitDistance = 17;
  view.pitch = 18;
  cam.Add<AudioListener>();
  cam.SetActive(false);
  player.playerCam = cam;

  // The name over the head, in plain text whatever it holds.
  const Node label = root.AddChild("Name").SetPosition({0, 5.4f, 0}).SetScale(Vec3(0.006f));
  auto& canvas = label.Add<Canvas>();
  canvas.mode = CanvasMode::World;
  label.Add<Billboard>().upright = true;
  auto text = Ui::Text(label, "", {.size = 120, .outline = Kit::INK});
  text.Place(Anchor::CENTER, {0, 0}, {1400, 200});
  text->plain = true;
  player._nameText = &*text;
}

Node BuildControls(Node root) {
  const Node canvas = Ui::Screen(root, "Controls");
  root.Add<WorldControls>();
  canvas.AddChild("LookArea").Stretch().Add<LookArea>();
  Ui::Fill(canvas.Child(0), CLEAR)->blocksPointer = true;
  const Node stick = Kit::ThumbControls(canvas, {.buttons = {{.name = "JumpButton"}}}).Find("Stick");
  // The knob travels as far as the kit's own sticks.
  stick.Add<UIVirtualJoystick>().joystickRange = stick.Get<Joystick>()->radius;
  return canvas;
}

void BuildStage(Node root, Vec3 overviewAt, Color sky, const StageLight& light) {
  WorldRenderSettings::Apply();
  WearFirstLook();
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  environment.fogStart = light.fogStart;
  environment.fogEnd = light.fogEnd;
  root.AddChild("Sun").SetRotation({light.sun.x, light.sun.y, 0}).Add<Light3D>().intensity = 0.95f;
  const Node camera = root.AddChild("Camera");
  auto& lens = camera.Add<Camera>();
  lens.orthographic = false;
  lens.fieldOfView = 50;
  // A tablet sees the sides of a place as a phone does: the signs round a room stay whole.
  lens.narrowestAspect = 16.0f / 9;
  lens.background = sky;
  camera.Add<CameraRig>().blendSeconds = 1;
  auto& overview =
      root.AddChild("Overview").SetPosition(overviewAt).SetRotation({light.overviewPitch, 0, 0}).Add<VirtualCamera>();
  overview.priority = -1;
}

void BuildButtonDoor(Node root, Node hud, Vec3 at, float yaw, const std::string& scene, const std::string& returnKey) {
  const Node door = Place(root, "Door", at, yaw, false);
  for (const float side : {-1.0f, 1.0f}) {
    door.AddChild("Post").Add<BoxCollider3D>(Vec3(0.9f, 6.5f, 1.4f)).center = {side * 2.45f, 3.25f, 0};
  }
  door.AddChild("Panel").Add<BoxCollider3D>(Vec3(4, 6, 0.4f)).center = {0, 3, 0};
  const Node area = door.AddChild("Area");
  auto& trigger = area.Add<BoxCollider3D>(Vec3(7, 5, 6));
  trigger.center = {0, 2.5f, 3};
  trigger.isTrigger = true;
  auto& shows = area.Add<ShowButtonInArea>();
  area.Add<OnPlayerTrigger>();
  const Node front = door.AddChild("Front").SetPosition({0, 0.5f, 5});
  front.Add<RandomAreaPosition>().size = {4, 0, 1.5f};
  auto& load = front.Add<LoadScene>();
  load._scene = scene;
  load._setSpawnPosition = !returnKey.empty();
  if (!returnKey.empty()) load._playerSpawnPosition.emplace(returnKey);
  const auto button = AreaButton(hud, {.text = "Entrar", .color = Kit::ORANGE});
  button->onClick.Connect(load, &LoadScene::LoadNewScene);
  shows.button = button;
}

namespace {

void BuildPlazaScene(Node root) {
  BuildStage(root, {0, 26, -44}, Color::Hex(0x9ED2FF));

  // The ground and the buildings never move: they are drawn joined, a cell and a look a draw.
  const Node scenery = root.AddChild("Scenery");
  Place(scenery, "Plaza", {0, 0, 0});
  Place(scenery, "Ramp", {15, 0, -2});
  Place(scenery, "Steps", {-4, 0, -1});
  // The lift rides between its two markers, the one at the top named for where it goes next.
  const Node lift = Place(root, "Platform", {-16, 0.4f, -10}, 0, false);
  lift.Add<Body3D>().type = Body3D::Type::Kinematic;
  lift.AddChild("Top").Add<BoxCollider3D>(Vec3(6, 0.8f, 6)).center = {0, -0.4f, 0};
  lift.Add<SlidePlatform>();
  for (const auto& [name, height] :
       {std::pair{SlidePlatform::PlatformDownName, 12.0f}, {SlidePlatform::PlatformUpName, 0.3f}}) {
    auto& marker = root.AddChild(name).SetPosition({-16, height, -10}).Add<BoxCollider3D>(Vec3(1, 0.2f, 1));
    marker.isTrigger = true;
  }
  const Node hud = BuildControls(root);
  auto& seats = root.AddChild("PlazaSeatsList").Add<PlazaSeatsList>();
  seats._seats = {BuildBench(root, hud, {9, 0, 10}, 180, 2), BuildBench(root, hud, {-9, 0, 10}, 180, 1),
                  BuildBench(root, hud, {10, 0, -12}, 0, 1), BuildBench(root, hud, {-10, 0, -12}, 0, 1)};
  BuildPlazaPieces(root);
  const Node counter = root.AddChild("PlayerCounter");
  counter.Add<NetworkObject>();
  counter.Add<MultiplayerPlayerEventsManager>();

  // Under the floor: whoever falls through comes back at the middle.
  const Node net = root.AddChild("FloorNet").SetPosition({0, -30, 0});
  auto& below = net.Add<BoxCollider3D>(Vec3(600, 10, 600));
  below.isTrigger = true;
  net.Add<NetworkOnTriggerTeleport>()._playerSpawns = {root.AddChild("Spawn").SetPosition({0, 1, -6})};
  for (int i = 0; i < 10; ++i) {
    const float angle = 2 * PI * (i + 0.5f) / 10;
    Place(root, "Tree", {24 * std::sin(angle), 0, 24 * std::cos(angle)}, glm::degrees(angle), false)
        .Add<CapsuleCollider3D>(0.6f, 6.0f)
        .center = {0, 3, 0};
  }
  for (const auto& [model, at] : std::initializer_list<std::pair<const char*, Vec3>>{
           {"Cinema", {0, 0, 36}}, {"Shop", {-30, 0, 20}}, {"GameRoom", {30, 0, 20}}}) {
    Place(scenery, model, at, Facing(at, Vec3(0)) + 180, false);
  }
  StaticBatch::Combine(scenery);
  BuildPlazaPlaces(root, hud);
  BuildPlazaPeople(root, hud);
  auto& plaza = root.AddChild("Manager").Add<Plaza>();
  root.AddChild("AutoSave").Add<AutoSavePlayerSpawnPosition>()._spawnPosition = &plaza._spawnPositionAsset;
}

void BuildCastleScene(Node root) {
  BuildStage(root, {0, 30, -40}, Color::Hex(0xC9B8FF));
  const Node hud = BuildControls(root);
  // The hall: a court inside walls, towers and a gatehouse, solid all round; its trim (banners, torches, carpet) is
  // not.
  const Node scenery = root.AddChild("Scenery");
  if (const auto model = Model::Load("World/Castle/Hall")) {
    for (const Ref<MeshRenderer>& renderer : model->Instantiate(scenery, "Hall").GetAllInChildren<MeshRenderer>()) {
      if (renderer->Object().Parent().Name().starts_with("Trim")) continue;
      const MeshData& mesh = renderer->mesh->Data();
      renderer->Object().Add<MeshCollider3D>(mesh.positions, mesh.indices);
    }
  }
  // The climb: steps at the carpet's end and a ramp from the side, both up to a platform before the throne's dais,
  // and the win zone on top.
  Place(scenery, "Steps", {0, 0, 5}, 90);
  Place(scenery, "Ramp", {13, 0, 16});
  StaticBatch::Combine(scenery);
  const Node top = Place(root, "Platform", {0, 2.4f, 16}, 0, false);
  top.AddChild("Top").Add<BoxCollider3D>(Vec3(6, 0.8f, 6)).center = {0, -0.4f, 0};
  const Node win = top.AddChild("WinZone").SetPosition({0, 1.5f, 0});
  auto& zone = win.Add<BoxCollider3D>(Vec3(5, 3, 5));
  zone.isTrigger = true;
  win.Add<WinLoseOnTrigger>();
  // The way back stands in the gate, under its raised portcullis.
  BuildButtonDoor(root, hud, {0, 0, -23}, 0, Scenes::METAVERSE_PLAZA, "");
  // Clouds over the battlements, going slowly round.
  const Node sky = root.AddChild("Clouds");
  for (const auto& [degrees, distance, height, size] : {std::tuple{20.0f, 90.0f, 34.0f, 3.0f},
                                                        {95, 100, 40, 2.6f},
                                                        {170, 85, 30, 2.8f},
                                                        {250, 95, 38, 3.2f},
                                                        {320, 105, 44, 2.4f}}) {
    const float angle = glm::radians(degrees);
    Place(sky, "Cloud", {distance * std::sin(angle), height, distance * std::cos(angle)}, degrees, false)
        .SetScale(Vec3(size));
  }
  Tween::RotateBy(sky, Vec3(0, 360, 0), 900).Ease(Ease::Linear).Loop();
  auto& castle = root.AddChild("Manager").Add<CastleInterior>();
  // Before the climb and facing it, to the side of the door, with the hall's width behind for the view.
  for (const Vec3& at : {Vec3(-9, 1, 3), Vec3(9, 1, 3), Vec3(-9, 1, 0)}) {
    castle._playerSpawns.push_back(root.AddChild("Spawn").SetPosition(at));
  }
  const Node net = root.AddChild("FloorNet").SetPosition({0, -30, 0});
  auto& below = net.Add<BoxCollider3D>(Vec3(600, 10, 600));
  below.isTrigger = true;
  net.Add<NetworkOnTriggerTeleport>()._playerSpawns = castle._playerSpawns;
  // The hall keeps the camera's ears as well as the avatar's.
  root.Find("Camera").Add<AudioListener>();
}

}  // namespace

void CastleInterior::OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) {
  const Node spawn = _playerSpawns[Random::Range(0, int(_playerSpawns.size()))];
  SpawnAvatar(runner, localPlayer, spawn.WorldPosition(), spawn.Rotation());
}

void Plaza::OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) {
  SpawnAvatar(runner, localPlayer, _spawnPositionAsset.Get(_defaultPlayerPosition), Object().Rotation());
  // The master keeps the benches' list; offline, that is this peer too.
  if (runner.IsMaster()) runner.Spawn(SeatsNetworkListControll::TEMPLATE);
}

void AutoSavePlayerSpawnPosition::OnStart() {
  Marrek::Navigation::Navigator::OnMetaverseSceneChange.Connect(*this, &AutoSavePlayerSpawnPosition::Store);
}

void AutoSavePlayerSpawnPosition::OnDestroy() {
  Marrek::Navigation::Navigator::OnMetaverseSceneChange.Disconnect(*this);
}

void AutoSavePlayerSpawnPosition::Store() {
  if (!_spawnPosition || !Player::Local || !Player::Local->Body) return;
  _spawnPosition->Set(Player::Local->Body.WorldPosition());
}

void WorldControls::OnStart() {
  if (const auto sticks = Object().GetAllInChildren<UIVirtualJoystick>(); !sticks.empty()) {
    stick_ = sticks.front();
    stick_->joystickOutputEvent.Connect(*this, [](Vec2 push) { PlayerMovementInput::Shared().MoveInput(push); });
  }
  const auto areas = Object().GetAllInChildren<LookArea>();
  if (areas.empty()) return;
  look_ = areas.front();
  // The stick and the buttons go with the display while a screen covers the world.
  UISceneManager::SaveSetup([controls = look_->Object().Parent(), stick = stick_](UISceneManager& hud) {
    hud.AddScreen(controls);
    if (stick) hud._UIjoystick = stick;
  });
}

void WorldControls::OnDestroy() {
  if (stick_) stick_->joystickOutputEvent.Disconnect(*this);
}

void WorldControls::OnUpdate() {
  PlayerMovementInput& input = PlayerMovementInput::Shared();
  // The keys move the avatar as they are, with no easing; the stick speaks for itself.
  const Vec2 keys = Input::Arrows();
  if (keys != keys_) input.MoveInput(keys_ = keys);
  const bool jump = VirtualInput::GetButton("Jump");
  if (jump != jump_) input.JumpInput(jump_ = jump);
  // The drag of the last frame, held through this one whenever the session gathers its input in it.
  const Vec2 pixels = look_ ? look_->Delta() : Vec2(0);
  input.LookInput(Vec2(pixels.x, -pixels.y) * LOOK_RATE);
}

void RegisterScenes() {
  Templates::Register(MultiplayerSceneManager::RUNNER_TEMPLATE, BuildRunner);
  Templates::Register(PLAYER_TEMPLATE, BuildPlayer);
  Templates::Register(SeatsNetworkListControll::TEMPLATE, BuildSeatsList);
  Stage::Register(Scenes::METAVERSE_SPLASH, BuildSplash);
  Stage::Register(Scenes::METAVERSE_PLAZA, BuildPlazaScene);
  Stage::Register(Scenes::METAVERSE_CASTLE, BuildCastleScene);
}

}  // namespace Vantor::Kelvaro::Metaverse
