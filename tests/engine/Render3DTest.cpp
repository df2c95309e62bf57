#include <malloc.h>

#include <glm/gtc/matrix_transform.hpp>

#include <limits>

#include "engine/animation/Animator3D.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/StaticBatch.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Testing::LooksLike;

const Vec2 MIDDLE{640, 360};

/// A box of `size` about its centre, one material slot.
std::shared_ptr<Mesh> Box(Vec3 size) {
  MeshData data;
  const Vec3 half = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 normal(0);
      normal[axis] = side;
      const Vec3 u = Vec3(normal.y, normal.z, normal.x), v = glm::cross(normal, u);
      const uint32_t base = data.positions.size();
      for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        data.positions.push_back((normal + u * corner.x + v * corner.y) * half);
        data.normals.push_back(normal);
      }
      // Anticlockwise as seen from outside, which is the front; in a left-handed space, the edges' cross product then
      // points inwards.
      const bool inwards = glm::dot(glm::cross(u, v), normal) < 0;
      for (const uint32_t corner : inwards ? std::array{0, 1, 2, 0, 2, 3} : std::array{0, 2, 1, 0, 3, 2}) {
        data.indices.push_back(base + corner);
      }
    }
  }
  return Mesh::Make(std::move(data));
}

std::shared_ptr<MeshMaterial> Plain(Color color, MeshShader shader = MeshShader::Unlit) {
  auto material = std::make_shared<MeshMaterial>();
  material->color = color;
  material->shader = shader;
  return material;
}

class Render3D : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    world = Node::Create("World");
    camera = world.AddChild("Camera").SetPosition({0, 0, -10}).Add<Camera>();
    camera->orthographic = false;
    camera->background = Color::Hex(0x000000);
    auto& environment = world.AddChild("Environment").Add<Environment3D>();
    environment.fog = false;
    environment.sky = false;
  }

  MeshRenderer& AddBox(Color color, Vec3 position, MeshShader shader = MeshShader::Unlit, Vec3 size = Vec3(2)) {
    auto& box = world.AddChild("Box").SetPosition(position).Add<MeshRenderer>();
    box.mesh = Box(size);
    box.materials = {Plain(color, shader)};
    return box;
  }

  /// A camera 10 units before `x` filming layer 5 into 64 x 64, drawing only when what it films changes.
  Camera& AddFilm(float x = 0) {
    auto& film = world.AddChild("Film").SetPosition({x, 0, -10}).Add<Camera>();
    film.orthographic = false;
    film.layerMask = 1u << 5;
    film.target = Texture::Blank(64, 64);
    film.drawsOnlyChanges = true;
    return film;
  }

  Node world;
  Ref<Camera> camera;
};

TEST_F(Render3D, TheNearerSurfaceHidesTheFartherWhateverTheOrderAndSpritesMeetTheSameDepth) {
  AddBox(Color::Hex(0xFF0000), {0, 0, 0});
  AddBox(Color::Hex(0x00FF00), {0, 0, 4}, MeshShader::Unlit, Vec3(8));
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color::Hex(0xFF0000)));

  // A sprite is hidden behind the box and drawn over it in front.
  Pixels white(4, 4);
  for (int i = 0; i < 16; ++i) white.Set(i % 4, i / 4, WHITE);
  auto& sprite = world.AddChild("Sprite").SetPosition({0, 0, 2}).Add<SpriteRenderer>();
  sprite.sprite = Sprite::FromTexture(Texture::FromPixels(white));
  sprite.pixelsPerUnit = 2;
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color::Hex(0xFF0000)));
  sprite.Object().SetPosition({0, 0, -2});
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(WHITE));
}

TEST_F(Render3D, TheSunLightsTheSideThatFacesIt) {
  world.AddChild("Sun").SetRotation({0, 90, 0}).Add<Light3D>().color = WHITE;  // Shining along +x.
  auto& box = AddBox(Color::Hex(0xC0C0C0), {0, 0, 0}, MeshShader::Lit);
  box.materials[0]->rim = 0;
  world.Find("Camera").SetRotation({0, 45, 0}).SetPosition({-7, 0, -7});
  // Seen from the front left, the left face (x = -1) looks at a sun that shines from there towards +x.
  const Vec2 left = camera->WorldToScreen({-1, 0, 0.2f}), front = camera->WorldToScreen({-0.2f, 0, -1});
  EXPECT_GT(ColorAt(left).r, ColorAt(front).r + 0.1f);
}

TEST_F(Render3D, OnlyTheFrontOfAFaceIsDrawnAlsoWhenMirrored) {
  // A box with its near face alone: seen from the camera, it shows only while that face looks back at it.
  auto& face = AddBox(Color::Hex(0xFF0000), {0, 0, 0});
  MeshData data = face.mesh->Data();
  data.indices = {data.indices.begin() + 24, data.indices.begin() + 30};
  data.submeshes.clear();
  face.mesh = Mesh::Make(data);
  const auto shown = [&] { return ColorAt(MIDDLE).r > 0.5f; };
  const bool front = shown();
  EXPECT_TRUE(front);
  face.Object().SetRotation({0, 180, 0});
  EXPECT_NE(shown(), front);
  face.Object().SetScale({1, 1, -1});
  EXPECT_EQ(shown(), front);
  face.materials[0]->doubleSided = true;
  EXPECT_TRUE(shown());
}

TEST_F(Render3D, ALitFaceDrawnOnBothSidesIsLitOnTheSideThatFacesTheSun) {
  // The box's near face alone, lit by a sun that shines from behind the camera.
  auto& face = AddBox(Color::Hex(0xC0C0C0), {0, 0, 0}, MeshShader::Lit);
  MeshData data = face.mesh->Data();
  data.indices = {data.indices.begin() + 24, data.indices.begin() + 30};
  data.submeshes.clear();
  face.mesh = Mesh::Make(data);
  face.materials[0]->rim = 0;
  face.materials[0]->doubleSided = true;
  world.AddChild("Sun").SetRotation({0, 0, 0}).Add<Light3D>().color = WHITE;  // Shining along +z, away from the camera.
  const Color front = ColorAt(MIDDLE);
  face.Object().SetRotation({0, 180, 0});
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(front)) << "its back, seen, faces the camera and the sun as the front did";
  // Seen from behind, the same face has the sun behind it.
  world.Find("Camera").SetPosition({0, 0, 10}).SetRotation({0, 180, 0});
  EXPECT_LT(ColorAt(MIDDLE).r, front.r - 0.1f);
}

TEST_F(Render3D, AnOffsetShowsTheAtlasTileCountedFromTheTopLeftDownwards) {
  // A square facing the camera whose coordinates cover the top-left tile of a 4 x 4 atlas, one colour a tile.
  MeshData data;
  data.positions = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
  data.normals.assign(4, {0, 0, -1});
  data.uvs = {{0, 0.25f}, {0.25f, 0.25f}, {0.25f, 0}, {0, 0}};
  data.indices = {0, 2, 1, 0, 3, 2};
  Pixels atlas(4, 4);
  const auto tile = [](int column, int row) { return Color::Hex(0x101010 + 0x400000 * column + 0x40 * row); };
  for (int i = 0; i < 16; ++i) atlas.Set(i % 4, i / 4, tile(i % 4, i / 4));
  auto& face = world.AddChild("Face").Add<MeshRenderer>();
  face.mesh = Mesh::Make(std::move(data));
  face.materials = {Plain(WHITE)};
  face.materials[0]->texture = Texture::FromPixels(atlas);
  face.materials[0]->doubleSided = true;
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(tile(0, 0)));

  // The material's own offset, then the renderer's in its place: x to the right, y negative downwards.
  face.materials[0]->offset = {0.75f, -0.25f};
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(tile(3, 1)));
  face.values.Set("_Offset", {0.25f, -0.5f, 0, 0});
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(tile(1, 2)));
}

TEST_F(Render3D, EachSurfaceIsDrawnWithItsOwnPictureLightAndHazeInOneFrame) {
  // Side by side in one frame: a painted and a plain box of one material colour, unlit, and a plain lit one.
  Pixels red(1, 1);
  red.Set(0, 0, Color::Hex(0xFF0000));
  auto& painted = AddBox(WHITE, {-3, 0, 0});
  painted.materials[0]->texture = Texture::FromPixels(red);
  AddBox(Color::Hex(0x00FF00), {0, 0, 0});
  world.AddChild("Sun").SetRotation({0, 0, 0}).Add<Light3D>().color = BLACK;
  auto& lit = AddBox(Color::Hex(0x0000FF), {3, 0, 0}, MeshShader::Lit);
  lit.materials[0]->rim = 0;
  const Vec2 left = camera->WorldToScreen({-3, 0, -1}), middle = camera->WorldToScreen({0, 0, -1}),
             right = camera->WorldToScreen({3, 0, -1});
  const auto expect = [&](Color painted, Color plain, Color lit) {
    EXPECT_THAT(ColorAt(left), LooksLike(painted));
    EXPECT_THAT(ColorAt(middle), LooksLike(plain));
    EXPECT_THAT(ColorAt(right), LooksLike(lit));
  };
  // Lit only by the ambient light, blue from the sky and ground alike.
  auto& environment = *world.Find("Environment").Get<Environment3D>();
  environment.ambientSky = environment.ambientGround = Color::Hex(0x808080);
  environment.ambientIntensity = 1;
  expect(Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0x000080));

  // The haze covers all three wholly, and goes again.
  environment.fog = true;
  environment.fogStart = 1;
  environment.fogEnd = 2;
  environment.skyHorizon = Color::Hex(0xFFFF00);
  expect(Color::Hex(0xFFFF00), Color::Hex(0xFFFF00), Color::Hex(0xFFFF00));
  environment.fog = false;
  painted.materials[0]->texture = nullptr;
  expect(WHITE, Color::Hex(0x00FF00), Color::Hex(0x000080));
}

TEST_F(Render3D, TheGradingDeepensColourAndWhatShowsThroughKeepsWithinFullLight) {
  // Unlit, side by side: a toy's paint, a glowing white past full light, and the same glow half see-through.
  const bool graded = Draw3D::postProcessing;
  Draw3D::postProcessing = true;
  AddBox(Color(0.8f, 0.4f, 0.4f), {-3, 0, 0});
  AddBox(WHITE, {0, 0, 0}).materials[0]->emission = Vec3(0.5f);
  auto& glass = AddBox(Color(1, 1, 1, 0.5f), {3, 0, 0});
  glass.materials[0]->emission = Vec3(0.5f);
  glass.materials[0]->blend = Blend::Normal;
  // More colour and contrast about the middle grey; the glow at full white, and half of it over the black behind.
  EXPECT_THAT(ColorAt(camera->WorldToScreen({-3, 0, -1})), LooksLike(Color::Hex(0xD96161)));
  EXPECT_THAT(ColorAt(camera->WorldToScreen({0, 0, -1})), LooksLike(WHITE));
  EXPECT_THAT(ColorAt(camera->WorldToScreen({3, 0, -1})), LooksLike(Color::Hex(0x808080)));
  Draw3D::postProcessing = graded;
}

TEST_F(Render3D, TheSunsShadowMapDarkensWhatABoxHidesFromItAndTheOutlineRingsATappableThing) {
  world.AddChild("Sun").SetRotation({90, 0, 0}).Add<Light3D>().color = WHITE;  // Straight down.
  auto& floor = AddBox(Color::Hex(0xC0C0C0), {0, -2, 0}, MeshShader::Lit, {40, 0.2f, 40});
  floor.materials[0]->rim = 0;
  // Copies behind the camera cast shadows but are not seen: the shadow map draws them and the view does not.
  const auto unseen = Box(Vec3(1));
  const auto white = Plain(WHITE, MeshShader::Lit);
  for (const float x : {-2.0f, 2.0f}) {
    auto& behind = world.AddChild("Behind").SetPosition({x, 1, -20}).Add<MeshRenderer>();
    behind.mesh = unseen;
    behind.materials = {white};
  }
  const auto& caster = AddBox(Color::Hex(0xC04040), {-3, 1, 0}, MeshShader::Lit, Vec3(2));
  // A copy of it, which the shadow map and the view each draw with it in one call.
  auto& copy = world.AddChild("Copy").SetPosition({-3, 1, 6}).Add<MeshRenderer>();
  copy.mesh = caster.mesh;
  copy.materials = caster.materials;
  world.Find("Camera").SetPosition({0, 12, -12}).SetRotation({45, 0, 0});
  const Vec2 under = camera->WorldToScreen({-3, -1.9f, 0}), open = camera->WorldToScreen({3, -1.9f, 0});
  const Vec2 underCopy = camera->WorldToScreen({-3, -1.9f, 6});
  const Vec2 top = camera->WorldToScreen({-3, 2, 0.3f}), copyTop = camera->WorldToScreen({-3, 2, 6.3f});
  EXPECT_NEAR(ColorAt(under).r, ColorAt(open).r, 0.02f);
  const Color topColor = ColorAt(top);
  Draw3D::shadowDistance = 60;
  EXPECT_LT(ColorAt(under).r + 0.1f, ColorAt(open).r);
  EXPECT_LT(ColorAt(underCopy).r + 0.1f, ColorAt(open).r);
  EXPECT_THAT(ColorAt(top), LooksLike(topColor));
  EXPECT_THAT(ColorAt(copyTop), LooksLike(topColor));
  Draw3D::shadowDistance = 0;

  auto& chest = AddBox(Color::Hex(0xFF0000), {3, 1, 0}, MeshShader::Unlit, Vec3(2));
  chest.Object().SetLayer(3);
  const Vec2 edge = camera->WorldToScreen({4.05f, 1, -1.0f});
  const Color before = ColorAt(edge);
  Draw3D::outlineLayer = 3;
  Draw3D::outlineWidth = 0.15f;
  EXPECT_THAT(ColorAt(edge), LooksLike(Draw3D::outlineColor));
  Draw3D::outlineLayer = -1;
  EXPECT_THAT(ColorAt(edge), LooksLike(before));
}

/// `box` moved wholly by the joint "Hand" under `figure`.
SkinnedMeshRenderer& SkinnedBox(Node figure, const Mesh& box) {
  MeshData data = box.Data();
  data.jointNames = {"Hand"};
  data.inverseBinds = {Mat4(1)};
  data.joints.assign(data.positions.size(), glm::u8vec4(0));
  data.weights.assign(data.positions.size(), Vec4(1, 0, 0, 0));
  auto& skin = figure.AddChild("Skin").Add<SkinnedMeshRenderer>();
  skin.SetMesh(Mesh::Make(data), figure);
  return skin;
}

TEST_F(Render3D, TheSunsMapHoldsWhatStandsStillAndIsDrawnOnlyWhenThatChanges) {
  world.AddChild("Sun").SetRotation({90, 0, 0}).Add<Light3D>().color = WHITE;
  AddBox(Color::Hex(0xC0C0C0), {0, -2, 0}, MeshShader::Lit, {40, 0.2f, 40}).materials[0]->rim = 0;
  auto& caster = AddBox(Color::Hex(0xC04040), {-3, 1, 0}, MeshShader::Lit, Vec3(2));
  world.Find("Camera").SetPosition({0, 12, -12}).SetRotation({45, 0, 0});
  const Vec2 left = camera->WorldToScreen({-3, -1.9f, 0}), right = camera->WorldToScreen({3, -1.9f, 0});
  ColorAt(MIDDLE);
  const int unshadowed = Draw3D::LastFrame().drawCalls;
  Draw3D::shadowDistance = 60;
  // Standing where it was first seen, it casts from the first frame.
  const float shadowed = ColorAt(left).r;
  EXPECT_GT(Draw3D::LastFrame().shadowTexels, 0) << "drawn by the first shadowed frame";
  EXPECT_LT(shadowed + 0.1f, ColorAt(right).r);
  // Nothing moves: the map is kept, and no caster is drawn again; nor while the camera goes about a scene that the
  // map covers whole.
  EXPECT_EQ(Draw3D::LastFrame().drawCalls, unshadowed);
  EXPECT_EQ(Draw3D::LastFrame().shadowTexels, 0);
  world.Find("Camera").SetPosition({10, 14, -20}).SetRotation({40, -20, 0});
  ColorAt(MIDDLE);
  EXPECT_EQ(Draw3D::LastFrame().shadowTexels, 0);
  world.Find("Camera").SetPosition({0, 12, -12}).SetRotation({45, 0, 0});

  // Once it moves, the map is drawn once without it and it casts no sun shadow while it goes on moving: where it was
  // is lit again, and so is where it goes.
  caster.Object().SetPosition({3, 1, 0});
  EXPECT_NEAR(ColorAt(left).r, ColorAt(right).r, 0.02f);
  caster.Object().SetPosition({2, 1, 0});
  ColorAt(MIDDLE);
  caster.Object().SetPosition({3, 1, 0});
  EXPECT_NEAR(ColorAt(left).r, ColorAt(right).r, 0.02f);
  EXPECT_EQ(Draw3D::LastFrame().shadowTexels, 0) << "what moves draws nothing into the map";
  EXPECT_EQ(Draw3D::LastFrame().drawCalls, unshadowed);
  // Once it has stood still a while, it casts where it stands.
  for (int frame = 0; frame < 100; ++frame) ColorAt(MIDDLE);
  EXPECT_NEAR(ColorAt(left).r, ColorAt(right).r, 0.02f) << "not yet";
  for (int frame = 0; frame < 300; ++frame) ColorAt(MIDDLE);
  EXPECT_LT(ColorAt(right).r + 0.1f, ColorAt(left).r);
  EXPECT_EQ(Draw3D::LastFrame().drawCalls, unshadowed);

  // Once no mesh is left, the map goes; the next shadowed frame makes it again, with what stands still in it.
  const auto drawCallsOfAFrame = [&] {
    runtime->StepAndDraw(1.0 / Time::FrameRate());
    return Draw3D::LastFrame().drawCalls;
  };
  Draw3D::ReleaseUnused();
  EXPECT_EQ(drawCallsOfAFrame(), unshadowed) << "kept while meshes are live";
  world.SetActive(false);
  Frames(1);
  Draw3D::ReleaseUnused();
  world.SetActive(true);
  EXPECT_GT(drawCallsOfAFrame(), unshadowed) << "made again, with what stands still";
  EXPECT_LT(ColorAt(right).r + 0.1f, ColorAt(left).r);
  Draw3D::shadowDistance = 0;
}

// The home screen after a 3D game draws no 3D: what drawing and physics made for the game goes with its scene, and
// the next 3D scene draws the same picture from programs compiled anew.
TEST_F(Render3D, TheProgramsAndTheSolverGoWithTheLast3DSceneAndComeBackWithTheNext) {
  const Builder room = [](Node root) {
    root.AddChild("Sun").SetRotation({60, 20, 0}).Add<Light3D>();
    auto& box = root.AddChild("Chest").Add<MeshRenderer>();
    box.mesh = Box(Vec3(2));
    box.materials = {Plain(Color::Hex(0xC04040), MeshShader::Lit)};
    box.Object().Add<BoxCollider3D>(Vec3(2));
  };
  Scene scene = Show(room);
  const Color first = ColorAt(MIDDLE);
  EXPECT_GT(Draw3D::ProgramsKept(), 0u);
  EXPECT_TRUE(Physics3D::IsMade());

  Stage::Unload(scene);
  Frames(2);
  EXPECT_EQ(Draw3D::ProgramsKept(), 0u);
  EXPECT_FALSE(Physics3D::IsMade());
  EXPECT_FALSE(Physics3D::Raycast({0, 5, 0}, {0, -1, 0}, 10)) << "a tap asks, and finds nothing";
  EXPECT_FALSE(Physics3D::IsMade()) << "nor is the solver made to answer it";

  scene = Show(room);
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(first));
  EXPECT_GT(Draw3D::LastFrame().programsCompiled, 0);
  EXPECT_GT(Draw3D::LastFrame().preparedDraws, 0) << "programs made anew are prepared anew";
  EXPECT_TRUE(Physics3D::Raycast({0, 5, 0}, {0, -1, 0}, 10));
}

// The renderer's queued drawing holds what it drew with until it is taken again: the sun's map, drawn in the same
// frame as the view that reads it, goes back to the system with the last 3D scene.
TEST_F(Render3D, TheSunsMapLeavesTheRendererWithTheLast3DScene) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address checker allocates by itself, keeps what is freed a while and counts nothing here";
#endif
  const Builder room = [](Node root) {
    root.AddChild("Sun").SetRotation({60, 20, 0}).Add<Light3D>();
    for (const auto& [position, size] : {std::pair(Vec3(0, -2, 0), Vec3(20, 0.2f, 20)), {Vec3(0), Vec3(2)}}) {
      auto& box = root.AddChild("Box").SetPosition(position).Add<MeshRenderer>();
      box.mesh = Box(size);
      box.materials = {Plain(Color::Hex(0xC04040), MeshShader::Lit)};
    }
  };
  // A picture outside the scene, which the frames after it still draw.
  world.AddChild("Sprite").SetPosition({0, 3, 0}).Add<SpriteRenderer>().sprite =
      Sprite::FromTexture(Texture::FromPixels(Pixels(4, 4)));
  Draw3D::shadowDistance = 60;
  const Scene scene = Show(room);
  for (int frame = 0; frame < 4; ++frame) ColorAt(MIDDLE);
  const size_t mapped = mallinfo2().hblkhd;
  Stage::Unload(scene);
  ColorAt(MIDDLE);
  Frames(2);
  constexpr size_t SUNS_MAP = 2048 * 2048 * 4;
  EXPECT_LE(mallinfo2().hblkhd + SUNS_MAP, mapped);
  Draw3D::shadowDistance = 0;
}

TEST_F(Render3D, OnlySolidMeshesThatStandStillCastIntoTheSunsMap) {
  world.AddChild("Sun").SetRotation({90, 0, 0}).Add<Light3D>().color = WHITE;
  AddBox(Color::Hex(0xC0C0C0), {0, -2, 0}, MeshShader::Lit, {40, 0.2f, 40}).materials[0]->rim = 0;
  world.Find("Camera").SetPosition({0, 14, -14}).SetRotation({45, 0, 0});
  AddBox(Color::Hex(0xC04040), {-6, 1, 0}, MeshShader::Lit, Vec3(1.5f));
  auto& turning = AddBox(Color::Hex(0xC04040), {-2, 1, 0}, MeshShader::Lit, Vec3(1.5f));
  auto& glass = AddBox(Color::Hex(0xC04040), {2, 1, 0}, MeshShader::Lit, Vec3(1.5f));
  glass.materials[0]->blend = Blend::Normal;
  const Node figure = world.AddChild("Figure").SetPosition({6, 1, 0});
  figure.AddChild("Hand");
  SkinnedBox(figure, *Box(Vec3(1.5f))).materials = {Plain(Color::Hex(0xC04040), MeshShader::Lit)};
  const auto ground = [&](float x) { return ColorAt(camera->WorldToScreen({x, -1.9f, 0})).r; };
  const float open = ground(0);
  Draw3D::shadowDistance = 60;
  for (int frame = 0; frame < 12; ++frame) {
    turning.Object().SetRotation({0, frame * 10.0f, 0});
    ColorAt(MIDDLE);
  }
  for (const auto& [x, casts, what] : {std::tuple(-6.0f, true, "a box standing still"),
                                       {-2.0f, false, "a box turning"},
                                       {2.0f, false, "a box that lets the world show through"},
                                       {6.0f, false, "a skinned figure"}}) {
    turning.Object().SetRotation({0, x * 10, 0});
    const float under = ground(x);
    if (casts) {
      EXPECT_LT(under + 0.1f, open) << what;
    } else {
      EXPECT_NEAR(under, open, 0.02f) << what;
    }
  }
  Draw3D::shadowDistance = 0;
}

TEST_F(Render3D, AWideScenesSunMapCoversTheNearPartOfTheViewAndFollowsTheCamera) {
  world.AddChild("Sun").SetRotation({90, 0, 0}).Add<Light3D>().color = WHITE;
  // Two yards far apart, wider together than the map covers at the distance.
  for (const float z : {0.0f, 300.0f}) {
    AddBox(Color::Hex(0xC0C0C0), {0, -2, z}, MeshShader::Lit, {40, 0.2f, 40}).materials[0]->rim = 0;
    AddBox(Color::Hex(0xC04040), {-3, 1, z}, MeshShader::Lit, Vec3(2));
  }
  const auto shadowedAt = [&](float z) {
    world.Find("Camera").SetPosition({0, 12, z - 12}).SetRotation({45, 0, 0});
    const float under = ColorAt(camera->WorldToScreen({-3, -1.9f, z})).r;
    return under + 0.1f < ColorAt(camera->WorldToScreen({3, -1.9f, z})).r;
  };
  Draw3D::shadowDistance = 60;
  EXPECT_TRUE(shadowedAt(0));
  ColorAt(MIDDLE);
  EXPECT_EQ(Draw3D::LastFrame().shadowTexels, 0);
  EXPECT_TRUE(shadowedAt(300));
  Draw3D::shadowDistance = 0;
}

TEST_F(Render3D, ALoadedSceneHasItsProgramsCompiledForEveryQualityBeforeItIsDrawn) {
  ColorAt(MIDDLE);  // The first frame makes the graphics context.
  Draw3D::SetQuality(Draw3D::Quality::Low);
  const Scene scene = Show([](Node root) {
    root.AddChild("Camera").SetPosition({0, 6, -8}).SetRotation({35, 0, 0}).Add<Camera>().orthographic = false;
    root.AddChild("Sun").SetRotation({60, 20, 0}).Add<Light3D>();
    auto& lamp = root.AddChild("Lamp").SetPosition({2, 2, 0}).Add<Light3D>();
    lamp.kind = Light3D::Kind::Point;
    auto& box = root.AddChild("Chest").Add<MeshRenderer>();
    box.mesh = Box(Vec3(2));
    box.materials = {Plain(Color::Hex(0xC04040), MeshShader::Lit)};
    box.Object().SetLayer(3);
    Draw3D::outlineLayer = 3;
  });
  Frames(2);
  ColorAt(MIDDLE);
  for (const Draw3D::Quality quality : {Draw3D::Quality::High, Draw3D::Quality::Medium, Draw3D::Quality::Low}) {
    Draw3D::SetQuality(quality);
    ColorAt(MIDDLE);
    EXPECT_EQ(Draw3D::LastFrame().programsCompiled, 0) << int(quality);
  }

  // A look that comes later is compiled when it is first drawn, and for the other qualities in the frame after.
  auto& sign = scene.Root().AddChild("Sign").SetPosition({-2, 0, 0}).Add<MeshRenderer>();
  sign.mesh = Box(Vec3(1));
  auto picture = Plain(WHITE, MeshShader::Lit);
  picture->texture = Texture::Blank(4, 4);
  sign.materials = {picture};
  runtime->StepAndDraw(1.0 / Time::FrameRate());
  EXPECT_GT(Draw3D::LastFrame().programsCompiled, 0);
  runtime->StepAndDraw(1.0 / Time::FrameRate());
  for (const Draw3D::Quality quality : {Draw3D::Quality::High, Draw3D::Quality::Medium, Draw3D::Quality::Low}) {
    Draw3D::SetQuality(quality);
    runtime->StepAndDraw(1.0 / Time::FrameRate());
    EXPECT_EQ(Draw3D::LastFrame().programsCompiled, 0) << int(quality);
  }
  Draw3D::outlineLayer = -1;
}

// Preparing draws one triangle of each program and state, once for all scenes: a scene of many boxes alike costs what
// one box would, and a scene of nothing new draws nothing; what is then shown compiles nothing.
TEST_F(Render3D, PreparingDrawsEachLookOnceWhateverTheScenesHold) {
  ColorAt(MIDDLE);  // The first frame makes the graphics context.
  const float distance = Draw3D::shadowDistance;
  const bool graded = Draw3D::postProcessing;
  Draw3D::SetQuality(Draw3D::Quality::High);
  const auto boxes = [](int count, bool pictured) {
    return [=](Node root) {
      root.AddChild("Camera").SetPosition({0, 6, -8}).SetRotation({35, 0, 0}).Add<Camera>().orthographic = false;
      root.AddChild("Sun").SetRotation({60, 20, 0}).Add<Light3D>();
      // Two lamps make looks of their own, which no scene before has prepared.
      for (const float x : {-3.0f, 3.0f}) {
        root.AddChild("Lamp").SetPosition({x, 2, 0}).Add<Light3D>().kind = Light3D::Kind::Point;
      }
      for (int i = 0; i < count; ++i) {
        auto& box = root.AddChild("Box").SetPosition({i % 4 - 1.5f, 0, i / 4.0f}).Add<MeshRenderer>();
        box.mesh = Box(Vec3(0.5f));
        box.materials = {Plain(Color::Hex(0x203040 + i), MeshShader::Lit)};
        if (pictured && i == 0) box.materials[0]->texture = Texture::Blank(4, 4);
      }
    };
  };
  Show(boxes(1, false), "One");
  ColorAt(MIDDLE);
  const int one = Draw3D::LastFrame().preparedDraws;
  EXPECT_GT(one, 0);
  Show(boxes(12, false), "Twelve");
  ColorAt(MIDDLE);
  EXPECT_EQ(Draw3D::LastFrame().preparedDraws, 0) << "nothing new";
  Show(boxes(12, true), "Pictured");
  ColorAt(MIDDLE);
  const int pictured = Draw3D::LastFrame().preparedDraws;
  EXPECT_GT(pictured, 0);
  EXPECT_LT(pictured, one) << "only the pictured look, not the twelve boxes again";
  for (const Draw3D::Quality quality : {Draw3D::Quality::High, Draw3D::Quality::Medium, Draw3D::Quality::Low}) {
    Draw3D::SetQuality(quality);
    ColorAt(MIDDLE);
    EXPECT_EQ(Draw3D::LastFrame().programsCompiled, 0) << int(quality);
  }
  Draw3D::shadowDistance = distance;
  Draw3D::postProcessing = graded;
}

// A scene loaded behind a cover waits undrawn while its looks are prepared and its pictures sent, a share a frame;
// the frame that first draws it compiles and prepares nothing, and draws it whole.
TEST_F(Render3D, ASceneBehindACoverIsMadeReadyOverFramesAndDrawnWholeOnceReady) {
  ColorAt(MIDDLE);  // The first frame makes the graphics context.
  const Draw3D::Quality quality = Draw3D::quality;
  Draw3D::SetQuality(Draw3D::Quality::High);
  const std::shared_ptr<Texture> sign = Texture::Blank(4, 4);
  Stage::Register("Room", [sign](Node root) {
    root.AddChild("Camera").SetPosition({0, 6, -8}).SetRotation({35, 0, 0}).Add<Camera>().orthographic = false;
    root.AddChild("Sun").SetRotation({60, 20, 0}).Add<Light3D>();
    root.AddChild("Lamp").SetPosition({0, 2, 0}).Add<Light3D>().kind = Light3D::Kind::Point;
    for (int look = 0; look < 4; ++look) {
      auto& box = root.AddChild("Box").SetPosition({look * 1.5f, 0, 0}).Add<MeshRenderer>();
      box.mesh = Box(Vec3(1));
      box.materials = {Plain(Color::Hex(0x30A050), look % 2 ? MeshShader::Lit : MeshShader::Unlit)};
      if (look >= 2) box.materials[0]->texture = Texture::Blank(4, 4);
      if (look == 3) box.materials[0]->blend = Blend::Normal;
    }
    root.AddChild("Sign").SetPosition({0, 3, 0}).Add<SpriteRenderer>().sprite = Sprite::FromTexture(sign);
  });
  Runtime::readyingMilliseconds = 0;
  Stage::Load("Room", {.mode = LoadMode::Additive, .drawnNextFrame = true});
  std::vector<int> preparedDraws;
  bool sentBeforeDrawn = false;
  for (int frame = 0; frame < 60 && !(Stage::Find("Room") && Stage::IsDrawn(Stage::Find("Room").Root())); ++frame) {
    sentBeforeDrawn = sign->IsSent();
    runtime->StepAndDraw(1.0 / Time::FrameRate());
    preparedDraws.push_back(Draw3D::LastFrame().preparedDraws);
  }
  ASSERT_TRUE(Stage::IsDrawn(Stage::Find("Room").Root())) << "drawn once all is ready";
  EXPECT_GE(std::ranges::count_if(preparedDraws, [](int draws) { return draws > 0; }), 3) << "over several frames";
  EXPECT_EQ(preparedDraws.back(), 0) << "the first drawn frame prepares nothing";
  EXPECT_EQ(Draw3D::LastFrame().programsCompiled, 0);
  EXPECT_TRUE(sentBeforeDrawn) << "the pictures reach the card before the scene shows";
  EXPECT_GT(ColorAt(MIDDLE).g, 0.2f) << "the boxes show";

  Runtime::readyingMilliseconds = std::numeric_limits<double>::infinity();
  Stage::Load("Room", {.mode = LoadMode::Additive, .drawnNextFrame = true});
  Frames(2);
  EXPECT_TRUE(Stage::IsDrawn(Stage::Loaded().back().Root())) << "all at once: drawn in the frame after";
  Draw3D::SetQuality(quality);
}

TEST_F(Render3D, WhatNoCameraSeesIsNotDrawnAndSaysSo) {
  auto& seen = AddBox(Color::Hex(0xFF0000), {0, 0, 0});
  auto& hidden = AddBox(Color::Hex(0x00FF00), {0, 0, -30});
  int becameInvisible = 0;
  hidden.onBecameInvisible.Connect(hidden, [&] { ++becameInvisible; });
  Frames(2);
  EXPECT_TRUE(seen.IsVisible());
  EXPECT_FALSE(hidden.IsVisible());
  ColorAt(MIDDLE);
  EXPECT_EQ(Draw3D::LastFrame().triangles, 12);

  hidden.Object().SetPosition({0, 0, 3});
  Frames(2);
  EXPECT_TRUE(hidden.IsVisible());
  hidden.Object().SetPosition({0, 0, -30});
  Frames(2);
  EXPECT_EQ(becameInvisible, 1);
}

TEST_F(Render3D, AnOffScreenCameraFilmsOnlyItsLayersWithDepth) {
  AddBox(Color::Hex(0xFF0000), {0, 0, 0}).Object().SetLayer(5);
  AddBox(Color::Hex(0x00FF00), {0, 0, 2}, MeshShader::Unlit, Vec3(6));
  auto& film = world.AddChild("Film").SetPosition({0, 0, -10}).Add<Camera>();
  film.orthographic = false;
  film.layerMask = 1u << 5;
  film.background = BLACK;
  film.target = Texture::Blank(64, 64);
  film.Render();
  const Pixels pixels = film.target->Read();
  EXPECT_THAT(pixels.At(32, 32), LooksLike(Color::Hex(0xFF0000)));
  EXPECT_THAT(pixels.At(2, 2), LooksLike(BLACK));

  // A clear background stays clear under a sky, so that the picture lies over whatever is under it.
  world.Find("Environment").Get<Environment3D>()->sky = true;
  film.background = CLEAR;
  film.Render();
  EXPECT_EQ(film.target->Read().At(2, 2).a, 0);
  EXPECT_THAT(film.target->Read().At(32, 32), LooksLike(Color::Hex(0xFF0000)));
}

TEST_F(Render3D, AFilmThatDrawsOnlyChangesCostsNothingWhileItsFigureStandsStill) {
  camera->layerMask = 1;
  auto& figure = AddBox(Color::Hex(0xFF0000), {0, 0, 0});
  figure.Object().SetLayer(5);
  Camera& film = AddFilm();
  ColorAt(MIDDLE);
  EXPECT_GT(Draw3D::LastFrame().drawCalls, 0);
  ColorAt(MIDDLE);
  EXPECT_EQ(Draw3D::LastFrame().drawCalls, 0);
  // Another figure of its layer out of its view, such as the next film's, changes nothing that it films.
  auto& beside = AddBox(Color::Hex(0x0000FF), {40, 0, 0});
  beside.Object().SetLayer(5);
  ColorAt(MIDDLE);
  for (const float y : {1.0f, 2.0f}) {
    beside.Object().SetPosition({40, y, 0});
    ColorAt(MIDDLE);
    EXPECT_EQ(Draw3D::LastFrame().drawCalls, 0);
  }
  figure.values.SetColor("_Color", Color::Hex(0x00FF00));
  ColorAt(MIDDLE);
  EXPECT_GT(Draw3D::LastFrame().drawCalls, 0);
  EXPECT_THAT(film.target->Read().At(32, 32), LooksLike(Color::Hex(0x000000)));
  // A new picture of the same size is drawn into at once, though nothing it films has changed.
  ColorAt(MIDDLE);
  film.target = Texture::Blank(64, 64);
  ColorAt(MIDDLE);
  EXPECT_GT(Draw3D::LastFrame().drawCalls, 0);
  EXPECT_THAT(film.target->Read().At(32, 32), LooksLike(Color::Hex(0x000000)));
}

TEST_F(Render3D, AFilmThatDrawsOnlyChangesAlsoCountsItsMovingParticlesAndItsTexts) {
  camera->layerMask = 1;
  AddBox(Color::Hex(0xFF0000), {0, 0, 0}).Object().SetLayer(5);
  AddFilm();
  const auto films = [&] {
    Frames(1);
    ColorAt(MIDDLE);
    return Draw3D::LastFrame().drawCalls > 0;
  };
  films();
  EXPECT_FALSE(films());

  const Node sign = world.AddChild("Sign").SetLayer(5).SetScale(Vec3(0.01f)).SetSize({400, 200});
  sign.Add<Canvas>(CanvasMode::World);
  auto label = Ui::Text(sign, "1", {.size = 100, .color = WHITE});
  sign.SetLayerOfTree(5);
  EXPECT_TRUE(films());
  EXPECT_FALSE(films());
  label->text = "2";
  EXPECT_TRUE(films());
  EXPECT_FALSE(films());

  const Node spot = world.AddChild("Sparkle").SetLayer(5);
  auto& particles = Particles::In3D(spot, {.burst = 1, .lifetime = 100, .speed = 1});
  EXPECT_TRUE(films());
  EXPECT_TRUE(films());
  particles.Pause();
  films();
  EXPECT_FALSE(films());
}

TEST_F(Render3D, AHeldViewShowsItsLastPictureWithoutDrawingUntilReleasedOrResized) {
  camera->layerMask = 1;
  auto& box = AddBox(Color::Hex(0xFF0000), {0, 0, 0});
  AddBox(Color::Hex(0x0000FF), {0, 3, 0});
  // A box 3 units up at 10 units' distance, under a field of view of 60 degrees.
  const Vec2 above = MIDDLE + Vec2(0, 187), below = MIDDLE - Vec2(0, 187);
  camera->Hold();
  runtime->StepAndDraw(1.0 / 60);  // Into the window, and kept.
  EXPECT_GT(Draw3D::LastFrame().drawCalls, 0);
  box.materials = {Plain(Color::Hex(0x00FF00))};
  // A film goes on filming under it.
  auto& figure = AddBox(Color::Hex(0xFFFFFF), {50, 0, 0});
  figure.Object().SetLayer(5);
  AddFilm(50);
  for (const float y : {0.0f, 0.5f, 1.0f}) {
    figure.Object().SetPosition({50, y, 0});
    // Kept as the window's rows lie, it is shown the right way up in a picture drawn in the window's place.
    EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color::Hex(0xFF0000)));
    EXPECT_EQ(Draw3D::LastFrame().drawCalls, 1) << "the film alone";
    EXPECT_THAT(ColorAt(above), LooksLike(Color::Hex(0x0000FF)));
    EXPECT_THAT(ColorAt(below), LooksLike(BLACK));
  }

  // A picture of another size, as after the window's, draws it anew.
  const std::shared_ptr<Texture> small = Texture::Blank(128, 72);
  DrawScreen(small.get());
  EXPECT_EQ(Draw3D::LastFrame().drawCalls, 2);
  EXPECT_THAT(small->Read().At(64, 36), LooksLike(Color::Hex(0x00FF00)));
  // Holding again takes a new picture; released, it draws every frame.
  camera->Hold();
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color::Hex(0x00FF00)));
  box.materials = {Plain(Color::Hex(0xFFFF00))};
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color::Hex(0x00FF00)));
  camera->Release();
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color::Hex(0xFFFF00)));
  EXPECT_FALSE(camera->Held());
}

TEST_F(Render3D, ASkinnedMeshFollowsItsJoints) {
  const Node figure = world.AddChild("Figure");
  const Node joint = figure.AddChild("Hand");
  auto& skin = SkinnedBox(figure, *Box(Vec3(1)));
  skin.materials = {Plain(Color::Hex(0xFF0000))};
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color::Hex(0xFF0000)));

  joint.SetPosition({3, 0, 0});
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(BLACK));
  EXPECT_THAT(ColorAt(camera->WorldToScreen({3, 0, 0})), LooksLike(Color::Hex(0xFF0000)));
}

TEST_F(Render3D, ASkinnedMeshIsPosedOnceAFrameForEveryPassAndDrawsAsAPlainMeshInItsJointsPlace) {
  world.AddChild("Sun").SetRotation({60, 20, 0}).Add<Light3D>().color = WHITE;
  AddBox(Color::Hex(0xC0C0C0), {0, -2, 0}, MeshShader::Lit, {40, 0.2f, 40}).materials[0]->rim = 0;
  world.Find("Camera").SetPosition({0, 12, -12}).SetRotation({45, 0, 0});
  const Node figure = world.AddChild("Figure").SetPosition({-1, 0, 0});
  const Node joint = figure.AddChild("Hand").SetPosition({-1, 1, 1}).SetRotation({10, 35, 0}).SetScale({1.5f, 1, 2});
  const auto box = Box(Vec3(1.5f));
  auto& skin = SkinnedBox(figure, *box);
  skin.materials = {Plain(Color::Hex(0xD06030), MeshShader::Lit)};
  skin.Object().SetLayer(3);
  Draw3D::shadowDistance = 60;
  Draw3D::outlineLayer = 3;
  Draw3D::outlineWidth = 0.1f;
  for (int frame = 0; frame < 12; ++frame) ColorAt(MIDDLE);
  // Standing still, it is not posed again: each pass draws it from the pose it has.
  EXPECT_EQ(Draw3D::LastFrame().posedVertices, 0);
  joint.SetPosition({1, 1, 1});
  ColorAt(MIDDLE);
  // Posed once for the view and the outline together.
  EXPECT_EQ(Draw3D::LastFrame().posedVertices, int(box->Data().positions.size()));
  // A plain mesh that stands still casts into the sun's map, and a skinned one does not: they are compared without.
  Draw3D::shadowDistance = 0;
  for (int frame = 0; frame < 12; ++frame) ColorAt(MIDDLE);
  const Pixels skinned = Screen::Capture();

  // The same box, unskinned, as a child of the joint: the view, its shadow and its outline are the same.
  skin.Object().SetActive(false);
  auto& plain = joint.AddChild("Plain").Add<MeshRenderer>();
  plain.mesh = box;
  plain.materials = skin.materials;
  plain.Object().SetLayer(3);
  for (int frame = 0; frame < 12; ++frame) ColorAt(MIDDLE);
  const Pixels unskinned = Screen::Capture();
  Draw3D::outlineLayer = -1;
  int differ = 0, shown = 0;
  for (int y = 0; y < skinned.height; ++y) {
    for (int x = 0; x < skinned.width; ++x) {
      const Color a = skinned.At(x, y), b = unskinned.At(x, y);
      differ += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.02f;
      shown += a.r > a.b + 0.2f;
    }
  }
  EXPECT_GT(shown, 2000) << "the box shows";
  EXPECT_LT(differ, 20);
}

/// A rig of one joint, "Arm", with two clips that turn it to 90 degrees about y and back, and one that raises it.
std::shared_ptr<Model> Rig() {
  auto rig = std::make_shared<Model>();
  const auto turn = [](float degrees) {
    const Quat q = glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
    return Vec4(q.x, q.y, q.z, q.w);
  };
  const auto clip = [&](std::string name, std::vector<Vec4> values, JointTrack::Path path,
                        std::vector<ClipEvent> events) {
    auto made = std::make_shared<Clip3D>();
    made->name = std::move(name);
    made->seconds = 1;
    made->tracks.push_back({.joint = "Arm", .path = path, .times = {0, 1}, .values = std::move(values)});
    made->events = std::move(events);
    return made;
  };
  rig->clips = {clip("turn", {turn(0), turn(90)}, JointTrack::Path::Orientation, {{0.5f, "Step"}}),
                clip("still", {turn(0), turn(0)}, JointTrack::Path::Orientation, {}),
                clip("raise", {Vec4(0, 0, 0, 0), Vec4(0, 2, 0, 0)}, JointTrack::Path::Position, {})};
  return rig;
}

float TurnAboutY(Node node) {
  const Vec3 forward = node.WorldMatrix()[2];
  return glm::degrees(std::atan2(forward.x, forward.z));
}

TEST_F(Render3D, AnAnimatorBlendsByItsParameterFadesBetweenStatesAndAnnouncesEventsWithTheirShare) {
  const Node figure = world.AddChild("Figure");
  const Node arm = figure.AddChild("Arm");
  auto& animator = figure.Add<Animator3D>(
      Rig(), AnimatorGraph{
                 .states = {{.name = "Move", .blend = {{0, "still"}, {10, "turn"}}, .blendBy = "Speed", .loop = false},
                            {.name = "Lift", .clip = "raise", .loop = false}},
                 .transitions = {{.to = "Lift", .trigger = "Lift", .blend = 0.5f}}});
  std::vector<float> steps;
  animator.OnEvent("Step").Connect(animator, [&](float weight) { steps.push_back(weight); });

  animator.SetFloat("Speed", 5);
  Step(1.1);
  // Half of a full turn blended with none.
  EXPECT_NEAR(TurnAboutY(arm), 45, 1);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_NEAR(steps[0], 0.5f, 0.01f);

  animator.SetTrigger("Lift");
  Step(0.25);
  // A quarter of a second into a fade of half a second: the arm is between the two poses.
  EXPECT_EQ(animator.State(), "Lift");
  EXPECT_GT(arm.Position().y, 0.1f);
  EXPECT_LT(arm.Position().y, 0.5f);
  EXPECT_GT(TurnAboutY(arm), 5);
  Step(1);
  EXPECT_NEAR(arm.Position().y, 2, 0.01f);
  EXPECT_NEAR(TurnAboutY(arm), 0, 0.5f);
}

TEST_F(Render3D, AQuaternionSetIsKeptAndAReparentedObjectKeepsItsWorldTurn) {
  const Node carrier = world.AddChild("Carrier").SetRotation({30, 40, 0}).SetPosition({1, 2, 3});
  const Node box = world.AddChild("Box").SetRotation({10, 0, 70}).SetPosition({4, 0, 0});
  const Quat before = box.WorldOrientation();
  const Vec3 at = box.WorldPosition();
  box.SetParent(carrier, true);
  EXPECT_LT(glm::length(Vec4(box.WorldOrientation().x, box.WorldOrientation().y, box.WorldOrientation().z,
                             box.WorldOrientation().w) -
                        Vec4(before.x, before.y, before.z, before.w)),
            1e-4f);
  EXPECT_LT(glm::distance(box.WorldPosition(), at), 1e-4f);

  const Quat turn = glm::angleAxis(glm::radians(170.0f), glm::normalize(Vec3(1, 1, 0)));
  box.SetOrientation(turn);
  EXPECT_EQ(box.Orientation(), glm::normalize(turn));
  box.SetRotation(box.Rotation());
  EXPECT_LT(glm::abs(glm::dot(box.Orientation(), turn)) - 1, 1e-4f);
}

/// The face of a box that looks at a camera on -z, alone: drawn mirrored without turning round, it would be culled.
std::shared_ptr<Mesh> FrontFace(Vec3 size) {
  const MeshData box = Box(size)->Data();
  MeshData face;
  for (uint32_t i = 16; i < 20; ++i) {
    face.positions.push_back(box.positions[i]);
    face.normals.push_back(box.normals[i]);
  }
  for (uint32_t i = 24; i < 30; ++i) face.indices.push_back(box.indices[i] - 16);
  return Mesh::Make(std::move(face));
}

TEST_F(Render3D, CopiesOfOneMeshWithOneLookAreDrawnInOneCallEachInItsPlace) {
  const auto mesh = Box(Vec3(1.5f));
  const auto red = Plain(Color::Hex(0xFF0000));
  std::vector<Vec3> places;
  for (int i = 0; i < 5; ++i) {
    places.emplace_back(-6 + 3 * i, i % 2 ? 1.5f : -1.5f, 0);
    auto& copy = world.AddChild("Copy").SetPosition(places.back()).Add<MeshRenderer>();
    copy.mesh = mesh;
    copy.materials = {red};
  }
  ColorAt(MIDDLE);
  EXPECT_EQ(Draw3D::LastFrame().drawCalls, 1);
  EXPECT_EQ(Draw3D::LastFrame().triangles, 5 * 12);
  for (const Vec3& place : places) EXPECT_THAT(ColorAt(camera->WorldToScreen(place)), LooksLike(Color::Hex(0xFF0000)));

  // A tint of its own, and a mirrored copy, are drawn apart; the mirrored one right side out.
  auto& tinted = world.AddChild("Tinted").SetPosition({0, -4, 0}).Add<MeshRenderer>();
  tinted.mesh = mesh;
  tinted.materials = {red};
  tinted.values.SetColor("_Color", Color::Hex(0x808080));
  auto& mirrored = world.AddChild("Mirrored").SetPosition({0, 4, 0}).SetScale(Vec3(-1, 1, 1)).Add<MeshRenderer>();
  mirrored.mesh = mesh;
  mirrored.materials = {red};
  EXPECT_THAT(ColorAt(camera->WorldToScreen({0, -4, 0})), LooksLike(Color::Hex(0x800000)));
  EXPECT_EQ(Draw3D::LastFrame().drawCalls, 3);
  EXPECT_THAT(ColorAt(camera->WorldToScreen({0, 4, 0})), LooksLike(Color::Hex(0xFF0000)));
}

TEST_F(Render3D, StillPropsJoinIntoOneDrawACellAndMaterialAndLookAsBefore) {
  struct Prop {
    Vec3 place;
    Color color;
    bool mirrored = false;
    bool tinted = false;
  };
  const Color red = Color::Hex(0xFF0000), green = Color::Hex(0x00FF00), darkRed = Color::Hex(0x800000);
  const Prop props[] = {
      {{-4.5f, 0, 0}, red}, {{-1.5f, 0, 0}, red, true}, {{1.5f, 0, 0}, green}, {{4.5f, 0, 0}, darkRed, false, true}};
  // Wide cells hold every red prop in one; narrow ones part them. A scene is often built while it is switched off.
  for (const auto& [cellSize, draws, builtOff] : {std::tuple(40.0f, 3, false), std::tuple(2.0f, 4, true)}) {
    const Node props3D = world.AddChild("Props").SetPosition({0, 1, 0}).SetActive(!builtOff);
    for (const Prop& prop : props) {
      auto& renderer = props3D.AddChild("Prop")
                           .SetPosition(prop.place)
                           .SetScale(prop.mirrored ? Vec3(-1, 1, 1) : Vec3(1))
                           .Add<MeshRenderer>();
      renderer.mesh = FrontFace(Vec3(2));
      // Each has a material of its own, as each part of a model has; those that look the same draw together.
      renderer.materials = {Plain(prop.color == green ? green : red)};
      if (prop.tinted) renderer.values.SetColor("_Color", Color::Hex(0x808080));
    }
    EXPECT_EQ(StaticBatch::Combine(props3D, cellSize).size(), size_t(draws - 1)) << cellSize;
    props3D.SetActive(true);
    for (const Prop& prop : props) {
      EXPECT_THAT(ColorAt(camera->WorldToScreen(prop.place + Vec3(0, 1, 0))), LooksLike(prop.color)) << cellSize;
    }
    EXPECT_EQ(Draw3D::LastFrame().drawCalls, draws) << cellSize;
    // The props themselves stay, and a tinted one draws itself.
    EXPECT_EQ(props3D.GetAllInChildren<MeshRenderer>().size(), 4u + draws - 1);
    EXPECT_EQ(
        std::ranges::count_if(MeshRenderer::Live(), [](auto* renderer) { return renderer->Object().Name() == "Prop"; }),
        1);
    DestroyNow(props3D);
  }
}

/// How many pixels of the screen are close to `color`.
int PixelsLike(Color color) {
  const Pixels screen = Screen::Capture();
  int count = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const Color off = screen.At(x, y) - color;
      count += std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.1f;
    }
  }
  return count;
}

TEST_F(Render3D, LabelsInTheWorldMeetTheMeshesDepthShowTheirMarkupOrNotAndSortWithTheRest) {
  const Color red = Color::Hex(0xFF0000), green = Color::Hex(0x00FF00);
  // A name over a head: a label on a canvas that is an object of the world, a hundredth of a unit a canvas unit.
  const auto worldCanvas = [this](const std::string& name, Vec3 position) {
    const Node node = world.AddChild(name).SetPosition(position).SetScale(Vec3(0.01f)).SetSize({1000, 300});
    node.Add<Canvas>(CanvasMode::World);
    return node;
  };
  const Node sign = worldCanvas("Sign", {0, 0, 0});
  auto label = Ui::Text(sign, "<color=#00FF00>HHH</color>", {.size = 160, .color = red, .wrap = false});
  label.Place(Anchor::CENTER, {0, 0}, {900, 240});
  Frames(1);
  EXPECT_GT(PixelsLike(green), 2000);
  EXPECT_EQ(PixelsLike(red), 0);

  // Plain, the tags are letters like any other, in the label's own colour.
  label->plain = true;
  Frames(1);
  EXPECT_EQ(PixelsLike(green), 0);
  EXPECT_GT(PixelsLike(red), 4000);
  EXPECT_EQ(label->CharacterCount(), int(std::string("<color=#00FF00>HHH</color>").size()));

  // A box nearer the camera hides the text; one farther does not.
  auto& box = AddBox(Color::Hex(0x0000FF), {0, 0, -2}, MeshShader::Unlit, Vec3(12, 4, 1));
  Frames(1);
  EXPECT_EQ(PixelsLike(red), 0);
  box.Object().SetPosition({0, 0, 2});
  Frames(1);
  EXPECT_GT(PixelsLike(red), 4000);

  // Texts, particles and sprites are drawn from the farthest to the nearest, whatever their order of making.
  const Node nearSign = worldCanvas("NearSign", {1, 0, -4});
  Ui::Text(nearSign, "Perto");
  const Node sparks = world.AddChild("Sparks").SetPosition({0, 0, 6});
  Particles::In3D(sparks, {.burst = 3});
  std::vector<std::string> order;
  for (const auto& [renderer, canvas] : DrawablesOf(*camera)) {
    const Node node = renderer ? renderer->Object() : Canvas::RootOf(canvas->Object())->Object();
    if (order.empty() || order.back() != node.Name()) order.push_back(node.Name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Sparks", "Sign", "NearSign"}));
}

/// Turns the camera at `from` to look at the origin.
void Aim(Camera& camera, Vec3 from) {
  const Vec3 forward = Normalized(-from);
  camera.Object().SetPosition(from).SetWorldOrientation(
      glm::angleAxis(std::atan2(forward.x, forward.z), Vec3(0, 1, 0)) *
      glm::angleAxis(-std::asin(std::clamp(forward.y, -1.0f, 1.0f)), Vec3(1, 0, 0)));
}

TEST_F(Render3D, ParticlesIn3DFaceTheCameraFromEverySideAndMeetTheMeshesDepth) {
  const Color red = Color::Hex(0xFF0000);
  const Node spot = world.AddChild("Sparkle");
  // No fading, so that the middle of the soft dot is the particle's colour.
  auto& particles = Particles::In3D(
      spot, {.colors = {red}, .burst = 1, .lifetime = 100, .size = 3, .alphaOverLife = {}, .angle = 30});
  Frames(1);
  ASSERT_EQ(particles.Count(), 1);
  // A quad lying in one plane would be seen edge on, and missed, from the side or from above.
  for (const Vec3& from : {Vec3(0, 0, -10), Vec3(10, 0, 0), Vec3(-6, 0, 6), Vec3(0, 10, 0.01f), Vec3(3, -8, 3)}) {
    Aim(*camera, from);
    EXPECT_THAT(ColorAt(MIDDLE), LooksLike(red)) << "from " << from.x << ", " << from.y << ", " << from.z;
    EXPECT_THAT(ColorAt(MIDDLE + Vec2(0, 200)), LooksLike(BLACK));
  }

  Aim(*camera, {0, 0, -10});
  AddBox(Color::Hex(0x00FF00), {0, 0, -3});
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color::Hex(0x00FF00)));
  spot.SetPosition({0, 0, -5});
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(red));
}

TEST_F(Render3D, ParticlesIn3DAreDrawnFarFirstInOneBatchAndStayBehindInWorldSpace) {
  const Node spot = world.AddChild("Sparkle").SetPosition({0, 0, -2});
  auto& particles = Particles::In3D(spot, {.colors = {Color::Hex(0x00FF00)},
                                           .lifetime = 100,
                                           .size = 2,
                                           .alphaOverLife = {},
                                           .worldSpace = true,
                                           .playOnEnable = false});
  // The near one is born first, so drawn in the order of birth the far one would cover it.
  particles.Emit(1);
  spot.SetPosition({0, 0, 3});
  particles.settings.colors = {Color::Hex(0xFF0000)};
  particles.Emit(1);
  EXPECT_THAT(ColorAt(MIDDLE), LooksLike(Color::Hex(0x00FF00)));
  EXPECT_EQ(particles.WorldPositions(), (std::vector<Vec3>{{0, 0, -2}, {0, 0, 3}}));

  particles.Emit(48);
  ColorAt(MIDDLE);
  const int before = Painter::DrawCalls();
  ColorAt(MIDDLE);
  const int withParticles = Painter::DrawCalls() - before;
  particles.Clear();
  ColorAt(MIDDLE);
  EXPECT_EQ(withParticles - (Painter::DrawCalls() - before - withParticles), 1);
}

TEST_F(Render3D, ParticlesIn3DLeaveWithinTheirConeFromTheirShapeAndMoveWithALocalObject) {
  struct Case {
    EmitterShape shape;
    float spread;
    /// The widest angle from the cone's axis, in degrees, and the distance of birthplaces from the middle.
    float widest;
    Between born;
  };
  const Case cases[] = {{EmitterShape::Box, 0, 0, {0, 1.733f}},
                        {EmitterShape::Disc, 60, 30, {0, 1}},
                        {EmitterShape::Ring, 180, 90, {1, 1}},
                        {EmitterShape::Ring, 360, 180, {1, 1}}};
  for (const auto& [shape, spread, widest, born] : cases) {
    const Node spot = world.AddChild("Spray").SetPosition({5, 0, 0}).SetRotation({0, 0, 90});
    auto& particles = Particles::In3D(spot, {.burst = 400,
                                             .lifetime = 10,
                                             .shape = shape,
                                             .speed = 1,
                                             .area3D = Vec3(2),
                                             .spread3D = spread,
                                             .playOnEnable = false});
    particles.Emit(400);
    const std::vector<Vec3> birthplaces = particles.WorldPositions();
    Step(1);
    const std::vector<Vec3> later = particles.WorldPositions();
    ASSERT_EQ(later.size(), 400u);
    float farthest = 0;
    for (size_t i = 0; i < later.size(); ++i) {
      const float distance = glm::distance(birthplaces[i], Vec3(5, 0, 0));
      EXPECT_GE(distance, born.min - 1e-3f);
      EXPECT_LE(distance, born.max + 1e-3f);
      // The cone's axis is the object's up, which the turn about z points along -x.
      const float along = glm::dot(Normalized(later[i] - birthplaces[i]), Vec3(-1, 0, 0));
      const float angle = glm::degrees(std::acos(std::clamp(along, -1.0f, 1.0f)));
      farthest = std::max(farthest, angle);
    }
    EXPECT_LE(farthest, widest + 0.5f) << spread;
    EXPECT_GE(farthest, widest * 0.8f) << spread;
    EXPECT_NEAR(glm::distance(later[0], birthplaces[0]), 1, 1e-3f);

    // Not left behind: they go where the object goes.
    spot.SetPosition({5, 4, 0});
    EXPECT_LT(glm::distance(particles.WorldPositions()[0], later[0] + Vec3(0, 4, 0)), 1e-4f);
    Destroy(spot);
  }
}

TEST_F(Render3D, ParticlesIn3DComeInBurstsAndLoopsAndLiveOutTheirLifetimes) {
  const Node spot = world.AddChild("Fountain");
  auto& particles = Particles::In3D(spot, {.burst = 5,
                                           .bursts = {{0.5f, 3}},
                                           .duration = 1,
                                           .loop = true,
                                           .lifetime = {0.6f, 0.7f},
                                           .gravity3D = {0, -10, 0}});
  Step(0.3);
  EXPECT_EQ(particles.Count(), 5);
  Step(0.5);
  // The first burst has died and the later one falls.
  EXPECT_EQ(particles.Count(), 3);
  for (const Vec3& position : particles.WorldPositions()) EXPECT_LT(position.y, -0.2f);
  Step(0.3);
  // The loop began again with its first burst.
  EXPECT_EQ(particles.Count(), 3 + 5);
  particles.Stop();
  Step(0.8);
  EXPECT_EQ(particles.Count(), 0);
  EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

class Cameras3D : public Testing::EngineTest {
 protected:
  /// A view circling an avatar at `at`, level, 10 away, filmed by a rig.
  VirtualCamera& Orbiting(Vec3 at) {
    const Node world = Node::Create("World");
    world.AddChild("Camera").Add<CameraRig>();
    auto& view = world.AddChild("View").Add<VirtualCamera>();
    view.follow = world.AddChild("Avatar").SetPosition(at);
    view.orbit = true;
    view.pitch = 0;
    view.orbitDistance = 10;
    return view;
  }
};

TEST_F(Cameras3D, TheLastEnabledIsLiveAndTheRigGlidesToItsPlaceAndTurn) {
  const Node world = Node::Create("World");
  auto& rig = world.AddChild("Camera").Add<CameraRig>();
  rig.lastEnabledWins = true;
  rig.blendSeconds = 1;
  const Node target = world.AddChild("Target").SetPosition({0, 0, 20});
  auto& first = world.AddChild("First").SetPosition({0, 0, 0}).Add<VirtualCamera>();
  first.lookAt = target;
  first.priority = 100;
  Frames(2);
  auto& second = world.AddChild("Second").SetPosition({20, 0, 20}).Add<VirtualCamera>();
  second.lookAt = target;
  Step(0.5);
  const Vec3 halfway = rig.Object().WorldPosition();
  EXPECT_GT(halfway.x, 2);
  EXPECT_LT(halfway.x, 18);
  Step(0.6);
  EXPECT_LT(glm::distance(rig.Object().WorldPosition(), Vec3(20, 0, 20)), 1e-3f);
  // Looking along -x, at the target.
  EXPECT_LT(glm::distance(Vec3(rig.Object().WorldMatrix()[2]), Vec3(-1, 0, 0)), 1e-3f);

  second.SetEnabled(false);
  Step(1.1);
  EXPECT_LT(glm::distance(rig.Object().WorldPosition(), Vec3(0)), 1e-3f);
}

TEST_F(Cameras3D, AnOrbitTurnsAboutItsTargetAndComesInBeforeAWall) {
  auto& view = Orbiting({5, 0, 5});
  Frames(1);
  EXPECT_LT(glm::distance(view.Object().WorldPosition(), Vec3(5, 0, -5)), 1e-3f);
  view.Orbit({90, 200});
  EXPECT_EQ(view.pitch, view.maxPitch);
  view.pitch = 0;
  Frames(1);
  EXPECT_LT(glm::distance(view.Object().WorldPosition(), Vec3(-5, 0, 5)), 1e-3f);

  VirtualCamera::ClearWay = [](Vec3, Vec3) { return 0.25f; };
  Frames(1);
  VirtualCamera::ClearWay = nullptr;
  EXPECT_LT(glm::distance(view.Object().WorldPosition(), Vec3(2.5f, 0, 5)), 1e-3f);
}

TEST_F(Cameras3D, AnOrbitClimbsOverAWallCloseBehindRatherThanComeIntoTheHead) {
  auto& view = Orbiting({0, 0, 0});
  view.pitch = 10;
  view.maxPitch = 40;
  // A wall 1 behind and 1.5 high: only a way that is above it by then gets past. The climb goes past `maxPitch`.
  VirtualCamera::ClearWay = [](Vec3 from, Vec3 to) {
    const float back = from.z - to.z;
    const float high = from.y + (to.y - from.y) / back;
    return high > 1.5f ? 1.0f : 1 / back;
  };
  Frames(1);
  const Vec3 seen = view.Object().WorldPosition();
  // Past the wall at its full distance, at the lowest tilt of its steps that clears it: 56.3 degrees and more do.
  EXPECT_NEAR(glm::length(seen), 10, 1e-3f);
  EXPECT_NEAR(glm::degrees(std::asin(seen.y / 10)), 60, 1e-2f);

  // Where no tilt clears it, the view swings back down, not at once, and comes in before the wall.
  VirtualCamera::ClearWay = [](Vec3, Vec3) { return 0.1f; };
  Frames(1);
  EXPECT_GT(view.Object().WorldPosition().y, 0.5f);
  Step(1);
  VirtualCamera::ClearWay = nullptr;
  EXPECT_LT(glm::distance(view.Object().WorldPosition(),
                          Vec3(0, std::sin(glm::radians(10.0f)), -std::cos(glm::radians(10.0f)))),
            1e-3f);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

class Sound3D : public Testing::EngineTest {};

TEST_F(Sound3D, ASpatialSoundFadesWithDistanceFromTheListenerEnabledLast) {
  const Node world = Node::Create("World");
  const Node near = world.AddChild("Near"), far = world.AddChild("Far").SetPosition({0, 0, 500});
  near.Add<AudioListener>();
  AudioSource::PlayClipAtPoint(AudioClip("Motion/hum"), {0, 0, 490});
  Frames(1);
  const auto audible = [] {
    for (const AudioSource* source : AudioSource::Live()) {
      if (!source->AudibleClips().empty()) return true;
    }
    return false;
  };
  EXPECT_FALSE(audible());
  far.Add<AudioListener>();
  EXPECT_TRUE(audible());
  // Its object goes once the clip has played.
  Step(AudioClip("Motion/hum").Length() + 0.5);
  EXPECT_TRUE(AudioSource::Live().empty());
}

}  // namespace
}  // namespace Engine
