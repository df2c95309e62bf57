/*
 * Turns glTF binary bytes into a Model and keeps the models that have been loaded. Read builds
 * meshes with their materials first, then parts from the nodes, then clips: a part's skin writes
 * joint names into a mesh that must already be there. Load looks in `cache`, then takes the result
 * from `ahead` or reads the file itself, adds the clip events and caches the model. ReadAhead
 * fills `ahead` with futures, which a worker completes. The maps have no lock and the worker
 * touches only its own list, so the calls that use them belong on one thread.
 */
#include "engine/render3d/Model.h"

#include <tiny_gltf.h>

#include <chrono>
#include <future>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

/// The events of a model's clips, which glTF has no place for, in a file beside it: by clip.
struct ClipFacts {
  struct Event {
    std::string name;
    float time = 0;
    float weight = 1;
    KELVARO_RECORD(name, time, weight)
  };
  std::vector<Event> events;
  KELVARO_RECORD(events)
};

/// Leaves a picture's bytes as they are: our own reader decodes them.
bool KeepImageBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
  image->image.assign(bytes, bytes + size);
  image->as_is = true;
  return true;
}

/// Every element of an accessor as floats, `components` of them each, with normalized integers brought to 0..1.
std::vector<float> ReadFloats(const tinygltf::Model& model, int index, int components) {
  std::vector<float> out;
  // An attribute that a primitive lacks comes in as -1; the empty list tells ReadMesh to use its
  // default.
  if (index < 0 || index >= int(model.accessors.size())) return out;
  const tinygltf::Accessor& accessor = model.accessors[index];
  if (accessor.bufferView < 0) return std::vector<float>(accessor.count * components, 0.0f);
  const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
  const tinygltf::Buffer& buffer = model.buffers.at(view.buffer);
  const int have = tinygltf::GetNumComponentsInType(accessor.type);
  const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  if (have <= 0 || size <= 0) return out;
  // A stride of 0 means that the elements are packed: three floats take 3 * 4 = 12 bytes.
  const size_t stride = view.byteStride ? view.byteStride : size_t(have) * size;
  const size_t start = view.byteOffset + accessor.byteOffset;
  // The last element needs its own bytes but not a whole stride: 4 elements of 12 bytes, 16 apart,
  // need 16 * 3 + 12 = 60. A count of 0 is let through first, as count - 1 would wrap round to a
  // huge number.
  if (accessor.count && start + stride * (accessor.count - 1) + size_t(have) * size > buffer.data.size()) {
    throw std::runtime_error("an accessor reaches past its buffer");
  }
  out.resize(accessor.count * components, 0.0f);
  for (size_t i = 0; i < accessor.count; ++i) {
    const unsigned char* element = buffer.data.data() + start + stride * i;
    for (int c = 0; c < std::min(have, components); ++c) {
      const unsigned char* at = element + size_t(c) * size;
      float value = 0;
      switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          std::memcpy(&value, at, 4);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          value = *at / (accessor.normalized ? 255.0f : 1.0f);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t raw = 0;
          std::memcpy(&raw, at, 2);
          value = raw / (accessor.normalized ? 65535.0f : 1.0f);
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          uint32_t raw = 0;
          std::memcpy(&raw, at, 4);
          value = float(raw);
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE:
          value = std::max(*reinterpret_cast<const int8_t*>(at) / 127.0f, -1.0f);
          break;
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
          int16_t raw = 0;
          std::memcpy(&raw, at, 2);
          value = std::max(raw / 32767.0f, -1.0f);
          break;
        }
        default:
          break;
      }
      out[i * components + c] = value;
    }
    // A colour without alpha is opaque.
    if (components == 4 && have == 3) out[i * 4 + 3] = 1;
  }
  return out;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& model, int index, size_t vertexCount) {
  std::vector<uint32_t> indices;
  if (index < 0) {
    for (uint32_t i = 0; i < vertexCount; ++i) indices.push_back(i);
    return indices;
  }
  for (const float value : ReadFloats(model, index, 1)) indices.push_back(static_cast<uint32_t>(value));
  return indices;
}

/// glTF keeps colours linear; we light and blend as the 2D pictures are drawn, in the screen's own (sRGB) values.
float ToScreen(float linear) {
  // The sRGB curve is a straight line near black and a power above it: a linear 0.5 comes out as
  // about 0.735.
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}
Vec4 ToScreen(Vec4 linear) { return {ToScreen(linear.r), ToScreen(linear.g), ToScreen(linear.b), linear.a}; }

/// Turns glTF's x round, which takes its right-handed space into ours.
Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// A mirror across x reverses turns about y and z and leaves those about x: a quarter turn about y
// goes from y = 0.707 to y = -0.707 with the same w.
Quat Mirror(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
Mat4 Mirror(Mat4 m) {
  // The flip undoes itself, so the new matrix takes a mirrored point to the mirror of where the
  // old one took the point. A move by (2, 0, 0) becomes one by (-2, 0, 0).
  const Mat4 flip = glm::scale(Mat4(1), Vec3(-1, 1, 1));
  return flip * m * flip;
}

std::shared_ptr<MeshMaterial> ReadMaterial(const tinygltf::Model& model, const tinygltf::Material& source,
                                           std::map<int, std::shared_ptr<Texture>>& textures) {
  auto material = std::make_shared<MeshMaterial>();
  material->name = source.name;
  const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
  if (factor.size() == 4) {
    const Vec4 color = ToScreen(Vec4(factor[0], factor[1], factor[2], factor[3]));
    material->color = {color.r, color.g, color.b, color.a};
  }
  if (source.emissiveFactor.size() == 3) {
    material->emission =
        Vec3(ToScreen(Vec4(source.emissiveFactor[0], source.emissiveFactor[1], source.emissiveFactor[2], 1)));
  }
  material->doubleSided = source.doubleSided;
  if (source.alphaMode == "BLEND") material->blend = Blend::Normal;
  // The modelling library names its special surfaces.
  const std::string lower = [&] {
    std::string text = source.name;
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }();
  if (source.extensions.contains("KHR_materials_unlit") || lower.find("unlit") != std::string::npos) {
    material->shader = MeshShader::Unlit;
  }
  if (lower.find("lava") != std::string::npos) material->shader = MeshShader::Lava;
  material->skin = lower.find("skin") != std::string::npos;

  const int textureIndex = source.pbrMetallicRoughness.baseColorTexture.index;
  if (textureIndex >= 0 && textureIndex < int(model.textures.size())) {
    const int image = model.textures[textureIndex].source;
    if (!textures.contains(image) && image >= 0 && image < int(model.images.size())) {
      const tinygltf::Image& picture = model.images[image];
      std::string bytes;
      if (!picture.image.empty()) bytes.assign(picture.image.begin(), picture.image.end());
      std::optional<Pixels> pixels = Pixels::Decode(bytes);
      // A picture that does not decode is kept as null, so the next material to name it does not
      // try again.
      textures[image] = pixels ? Texture::FromPixels(std::move(*pixels)) : nullptr;
    }
    material->texture = textures[image];
  }
  return material;
}

// Joins a mesh's triangle primitives into one MeshData, with a submesh and a material slot for
// each. It adds one entry to `out.meshes` and one to `out.materials` even if no primitive can be
// used, so that a node's mesh index fits both lists.
void ReadMesh(const tinygltf::Model& model, const tinygltf::Mesh& source, Model& out,
              std::map<int, std::shared_ptr<Texture>>& textures,
              std::vector<std::shared_ptr<MeshMaterial>>& materialCache) {
  MeshData data;
  data.name = source.name;
  std::vector<std::shared_ptr<MeshMaterial>> slots;
  bool anySkin = false;
  bool anyUv = false;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) continue;
    const auto attribute = [&](const char* name) {
      const auto found = primitive.attributes.find(name);
      return found == primitive.attributes.end() ? -1 : found->second;
    };
    const std::vector<float> positions = ReadFloats(model, attribute("POSITION"), 3);
    const size_t count = positions.size() / 3;
    const std::vector<float> normals = ReadFloats(model, attribute("NORMAL"), 3);
    const std::vector<float> uvs = ReadFloats(model, attribute("TEXCOORD_0"), 2);
    const std::vector<float> colors = ReadFloats(model, attribute("COLOR_0"), 4);
    const std::vector<float> joints = ReadFloats(model, attribute("JOINTS_0"), 4);
    const std::vector<float> weights = ReadFloats(model, attribute("WEIGHTS_0"), 4);
    anySkin = anySkin || !joints.empty();
    anyUv = anyUv || !uvs.empty();

    // A primitive's indices count from its own first vertex: after a primitive of 24 vertices,
    // index 3 must become 27.
    const uint32_t base = data.positions.size();
    for (size_t i = 0; i < count; ++i) {
      data.positions.push_back(Mirror(Vec3(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2])));
      // Each list gets an entry for every vertex, with a default where the attribute is missing or
      // its length does not match, so the lists stay in step when primitives carry different
      // attributes.
      data.normals.push_back(normals.size() == count * 3
                                 ? Mirror(Vec3(normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]))
                                 : Vec3(0, 1, 0));
      data.uvs.push_back(uvs.size() == count * 2 ? Vec2(uvs[i * 2], uvs[i * 2 + 1]) : Vec2(0));
      data.colors.push_back(colors.size() == count * 4
                                ? ToScreen(Vec4(colors[i * 4], colors[i * 4 + 1], colors[i * 4 + 2], colors[i * 4 + 3]))
                                : Vec4(1));
      glm::u8vec4 joint(0);
      // A vertex without joints follows joint 0 with its whole weight. This counts only if another
      // primitive of the mesh has joints; if none has, both lists are cleared below.
      Vec4 weight(1, 0, 0, 0);
      if (joints.size() == count * 4 && weights.size() == count * 4) {
        for (int c = 0; c < 4; ++c) {
          joint[c] = static_cast<uint8_t>(std::clamp(joints[i * 4 + c], 0.0f, 255.0f));
          weight[c] = weights[i * 4 + c];
        }
      }
      data.joints.push_back(joint);
      data.weights.push_back(weight);
    }
    const std::vector<uint32_t> indices = ReadIndices(model, primitive.indices, count);
    const uint32_t start = data.indices.size();
    // Mirrored into a left-handed space, a front that ran anticlockwise still does, as seen: the order stays.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      for (const size_t corner : {i, i + 1, i + 2}) {
        // The test is against this primitive's own count, before the shift by `base`, so an index
        // cannot reach another primitive's vertices. The throw makes the whole Read fail.
        if (indices[corner] >= count) throw std::runtime_error("an index names no vertex");
        data.indices.push_back(base + indices[corner]);
      }
    }
    data.submeshes.push_back({start, uint32_t(data.indices.size() - start)});
    const int material = primitive.material;
    slots.push_back(material >= 0 && material < int(materialCache.size()) ? materialCache[material]
                                                                          : std::make_shared<MeshMaterial>());
    // At a material's first use the cache still holds null, which has just gone into the slot; it
    // is read now and put in both places. Later slots that name the material share that object,
    // and a material that no primitive uses is not read.
    if (material >= 0 && material < int(model.materials.size()) && !materialCache[material]) {
      materialCache[material] = ReadMaterial(model, model.materials[material], textures);
      slots.back() = materialCache[material];
    }
  }
  if (!anySkin) {
    data.joints.clear();
    data.weights.clear();
  }
  if (!anyUv) data.uvs.clear();
  out.meshes.push_back(Mesh::Make(std::move(data)));
  out.materials.push_back(std::move(slots));
}

/// Joint names and rest matrices go with the mesh that a skinned part shows.
void AttachSkin(const tinygltf::Model& model, const tinygltf::Skin& skin, Mesh& mesh) {
  // The mesh is const to those who use it, but its skin is known only from a node that shows it.
  // Writing here is possible because Read has not yet handed the model out.
  auto& data = const_cast<MeshData&>(mesh.Data());
  // Several parts can show one mesh: the first fills the lists, and a second pass would append the
  // joints again.
  if (!data.jointNames.empty()) return;
  const std::vector<float> matrices = ReadFloats(model, skin.inverseBindMatrices, 16);
  for (size_t i = 0; i < skin.joints.size(); ++i) {
    const int joint = skin.joints[i];
    data.jointNames.push_back(joint >= 0 && joint < int(model.nodes.size()) ? model.nodes[joint].name : "");
    Mat4 inverseBind(1);
    if (matrices.size() >= (i + 1) * 16) inverseBind = glm::make_mat4(&matrices[i * 16]);
    // Name and matrix go in together because JointMatrices uses one index for both; a joint
    // without a matrix in the file gets the identity.
    data.inverseBinds.push_back(Mirror(inverseBind));
  }
}

std::shared_ptr<Clip3D> ReadClip(const tinygltf::Model& model, const tinygltf::Animation& animation) {
  auto clip = std::make_shared<Clip3D>();
  clip->name = animation.name;
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    if (channel.sampler < 0 || channel.sampler >= int(animation.samplers.size())) continue;
    if (channel.target_node < 0 || channel.target_node >= int(model.nodes.size())) continue;
    const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
    JointTrack track;
    track.joint = model.nodes[channel.target_node].name;
    const bool turn = channel.target_path == "rotation";
    if (turn) {
      track.path = JointTrack::Path::Orientation;
    } else if (channel.target_path == "scale") {
      track.path = JointTrack::Path::Scale;
    } else if (channel.target_path != "translation") {
      continue;
    }
    track.step = sampler.interpolation == "STEP";
    track.times = ReadFloats(model, sampler.input, 1);
    const int components = turn ? 4 : 3;
    const std::vector<float> values = ReadFloats(model, sampler.output, components);
    // A cubic spline keeps an in-tangent, the value and an out-tangent a key: the value alone will do.
    const bool cubic = sampler.interpolation == "CUBICSPLINE";
    const size_t keys = track.times.size();
    for (size_t key = 0; key < keys; ++key) {
      // Key 2 of a cubic position track starts at (2 * 3 + 1) * 3 = 21, past two whole keys and
      // its own in-tangent; in a plain track it starts at 2 * 3 = 6.
      const size_t at = (cubic ? key * 3 + 1 : key) * components;
      if (at + components > values.size()) break;
      if (turn) {
        const Quat q = Mirror(Quat(values[at + 3], values[at], values[at + 1], values[at + 2]));
        track.values.emplace_back(q.x, q.y, q.z, q.w);
      } else {
        const Vec3 v(values[at], values[at + 1], values[at + 2]);
        track.values.emplace_back(track.path == JointTrack::Path::Position ? Mirror(v) : v, 0);
      }
    }
    // If the values ran out early, the times without one are cut off, so both lists have the same
    // length and a key with no value does not lengthen the clip.
    track.times.resize(track.values.size());
    if (!track.times.empty()) clip->seconds = std::max(clip->seconds, track.times.back());
    clip->tracks.push_back(std::move(track));
  }
  return clip;
}

Node Build(const Model& model, int index, Node parent, std::vector<std::pair<SkinnedMeshRenderer*, int>>& skinned) {
  const Model::Part& part = model.parts[index];
  Node node = parent.AddChild(part.name);
  node.SetPosition(part.position).SetOrientation(part.orientation).SetScale(part.scale);
  if (part.mesh >= 0) {
    MeshRenderer& renderer = part.skinned ? node.Add<SkinnedMeshRenderer>() : node.Add<MeshRenderer>();
    renderer.mesh = model.meshes[part.mesh];
    // The list is copied but its materials are shared with the model and its other instances,
    // until MaterialFor makes a copy.
    renderer.materials = model.materials[part.mesh];
    // A joint may be a node that is not built yet, so the renderer is only noted here and
    // Instantiate binds it once the whole tree stands.
    if (part.skinned) skinned.emplace_back(static_cast<SkinnedMeshRenderer*>(&renderer), part.mesh);
  }
  for (const int child : part.children) Build(model, child, node, skinned);
  return node;
}

}  // namespace

std::shared_ptr<Model> Model::Read(std::string_view bytes, const std::string& modelName, std::string* error) {
  tinygltf::TinyGLTF reader;
  reader.SetImageLoader(KeepImageBytes, nullptr);
  tinygltf::Model source;
  std::string problem, warning;
  bool read = false;
  try {
    read = reader.LoadBinaryFromMemory(&source, &problem, &warning,
                                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  } catch (const std::exception& exception) {
    problem = exception.what();
  }
  if (!read) {
    if (error) *error = problem.empty() ? "not a glTF binary file" : problem;
    return nullptr;
  }

  auto model = std::make_shared<Model>();
  model->name = modelName;
  try {
    std::map<int, std::shared_ptr<Texture>> textures;
    std::vector<std::shared_ptr<MeshMaterial>> materials(source.materials.size());
    for (const tinygltf::Mesh& mesh : source.meshes) ReadMesh(source, mesh, *model, textures, materials);
    for (const tinygltf::Node& node : source.nodes) {
      // Every node becomes a part at its own index, whether or not a scene uses it, so the file's
      // child and root indexes fit `parts` unchanged.
      Part part;
      part.name = node.name;
      if (node.translation.size() == 3) {
        part.position = Mirror(Vec3(node.translation[0], node.translation[1], node.translation[2]));
      }
      if (node.rotation.size() == 4) {
        part.orientation = Mirror(
            Quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2])));
      }
      if (node.scale.size() == 3) part.scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
      part.mesh = node.mesh >= 0 && node.mesh < int(model->meshes.size()) ? node.mesh : -1;
      for (const int child : node.children) {
        if (child >= 0 && child < int(source.nodes.size())) part.children.push_back(child);
      }
      if (part.mesh >= 0 && node.skin >= 0 && node.skin < int(source.skins.size())) {
        AttachSkin(source, source.skins[node.skin], const_cast<Mesh&>(*model->meshes[part.mesh]));
        part.skinned = true;
      }
      model->parts.push_back(std::move(part));
    }
    // Without a default scene the first one is used. A file with no scenes leaves `roots` empty,
    // and Instantiate then makes a bare root node.
    const int scene = source.defaultScene >= 0 ? source.defaultScene : 0;
    if (scene < int(source.scenes.size())) {
      for (const int root : source.scenes[scene].nodes) {
        if (root >= 0 && root < int(model->parts.size())) model->roots.push_back(root);
      }
    }
    for (const tinygltf::Animation& animation : source.animations) model->clips.push_back(ReadClip(source, animation));
  } catch (const std::exception& exception) {
    if (error) *error = exception.what();
    return nullptr;
  }
  return model;
}

namespace {
/// By key. A model that no one else holds is let go once a scene has gone.
std::map<std::string, std::shared_ptr<const Model>> cache;

/// A model as a worker read it, with the reason if it could not be.
struct ReadModel {
  std::shared_ptr<Model> model;
  std::string error;
};

ReadModel ReadFile(const std::filesystem::path& file, const std::string& key) {
  ReadModel read;
  // A file that cannot be read becomes empty bytes, which Read turns down with a reason. This runs
  // on workers as well, so nothing that Read does may count on the app's thread.
  read.model = Model::Read(Files::Read(file).value_or(""), key, &read.error);
  return read;
}

struct Ahead {
  std::shared_future<ReadModel> read;
  Handle owner;
};
/// Models being read, or read, ahead, by key; and the workers that read them, one for each call, in order.
std::map<std::string, Ahead> ahead;
std::vector<std::future<void>> readers;
/// What each scene said that it reads.
std::map<std::string, std::vector<std::string>, std::less<>> sceneReads;
size_t readByLoads = 0;
}  // namespace

void Model::ReadAhead(const std::vector<std::string>& keys, const Tracked& owner) {
  std::vector<std::tuple<std::string, std::filesystem::path, std::promise<ReadModel>>> reads;
  for (const std::string& key : keys) {
    const std::optional<Assets::Location> location = Assets::Locate(key);
    // A key given twice is read once: the first pass has put it in `ahead` by the time the second
    // comes.
    if (cache.contains(key) || ahead.contains(key) || !location || location->type != Assets::Type::Model) continue;
    auto& [_, file, promise] = reads.emplace_back(key, location->file, std::promise<ReadModel>());
    ahead.emplace(key, Ahead{promise.get_future().share(), owner.TrackingHandle()});
  }
  if (reads.empty()) return;
  // `std::launch::async` makes the work start at once; a deferred task would wait for someone to
  // ask this future, and Load asks only the promises' own.
  readers.push_back(std::async(std::launch::async, [reads = std::move(reads)]() mutable {
    for (auto& [key, file, promise] : reads) {
      try {
        promise.set_value(ReadFile(file, key));
      } catch (const std::exception& failure) {
        // Each promise has to be given something, or a Load waiting on it would get an exception
        // instead of a reason to log.
        promise.set_value({nullptr, failure.what()});
      }
    }
  }));
}

void Model::SceneReads(const std::string& scene, std::vector<std::string> keys) { sceneReads[scene] = std::move(keys); }

void Model::ReadAheadFor(const std::string& scene, const Tracked& owner) {
  const auto found = sceneReads.find(scene);
  if (found == sceneReads.end()) return;
  std::vector<std::string> keys;
  for (const std::string& key : found->second) {
    const std::vector<std::string> under = Assets::KeysUnder(key);
    // A key with nothing under it is taken as a model; a folder is replaced by what lies in it.
    // ReadAhead then passes over what is not a model.
    if (under.empty()) keys.push_back(key);
    keys.insert(keys.end(), under.begin(), under.end());
  }
  ReadAhead(keys, owner);
}

std::shared_ptr<const Model> Model::Load(const std::string& key) {
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  const std::optional<Assets::Location> location = Assets::Locate(key);
  if (!location || location->type != Assets::Type::Model) {
    Log::Error("There is no model \"{}\"", key);
    return nullptr;
  }
  ReadModel read;
  if (const auto found = ahead.find(key); found != ahead.end()) {
    // Waits if the worker is not done. The result is copied before the entry goes, as `get` gives
    // a reference into state that the entry may be the last to hold.
    read = found->second.read.get();
    ahead.erase(found);
  } else {
    ++readByLoads;
    read = ReadFile(location->file, key);
  }
  const std::shared_ptr<Model>& model = read.model;
  if (!model) {
    // A failure is not cached, so the next Load of the key tries the file again.
    Log::Error("The model \"{}\" cannot be read: {}", key, read.error);
    return nullptr;
  }
  if (!location->events.empty()) {
    using Facts = std::map<std::string, ClipFacts>;
    const std::optional<Facts> facts = Json::ReadOver<Facts>(Files::Read(location->events).value_or(""));
    if (!facts) Log::Error("The events of the model \"{}\" cannot be read", key);
    for (const auto& clip : model->clips) {
      const auto found = facts ? facts->find(clip->name) : Facts::const_iterator();
      if (!facts || found == facts->end()) continue;
      for (const ClipFacts::Event& event : found->second.events) {
        // The clip is const to its users, but no one has the model until it enters the cache
        // below, and a cached model does not come this way again, so its events are added once.
        const_cast<Clip3D&>(*clip).events.push_back({event.time, event.name, event.weight});
      }
    }
  }
  return cache.emplace(key, model).first->second;
}

void Model::ReleaseUnused() {
  std::erase_if(cache, [](const auto& model) { return model.second.use_count() == 1; });
  const auto done = [](const auto& read) {
    return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  std::erase_if(ahead, [&](const auto& read) { return !read.second.owner.IsAlive() && done(read.second.read); });
  // The future of `std::async` waits for its task when destroyed, so one still at work is kept for
  // a later call rather than making this one wait.
  std::erase_if(readers, done);
}

// A key is in one map or the other: ReadAhead passes over cached keys, and Load takes a key out of
// `ahead` before it caches the model.
size_t Model::CachedCount() { return cache.size() + ahead.size(); }
size_t Model::ReadByLoads() { return readByLoads; }

Node Model::Instantiate(Node parent, const std::string& rootName) const {
  std::vector<std::pair<SkinnedMeshRenderer*, int>> skinned;
  Node root =
      parent ? parent.AddChild(rootName.empty() ? name : rootName) : Node::Create(rootName.empty() ? name : rootName);
  for (const int index : roots) Build(*this, index, root, skinned);
  // Joints are sought from the new root down, so each instance is bound to its own joints.
  for (const auto& [renderer, mesh] : skinned) renderer->SetMesh(meshes[mesh], root);
  return root;
}

std::vector<Ref<SkinnedMeshRenderer>> Model::Dress(Node skeleton, const std::string& partName) const {
  std::vector<Ref<SkinnedMeshRenderer>> worn;
  for (size_t i = 0; i < meshes.size(); ++i) {
    auto& renderer = skeleton.AddChild(partName.empty() ? meshes[i]->Name() : partName).Add<SkinnedMeshRenderer>();
    // The joints are sought by name under the figure, not in this model, whose own parts are not
    // made here.
    renderer.SetMesh(meshes[i], skeleton);
    renderer.materials = materials[i];
    worn.emplace_back(renderer);
  }
  return worn;
}

const Clip3D* Model::Clip(std::string_view clipName) const {
  for (const auto& clip : clips) {
    // The pointer does not keep the clip alive; the caller must hold the model as long as it uses
    // it.
    if (clip->name == clipName) return clip.get();
  }
  return nullptr;
}

std::shared_ptr<const Mesh> Model::MeshNamed(std::string_view meshName) const {
  for (const auto& mesh : meshes) {
    if (mesh->Name() == meshName) return mesh;
  }
  return nullptr;
}

size_t Model::TriangleCount() const {
  size_t count = 0;
  // Counts by part, so a mesh of 100 triangles on three parts adds 300.
  for (const Part& part : parts) {
    if (part.mesh >= 0) count += meshes[part.mesh]->TriangleCount();
  }
  return count;
}

}  // namespace Engine
