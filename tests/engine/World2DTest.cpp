/*
 * Checks tilemaps, 2D lights and the camera rig by what ends up on screen and where bodies come to
 * rest. A fresh camera at z -10 is made for each test, and colours are read by projecting a world
 * point through it to a pixel. Tests build a small scene, let frames or seconds pass where
 * something has to move, and compare colours or positions with values worked out by hand.
 */
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Testing::LooksLike;

class World2D : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = Node::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>();
  }

  Color Seen(Vec2 world) { return ColorAt(camera->WorldToScreen({world, 0})); }
  Vec3 Eye() const { return camera->Object().Position(); }

  Ref<Camera> camera;
};

TEST_F(World2D, TilesAreDrawnAndSolidUntilCleared) {
  const Node ground = Node::Create("Ground").SetPosition(Vec2(1, 0));
  auto& tiles = ground.Add<Tilemap>();
  // Cells are one unit wide and the ground stands at x 1, so cell (-2, -1) covers world x from -1
  // to 0 and y from -1 to 0. The first four make a block of two by two; the last stands alone
  // under the ball, from x 2 to 3.
  for (const Cell& cell : {Cell(-2, -1), Cell(-1, -1), Cell(-2, -2), Cell(-1, -2), Cell(1, -1)}) {
    tiles.SetTile(cell, "Motion/Red");
  }
  ground.Add<TilemapRenderer>();
  ground.Add<TilemapCollider2D>();
  const Node ball = Node::Create("Ball").SetPosition(Vec2(2.5f, 2));
  ball.Add<CircleCollider2D>(0.4f);
  ball.Add<Body2D>();

  Step(2);
  // The top of the tile is at y 0, so the ball rests with its centre one radius above it.
  EXPECT_NEAR(ball.Position().y, 0.4f, 0.03f);
  // World (-0.5, -1.5) is (-1.5, -1.5) from the ground, which rounds down to cell (-2, -2).
  EXPECT_EQ(tiles.GetTile(tiles.WorldToCell({-0.5f, -1.5f, 0})), "Motion/Red");
  // This ray ends at y -1.9, just inside the underside of the block at -2; the next one passes
  // through the empty column between block and lone tile.
  EXPECT_TRUE(Physics2D::Raycast({0.5f, -5}, {0.5f, -1.9f}));
  EXPECT_FALSE(Physics2D::Raycast({1.5f, -5}, {1.5f, 5}));
  EXPECT_GT(Seen({2.5f, -0.5f}).r, 0.5f);

  tiles.SetTile({1, -1}, "");
  Step(1);
  EXPECT_LT(ball.Position().y, -2);
  EXPECT_THAT(Seen({2.5f, -0.5f}), LooksLike(BLACK));
}

TEST_F(World2D, ALightAddsItsColourAndFadesToItsRim) {
  camera->background = Color{0, 0, 0.5f};
  auto& light = Node::Create("Lamp").Add<Light2D>();
  light.color = {1, 0, 0};
  light.intensity = 2;
  light.radius = 3;
  // Red is added while the blue of the background stays as it was; 3.1 is just past the radius,
  // where nothing is added.
  EXPECT_THAT(Seen({0, 0}), LooksLike(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(Seen({2, 0}), LooksLike(Color{0.09f, 0, 0.5f}));
  EXPECT_THAT(Seen({0, 3.1f}), LooksLike(Color{0, 0, 0.5f}));
}

TEST_F(World2D, TheSceneLightScalesLitSpritesAndPointLightsAddWithinTheirRadius) {
  Pixels pixels(8, 8);
  for (int i = 0; i < 64; ++i) pixels.Set(i % 8, i / 8, Color{0.5f, 0.5f, 0.5f});
  const auto wall = [&](Vec2 at, bool lit) {
    auto& sprite = Node::Create("Wall").SetPosition(at).Add<SpriteRenderer>();
    sprite.sprite = Sprite::FromTexture(Texture::FromPixels(pixels));
    sprite.size = Vec2(4, 4);
    sprite.lit = lit;
  };
  wall({-2, 0}, true);
  wall({2.5f, 0}, false);
  const Color grey{0.5f, 0.5f, 0.5f};
  EXPECT_THAT(Seen({-2, 0}), LooksLike(grey));  // With no global light, as drawn.

  auto& scene = Node::Create("Sun").Add<Light2D>();
  scene.kind = Light2D::Kind::Global;
  // The grey of 0.5 is multiplied by the level, so 1.1 gives 0.55: a level above 1 brightens.
  for (const auto& [level, seen] :
       std::vector<std::pair<float, Color>>{{0, BLACK}, {1, grey}, {1.1f, {0.55f, 0.55f, 0.55f}}}) {
    scene.intensity = level;
    EXPECT_THAT(Seen({-2, 0}), LooksLike(seen)) << level;
    EXPECT_THAT(Seen({2.5f, 0}), LooksLike(grey)) << "an unlit sprite at " << level;
  }

  scene.intensity = 0;
  auto& torch = Node::Create("Torch").SetPosition(Vec2(-2, 0)).Add<Light2D>();
  torch.kind = Light2D::Kind::Point;
  torch.color = {1, 0, 0};
  torch.radius = 1;
  // The tween has to set the intensity to its end value of 2 within the second that follows.
  Tween::Value(torch, 0.0f, 2.0f, 1, [&torch](float value) { torch.intensity = value; });
  Step(1);
  // At the centre the grey gives 0.5 * 2 = 1. Half a radius away a quarter of that is left, and
  // 1.5 units away is beyond the radius, so the dark scene light leaves black.
  EXPECT_THAT(Seen({-2, 0}), LooksLike(Color{1, 0, 0}));
  EXPECT_THAT(Seen({-1.5f, 0}), LooksLike(Color{0.25f, 0, 0}));
  EXPECT_THAT(Seen({-0.5f, 0}), LooksLike(BLACK));
  EXPECT_THAT(Seen({2.5f, 0}), LooksLike(grey));
}

TEST_F(World2D, PointLightsOutOfSightLeaveTheirPlacesToTheOnesThatReachTheView) {
  Pixels pixels(8, 8);
  for (int i = 0; i < 64; ++i) pixels.Set(i % 8, i / 8, WHITE);
  auto& wall = Node::Create("Wall").Add<SpriteRenderer>();
  wall.sprite = Sprite::FromTexture(Texture::FromPixels(pixels));
  wall.size = Vec2(4, 4);
  wall.lit = true;
  auto& night = Node::Create("Night").Add<Light2D>();
  night.kind = Light2D::Kind::Global;
  night.intensity = 0;
  const auto lamp = [](Vec2 at, float intensity, Color color) {
    auto& light = Node::Create("Lamp").SetPosition(at).Add<Light2D>();
    light.kind = Light2D::Kind::Point;
    light.intensity = intensity;
    light.color = color;
    light.radius = 2;
  };
  // Brighter than the torch, and more of them than a lit sprite takes, but far along the corridor.
  for (int i = 0; i < 9; ++i) lamp({40.0f + 10 * i, 0}, 2, Color{0, 1, 0});
  lamp({0, 0}, 0.5f, Color{1, 0, 0});
  // If the places went to the brightest lamps wherever they stand, the green ones would take them
  // all and this point would be black.
  EXPECT_THAT(Seen({0, 0}), LooksLike(Color{0.5f, 0, 0}));
  // Still on the wall, but about 2.7 from the torch, whose radius is 2.
  EXPECT_THAT(Seen({1.9f, 1.9f}), LooksLike(BLACK));
}

TEST_F(World2D, TheRigFollowsAndGlidesToTheHighestPriority) {
  camera->Object().Add<CameraRig>().blendSeconds = 1;
  const Node hero = Node::Create("Hero").SetPosition(Vec2(4, 0));
  auto& overview = Node::Create("Overview").SetPosition({0, 0, -30}).Add<VirtualCamera>();
  auto& closeUp = Node::Create("CloseUp").Add<VirtualCamera>();
  closeUp.follow = hero;
  closeUp.priority = 1;
  closeUp.trackedObjectOffset = {0, 1, -2};
  closeUp.damping.x = 1;
  Frames();
  // The first frame goes straight to the goal, without blend or damping: x is 4 + 0 and y is 0 + 1
  // from hero and offset.
  EXPECT_EQ(Eye(), Vec3(4, 1, -12));

  hero.SetPosition(Vec2(14, 5));
  Step(1);
  // Damping of 1 on x leaves 1/e of the way after one second: 14 - 10 * 0.368 = 10.32. Without
  // damping, y is at 5 + 1 at once.
  EXPECT_NEAR(Eye().x, 10.32f, 0.01f);
  EXPECT_EQ(Eye().y, 6);

  overview.priority = 2;
  Step(0.5);
  // Half of the one second blend has passed, so z is midway between -12 and -30. The next 0.6
  // seconds take it past the end, where the position must be exact.
  EXPECT_NEAR(Eye().z, -21, 0.01f);
  Step(0.6);
  EXPECT_EQ(Eye(), Vec3(0, 0, -30));
}

}  // namespace
}  // namespace Engine
