#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Testing::LooksLike;

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};
const Vec2 MIDDLE{640, 360};

/// A 2 x 2 world-unit square; its top half is white and its bottom half `bottom`.
SpriteRenderer& AddSquare(Node parent, Color color, int order, Color bottom = WHITE) {
  Pixels pixels(16, 16);
  for (int i = 0; i < 256; ++i) pixels.Set(i % 16, i / 16, i < 128 ? WHITE : bottom);
  auto& square = parent.AddChild("Square").Add<SpriteRenderer>();
  square.sprite = Sprite::FromTexture(Texture::FromPixels(pixels));
  square.pixelsPerUnit = 8;
  square.color = color;
  square.sortingOrder = order;
  return square;
}

class Render : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    world = Node::Create("World");
    camera = world.AddChild("Camera").SetPosition({0, 0, -10}).Add<Camera>();
  }

  Node world;
  Ref<Camera> camera;
};

TEST_F(Render, SortsByOrderThenDistanceAndAGroupAsOne) {
  AddSquare(world, RED, 1).Object().SetPosition({0, 0, -1});
  AddSquare(world, GREEN, 1).Object().SetRotation({0, 180, 0});
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(RED));

  const Node figure = world.AddChild("Figure");
  auto& group = figure.Add<SortingGroup>();
  AddSquare(figure, BLUE.WithAlpha(0.5f), 99);
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(RED));
  group.sortingOrder = 2;
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(Render, BothProjectionsAgreeWithWhatIsDrawn) {
  AddSquare(world, GREEN, 0).Object().SetPosition({3, 2, 4}).SetRotation({0, 180, 0});
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec2 screen = camera->WorldToScreen({3, 2, 4});
    EXPECT_GT(screen.x, MIDDLE.x);
    EXPECT_THAT(ColorAt(screen), LooksLike(GREEN));
    EXPECT_LT(glm::distance(camera->ScreenToWorld(screen, 4), Vec3(3, 2, 4)), 0.01f);
  }
}

TEST_F(Render, ACameraDrawsItsLayersIntoATextureThatSurvivesPng) {
  AddSquare(world, WHITE, 0, BLUE.WithAlpha(0.5f)).Object().SetLayer(10);
  AddSquare(world, RED, 1);
  camera->layerMask = 1 << 10;
  camera->size = 2;
  camera->background = CLEAR;
  camera->target = Texture::Blank(64, 64);
  camera->Render();

  const Pixels picture = Pixels::Decode(camera->target->Read().EncodePng()).value();
  EXPECT_THAT(picture.At(32, 22), LooksLike(WHITE));
  EXPECT_THAT(picture.At(32, 42), LooksLike(BLUE.WithAlpha(0.5f)));
  EXPECT_THAT(picture.At(2, 2), LooksLike(CLEAR));
  EXPECT_FALSE(Pixels::Decode("not a picture"));
}

TEST_F(Render, EachRendererHasItsOwnMaterialValues) {
  static constexpr char GLOW[] = "uniform vec4 glow; vec4 shade() { return glow; }";
  for (const float x : {-2.0f, 2.0f}) {
    SpriteRenderer& square = AddSquare(world, WHITE, 0);
    square.Object().SetPosition({x, 0});
    square.material = {.shader = GLOW, .values = {{"glow", {x<0, x> 0, 0, 1}}}};
  }
  EXPECT_THAT(ColorAt(camera->WorldToScreen({-2, 0, 0})), LooksLike(RED));
  EXPECT_THAT(ColorAt(camera->WorldToScreen({2, 0, 0})), LooksLike(GREEN));
}

}  // namespace
}  // namespace Engine
