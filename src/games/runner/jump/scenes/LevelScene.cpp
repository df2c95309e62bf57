/*
 * Assembles the level scene from code: the manager, the character with its cameras and touch
 * areas, and the canvas with scoreboard, coins and view button. The level itself is not built
 * here; the manager receives BuildLevel and a container to put it in. PlayerController is the hub
 * of the character, so the helpers fill its fields and its wake-up passes them on. Heights around
 * the character are measured from its middle, with the ground at -STANDING_HEIGHT, and have to be
 * changed together.
 */
#include "app/tables/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Stage.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Light2D.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/speech/SpeechBubbles.h"
#include "games/runner/jump/level/LevelSceneManager.h"
#include "games/runner/jump/pieces/Machines.h"
#include "games/runner/jump/pieces/Platforms.h"
#include "games/runner/jump/player/PlayerController.h"
#include "games/runner/jump/scenes/Hud.h"
#include "games/runner/jump/scenes/JumpScenes.h"
#include "games/runner/jump/scenes/Mine.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

using namespace Mine;

// Shared by the body and the aiming dots. If they differed, the dots would no longer follow the
// path of the jump.
constexpr float GRAVITY_SCALE = 2;
// A little less than STANDING_HEIGHT, so on flat ground the circle hangs 0.02 above it and the
// sole carries the weight.
constexpr float BODY_RADIUS = 0.48f;
/// From the character's middle to the ground.
constexpr float STANDING_HEIGHT = 0.5f;

/// The round body is slippery, so that it slides up walls and off corners. Only the sole grips.
void AddBody(Node player) {
  auto& body = player.Add<Body2D>();
  body.gravityScale = GRAVITY_SCALE;
  body.freezeRotation = true;
  player.Add<CircleCollider2D>(BODY_RADIUS).friction = 0;
  auto& sole = player.Add<BoxCollider2D>(Vec2(0.56f, 0.2f));
  // The centre is at 0.1 - 0.5 = -0.4, so the sole reaches from -0.5, the ground, up to -0.3. It
  // is narrower than the circle, which therefore meets walls first.
  sole.offset.y = sole.size.y / 2 - STANDING_HEIGHT;
  sole.friction = 4;
}

void AddFeet(Node player, PlayerAnimator& animator) {
  const Node node = player.AddChild("Feet").SetPosition(Vec2(0, -STANDING_HEIGHT)).SetLayer(FEET_LAYER);
  // Without this a chest, a portal or the wind could count as ground under the feet.
  Physics2D::SetLayersCollide(FEET_LAYER, TRIGGER_LAYER, false);
  // Centred on the ground line, the sensor reaches 0.12 below the sole and so overlaps the ground
  // the character stands on.
  node.Add<BoxCollider2D>(Vec2(0.62f, 0.24f)).isTrigger = true;
  auto& feet = node.Add<PlayerFeet>();
  feet.playerAnimator = animator;
  feet.landSound = Sound("land");
  feet.dustParticles = Particles::InWorld(node,
                                          {.burst = 10,
                                           .lifetime = {0.3, 0.55},
                                           .area = {0.7f, 0},
                                           .spread = 170,
                                           .speed = {1.5, 3.5},
                                           .drag = 4,
                                           .size = {0.25, 0.5},
                                           .worldSpace = true,
                                           .playOnEnable = false},
                                          EFFECT);
}

/// The dots fall as the character will, so they draw the jump to come.
Particles& AddAimStream(Node player) {
  return Particles::InWorld(player.AddChild("Aim"),
                            {.sprites = {Piece("AimDot")},
                             .rate = 16.7f,
                             .lifetime = 1.25,
                             .spread = 0,
                             .gravity = Physics2D::gravity * GRAVITY_SCALE,
                             .size = 0.42,
                             .sizeOverLife = {1, 0.9f, 0.6f},
                             .alphaOverLife = {1, 1, 1, 1, 1, 1, 0},
                             .worldSpace = true,
                             .playOnEnable = false},
                            AIM);
}

void AddLook(Node node, PlayerController& player) {
  player.lineRenderer = AddSprite(node, Piece("Band"), BAND).Object();
  // An object apart from the player's node, so the look can be turned or moved without touching
  // the colliders.
  player.graphicTransform = node.AddChild("Graphic");
  // The sprites are ordered within the group, the bag behind him.
  player.graphicTransform.Add<SortingGroup>().sortingOrder = PLAYER;
  // Lowered so that the sprite's origin is at the ground and not at the character's middle.
  const Node body = AddSprite(player.graphicTransform, Piece("TucoIdle"), 1, {0, -STANDING_HEIGHT}).Object();
  AddSprite(body.SetName("Body"), Piece("Bag"), 0);
  node.Add<Animator>(Animation::Load("Jump/Animations/Tuco"));
  AddLight(node, Color::Hex(0xFFF0B0), 1.7f, {0, 0.4f});
  player.aimParticles = AddAimStream(node);

  // Starts hidden. ShowTutorial brings it up, and the next press that begins an aim hides it
  // again.
  player.tutorialObject = node.AddChild("Tutorial").SetActive(false);
  AddSprite(player.tutorialObject, Piece("Hand"), EFFECT);
  AddSprite(player.tutorialObject, Piece("Arrow"), EFFECT).Object().SetAngle(45);
  player.tutorialObject.Add<Animator>(Animation::Load("Jump/Animations/Hand"));
}

/// The character's own small area lies in front of the wide one.
void AddTouchAreas(Node node, PlayerController& player) {
  // Its presses reach PlayerController on the same node, which does not ask for ground. The wide
  // area goes through PlayerInputReceiver, which does.
  auto& own = node.Add<TapArea>();
  own.size = Vec2(1.3f);
  own.round = true;
  auto& wide = node.AddChild("TouchArea").SetPosition({0, 0, 0.01f}).Add<TapArea>();
  wide.size = Vec2(5);
  wide.round = true;
  // Its two references stay empty here and are filled when PlayerController wakes.
  player.playerInputReceiver = wide.Object().Add<PlayerInputReceiver>();
}

void AddCameras(Node root, PlayerController& player) {
  player.inputCamera = AddCamera(root);
  player.inputCamera->Object().Add<CameraRig>();
  auto& closeUp = root.AddChild("PlayerCamera").Add<VirtualCamera>();
  // The close view starts in front, in agreement with the controller's focus flag, which starts as
  // true.
  closeUp.priority = PlayerCameraController::ACTIVE;
  closeUp.follow = player.Object();
  closeUp.distance = CAMERA_DISTANCE;
  // A z of 0 equals the controller's default minCameraZPosition, so the scene opens fully zoomed
  // in.
  closeUp.trackedObjectOffset = Vec3(FRAMING, 0);
  closeUp.damping = {0.22f, 0.22f, 0.2f};
  player.playerVirtualCamera = closeUp;
  player.mapVirtualCamera = root.AddChild("MapCamera").Add<VirtualCamera>();
  player.mapVirtualCamera->priority = PlayerCameraController::INACTIVE;
}

PlayerController& AddPlayer(Node root) {
  const Node node = root.AddChild("Player");
  AddBody(node);
  // The body is already on the node, where the controller looks it up when it wakes.
  auto& player = node.Add<PlayerController>();
  player.playerAnimator = node.Add<PlayerAnimator>();
  player.playerCameraController = node.Add<PlayerCameraController>();
  player.jumpSound = Sound("leap");
  player.aimSound = Sound("stretch");
  node.Add<PortalReceiver>();
  node.Add<FanReceiver>();
  node.Add<SpringReceiver>();
  node.Add<InvisiblePlatformSender>();
  // The feet need the animator and the look fills the controller's fields, so both come after the
  // components above.
  AddFeet(node, *player.playerAnimator);
  AddLook(node, player);
  AddTouchAreas(node, player);
  AddCameras(root, player);
  return player;
}

void AddScoreboard(Node hud, LevelSceneManager& manager) {
  constexpr float STAR_SIZE = 140;
  const Node board = Kit::Pill(hud, {960, 150}, WHITE).At(Anchor::TOP, {-100, -130});
  const Node plate = Kit::Plate(board, {.text = "Fase", .color = Kit::ORANGE, .size = {400, 136}});
  manager.levelNameTM = plate.Place(Anchor::BOTTOM, {0, -72}, plate.Size()).GetInChildren<Label>();

  Ui::Picture(board, "JumpAdventure/Jumps").At(Anchor::LEFT, {100, 10});
  manager.jumpsTM = Kit::Text(board, "0", 104, Kit::INK, Align::Right).Place(Anchor::LEFT, {235, 0}, {130, 140});
  manager.jumpsGoalTM = Kit::Text(board, "", 70, Kit::SOFT_INK, Align::Left).Place(Anchor::LEFT, {395, -6}, {160, 110});
  // The sockets go from right to left, at -110, -250 and -390, so the first star in the manager's
  // list is the rightmost.
  for (int i = 0; i < 3; ++i) {
    const Node socket = Ui::Picture(board, "JumpAdventure/NoStar", Vec2(STAR_SIZE));
    socket.Place(Anchor::RIGHT, {-110 - i * STAR_SIZE, 2}, socket.Size());
    // The full star is a child that covers its empty socket, so hiding it reveals the socket.
    manager.stars.push_back(Ui::Picture(socket, "JumpAdventure/Star", Vec2(STAR_SIZE)));
  }
}

}  // namespace

void BuildLevelScene(Node root) {
  auto& manager = root.AddChild("LevelSceneManager").Add<LevelSceneManager>();
  manager.backgroundMusic = Sound("level");
  manager.coinPickSound = AudioClip(Kit::Sounds::COIN);
  manager.starLostSound = Sound("star_lost");
  manager.levelContainer = root.AddChild("LevelContainer");
  // Passed as a function, so the manager decides when a level is built and which one.
  manager.buildLevel = BuildLevel;
  PlayerController& player = AddPlayer(root);

  const Node hud = AddHud(root, manager, Scenes::JA_MAP);
  manager.coinCountTM = AddCoinCounter(hud);
  AddScoreboard(hud, manager);
  const auto view = Kit::Button(hud, {.icon = "search", .size = 220}).SetName("SwitchCameraButton");
  // Transparent from the start, since EnableCameraControl activates the button and fades it in to
  // 1.
  view.At(Anchor::BOTTOM_RIGHT, {-170, 180}).Add<CanvasGroup>().alpha = 0;
  view->onClick.Connect(player, &PlayerController::SwitchCameraView);
  player.switchCameraButton = view;
  // The tutorial's bubble hangs below the scoreboard and the coins, and above the character.
  constexpr float BUBBLE_DROP = 570;
  // The tutorial triggers of a level pick up SpeechController::Instance as they are built, so the
  // controller belongs to the scene and not to the level.
  Instantiate(Marrek::Speech::Scripts::SpeechController::TEMPLATE, root)
      .Find("Canvas/TopBubble")
      .SetAnchoredPosition({0, -BUBBLE_DROP});
}

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
