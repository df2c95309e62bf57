/*
 * Times drawn frames of 5,000 tinted balls that drift across the screen. Sprites() sets up a
 * camera whose world units match pixels, gives every ball the same sprite with its own colour and
 * a Drifter, and draws one frame before measuring.
 */
#include "Bench.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int SPRITE_COUNT = 5000;
constexpr int SPRITE_PIXELS = 32;
constexpr double FRAME = 1.0 / 60;

struct Drifter : Component {
  void OnUpdate() override {
    const Vec2 position = Vec2(Object().Position()) + velocity * Time::Delta();
    // The floored remainder wraps both ways: on a screen 1280 wide, x = -3 becomes 1277 and x =
    // 1283 becomes 3.
    Object().SetPosition(glm::mod(position, Screen::Size()));
  }

  Vec2 velocity = Random::InsideUnitCircle() * 200.0f;
};

Sprite Ball() {
  Pixels pixels(SPRITE_PIXELS, SPRITE_PIXELS);
  constexpr float RADIUS = SPRITE_PIXELS / 2.0f;
  for (int y = 0; y < SPRITE_PIXELS; ++y) {
    for (int x = 0; x < SPRITE_PIXELS; ++x) {
      // Measured from the pixel's centre, so the rim is soft: a pixel 15.5 from the middle gets 16
      // - 15.5 = 0.5.
      pixels.Set(x, y, WHITE.WithAlpha(RADIUS - glm::distance(Vec2(x, y) + 0.5f, Vec2(RADIUS))));
    }
  }
  return Sprite::FromTexture(Texture::FromPixels(pixels));
}

}  // namespace

void Sprites(Runtime& runtime) {
  const Node world = Node::Create("World");
  // The size is half the screen's height and the camera stands at its middle, so with
  // pixelsPerUnit at 1 a position is a pixel.
  world.AddChild("Camera").SetPosition(Vec3(Screen::Size() / 2.0f, -10)).Add<Camera>().size = Screen::Size().y / 2;
  const Sprite ball = Ball();
  for (int i = 0; i < SPRITE_COUNT; ++i) {
    const Node node = world.AddChild("Ball").SetPosition(Vec2(Random::Value(), Random::Value()) * Screen::Size());
    auto& renderer = node.Add<SpriteRenderer>();
    renderer.sprite = ball;
    renderer.pixelsPerUnit = 1;
    renderer.color = {Random::Value(), Random::Value(), Random::Value()};
    node.Add<Drifter>();
  }
  runtime.StepAndDraw(FRAME);  // Compiles the shader.
  Measure("a frame of 5,000 moving 32-pixel sprites", 300, [&] { runtime.StepAndDraw(FRAME); });
  DestroyNow(world);
}

}  // namespace Bench
