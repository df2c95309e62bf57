/*
 * Builds the player's bubble: its pictures, particles, physics body, touch zones and animator.
 * BuildPlayer adds the Player first and hands it to the helpers, which store in it the parts they
 * make. The clips find their targets by child name, so "Skin", "Rider", "Trail" and "Touch" must
 * match the nodes built further down. They move those children while the body stays on the root,
 * and their events start the splashes, which is why the events are connected last.
 */
#include "framework/ui/kit/Look.h"
#include "games/runner/slime/data/Tags.h"
#include "games/runner/slime/run/Player.h"
#include "games/runner/slime/scenes/SlimeScenes.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

// Obstacles forgive a graze, and coins come from a little further than the skin.
constexpr float SKIN_RADIUS = 0.88f, CORE_RADIUS = 0.5f, PICKER_RADIUS = 1;
constexpr float DRAG = 9, FIRST_TOP_SPEED = 6.5f;

// Blends from the normal tint at 0 to a full rainbow at 1, by the x of `_ShowRainbowFX`. The hue
// runs diagonally across the picture and moves with the clock. Each channel is a third of a turn
// from the next and swings between 0.18 and 1.18, capped at 1. The tint's alpha is kept
// throughout.
constexpr char RAINBOW_SHADER[] = R"(
uniform vec4 _ShowRainbowFX;
uniform vec4 clock;
vec4 shade() {
  float hue = (uv.x + uv.y) * 1.6 + clock.x;
  vec3 rainbow = min(0.68 + 0.5 * cos(6.2832 * (hue + vec3(0.0, 0.33, 0.67))), 1.0);
  return texture(picture, uv) * mix(tint, vec4(rainbow, 1.0) * tint.a, _ShowRainbowFX.x);
})";

// The last key equals the first, so the loop has no seam. For "Float" the skin goes from 1.045 by
// 0.955 to the reverse after 0.55 seconds, and back.
AnimationClip Wobble(std::string name, float period, float squash, float size) {
  const ChannelValue wide(size + squash, size - squash), tall(size - squash, size + squash);
  return {.name = std::move(name),
          .loop = true,
          .tracks = {{"Skin", Channel::Scale, {{0, wide}, {period / 2, tall}, {period, wide}}},
                     {"Rider", Channel::Y, {{0, -0.05f}, {period / 2, 0.06f}, {period, -0.05f}}}}};
}

Animation BubbleAnimation() {
  // Shared by the skin and the rider, so the character comes up inside its bubble. With the player
  // placed at -2.4, their centres start at -6, below the lower edge of the view at -5.
  const std::vector<Keyframe> up{{0, -3.6f}, {0.6f, 0, Ease::OutBack}};
  // Switches off the node that holds both touch zones, so a falling or dying player neither meets
  // hazards nor picks anything up. The solid collider on the root is not affected.
  const AnimationTrack outOfTouch{"Touch", Channel::Active, {{0, 0}}};
  const AnimationTrack noTrail{"Trail", Channel::Active, {{0, 0}}};
  // The skin vanishes at 0.11 seconds of "Death", right after "Burst" at 0.1 has called for the
  // splash that hides the change. "Unkillable" is entered from "Float" and leads back there, so a
  // bubble that is still rising finishes its rise first.
  return {
      .clips = {{.name = "Intro",
                 .tracks = {{"Skin", Channel::Scale, {{0, 0}}}, {"Rider", Channel::Scale, {{0, 0}}}, noTrail}},
                {.name = "Rise",
                 .tracks = {{"Skin", Channel::Y, up},
                            {"Rider", Channel::Y, up},
                            {"Skin", Channel::Scale, {{0, {0.6f, 1.3f}}, {0.45f, {1.2f, 0.82f}}, {0.7f, 1}}}},
                 .events = {{0.15f, "Surfaced"}}},
                Wobble("Float", 1.1f, 0.045f, 1),
                Wobble("Unkillable", 0.36f, 0.07f, 1.15f),
                {.name = "Falling", .tracks = {{"Skin", Channel::Scale, {{0, {1.2f, 0.85f}}}}, outOfTouch}},
                {.name = "Death",
                 .tracks = {{"Skin", Channel::Scale, {{0, {1.2f, 0.85f}}, {0.1f, 1.45f}, {0.11f, 0}}},
                            {"Rider", Channel::Y, {{0, 0}, {0.5f, 1.7f, Ease::OutQuad}, {1.4f, -4.2f, Ease::InQuad}}},
                            {"Rider", Channel::Angle, {{0, 0}, {1.4f, 400, Ease::InSine}}},
                            outOfTouch,
                            noTrail},
                 .events = {{0.1f, "Burst"}}}},
      .transitions = {{.to = "Intro", .trigger = "Intro"},
                      {.to = "Rise", .trigger = "Rise"},
                      {.to = "Falling", .trigger = "Falling"},
                      {.to = "Death", .trigger = "Death"},
                      {.from = "Rise", .to = "Float", .exitTime = 1, .blend = 0.15f},
                      {.from = "Float", .to = "Unkillable", .when = {{"IsUnkillable"}}, .blend = 0.2f},
                      {.from = "Unkillable", .to = "Float", .when = {{"IsUnkillable", Is::False}}, .blend = 0.3f}}};
}

// Does not play by itself when it appears. The entrance waits for "Surfaced", and the copy for the
// death has to be played by whoever places it.
ParticleSettings Splash(float spread) {
  return {.sprites = {"Slime/Run/Drop", "Slime/Run/Drop", "Slime/Run/Bubble"},
          .burst = 36,
          .lifetime = {0.6f, 1.2f},
          .shape = EmitterShape::Disc,
          .area = Vec2(1.4f),
          .spread = spread,
          .speed = {3, 8},
          .gravity = {0, -11},
          .size = {0.15f, 0.5f},
          .sizeOverLife = {1, 1, 0.3f},
          .worldSpace = true,
          .playOnEnable = false};
}

void BuildDeathParticles(Node root) {
  ParticleSettings splash = Splash(360);
  // Here the drops fly in all directions, and the object removes itself when they are done, since
  // it does not belong to the player.
  splash.destroyWhenDone = true;
  Particles::InWorld(root, splash, Depth::EFFECT);
}

void AddLook(Node root, Player& player) {
  constexpr float ART_RADIUS = 335;
  const auto layer = [](Node parent, const std::string& name, int depth) -> SpriteRenderer& {
    SpriteRenderer& renderer = AddSprite(parent, "Slime/Characters/" + name, depth);
    // Scales the art so that its radius of 335 pixels measures exactly SKIN_RADIUS, about 381
    // pixels to the unit. The picture and the solid collider thus keep the same edge when that
    // radius changes.
    renderer.pixelsPerUnit = ART_RADIUS / SKIN_RADIUS;
    return renderer;
  };
  player.Bubble = layer(root, "Skin", Depth::SKIN);
  player.Bubble->material.shader = RAINBOW_SHADER;
  // The light and the gloss hang under the skin, so they squash and vanish with it.
  layer(player.Bubble->Object(), "Light", Depth::LIGHT);
  layer(player.Bubble->Object(), "Gloss", Depth::GLOSS);
  // The offset of 0.05 is on the picture, a node below "Rider", where the clips that set the
  // rider's height cannot overwrite it.
  player.playerSprite = AddSprite(root.AddChild("Rider"), "", Depth::RIDER, {0, 0.05f});
  player.playerSprite->pixelsPerUnit = 345;
}

void AddParticles(Node root, Player& player) {
  Particles::InWorld(root.AddChild("Trail").SetPosition(Vec2(0, -0.6f)),
                     {.sprites = {"Slime/Run/Bubble"},
                      .rate = 11,
                      .lifetime = 0.8f,
                      .area = {1, 0},
                      .direction = -90,
                      .spread = 20,
                      .speed = {2, 3},
                      .size = {0.15f, 0.38f},
                      .worldSpace = true},
                     Depth::TRAIL);
  player.EntranceParticles =
      Particles::InWorld(root.AddChild("Entrance").SetPosition(Vec2(0, -2)), Splash(70), Depth::EFFECT);
  // A template and not a child, so the splash can stay in the world at the spot where the bubble
  // burst.
  player.DeathParticles = {"DeathParticles", BuildDeathParticles};
  player.unkillablePowerupParticles = {
      Particles::InWorld(root.AddChild("Stars"),
                         {.sprites = {"Kit/Star", "Kit/Sparkle"},
                          .colors = {Kit::YELLOW, Kit::PINK, Kit::GREEN, Kit::ORANGE, WHITE},
                          .rate = 40,
                          .lifetime = 0.8f,
                          .shape = EmitterShape::Ring,
                          .area = Vec2(2),
                          .speed = {0.5f, 2},
                          .gravity = {0, -6},
                          .size = {0.25f, 0.5f},
                          .spin = {-240, 240},
                          .worldSpace = true,
                          .playOnEnable = false},
                         Depth::TRAIL)};
}

}  // namespace

void BuildPlayer(Node root) {
  root.SetLayer(Layers::PLAYER);
  auto& player = root.Add<Player>();
  AddLook(root, player);
  AddParticles(root, player);

  player.rb2D = root.Add<Body2D>();
  player.rb2D->gravityScale = 0;
  player.rb2D->drag = DRAG;
  player.rb2D->freezeRotation = true;
  // Solid, unlike the two zones below, so the shores hold the bubble back. Without friction it
  // slides along them and does not stick.
  root.Add<CircleCollider2D>(SKIN_RADIUS).friction = 0;
  const Node touch = root.AddChild("Touch");
  // The two zones differ in size and tag. A creature of radius 0.58 meets the core when the
  // centres are 1.08 apart, while a coin of radius 0.33 meets the picker at 1.33.
  touch.AddChild("Core").SetTag(Tags::PLAYER).Add<CircleCollider2D>(CORE_RADIUS).isTrigger = true;
  touch.AddChild("Picker").SetTag(Tags::POWERUP_PICKER).Add<CircleCollider2D>(PICKER_RADIUS).isTrigger = true;
  // Speed settles where drag cancels the push: 9 * 6.5 = 58.5, which a body of mass 1 balances at
  // 6.5 units a second. Changing DRAG alters how quickly that speed is reached, but not the speed
  // itself.
  player.force = DRAG * FIRST_TOP_SPEED;
  // Keeps pace with the rows, without ever getting too twitchy for a small hand.
  player.speedStep = 0.004f;

  player.rise = AudioClip("Slime/Sounds/slime_rise");
  player.bubblePop = AudioClip("Slime/Sounds/slime_burst");
  player.animator = root.Add<Animator>(BubbleAnimation());
  player.animator->OnEvent("Surfaced").Connect(player.EntranceParticles, &Particles::Play);
  player.animator->OnEvent("Burst").Connect(player, &Player::PlaceDeathParticlesOnWorld);
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
