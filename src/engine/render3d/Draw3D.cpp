#include "engine/render3d/Draw3D.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/MeshRenderer.h"

namespace Engine {
namespace {

constexpr int MAX_JOINTS = 64;
constexpr int MAX_POINT_LIGHTS = 4;
/// How far the sun's light wraps round a shape: soft, as on a toy, rather than cut off at the side.
constexpr float SUN_WRAP = 0.45f;

constexpr const char* MESH_VERTEX = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inJoints;
layout(location = 5) in vec4 inWeights;
uniform mat4 model;
uniform mat4 viewProjection;
uniform float outline;
#if SKINNED
layout(std140) uniform Joints { mat4 joints[64]; };
#endif
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;
out vec4 color;

void main() {
#if SKINNED
  mat4 skin = joints[int(inJoints.x)] * inWeights.x + joints[int(inJoints.y)] * inWeights.y +
              joints[int(inJoints.z)] * inWeights.z + joints[int(inJoints.w)] * inWeights.w;
  skin /= max(dot(inWeights, vec4(1.0)), 1e-3);
  vec4 world = skin * vec4(inPosition, 1.0);
  vec3 normal = mat3(skin) * inNormal;
#else
  vec4 world = model * vec4(inPosition, 1.0);
  vec3 normal = mat3(model) * inNormal;
#endif
  worldNormal = normalize(normal);
  world.xyz += worldNormal * outline;
  worldPosition = world.xyz;
  uv = inUv;
  color = inColor;
  gl_Position = viewProjection * world;
})";

constexpr const char* MESH_FRAGMENT = R"(
precision highp float;
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;
in vec4 color;
out vec4 result;
uniform vec4 baseColor;
uniform vec4 tint;
uniform sampler2D picture;
uniform float textured;
uniform vec4 uvTransform;
uniform vec3 emission;
uniform float rimStrength;
uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform vec3 ambientSky;
uniform vec3 ambientGround;
uniform int pointCount;
uniform vec4 pointPositions[4];
uniform vec3 pointColors[4];
uniform vec3 cameraPosition;
uniform vec3 fogColor;
uniform vec3 fogRange;

// Light beyond a point is pressed towards white rather than cut off, so that pale surfaces in full sun keep a shape.
vec3 shoulder(vec3 colour) {
  vec3 over = max(colour - 0.75, 0.0);
  return min(colour, 0.75) + over / (1.0 + 4.0 * over);
}

float wrapped(vec3 normal, vec3 towardsLight) {
  return max((dot(normal, towardsLight) + SUN_WRAP) / (1.0 + SUN_WRAP), 0.0);
}

void main() {
  vec4 albedo = baseColor * tint * color;
  if (textured > 0.5) albedo *= texture(picture, uv * uvTransform.xy + uvTransform.zw);
#if LIT
  vec3 normal = normalize(worldNormal) * (gl_FrontFacing ? 1.0 : -1.0);
  vec3 view = normalize(cameraPosition - worldPosition);
  vec3 light = mix(ambientGround, ambientSky, normal.y * 0.5 + 0.5) + sunColor * wrapped(normal, -sunDirection);
  for (int i = 0; i < 4; ++i) {
    if (i >= pointCount) break;
    vec3 towards = pointPositions[i].xyz - worldPosition;
    float distance = length(towards);
    float fade = clamp(1.0 - distance / pointPositions[i].w, 0.0, 1.0);
    light += pointColors[i] * fade * fade * wrapped(normal, towards / max(distance, 1e-4));
  }
  vec3 lit = albedo.rgb * light;
  float edge = 1.0 - max(dot(normal, view), 0.0);
  lit += rimStrength * edge * edge * edge * mix(ambientSky, vec3(1.0), 0.5);
#else
  vec3 lit = albedo.rgb;
#endif
  lit = shoulder(lit) + emission;
  float haze = fogRange.z * clamp((length(cameraPosition - worldPosition) - fogRange.x) /
                                  max(fogRange.y - fogRange.x, 1e-3), 0.0, 1.0);
  lit = mix(lit, fogColor, haze * haze * (3.0 - 2.0 * haze));
  result = vec4(lit * albedo.a, albedo.a);
})";

constexpr const char* SKY_VERTEX = R"(
uniform mat4 inverseViewProjection;
out vec3 ray;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 far = inverseViewProjection * vec4(corner, 1.0, 1.0);
  vec4 near = inverseViewProjection * vec4(corner, -1.0, 1.0);
  ray = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(corner, 1.0, 1.0);
})";

constexpr const char* SKY_FRAGMENT = R"(
precision highp float;
in vec3 ray;
out vec4 result;
uniform vec3 skyTop;
uniform vec3 skyHorizon;
uniform sampler2D picture;
uniform float textured;
uniform float turn;
void main() {
  vec3 direction = normalize(ray);
  float up = clamp(direction.y, 0.0, 1.0);
  vec3 sky = mix(skyHorizon, skyTop, pow(up, 0.55));
  if (textured > 0.5) {
    float u = atan(direction.z, direction.x) / 6.2831853 + turn;
    float v = acos(clamp(direction.y, -1.0, 1.0)) / 3.1415927;
    vec4 painted = texture(picture, vec2(u, v));
    sky = sky * (1.0 - painted.a) + painted.rgb;
  }
  result = vec4(sky, 1.0);
})";

constexpr const char* SHADOW_FRAGMENT = R"(
precision highp float;
in vec2 uv;
out vec4 result;
uniform float strength;
void main() {
  float d = length(uv * 2.0 - 1.0);
  float a = strength * (1.0 - smoothstep(0.35, 1.0, d));
  result = vec4(0.0, 0.0, 0.0, a);
})";

constexpr const char* SHADOW_VERTEX = R"(
uniform mat4 viewProjection;
uniform vec3 center;
uniform float radius;
out vec2 uv;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 || gl_VertexID == 2 || gl_VertexID == 4 ? 1.0 : 0.0,
                     gl_VertexID == 2 || gl_VertexID == 4 || gl_VertexID == 5 ? 1.0 : 0.0);
  uv = corner;
  vec3 world = center + vec3((corner.x * 2.0 - 1.0) * radius, 0.0, (corner.y * 2.0 - 1.0) * radius);
  gl_Position = viewProjection * vec4(world, 1.0);
})";

class Program {
 public:
  Program(const std::string& defines, const char* vertex, const char* fragment) : name_(glCreateProgram()) {
    const std::string head = "#version 300 es\n" + defines;
    Attach(GL_VERTEX_SHADER, head + vertex);
    Attach(GL_FRAGMENT_SHADER, head + fragment);
    glLinkProgram(name_);
    int linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) Log::Error("A 3D shader does not link");
    const unsigned joints = glGetUniformBlockIndex(name_, "Joints");
    if (joints != GL_INVALID_INDEX) glUniformBlockBinding(name_, joints, 0);
  }

  unsigned Name() const { return name_; }
  int operator[](const char* uniform) {
    const auto [entry, isNew] = uniforms_.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name_, uniform);
    return entry->second;
  }

 private:
  void Attach(GLenum kind, const std::string& source) {
    const unsigned shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    int compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
      char message[1024] = "";
      glGetShaderInfoLog(shader, sizeof message, nullptr, message);
      Log::Error("A 3D shader does not compile: {}", message);
    }
    glAttachShader(name_, shader);
    glDeleteShader(shader);
  }

  unsigned name_;
  std::map<const char*, int> uniforms_;
};

Program& MeshProgram(bool skinned, bool lit) {
  static std::map<std::pair<bool, bool>, Program> programs;
  const auto key = std::pair(skinned, lit);
  if (const auto found = programs.find(key); found != programs.end()) return found->second;
  const std::string defines =
      fmt::format("#define SKINNED {}\n#define LIT {}\n#define SUN_WRAP {:.3f}\n", int(skinned), int(lit), SUN_WRAP);
  return programs.emplace(key, Program(defines, MESH_VERTEX, MESH_FRAGMENT)).first->second;
}

Program& SkyProgram() {
  static Program program("", SKY_VERTEX, SKY_FRAGMENT);
  return program;
}

Program& ShadowProgram() {
  static Program program("", SHADOW_VERTEX, SHADOW_FRAGMENT);
  return program;
}

unsigned JointBuffer() {
  static unsigned buffer = [] {
    unsigned name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_UNIFORM_BUFFER, name);
    glBufferData(GL_UNIFORM_BUFFER, MAX_JOINTS * sizeof(Mat4), nullptr, GL_DYNAMIC_DRAW);
    return name;
  }();
  return buffer;
}

unsigned EmptyArray() {
  static unsigned array = [] {
    unsigned name = 0;
    glGenVertexArrays(1, &name);
    return name;
  }();
  return array;
}

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// The six planes that bound what a view-projection shows, each as a normal and a distance, facing inwards.
std::array<Vec4, 6> FrustumPlanes(const Mat4& viewProjection) {
  const Mat4 m = glm::transpose(viewProjection);
  std::array<Vec4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
  return planes;
}

bool InView(const std::array<Vec4, 6>& planes, const Bounds& bounds) {
  if (bounds.IsEmpty()) return false;
  for (const Vec4& plane : planes) {
    const Vec3 far = glm::mix(bounds.min, bounds.max, glm::step(Vec3(0), Vec3(plane)));
    if (glm::dot(Vec3(plane), far) + plane.w < 0) return false;
  }
  return true;
}

/// The lights that reach a camera's layers, the sun first.
struct Lights {
  Vec3 sunDirection{0, -1, 0};
  Vec3 sunColor{0};
  std::vector<Vec4> pointPositions;
  std::vector<Vec3> pointColors;
};

Lights LightsFor(const Camera& camera) {
  Lights lights;
  bool sunFound = false;
  for (const Light3D* light : Light3D::Live()) {
    if ((light->layerMask & camera.layerMask) == 0) continue;
    const Color color = light->color;
    const Vec3 strength = Rgb(color) * light->intensity;
    if (light->kind == Light3D::Kind::Sun) {
      if (sunFound) continue;
      sunFound = true;
      lights.sunDirection = Normalized(Vec3(light->Object().WorldMatrix()[2]));
      lights.sunColor = strength;
    } else if (lights.pointPositions.size() < MAX_POINT_LIGHTS) {
      lights.pointPositions.emplace_back(light->Object().WorldPosition(), std::max(light->range, 1e-3f));
      lights.pointColors.push_back(strength);
    }
  }
  return lights;
}

Draw3D::Stats thisFrame, lastFrame;

/// Where a figure's round shadow lies: under its feet, which are its lowest joint, or under the mesh.
float GroundBelow(MeshRenderer& renderer, const Bounds& bounds) {
  if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer); skinned && !skinned->bones.empty()) {
    float lowest = INFINITY;
    for (const Node& bone : skinned->bones) {
      if (bone) lowest = std::min(lowest, bone.WorldPosition().y);
    }
    if (std::isfinite(lowest)) return std::min(lowest, renderer.Object().WorldPosition().y);
  }
  return bounds.min.y;
}

}  // namespace

bool Draw3D::Needed(const Camera& camera) {
  for (const MeshRenderer* renderer : MeshRenderer::Live()) {
    if (renderer->mesh && camera.Sees(renderer->Object().Layer())) return true;
  }
  return false;
}

void Draw3D::Draw(const Camera& camera, Texture* target) {
  const Vec2 size = target ? Vec2(target->Size()) : Screen::Size();
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer(true) : 0);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearDepthf(1);
  glClear(GL_DEPTH_BUFFER_BIT);

  Mat4 viewProjection = camera.ViewProjection();
  // A texture's first row is its top, the window's its bottom; the painter turns its drawing over the same way.
  if (target) {
    for (int column = 0; column < 4; ++column) viewProjection[column].y *= -1;
  }
  const Environment3D& environment = Environment3D::For(camera);
  const Vec3 eye = camera.Object().WorldPosition();

  if (camera.background && environment.sky) {
    Program& sky = SkyProgram();
    glUseProgram(sky.Name());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUniformMatrix4fv(sky["inverseViewProjection"], 1, false, glm::value_ptr(glm::inverse(viewProjection)));
    glUniform3fv(sky["skyTop"], 1, glm::value_ptr(Rgb(environment.skyTop)));
    glUniform3fv(sky["skyHorizon"], 1, glm::value_ptr(Rgb(environment.skyHorizon)));
    glUniform1f(sky["textured"], environment.skyPicture ? 1 : 0);
    glUniform1f(sky["turn"], environment.skyRotation / 360);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, environment.skyPicture ? environment.skyPicture->Name() : 0);
    glBindSampler(0, 0);
    glBindVertexArray(EmptyArray());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++thisFrame.drawCalls;
  }

  // Nearest first, so that the software renderer shades each pixel about once.
  const auto planes = FrustumPlanes(camera.ViewProjection());
  std::vector<std::pair<float, MeshRenderer*>> seen;
  for (MeshRenderer* renderer : MeshRenderer::Live()) {
    if (!renderer->mesh || !camera.Sees(renderer->Object().Layer())) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!InView(planes, bounds)) continue;
    seen.emplace_back(glm::distance(bounds.Center(), eye), renderer);
  }
  std::ranges::sort(seen, {}, &std::pair<float, MeshRenderer*>::first);

  const Lights lights = LightsFor(camera);
  const Color ambientSky = environment.ambientSky, ambientGround = environment.ambientGround;
  const Vec3 fogRange(environment.fogStart, environment.fogEnd, environment.fog ? 1 : 0);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glBindSampler(0, 0);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, JointBuffer());

  const auto drawRenderer = [&](MeshRenderer& renderer, bool outline) {
    const Mesh& mesh = *renderer.mesh;
    const std::span<const Mat4> joints = renderer.JointMatrices();
    const bool skinned = !joints.empty();
    const Mat4& model = renderer.Object().WorldMatrix();
    // A mirrored object turns its triangles round; so does drawing into a texture, upside down.
    const bool mirrored = (glm::determinant(Mat3(model)) < 0) != (target != nullptr);
    glFrontFace(mirrored != outline ? GL_CW : GL_CCW);
    if (skinned) {
      glBindBuffer(GL_UNIFORM_BUFFER, JointBuffer());
      glBufferSubData(GL_UNIFORM_BUFFER, 0, std::min<size_t>(joints.size(), MAX_JOINTS) * sizeof(Mat4), joints.data());
    }
    glBindVertexArray(mesh.VertexArray());
    const Vec4 tint = renderer.values.Get("_Color").value_or(Vec4(1));
    const Vec4 offset = renderer.values.Get("_Offset").value_or(Vec4(0));
    const std::optional<Vec4> skinColor = renderer.values.Get("_SkinColor");
    for (size_t slot = 0; slot < mesh.Data().submeshes.size(); ++slot) {
      const MeshData::Submesh& part = mesh.Data().submeshes[slot];
      const MeshMaterial& material = renderer.MaterialOf(slot);
      if (part.count == 0 || (material.blend != Blend::Opaque && outline)) continue;
      Program& program = MeshProgram(skinned, material.shader == MeshShader::Lit && !outline);
      glUseProgram(program.Name());
      glUniformMatrix4fv(program["viewProjection"], 1, false, glm::value_ptr(viewProjection));
      glUniformMatrix4fv(program["model"], 1, false, glm::value_ptr(model));
      glUniform1f(program["outline"], outline ? outlineWidth : 0);
      const Color base = outline ? outlineColor : material.color;
      Vec4 color(base.r, base.g, base.b, base.a);
      if (material.skin && skinColor && !outline) color = *skinColor;
      glUniform4fv(program["baseColor"], 1, glm::value_ptr(color));
      glUniform4fv(program["tint"], 1, glm::value_ptr(outline ? Vec4(1) : tint));
      const bool textured = material.texture && !outline;
      glUniform1f(program["textured"], textured ? 1 : 0);
      if (textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, material.texture->Name());
        glUniform1i(program["picture"], 0);
      }
      const Vec2 flow = material.flow * float(Time::Now());
      glUniform4fv(program["uvTransform"], 1, glm::value_ptr(Vec4(material.tiling, Vec2(offset) + glm::fract(flow))));
      const bool glows = material.shader == MeshShader::Lava;
      glUniform3fv(program["emission"], 1,
                   glm::value_ptr(outline ? Vec3(0)
                                  : glows ? material.emission + Rgb(material.color) * 0.6f
                                          : material.emission));
      glUniform1f(program["rimStrength"], material.rim);
      glUniform3fv(program["sunDirection"], 1, glm::value_ptr(lights.sunDirection));
      glUniform3fv(program["sunColor"], 1, glm::value_ptr(lights.sunColor));
      const float ambient = environment.ambientIntensity;
      glUniform3fv(program["ambientSky"], 1, glm::value_ptr(Rgb(ambientSky) * ambient));
      glUniform3fv(program["ambientGround"], 1, glm::value_ptr(Rgb(ambientGround) * ambient));
      glUniform1i(program["pointCount"], lights.pointPositions.size());
      if (!lights.pointPositions.empty()) {
        glUniform4fv(program["pointPositions"], lights.pointPositions.size(), glm::value_ptr(lights.pointPositions[0]));
        glUniform3fv(program["pointColors"], lights.pointColors.size(), glm::value_ptr(lights.pointColors[0]));
      }
      glUniform3fv(program["cameraPosition"], 1, glm::value_ptr(eye));
      glUniform3fv(program["fogColor"], 1, glm::value_ptr(Rgb(environment.skyHorizon)));
      glUniform3fv(program["fogRange"], 1, glm::value_ptr(fogRange));

      material.doubleSided && !outline ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
      const bool blended = material.blend != Blend::Opaque;
      blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
      if (blended) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(blended ? GL_FALSE : GL_TRUE);
      // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
      glDrawElements(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(part.start * sizeof(uint32_t)));
      ++thisFrame.drawCalls;
      thisFrame.triangles += part.count / 3;
    }
  };

  // Opaque surfaces first, then the outlines behind what can be tapped, then what lets the world show through.
  const auto isBlended = [](const MeshRenderer& renderer) { return renderer.MaterialOf(0).blend != Blend::Opaque; };
  for (const auto& [distance, renderer] : seen) {
    if (!isBlended(*renderer)) Guarded(renderer, [&] { drawRenderer(*renderer, false); });
  }
  for (const auto& [distance, renderer] : seen) {
    if (outlineLayer >= 0 && renderer->Object().Layer() == outlineLayer) {
      Guarded(renderer, [&] { drawRenderer(*renderer, true); });
    }
  }

  // Soft round shadows on the ground, over what is solid and under what is not.
  Program& shadow = ShadowProgram();
  glUseProgram(shadow.Name());
  glBindVertexArray(EmptyArray());
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -4);
  glUniformMatrix4fv(shadow["viewProjection"], 1, false, glm::value_ptr(viewProjection));
  for (const auto& [distance, renderer] : seen) {
    if (!renderer->castsShadow) continue;
    const Bounds bounds = renderer->WorldBounds();
    const Vec3 center = renderer->mesh->LocalBounds().Transformed(renderer->Object().WorldMatrix()).Center();
    const float ground =
        ShadowGround ? ShadowGround(center).value_or(GroundBelow(*renderer, bounds)) : GroundBelow(*renderer, bounds);
    const Vec3 rest = renderer->mesh->LocalBounds().Size() * renderer->Object().WorldScale();
    const float radius = std::max(std::abs(rest.x), std::abs(rest.z)) * 0.5f;
    // Fainter and wider the higher the figure is above the ground.
    const float height = std::max(0.0f, GroundBelow(*renderer, bounds) - ground);
    glUniform3fv(shadow["center"], 1, glm::value_ptr(Vec3(center.x, ground + 0.02f, center.z)));
    glUniform1f(shadow["radius"], radius * (1 + height * 0.05f));
    glUniform1f(shadow["strength"], 0.38f / (1 + height * 0.15f));
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++thisFrame.drawCalls;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);

  for (const auto& [distance, renderer] : std::views::reverse(seen)) {
    if (isBlended(*renderer)) Guarded(renderer, [&] { drawRenderer(*renderer, false); });
  }

  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

size_t Draw3D::WhatIsFilmed(const Camera& camera) {
  size_t digest = 0;
  const auto mix = [&digest](const void* bytes, size_t size) {
    digest ^= std::hash<std::string_view>()(std::string_view(static_cast<const char*>(bytes), size)) + 0x9e3779b9 +
              (digest << 6) + (digest >> 2);
  };
  const Mat4 view = camera.ViewProjection();
  mix(&view, sizeof view);
  for (MeshRenderer* renderer : MeshRenderer::Live()) {
    if (!renderer->mesh || !camera.Sees(renderer->Object().Layer())) continue;
    const void* mesh = renderer->mesh.get();
    mix(&mesh, sizeof mesh);
    mix(&renderer->Object().WorldMatrix(), sizeof(Mat4));
    for (const auto& material : renderer->materials) {
      if (material) mix(&material->color, sizeof material->color);
      const void* texture = material ? material->texture.get() : nullptr;
      mix(&texture, sizeof texture);
    }
    for (const auto& [name, value] : renderer->values.values) {
      mix(name.data(), name.size());
      mix(&value, sizeof value);
    }
    const std::span<const Mat4> joints = renderer->JointMatrices();
    if (!joints.empty()) mix(joints.data(), joints.size_bytes());
  }
  for (const Light3D* light : Light3D::Live()) {
    if ((light->layerMask & camera.layerMask) == 0) continue;
    mix(&light->Object().WorldMatrix(), sizeof(Mat4));
    mix(&light->color, sizeof light->color);
    mix(&light->intensity, sizeof light->intensity);
  }
  return digest;
}

void Draw3D::UpdateVisibility() {
  std::vector<std::pair<const Camera*, std::array<Vec4, 6>>> views;
  for (const Camera* camera : Camera::Live()) views.emplace_back(camera, FrustumPlanes(camera->ViewProjection()));
  for (MeshRenderer* renderer : MeshRenderer::Live()) {
    if (!renderer->mesh || (views.empty() && !renderer->visible_)) continue;
    const Bounds bounds = renderer->WorldBounds();
    const bool visible = std::ranges::any_of(views, [&](const auto& view) {
      return view.first->Sees(renderer->Object().Layer()) && InView(view.second, bounds);
    });
    if (visible == renderer->visible_) continue;
    renderer->visible_ = visible;
    Guarded(renderer, [&] { (visible ? renderer->onBecameVisible : renderer->onBecameInvisible).Emit(); });
  }
}

void Draw3D::EndFrame() {
  lastFrame = thisFrame;
  thisFrame = {};
}

Draw3D::Stats Draw3D::LastFrame() { return lastFrame; }

}  // namespace Engine
