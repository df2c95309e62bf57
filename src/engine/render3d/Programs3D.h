// The shader programs of 3D drawing. Only the engine's 3D drawing includes this.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

inline constexpr int MAX_JOINTS = 64;
inline constexpr int MAX_POINT_LIGHTS = 4;

/// A program compiled from a vertex and a fragment shader, with its uniforms found by name once.
class Program3D {
 public:
  /// What the vertex shader writes of `captured`, one vertex after another, goes to the bound transform feedback
  /// buffer.
  Program3D(const std::string& defines, const char* vertex, const char* fragment,
            std::vector<const char*> captured = {});
  Program3D(Program3D&& other) noexcept : name_(std::exchange(other.name_, 0)), uniforms_(std::move(other.uniforms_)) {}
  Program3D& operator=(Program3D&&) = delete;
  ~Program3D();

  unsigned Name() const { return name_; }
  int operator[](const char* uniform);

 private:
  unsigned name_;
  std::map<const char*, int> uniforms_;
};

/// How many programs have been compiled so far.
int ProgramsCompiled();
/// How many are kept now.
size_t ProgramsKept();
/// Lets go of every program, with what the renderer made of them for each draw: the next draw compiles its own again.
void ReleasePrograms();

/// Which of the mesh program's parts a draw needs: each is a program of its own, so that none pays for what it lacks.
struct MeshVariant {
  bool lit = true;
  bool shadowed = false;
  bool outlined = false;
  bool graded = false;
  /// Lets what lies behind show through, by its alpha.
  bool blended = false;
  int points = 0;
  /// Places come from a buffer, one a copy, at locations 6 to 9.
  bool instanced = false;
  bool textured = false;
  bool fogged = false;
  /// Its back faces are drawn too, lit as seen from their side.
  bool doubleSided = false;
};
Program3D& MeshProgram(const MeshVariant& variant);
/// Depth alone, for the sun's shadow map.
Program3D& DepthProgram(bool instanced = false);
/// Poses a skinned mesh's corners into a buffer, a place and a normal each.
Program3D& SkinProgram();
/// A gradient from the horizon to the top, with a turning picture over it or without.
Program3D& SkyProgram(bool textured);
/// The soft round shadows under figures.
Program3D& BlobProgram();
/// The joints' matrices, bound to block 0.
unsigned JointBuffer();
/// The places of repeated meshes' copies.
unsigned InstanceBuffer();
/// For programs that make their corners from the vertex number.
unsigned EmptyArray();

}  // namespace Engine
