/*
 * Builds GLSL programs by joining text and keeps each one for reuse. A lookup by shade text and
 * mask count either finds a finished program or compiles a vertex and a fragment stage, links them
 * and stores the result. The fragment stage declares `shade()` and calls it before multiplying in
 * the masks, so the text appended last has to define it. Uniform locations are looked up once per
 * program and name.
 */
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Positions arrive in world space, as only `viewProjection` is applied to them. Attribute
// locations are fixed, so one vertex layout serves every program.
constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec4 inExtra;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 tint;
out vec4 extra;
#if MASKS > 0
uniform mat4 maskToLocal[MASKS];
out vec2 maskPoint[MASKS];
#endif

void main() {
  uv = inUv;
  tint = inTint;
  extra = inExtra;
#if MASKS > 0
  for (int i = 0; i < MASKS; ++i) maskPoint[i] = (maskToLocal[i] * vec4(inPosition, 1)).xy;
#endif
  gl_Position = viewProjection * vec4(inPosition, 1);
})";

// Masks are sampled here rather than drawn into a stencil buffer, which would leave their edges jagged.
constexpr const char* FRAGMENT = R"(
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
in vec4 extra;
out vec4 result;
#if MASKS > 0
uniform sampler2D maskPicture[MASKS];
uniform vec4 maskX[MASKS], maskY[MASKS], maskU[MASKS], maskV[MASKS];
uniform float maskInverted[MASKS];
in vec2 maskPoint[MASKS];

float slice(float p, vec4 edges, vec4 coordinates) {
  vec3 through = clamp((p - edges.xyz) / max(edges.yzw - edges.xyz, 1e-4), 0.0, 1.0);
  return coordinates.x + dot(through, coordinates.yzw - coordinates.xyz);
}

float cover(sampler2D mask, int i) {
  vec2 p = maskPoint[i];
  float alpha = textureLod(mask, vec2(slice(p.x, maskX[i], maskU[i]), slice(p.y, maskY[i], maskV[i])), 0.0).a;
  alpha *= step(maskX[i].x, p.x) * step(p.x, maskX[i].w) * step(maskY[i].x, p.y) * step(p.y, maskY[i].w);
  return abs(maskInverted[i] - alpha);
}
#endif

vec4 shade();

void main() {
  result = shade();
#if MASKS > 0
  result *= cover(maskPicture[0], 0);
#endif
#if MASKS > 1
  result *= cover(maskPicture[1], 1);
#endif
}
)";

constexpr const char* PLAIN = "vec4 shade() { return tint; }";
constexpr const char* TEXTURED = "vec4 shade() { return texture(picture, uv) * tint; }";

}  // namespace

void AttachShader(unsigned program, unsigned kind, const std::string& source) {
  const unsigned shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  int compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("A shader does not compile: {}", message);
  }
  glAttachShader(program, shader);
  // Only marks the shader: OpenGL keeps it while it is attached to the program.
  glDeleteShader(shader);
}

ShaderProgram::ShaderProgram(const char* shade, int maskCount) : name_(glCreateProgram()) {
  // GLSL wants `#version` before anything else, so this goes in front of both stages. With a
  // `maskCount` of 0, the mask arrays and their code drop out.
  const std::string head = fmt::format("#version 300 es\n#define MASKS {}\n", maskCount);
  AttachShader(name_, GL_VERTEX_SHADER, head + VERTEX);
  AttachShader(name_, GL_FRAGMENT_SHADER, head + FRAGMENT + shade);
  glLinkProgram(name_);
  int linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) Log::Error("A shader does not link");
}

ShaderProgram& ShaderProgram::For(const char* shade, bool textured, int maskCount) {
  static std::map<std::pair<const char*, int>, ShaderProgram> programs;
  // Compares the address, not the text: equal shade texts at two addresses make two programs.
  const std::pair key(shade ? shade : textured ? TEXTURED : PLAIN, maskCount);
  const auto found = programs.find(key);
  if (found != programs.end()) return found->second;
  // A map never moves its entries, so the returned reference outlasts later insertions. A program
  // that failed to link is kept too, and so is logged once.
  return programs.emplace(key, ShaderProgram(key.first, maskCount)).first->second;
}

int ShaderProgram::Uniform(const std::string& name) {
  const auto [entry, isNew] = uniforms_.try_emplace(name);
  // A name the program lacks gives -1, which is remembered as well; OpenGL ignores values set
  // there.
  if (isNew) entry->second = glGetUniformLocation(name_, name.c_str());
  return entry->second;
}

}  // namespace Engine
