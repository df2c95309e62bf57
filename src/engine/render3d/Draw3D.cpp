#include "engine/render3d/Draw3D.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <bit>
#include <map>
#include <ranges>
#include <set>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Programs3D.h"

namespace Engine {

/// A skinned mesh's corners and normals in the world, posed by a pass of their own and drawn from by every pass after
/// it (the sun's shadow map, the view, the outline, films) until its joints move.
struct PosedMesh {
  PosedMesh() = default;
  PosedMesh(const PosedMesh&) = delete;
  ~PosedMesh() {
    if (!Window::HasContext()) return;
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &buffer);
  }

  static std::shared_ptr<PosedMesh>& Of(MeshRenderer& renderer) { return renderer.posed_; }

  std::shared_ptr<const Mesh> mesh;
  unsigned buffer = 0;
  unsigned array = 0;
  /// What it was posed with.
  std::vector<Mat4> joints;
};

namespace {

/// The sun's shadow map, square; and how deep a box of light it covers beyond the shadow distance.
constexpr int SHADOW_MAP_SIZE = 2048;
constexpr float SHADOW_DEPTH = 300;
/// A scene whose still casters fit in a box this many times the shadow distance across is covered whole by the sun's
/// map, with texels little larger than the near part of the view would have;
/// a wider one has a box around the near part of the view, which moves in steps of a part of the distance, so that it
/// stays put while the camera moves a little. A caster that has moved casts again once it has stood this many frames
/// in one place: long enough that a lift resting at each end, or a door swinging to and fro, does not have the map
/// drawn again each time, nor its shadow come and go.
constexpr float SHADOW_SCENE_FIT = 1.3f;
/// How many turns about the sun's direction are tried for the box around a scene, over a quarter turn.
constexpr int SHADOW_BOX_TURNS = 8;
constexpr float SHADOW_STEPS = 8;
constexpr int SHADOW_STILL_FRAMES = 300;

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
  // The sun that lights every layer the camera films and fewest besides: a portrait's own light, over the scene's sun.
  const Light3D* sun = nullptr;
  const auto fit = [&camera](const Light3D* light) {
    const bool covers = (light->layerMask & camera.layerMask) == camera.layerMask;
    return std::pair(covers, -std::popcount(light->layerMask));
  };
  for (const Light3D* light : Light3D::Live()) {
    if ((light->layerMask & camera.layerMask) == 0) continue;
    if (light->kind == Light3D::Kind::Sun) {
      if (!sun || fit(light) > fit(sun)) sun = light;
    } else if (lights.pointPositions.size() < MAX_POINT_LIGHTS) {
      lights.pointPositions.emplace_back(light->Object().WorldPosition(), std::max(light->range, 1e-3f));
      lights.pointColors.push_back(Rgb(light->color) * light->intensity);
    }
  }
  if (sun) {
    lights.sunDirection = Normalized(Vec3(sun->Object().WorldMatrix()[2]));
    lights.sunColor = Rgb(sun->color) * sun->intensity;
  }
  return lights;
}

Draw3D::Stats thisFrame, lastFrame;
/// While the programs are prepared, what cameras draw goes into one pixel.
bool preparing = false;
/// What has been drawn with while preparing, by program, whether into a texture, and the state that the renderer makes
/// its pixel code for: preparing draws one triangle of each, once, not the whole scene each time. Forgotten with the
/// programs when they are let go, since a program made after may be given the same name.
std::set<std::tuple<unsigned, bool, bool, bool, int>> preparedLooks;
/// Whether what is drawn now goes into a texture rather than the window.
bool drawingIntoTexture = false;

/// When preparing leaves the rest for a later call, once it has prepared a look; and whether it has left any.
std::chrono::steady_clock::time_point preparingUntil;
int preparedThisCall = 0;
bool preparingLeftSome = false;

/// Whether preparing has had its time: what it meets from then on waits for the next call, its programs included.
bool PreparingStops() {
  if (!preparing || preparedThisCall == 0 || std::chrono::steady_clock::now() < preparingUntil) return false;
  preparingLeftSome = true;
  return true;
}

/// Whether a draw is the first of its kind while preparing; outside preparing, every draw is.
bool FirstWhilePreparing(unsigned program, bool blended = false, bool doubleSided = false, int wrap = 0) {
  if (!preparing) return true;
  if (preparedLooks.contains({program, drawingIntoTexture, blended, doubleSided, wrap}) || PreparingStops()) {
    return false;
  }
  preparedLooks.emplace(program, drawingIntoTexture, blended, doubleSided, wrap);
  ++preparedThisCall;
  return true;
}

/// The count of indices to draw: a single triangle while preparing.
GLsizei Drawn(GLsizei count) {
  if (!preparing) return count;
  ++thisFrame.preparedDraws;
  return std::min(count, GLsizei(3));
}
/// Programs compiled by preparing them this frame; and whether a frame compiled others, which a look that came after
/// the scene's load needed, so that they are prepared for the other qualities too.
int preparedThisFrame = 0;
bool somethingNew = false;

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

/// The joints of every skinned mesh that a camera's layers hold, written into one buffer before anything is drawn
/// (writing a buffer that queued drawing still reads would make the renderer finish that drawing first, once for each
/// figure); each mesh is posed from them when a pass first draws it, and not again while its joints stay.
class Poses {
 public:
  explicit Poses(const Camera& camera) {
    std::vector<Mat4> all;
    for (MeshRenderer* renderer : MeshRenderer::Live()) {
      if (!renderer->mesh || !renderer->mesh->IsSkinned() || !camera.Sees(renderer->Object().Layer())) continue;
      const std::span<const Mat4> joints = renderer->JointMatrices();
      if (joints.empty()) continue;
      const std::span<const Mat4> used = joints.first(std::min<size_t>(joints.size(), MAX_JOINTS));
      const PosedMesh* posed = PosedMesh::Of(*renderer).get();
      if (posed && posed->mesh == renderer->mesh && std::ranges::equal(posed->joints, used)) {
        ready_.insert(renderer);
        continue;
      }
      offsets_[renderer] = all.size() * sizeof(Mat4);
      all.insert(all.end(), used.begin(), used.end());
      all.resize(all.size() + MAX_JOINTS - used.size());
    }
    if (all.empty()) return;
    glBindBuffer(GL_UNIFORM_BUFFER, JointBuffer());
    glBufferData(GL_UNIFORM_BUFFER, all.size() * sizeof(Mat4), all.data(), GL_STREAM_DRAW);
  }

  /// The vertex array of the renderer's posed mesh, posed now if its joints have moved; 0 if it has none.
  unsigned ArrayOf(MeshRenderer& renderer) {
    std::shared_ptr<PosedMesh>& posed = PosedMesh::Of(renderer);
    if (ready_.contains(&renderer)) return posed->array;
    const auto found = offsets_.find(&renderer);
    if (found == offsets_.end()) return 0;
    const Mesh& mesh = *renderer.mesh;
    if (!posed || posed->mesh != renderer.mesh) {
      posed = std::make_shared<PosedMesh>();
      posed->mesh = renderer.mesh;
      glGenBuffers(1, &posed->buffer);
      glBindBuffer(GL_ARRAY_BUFFER, posed->buffer);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.Data().positions.size() * 2 * sizeof(Vec3)), nullptr,
                   GL_DYNAMIC_COPY);
      posed->array = mesh.PosedArray(posed->buffer);
    }
    const std::span<const Mat4> joints = renderer.JointMatrices();
    posed->joints.assign(joints.begin(), joints.begin() + std::min<size_t>(joints.size(), MAX_JOINTS));
    glBindBufferRange(GL_UNIFORM_BUFFER, 0, JointBuffer(), GLintptr(found->second), MAX_JOINTS * sizeof(Mat4));
    glUseProgram(SkinProgram().Name());
    glBindVertexArray(mesh.VertexArray());
    glEnable(GL_RASTERIZER_DISCARD);
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, posed->buffer);
    glBeginTransformFeedback(GL_POINTS);
    glDrawArrays(GL_POINTS, 0, GLsizei(mesh.Data().positions.size()));
    glEndTransformFeedback();
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
    glDisable(GL_RASTERIZER_DISCARD);
    thisFrame.posedVertices += int(mesh.Data().positions.size());
    offsets_.erase(found);
    ready_.insert(&renderer);
    return posed->array;
  }

 private:
  std::unordered_map<MeshRenderer*, size_t> offsets_;
  std::unordered_set<MeshRenderer*> ready_;
};

/// Copies of one mesh with one look that a camera sees, each drawn with the others in one call where the nearest of
/// them comes. Their places are written into one buffer before anything is drawn, as the joints are.
class Instances {
 public:
  struct Run {
    size_t offset = 0;
    int count = 1;
  };

  Instances(const std::vector<std::pair<float, MeshRenderer*>>& seen, bool mirroredTarget) {
    using Look = std::tuple<const Mesh*, std::vector<const MeshMaterial*>, bool, int>;
    std::map<Look, std::vector<MeshRenderer*>> groups;
    std::vector<std::vector<MeshRenderer*>*> order;
    for (const auto& [distance, renderer] : seen) {
      if (!Repeatable(*renderer)) continue;
      std::vector<const MeshMaterial*> materials;
      materials.reserve(renderer->materials.size());
      for (const auto& material : renderer->materials) materials.push_back(material.get());
      const Mat4& model = renderer->Object().WorldMatrix();
      const bool mirrored = (glm::determinant(Mat3(model)) < 0) != mirroredTarget;
      auto [group, isNew] =
          groups.try_emplace(Look(renderer->mesh.get(), std::move(materials), mirrored, renderer->Object().Layer()));
      if (isNew) order.push_back(&group->second);
      group->second.push_back(renderer);
    }
    std::vector<Mat4> places;
    for (const std::vector<MeshRenderer*>* group : order) {
      if (group->size() < 2) continue;
      runs_[group->front()] = {places.size() * sizeof(Mat4), int(group->size())};
      for (MeshRenderer* renderer : *group) {
        places.push_back(renderer->Object().WorldMatrix());
        if (renderer != group->front()) drawnByAnother_.insert(renderer);
      }
    }
    if (places.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer());
    glBufferData(GL_ARRAY_BUFFER, places.size() * sizeof(Mat4), places.data(), GL_STREAM_DRAW);
  }

  /// The copies that this renderer draws; one, its own, if it is alone.
  Run RunOf(MeshRenderer* renderer) const {
    const auto found = runs_.find(renderer);
    return found == runs_.end() ? Run{} : found->second;
  }
  bool IsDrawnByAnother(MeshRenderer* renderer) const { return drawnByAnother_.contains(renderer); }

 private:
  /// Values of its own or joints make a renderer's drawing its own, and what the world shows through is sorted alone.
  static bool Repeatable(const MeshRenderer& renderer) {
    if (!renderer.values.values.empty() || renderer.mesh->IsSkinned()) return false;
    if (dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) return false;
    for (size_t slot = 0; slot < renderer.mesh->Data().submeshes.size(); ++slot) {
      if (renderer.MaterialOf(slot).blend != Blend::Opaque) return false;
    }
    return true;
  }

  std::unordered_map<MeshRenderer*, Run> runs_;
  std::unordered_set<MeshRenderer*> drawnByAnother_;
};

/// Points locations 6 to 9 of the bound vertex array at the places of a run of copies.
void BindInstances(const Instances::Run& run) {
  glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer());
  for (int column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(6 + column);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
    const auto offset = reinterpret_cast<void*>(run.offset + column * sizeof(Vec4));
    glVertexAttribPointer(6 + column, 4, GL_FLOAT, false, sizeof(Mat4), offset);
    glVertexAttribDivisor(6 + column, 1);
  }
}

/// The software renderer reads every attribute that is switched on, whether or not a program uses it.
void UnbindInstances() {
  for (int column = 0; column < 4; ++column) glDisableVertexAttribArray(6 + column);
}

/// A square depth texture that can be drawn into and compared against.
struct DepthMap {
  explicit DepthMap(int size) : size(size) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  }
  DepthMap(const DepthMap&) = delete;
  ~DepthMap() {
    if (!Window::HasContext()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
  }

  int size;
  unsigned texture = 0;
  unsigned framebuffer = 0;
};

/// The sun's depth of what stands still, seen from the sun over a box that holds the scene's still casters, or the
/// near part of the view where they spread wider: drawn once and kept while what it holds and the box stay. What moves
/// casts no sun shadow (figures have their round ones), so that no frame draws into it while the child plays.
struct SunShadow {
  explicit SunShadow(int size) : map(size) {}
  DepthMap map;
  /// What the map holds: the box and each caster with its place; and the casters that the box around the scene was
  /// worked out for, with that box if they fit in one.
  size_t digest = 0;
  size_t castersDigest = 0;
  std::optional<Mat4> sceneBox;
  Mat4 lightViewProjection{1};
};

/// Made by the first shadowed frame, and again by the first after the 3D has gone: it holds 16 MB.
std::optional<SunShadow> sunShadow;
/// What preparing draws the sun's depth into and reads it from, in the maps' format: the maps themselves are left to
/// the first frame that is shown.
std::optional<DepthMap> preparingShadow;

SunShadow& SunShadowMap() {
  if (!sunShadow) sunShadow.emplace(SHADOW_MAP_SIZE);
  return *sunShadow;
}

/// The sun's box around the still casters, turned about the sun's direction so that it holds them tightest, if they fit
/// in one no wider than a part of the distance: it then never moves while the child walks about.
std::optional<Mat4> SceneBox(const Lights& lights, float distance, const std::vector<MeshRenderer*>& casters) {
  if (casters.empty()) return std::nullopt;
  std::vector<Vec3> corners;
  for (const MeshRenderer* renderer : casters) {
    const Bounds bounds = renderer->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      corners.emplace_back(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                           corner & 4 ? bounds.max.z : bounds.min.z);
    }
  }
  const Vec3 up = std::abs(lights.sunDirection.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  std::optional<Mat4> best;
  float narrowest = distance * SHADOW_SCENE_FIT;
  // A quarter turn brings the box back to itself, its sides swapped.
  for (int step = 0; step < SHADOW_BOX_TURNS; ++step) {
    const float angle = glm::half_pi<float>() * float(step) / SHADOW_BOX_TURNS;
    const Mat4 turn =
        glm::lookAt(Vec3(0), lights.sunDirection, Vec3(glm::rotate(Mat4(1), angle, lights.sunDirection) * Vec4(up, 0)));
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Vec3& corner : corners) {
      const Vec3 turned(turn * Vec4(corner, 1));
      low = glm::min(low, turned);
      high = glm::max(high, turned);
    }
    const float widest = std::max(high.x - low.x, high.y - low.y);
    if (widest > narrowest) continue;
    narrowest = widest;
    // Towards the sun is -z; a little room on either side keeps the nearest and farthest surfaces inside.
    best = glm::ortho(low.x - 0.5f, high.x + 0.5f, low.y - 0.5f, high.y + 0.5f, -high.z - 1, -low.z + 1) * turn;
  }
  return best;
}

/// The sun's box around the near part of the view, in steps of a part of the distance.
Mat4 ViewBox(const Camera& camera, const Lights& lights, float distance) {
  const Mat4 pose = camera.Pose();
  const Vec3 middle = Vec3(pose[3]) + Vec3(pose[2]) * (distance * 0.5f);
  const Vec3 up = std::abs(lights.sunDirection.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Mat4 turn = glm::lookAt(Vec3(0), lights.sunDirection, up);
  const float step = distance / SHADOW_STEPS;
  const Vec3 centre = glm::round(Vec3(turn * Vec4(middle, 1)) / step) * step;
  const float half = distance * 0.5f;
  return glm::ortho(centre.x - half, centre.x + half, centre.y - half, centre.y + half, -centre.z - SHADOW_DEPTH * 0.5f,
                    -centre.z + SHADOW_DEPTH * 0.5f) *
         turn;
}

/// Draws the depth of casters into the bound depth map, seen from the sun; while preparing, one triangle of each
/// program.
void DrawCasters(const std::vector<MeshRenderer*>& still, const Mat4& lightViewProjection) {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Back faces cast, which keeps a lit face from shadowing itself.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  std::vector<std::pair<float, MeshRenderer*>> casters;
  casters.reserve(still.size());
  for (MeshRenderer* renderer : still) casters.emplace_back(0, renderer);
  const Instances instances(casters, false);
  for (MeshRenderer* renderer : still) {
    if (instances.IsDrawnByAnother(renderer)) continue;
    const Instances::Run run = instances.RunOf(renderer);
    if (PreparingStops()) break;
    Program3D& program = DepthProgram(run.count > 1);
    if (!FirstWhilePreparing(program.Name())) continue;
    const Mat4& model = renderer->Object().WorldMatrix();
    glFrontFace(glm::determinant(Mat3(model)) < 0 ? GL_CW : GL_CCW);
    glUseProgram(program.Name());
    glUniformMatrix4fv(program["viewProjection"], 1, false, glm::value_ptr(lightViewProjection));
    glUniformMatrix4fv(program["model"], 1, false, glm::value_ptr(model));
    glUniform1f(program["outline"], 0);
    glBindVertexArray(renderer->mesh->VertexArray());
    const GLsizei count = Drawn(GLsizei(renderer->mesh->Data().indices.size()));
    if (run.count > 1) {
      BindInstances(run);
      glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, run.count);
      UnbindInstances();
    } else {
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }
    ++thisFrame.drawCalls;
  }
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
}

/// Draws the depth of what stands still on the camera's layers into the sun's map, unless it holds it already; while
/// preparing, what could cast into a map of a texel, which leaves the real map and what it holds as they are.
void DrawSunShadow(const Camera& camera, const Lights& lights, float distance) {
  if (preparing) {
    std::vector<MeshRenderer*> casters;
    for (MeshRenderer* renderer : MeshRenderer::Live()) {
      if (!renderer->mesh || !camera.Sees(renderer->Object().Layer())) continue;
      if (renderer->MaterialOf(0).blend != Blend::Opaque || renderer->mesh->IsSkinned()) continue;
      casters.push_back(renderer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, preparingShadow->framebuffer);
    glViewport(0, 0, 1, 1);
    DrawCasters(casters, ViewBox(camera, lights, distance));
    return;
  }
  SunShadow& shadow = SunShadowMap();
  std::vector<MeshRenderer*> still;
  size_t digest = std::hash<float>()(distance);
  const auto mix = [&digest](size_t value) { digest ^= value + 0x9e3779b9 + (digest << 6) + (digest >> 2); };
  const auto mixBytes = [&mix](const auto& value) {
    mix(std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(&value), sizeof value)));
  };
  mixBytes(lights.sunDirection);
  for (MeshRenderer* renderer : MeshRenderer::Live()) {
    if (!renderer->mesh || !camera.Sees(renderer->Object().Layer())) continue;
    if (renderer->MaterialOf(0).blend != Blend::Opaque || !Draw3D::StandsStill(*renderer)) continue;
    still.push_back(renderer);
    const Handle handle = renderer->TrackingHandle();
    mix(handle.index);
    mix(handle.generation);
    mix(std::hash<const void*>()(renderer->mesh.get()));
    mixBytes(renderer->Object().WorldMatrix());
  }
  // The box around the scene is worked out again only when what stands still changes.
  if (digest != shadow.castersDigest) {
    shadow.castersDigest = digest;
    shadow.sceneBox = SceneBox(lights, distance, still);
  }
  shadow.lightViewProjection = shadow.sceneBox ? *shadow.sceneBox : ViewBox(camera, lights, distance);
  mixBytes(shadow.lightViewProjection);
  if (digest == shadow.digest) return;
  shadow.digest = digest;
  const auto planes = FrustumPlanes(shadow.lightViewProjection);
  std::erase_if(still, [&planes](MeshRenderer* renderer) { return !InView(planes, renderer->WorldBounds()); });

  glBindFramebuffer(GL_FRAMEBUFFER, shadow.map.framebuffer);
  glViewport(0, 0, SHADOW_MAP_SIZE, SHADOW_MAP_SIZE);
  thisFrame.shadowTexels += SHADOW_MAP_SIZE * SHADOW_MAP_SIZE;
  DrawCasters(still, shadow.lightViewProjection);
}

}  // namespace

bool Draw3D::StandsStill(MeshRenderer& renderer) {
  if (renderer.mesh->IsSkinned() || !renderer.JointMatrices().empty()) return false;
  const Mat4& model = renderer.Object().WorldMatrix();
  // What is first seen where it stands, as a scene's props are when it loads, casts from the start.
  if (renderer.castAt_ == Mat4(0)) {
    renderer.castAt_ = model;
    renderer.castStill_ = SHADOW_STILL_FRAMES;
    return true;
  }
  if (model != renderer.castAt_) {
    renderer.castAt_ = model;
    renderer.castStill_ = 0;
    return false;
  }
  renderer.castStill_ = std::min(renderer.castStill_ + 1, SHADOW_STILL_FRAMES);
  return renderer.castStill_ >= SHADOW_STILL_FRAMES;
}

void Draw3D::SetQuality(Quality quality) {
  Draw3D::quality = quality;
  shadowDistance = quality == Quality::High ? DEFAULT_SHADOW_DISTANCE : 0;
  postProcessing = quality != Quality::Low;
}

void Draw3D::ReleaseUnused() {
  if (!MeshRenderer::Live().empty()) return;
  sunShadow.reset();
  ReleasePrograms();
  preparedLooks.clear();
}

size_t Draw3D::ProgramsKept() { return Engine::ProgramsKept(); }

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

  // The sky goes behind everything, at the far end of the depth, after what is solid: only what shows of it is shaded.
  // A clear background lets what lies under the picture show, not the sky.
  const auto drawSky = [&] {
    if (!camera.background || camera.background->a <= 0 || !environment.sky) return;
    Program3D& sky = SkyProgram(environment.skyPicture != nullptr);
    glUseProgram(sky.Name());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUniformMatrix4fv(sky["inverseViewProjection"], 1, false, glm::value_ptr(glm::inverse(viewProjection)));
    glUniform3fv(sky["skyTop"], 1, glm::value_ptr(Rgb(environment.skyTop)));
    glUniform3fv(sky["skyHorizon"], 1, glm::value_ptr(Rgb(environment.skyHorizon)));
    glUniform1f(sky["turn"], environment.skyRotation / 360);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, environment.skyPicture ? environment.skyPicture->Name() : 0);
    glBindSampler(0, 0);
    glBindVertexArray(EmptyArray());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++thisFrame.drawCalls;
    glDepthMask(GL_TRUE);
  };

  // Nearest first, so that the depth test turns hidden pixels away before they are shaded. What is larger than it is
  // far, such as a sea or a floor under everything, comes after what is nearer than its size: most of it lies behind
  // what stands on it. What lets the world show through goes by its middle alone, farthest first.
  const auto planes = FrustumPlanes(camera.ViewProjection());
  std::vector<std::pair<float, MeshRenderer*>> seen;
  for (MeshRenderer* renderer : MeshRenderer::Live()) {
    if (!renderer->mesh || !camera.Sees(renderer->Object().Layer())) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!InView(planes, bounds)) continue;
    const float distance = glm::distance(bounds.Center(), eye);
    const bool opaque = renderer->MaterialOf(0).blend == Blend::Opaque;
    seen.emplace_back(opaque ? std::max(distance, glm::length(bounds.Size()) * 0.5f) : distance, renderer);
  }
  std::ranges::sort(seen, {}, &std::pair<float, MeshRenderer*>::first);

  const Lights lights = LightsFor(camera);
  Poses poses(camera);
  // Off-screen films light their own figure and go without.
  const bool shadowed = shadowDistance > 0 && !camera.target && lights.sunColor != Vec3(0);
  if (shadowed) {
    DrawSunShadow(camera, lights, shadowDistance);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer(true) : 0);
    glViewport(0, 0, size.x, size.y);
  }
  // After the shadow map, whose copies' places take the same buffer.
  const Instances instances(seen, target != nullptr);
  const Mat4 shadowMatrix =
      shadowed && !preparing
          ? glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f)) * SunShadowMap().lightViewProjection
          : Mat4(1);
  const Color ambientSky = environment.ambientSky, ambientGround = environment.ambientGround;
  // The haze's share at a distance, from nothing at its start to all at its end, as a scale and an offset.
  const float fogScale = 1 / std::max(environment.fogEnd - environment.fogStart, 1e-3f);
  const Vec2 fog(fogScale, -environment.fogStart * fogScale);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glBindSampler(0, 0);
  if (preparing) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
  }

  const auto drawRenderer = [&](MeshRenderer& renderer, bool outline) {
    const Mesh& mesh = *renderer.mesh;
    const unsigned posed = poses.ArrayOf(renderer);
    const Instances::Run run = outline ? Instances::Run{} : instances.RunOf(&renderer);
    const bool instanced = run.count > 1;
    const Mat4& model = renderer.Object().WorldMatrix();
    // A mirrored object turns its triangles round; so does drawing into a texture, upside down.
    const bool mirrored = (glm::determinant(Mat3(model)) < 0) != (target != nullptr);
    glFrontFace(mirrored != outline ? GL_CW : GL_CCW);
    glBindVertexArray(posed ? posed : mesh.VertexArray());
    if (instanced) BindInstances(run);
    const Vec4 tint = renderer.values.Get("_Color").value_or(Vec4(1));
    const std::optional<Vec4> skinColor = renderer.values.Get("_SkinColor");
    for (size_t slot = 0; slot < mesh.Data().submeshes.size(); ++slot) {
      const MeshData::Submesh& part = mesh.Data().submeshes[slot];
      const MeshMaterial& material = renderer.MaterialOf(slot);
      if (part.count == 0 || (material.blend != Blend::Opaque && outline)) continue;
      const bool textured = material.texture && !outline;
      if (PreparingStops()) break;
      const bool blended = material.blend != Blend::Opaque;
      const bool doubleSided = material.doubleSided && !outline;
      Program3D& program = MeshProgram({.lit = material.shader == MeshShader::Lit && !outline,
                                        .shadowed = shadowed,
                                        .outlined = outline,
                                        .graded = postProcessing,
                                        .blended = blended,
                                        .points = int(lights.pointPositions.size()),
                                        .instanced = instanced,
                                        .textured = textured,
                                        .fogged = environment.fog,
                                        .doubleSided = doubleSided});
      const GLint wrap = material.tiling != Vec2(1) || material.flow != Vec2(0) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      if (!FirstWhilePreparing(program.Name(), blended, doubleSided, textured ? wrap : 0)) continue;
      glUseProgram(program.Name());
      if (shadowed) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, preparing ? preparingShadow->texture : SunShadowMap().map.texture);
        glBindSampler(1, 0);
        glUniform1i(program["sunShadow"], 1);
        glUniformMatrix4fv(program["shadowMatrix"], 1, false, glm::value_ptr(shadowMatrix));
        glActiveTexture(GL_TEXTURE0);
      }
      glUniformMatrix4fv(program["viewProjection"], 1, false, glm::value_ptr(viewProjection));
      glUniformMatrix4fv(program["model"], 1, false, glm::value_ptr(posed ? Mat4(1) : model));
      glUniform1f(program["outline"], outline ? outlineWidth : 0);
      const Color base = outline ? outlineColor : material.color;
      Vec4 color(base.r, base.g, base.b, base.a);
      if (material.skin && skinColor && !outline) color = *skinColor;
      if (!outline) color *= tint;
      glUniform4fv(program["baseColor"], 1, glm::value_ptr(color));
      if (textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, material.texture->Name());
        // A picture laid over a surface more than once, or flowing over it, repeats; any other keeps to its edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glUniform1i(program["picture"], 0);
      }
      glUniform4fv(program["uvTransform"], 1, glm::value_ptr(PictureTransform(material, renderer.values, Time::Now())));
      const bool glows = material.shader == MeshShader::Lava;
      glUniform3fv(program["emission"], 1,
                   glm::value_ptr(outline ? Vec3(0)
                                  : glows ? material.emission + Rgb(material.color) * 0.6f
                                          : material.emission));
      glUniform3fv(program["sunDirection"], 1, glm::value_ptr(lights.sunDirection));
      glUniform3fv(program["sunColor"], 1, glm::value_ptr(lights.sunColor));
      const Vec3 sky = Rgb(ambientSky) * environment.ambientIntensity;
      glUniform3fv(program["ambientSky"], 1, glm::value_ptr(sky));
      glUniform3fv(program["ambientGround"], 1, glm::value_ptr(Rgb(ambientGround) * environment.ambientIntensity));
      // The rim takes a light between the sky's and white.
      glUniform3fv(program["rimColor"], 1, glm::value_ptr(material.rim * (sky * 0.5f + 0.5f)));
      if (!lights.pointPositions.empty()) {
        glUniform4fv(program["pointPositions"], lights.pointPositions.size(), glm::value_ptr(lights.pointPositions[0]));
        glUniform3fv(program["pointColors"], lights.pointColors.size(), glm::value_ptr(lights.pointColors[0]));
      }
      glUniform3fv(program["cameraPosition"], 1, glm::value_ptr(eye));
      glUniform3fv(program["fogColor"], 1, glm::value_ptr(Rgb(environment.skyHorizon)));
      glUniform2fv(program["fogScale"], 1, glm::value_ptr(fog));

      doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
      blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
      if (blended) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(blended ? GL_FALSE : GL_TRUE);
      // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
      const auto* first = reinterpret_cast<void*>(part.start * sizeof(uint32_t));
      const GLsizei count = Drawn(GLsizei(part.count));
      instanced ? glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, first, run.count)
                : glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
      ++thisFrame.drawCalls;
      thisFrame.triangles += count / 3 * run.count;
    }
    if (instanced) UnbindInstances();
  };

  // Opaque surfaces first, then the outlines behind what can be tapped, then what lets the world show through.
  const auto isBlended = [](const MeshRenderer& renderer) { return renderer.MaterialOf(0).blend != Blend::Opaque; };
  for (const auto& [distance, renderer] : seen) {
    if (!isBlended(*renderer) && !instances.IsDrawnByAnother(renderer)) {
      Guarded(renderer, [&] { drawRenderer(*renderer, false); });
    }
  }
  for (const auto& [distance, renderer] : seen) {
    if (outlineLayer >= 0 && renderer->Object().Layer() == outlineLayer) {
      Guarded(renderer, [&] { drawRenderer(*renderer, true); });
    }
  }
  drawSky();

  // Soft round shadows on the ground, over what is solid and under what is not.
  Program3D& shadow = BlobProgram();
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
    if (!renderer->castsShadow || !FirstWhilePreparing(shadow.Name())) continue;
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
    if (isBlended(*renderer) && !instances.IsDrawnByAnother(renderer)) {
      Guarded(renderer, [&] { drawRenderer(*renderer, false); });
    }
  }

  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

bool Draw3D::Prepare(std::chrono::steady_clock::time_point until) {
  // A driver that has not drawn yet has no context to compile in; its first frame compiles them.
  if (!Window::HasContext()) return false;
  Stats counted = thisFrame;
  const int compiled = ProgramsCompiled();
  const float distance = shadowDistance;
  const bool graded = postProcessing;
  preparing = true;
  preparingUntil = until;
  preparedThisCall = 0;
  preparingLeftSome = false;
  preparingShadow.emplace(1);
  // Casters may come to stand still only later.
  DepthProgram();
  // Shadows without the grading are no quality level's, but the phone's switches reach them.
  for (const auto& [shadows, grading] : {std::pair(true, true), {false, true}, {false, false}, {true, false}}) {
    shadowDistance = shadows ? DEFAULT_SHADOW_DISTANCE : 0;
    postProcessing = grading;
    // A film draws into a picture of its own, which may not be drawn again for a while: it is prepared in another
    // of the same kind. The window's pixel is cleared when the frame is drawn.
    static const std::shared_ptr<Texture> scratch = Texture::Blank(1, 1);
    for (const Camera* camera : Camera::Live()) {
      // A texture is a target of another kind, for which the renderer makes pixel code of its own.
      drawingIntoTexture = camera->target != nullptr;
      if (Needed(*camera) && !preparingLeftSome) Draw(*camera, camera->target ? scratch.get() : nullptr);
    }
  }
  preparing = false;
  preparingShadow.reset();
  shadowDistance = distance;
  postProcessing = graded;
  counted.preparedDraws = thisFrame.preparedDraws;
  thisFrame = counted;
  preparedThisFrame += ProgramsCompiled() - compiled;
  somethingNew = preparingLeftSome;
  return !preparingLeftSome;
}

void Draw3D::PrepareWhatIsNew(std::chrono::steady_clock::time_point until) {
  if (somethingNew) Prepare(until);
}

void Draw3D::PrepareBeforeNextDraw() { somethingNew = true; }

bool Draw3D::IsPrepared() { return !somethingNew || !Window::HasContext(); }

size_t Draw3D::WhatIsFilmed(const Camera& camera) {
  size_t digest = 0;
  const auto mix = [&digest](const void* bytes, size_t size) {
    digest ^= std::hash<std::string_view>()(std::string_view(static_cast<const char*>(bytes), size)) + 0x9e3779b9 +
              (digest << 6) + (digest >> 2);
  };
  const Mat4 view = camera.ViewProjection();
  mix(&view, sizeof view);
  // What is out of its view is not drawn, however it moves: films of the same layer side by side do not see each other.
  const auto planes = FrustumPlanes(view);
  for (MeshRenderer* renderer : MeshRenderer::Live()) {
    if (!renderer->mesh || !camera.Sees(renderer->Object().Layer())) continue;
    if (!InView(planes, renderer->WorldBounds())) continue;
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
  static int compiled = 0;
  thisFrame.programsCompiled = ProgramsCompiled() - compiled;
  compiled = ProgramsCompiled();
  somethingNew = somethingNew || thisFrame.programsCompiled > preparedThisFrame;
  preparedThisFrame = 0;
  lastFrame = thisFrame;
  thisFrame = {};
}

Draw3D::Stats Draw3D::LastFrame() { return lastFrame; }

}  // namespace Engine
