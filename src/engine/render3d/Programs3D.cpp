/*
 * Builds the GL programs for meshes, depth passes, skinning, the sky and round blobs, and keeps
 * each one for later draws. A request works out which variant is wanted, looks in `kept`, and on a
 * miss puts any `#define` lines before the shader text and compiles it. The references handed out
 * point into `kept`, so they hold until ReleasePrograms empties it. The functions at the end make
 * one GL object each on their first call and give the same one from then on, so that call needs a
 * current context.
 */
#include "engine/render3d/Programs3D.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <optional>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Shaders.h"
#include "engine/render/Window.h"

namespace Engine {
namespace {

/// How far the sun's light wraps round a shape: soft, as on a toy, rather than cut off at the side.
constexpr float SUN_WRAP = 0.45f;

// The software renderer shades the corners of triangles on one thread and their pixels on many, so the corners do
// as little as they can and the light is worked out for each pixel.
constexpr const char* MESH_VERTEX = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
#if INSTANCED
// Each copy of a repeated mesh brings its own place.
layout(location = 6) in mat4 inModel;
#define model inModel
#else
uniform mat4 model;
#endif
uniform mat4 viewProjection;
uniform float outline;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;
out vec4 color;
#if SHADOWED
// The sun's box is square on to it, so a point's place in its map needs no division.
uniform mat4 shadowMatrix;
out vec3 shadowPoint;
#endif
#if LIT
// The light of the sky above and the ground below, which changes slowly over a surface, is worked out at its corners.
uniform vec3 ambientSky;
uniform vec3 ambientGround;
out vec3 ambient;
#endif

void main() {
  vec4 world = model * vec4(inPosition, 1.0);
  worldNormal = mat3(model) * inNormal;
#if LIT
  ambient = mix(ambientGround, ambientSky, normalize(worldNormal).y * 0.5 + 0.5);
#endif
#if OUTLINED
  world.xyz += normalize(worldNormal) * outline;
#endif
  worldPosition = world.xyz;
  uv = inUv;
  color = inColor;
#if SHADOWED
  shadowPoint = (shadowMatrix * world).xyz;
#endif
  gl_Position = viewProjection * world;
})";

// Each part that a surface may lack is compiled in or out rather than chosen by a uniform: the software renderer runs
// both sides of a branch for every block of pixels, so a picture, fog or a light that is not there would still be paid.
constexpr const char* MESH_FRAGMENT = R"(
precision mediump float;
in highp vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;
in vec4 color;
out vec4 result;
// The material's colour with the renderer's tint.
uniform vec4 baseColor;
#if TEXTURED
uniform sampler2D picture;
uniform vec4 uvTransform;
#endif
uniform vec3 emission;
uniform highp vec3 cameraPosition;
#if FOGGED
uniform vec3 fogColor;
// How far into the haze a distance is: times x, plus y.
uniform highp vec2 fogScale;
#endif
#if LIT
in vec3 ambient;
// As the corners have them.
uniform highp vec3 ambientSky;
uniform highp vec3 ambientGround;
// The rim's strength and colour together.
uniform vec3 rimColor;
uniform vec3 sunDirection;
uniform vec3 sunColor;
#if POINTS > 0
uniform highp vec4 pointPositions[POINTS];
uniform vec3 pointColors[POINTS];
#endif
#endif
#if SHADOWED
uniform highp sampler2DShadow sunShadow;
in highp vec3 shadowPoint;

// How much of the sun reaches here: one tap of the map, compared and blended between its four texels by the sampler.
float sunlit() {
  highp vec3 p = shadowPoint;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  return mix(0.35, 1.0, texture(sunShadow, p));
}
#else
float sunlit() { return 1.0; }
#endif

// Light beyond a point is pressed towards white rather than cut off, so that pale surfaces in full sun keep a shape.
vec3 shoulder(vec3 colour) {
  vec3 over = max(colour - 0.75, 0.0);
  return min(colour, 0.75) + over / (1.0 + 4.0 * over);
}

float wrapped(vec3 normal, vec3 towardsLight) {
  return max((dot(normal, towardsLight) + SUN_WRAP) / (1.0 + SUN_WRAP), 0.0);
}

void main() {
  vec4 albedo = baseColor * color;
#if TEXTURED
  albedo *= texture(picture, uv * uvTransform.xy + uvTransform.zw);
#endif
#if LIT || FOGGED
  highp vec3 toEye = cameraPosition - worldPosition;
  highp float distance = length(toEye);
#endif
#if LIT
#if DOUBLE_SIDED
  vec3 normal = normalize(worldNormal) * (gl_FrontFacing ? 1.0 : -1.0);
  // A back face seen has its normal turned round, which swaps the sky's share and the ground's.
  vec3 light = (gl_FrontFacing ? ambient : ambientSky + ambientGround - ambient) +
               sunColor * (wrapped(normal, -sunDirection) * sunlit());
#else
  vec3 normal = normalize(worldNormal);
  vec3 light = ambient + sunColor * (wrapped(normal, -sunDirection) * sunlit());
#endif
#if POINTS > 0
  for (int i = 0; i < POINTS; ++i) {
    highp vec3 towards = pointPositions[i].xyz - worldPosition;
    float reach = length(towards);
    float fade = clamp(1.0 - reach / pointPositions[i].w, 0.0, 1.0);
    light += pointColors[i] * fade * fade * wrapped(normal, towards / max(reach, 1e-4));
  }
#endif
  float edge = 1.0 - max(dot(normal, vec3(toEye / max(distance, 1e-4))), 0.0);
  vec3 lit = shoulder(albedo.rgb * light + edge * edge * edge * rimColor);
#else
  vec3 lit = albedo.rgb;
#endif
  lit += emission;
#if FOGGED
  float far = clamp(distance * fogScale.x + fogScale.y, 0.0, 1.0);
  lit = mix(lit, fogColor, far * far * (3.0 - 2.0 * far));
#endif
#if GRADED
  // A little more colour and contrast, as a toy's paint has. The window keeps what is written between nought and one
  // by itself, which clamping here would pay for again at every pixel; only a colour that the alpha scales before it
  // is written is clamped here, as the light it stands for is.
  lit = (mix(vec3(dot(lit, vec3(0.299, 0.587, 0.114))), lit, 1.12) - 0.5) * 1.05 + 0.5;
#if BLENDED
  lit = clamp(lit, 0.0, 1.0);
#endif
#endif
  result = vec4(lit * albedo.a, albedo.a);
})";

// Poses a skinned mesh's corners and normals in the world, once, into a buffer that every pass then draws from.
constexpr const char* SKIN_VERTEX = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 4) in vec4 inJoints;
layout(location = 5) in vec4 inWeights;
layout(std140) uniform Joints { mat4 joints[64]; };
out vec3 posedPosition;
out vec3 posedNormal;

void main() {
  mat4 skin = joints[int(inJoints.x)] * inWeights.x + joints[int(inJoints.y)] * inWeights.y +
              joints[int(inJoints.z)] * inWeights.z + joints[int(inJoints.w)] * inWeights.w;
  // Weights kept in bytes may not add up to one: the corner is where the whole of them takes it.
  vec4 world = skin * vec4(inPosition, 1.0);
  posedPosition = world.xyz / world.w;
  posedNormal = mat3(skin) * inNormal;
  gl_Position = vec4(posedPosition, 1.0);
})";

// One triangle covers the whole view: its corners, (-1, -1), (3, -1) and (-1, 3), come from the
// vertex number, so no vertex buffer is needed. The ray runs from the near plane to the far one
// and is normalized only in the fragment shader, as unit rays at the corners would not blend
// evenly between them. A depth of 1 puts the sky on the far plane.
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

// `up` is 0 at and below the horizon, and the power brings the top colour in early: at a height of
// 0.25 the sky is about 0.47 of the way to `skyTop`. In the picture, v is 0 straight up, 0.5 at
// the horizon and 1 straight down; u can leave 0..1, so the texture has to repeat sideways. The
// picture's colour is added as it is, so it must be premultiplied by its alpha.
constexpr const char* SKY_FRAGMENT = R"(
precision highp float;
in vec3 ray;
out vec4 result;
uniform vec3 skyTop;
uniform vec3 skyHorizon;
#if TEXTURED
uniform sampler2D picture;
uniform float turn;
#endif
void main() {
  vec3 direction = normalize(ray);
  float up = clamp(direction.y, 0.0, 1.0);
  vec3 sky = mix(skyHorizon, skyTop, pow(up, 0.55));
#if TEXTURED
  float u = atan(direction.z, direction.x) / 6.2831853 + turn;
  float v = acos(clamp(direction.y, -1.0, 1.0)) / 3.1415927;
  vec4 painted = texture(picture, vec2(u, v));
  sky = sky * (1.0 - painted.a) + painted.rgb;
#endif
  result = vec4(sky, 1.0);
})";

// `d` is 0 in the middle and 1 at the edge of the circle, and the corners of the square reach
// 1.41. The shadow has full strength out to 0.35, half at 0.675 and none from 1 on.
constexpr const char* BLOB_FRAGMENT = R"(
precision highp float;
in vec2 uv;
out vec4 result;
uniform float strength;
void main() {
  float d = length(uv * 2.0 - 1.0);
  float a = strength * (1.0 - smoothstep(0.35, 1.0, d));
  result = vec4(0.0, 0.0, 0.0, a);
})";

// Six vertex numbers make two triangles, 0-1-2 and 3-4-5, of a square lying level at the height of
// `center`. The corner (1, 0) with a radius of 2 lands at `center` + (2, 0, -2).
constexpr const char* BLOB_VERTEX = R"(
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

// Writes no colour: the depth passes need only the position, and the skin program is there for
// what its vertex shader captures. GLSL ES still wants a fragment shader to link.
constexpr const char* DEPTH_FRAGMENT = R"(
precision mediump float;
void main() {}
)";

int compiled = 0;

using MeshKey = std::tuple<bool, bool, bool, bool, bool, int, bool, bool, bool, bool>;
/// The programs made so far, each at its first draw.
struct Kept {
  std::map<MeshKey, Program3D> mesh;
  std::optional<Program3D> depth[2], skin, sky[2], blob;

  // A new slot has to be listed here, or ProgramsKept would miss it and ReleasePrograms would
  // leave it alive.
  std::array<std::optional<Program3D>*, 6> Others() { return {&depth[0], &depth[1], &skin, &sky[0], &sky[1], &blob}; }
};
Kept kept;

template <typename Make>
Program3D& Made(std::optional<Program3D>& slot, Make make) {
  if (!slot) slot.emplace(make());
  return *slot;
}

}  // namespace

int ProgramsCompiled() { return compiled; }

size_t ProgramsKept() {
  size_t count = kept.mesh.size();
  for (const auto* slot : kept.Others()) count += slot->has_value();
  return count;
}

void ReleasePrograms() {
  // References that callers still hold from the functions below dangle after this; the next
  // request compiles anew.
  kept.mesh.clear();
  for (auto* slot : kept.Others()) slot->reset();
}

Program3D::~Program3D() {
  // `kept` lives until the process ends, when the window and its context may be gone already; GL
  // calls need one.
  if (name_ && Window::HasContext()) glDeleteProgram(name_);
}

Program3D::Program3D(const std::string& defines, const char* vertex, const char* fragment,
                     std::vector<const char*> captured)
    : name_(glCreateProgram()) {
  const std::string head = "#version 300 es\n" + defines;
  AttachShader(name_, GL_VERTEX_SHADER, head + vertex);
  AttachShader(name_, GL_FRAGMENT_SHADER, head + fragment);
  if (!captured.empty()) {
    // The names to capture take effect at the next link, so they are set before it. Interleaved,
    // each vertex of the skin program writes its position and then its normal, 6 floats or 24
    // bytes.
    glTransformFeedbackVaryings(name_, GLsizei(captured.size()), captured.data(), GL_INTERLEAVED_ATTRIBS);
  }
  glLinkProgram(name_);
  ++compiled;
  int linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) Log::Error("A 3D shader does not link");
  const unsigned joints = glGetUniformBlockIndex(name_, "Joints");
  // Programs with the `Joints` block read it from binding point 0, where the joint buffer has to
  // be bound; the others have no such block.
  if (joints != GL_INVALID_INDEX) glUniformBlockBinding(name_, joints, 0);
}

int Program3D::operator[](const char* uniform) {
  const auto [entry, isNew] = uniforms_.try_emplace(uniform);
  // A uniform that the variant was compiled without gives -1, which is kept too, and GL ignores a
  // value set at -1. So callers may set a uniform without asking whether the variant has it.
  if (isNew) entry->second = glGetUniformLocation(name_, uniform);
  return entry->second;
}

Program3D& MeshProgram(const MeshVariant& variant) {
  std::map<MeshKey, Program3D>& programs = kept.mesh;
  // What cannot show is left out of the key too, so that one program serves every draw that looks the same.
  const bool lit = variant.lit && !variant.outlined;
  // The order must match MeshKey and the names unpacked below; the fields are nearly all bool, so
  // a swap would still compile. An outlined draw that asks for light, shadow, a picture and 3
  // point lights gets the key of a plain outline, with all of those off and `points` 0.
  const auto key =
      std::tuple(lit, variant.shadowed && lit, variant.outlined, variant.graded, variant.graded && variant.blended,
                 lit ? std::min(variant.points, MAX_POINT_LIGHTS) : 0, variant.instanced,
                 variant.textured && !variant.outlined, variant.fogged, variant.doubleSided && lit);
  if (const auto found = programs.find(key); found != programs.end()) return found->second;
  const auto [isLit, shadowed, outlined, graded, blended, points, instanced, textured, fogged, doubleSided] = key;
  // Each name is defined, as 0 if it is off: in GLSL ES an `#if` on an undefined name is an error.
  // SUN_WRAP is printed with three decimals, 0.450, so that the shader reads it as a float, since
  // whole numbers do not turn into floats there by themselves.
  const std::string defines = fmt::format(
      "#define LIT {}\n#define SHADOWED {}\n#define OUTLINED {}\n#define GRADED {}\n#define BLENDED {}\n"
      "#define POINTS {}\n#define INSTANCED {}\n#define TEXTURED {}\n#define FOGGED {}\n#define DOUBLE_SIDED {}\n"
      "#define SUN_WRAP {:.3f}\n",
      int(isLit), int(shadowed), int(outlined), int(graded), int(blended), points, int(instanced), int(textured),
      int(fogged), int(doubleSided), SUN_WRAP);
  return programs.emplace(key, Program3D(defines, MESH_VERTEX, MESH_FRAGMENT)).first->second;
}

Program3D& DepthProgram(bool instanced) {
  // Uses the mesh's own vertex shader, so that the depth lands where the mesh is drawn, with
  // light, shadow and outline switched off.
  const auto make = [](bool instanced) {
    return Program3D(fmt::format("#define LIT 0\n#define SHADOWED 0\n#define OUTLINED 0\n#define POINTS 0\n"
                                 "#define INSTANCED {}\n#define SUN_WRAP 0.0\n",
                                 int(instanced)),
                     MESH_VERTEX, DEPTH_FRAGMENT);
  };
  return Made(kept.depth[instanced], [&] { return make(instanced); });
}

Program3D& SkinProgram() {
  return Made(kept.skin, [] { return Program3D("", SKIN_VERTEX, DEPTH_FRAGMENT, {"posedPosition", "posedNormal"}); });
}

Program3D& SkyProgram(bool textured) {
  return Made(kept.sky[textured],
              [&] { return Program3D(fmt::format("#define TEXTURED {}\n", int(textured)), SKY_VERTEX, SKY_FRAGMENT); });
}

Program3D& BlobProgram() {
  return Made(kept.blob, [] { return Program3D("", BLOB_VERTEX, BLOB_FRAGMENT); });
}

unsigned JointBuffer() {
  static unsigned buffer = [] {
    unsigned name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_UNIFORM_BUFFER, name);
    // Only reserves the room; the caller fills it. The shader's block is 64 matrices of 64 bytes,
    // 4096 in all, so MAX_JOINTS must not be below 64.
    glBufferData(GL_UNIFORM_BUFFER, MAX_JOINTS * sizeof(Mat4), nullptr, GL_DYNAMIC_DRAW);
    return name;
  }();
  return buffer;
}

unsigned InstanceBuffer() {
  static unsigned buffer = [] {
    unsigned name = 0;
    // Makes just a name: the buffer has no storage until a caller binds it and gives it some.
    glGenBuffers(1, &name);
    return name;
  }();
  return buffer;
}

unsigned EmptyArray() {
  static unsigned array = [] {
    unsigned name = 0;
    // Holds no attributes, which suits the sky and blob shaders: they work out their corners from
    // the vertex number alone.
    glGenVertexArrays(1, &name);
    return name;
  }();
  return array;
}

}  // namespace Engine
