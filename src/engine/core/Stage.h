// Scenes and templates. Both are builder functions that a feature registers under a name:
//
//   Stage::Register("HomeScene", BuildHomeScene);
//   Templates::Register("Dialogs/AlertDialog", BuildAlertDialog);
//
// A scene's builder gets the scene's hidden root and adds the top objects to it. A template's gets the new object.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// A loaded scene. It tests false once that is unloaded.
class Scene {
 public:
  Scene() = default;
  explicit Scene(Node root) : root_(root) {}

  explicit operator bool() const { return static_cast<bool>(root_); }
  bool operator==(const Scene&) const = default;
  const std::string& Name() const { return root_.Name(); }
  /// The hidden parent of the scene's top objects.
  Node Root() const { return root_; }

 private:
  Node root_;
};

enum class LoadMode { Single, Additive };

struct LoadOptions {
  LoadMode mode = LoadMode::Single;
  /// Makes an additive scene the active one before its objects wake.
  bool makeActive = false;
  /// Keeps the scene back until `SceneLoad::Release`.
  bool held = false;
  /// Leaves the scene undrawn in the frame that builds it, for a scene that loads behind a cover: its first drawing,
  /// with the pages and glyphs that it brings, falls in the next frame rather than in the same one, or later while
  /// drawing is held (see `HoldDrawing`).
  bool drawnNextFrame = false;
};

/// A load under way. References to it end when it has completed.
class SceneLoad : public Tracked {
 public:
  /// Whether only the hold keeps the scene back.
  bool IsReady() const { return fetched_; }
  void Release() { options_.held = false; }

 private:
  friend struct SceneLoader;

  std::string name_;
  LoadOptions options_;
  Callback<Scene> onDone_;
  bool fetched_ = false;
  bool failed_ = false;
};

namespace Stage {

/// `package` is the label of the downloadable package that holds what the scene shows; empty if that is built in.
void Register(const std::string& name, Builder builder, const std::string& package = {});
bool IsRegistered(const std::string& name);
/// The label given at registration.
std::string PackageOf(const std::string& name);
std::vector<std::string> RegisteredNames();

/// Loads the scene at the start of a later frame, after fetching its package if that is missing. `onDone` runs when its
/// objects are awake and have not started; with an empty scene if the load failed, which leaves all as it was.
Ref<SceneLoad> Load(const std::string& name, LoadOptions options = {}, Callback<Scene> onDone = {});
/// Whether a load has been asked for and has not completed, also one that waits for its package or its hold.
bool IsLoading();
/// False for what belongs to a scene loaded with `drawnNextFrame`, during the frame that built it and after it for as
/// long as drawing is held.
bool IsDrawn(Node node);
/// Keeps the scenes loaded with `drawnNextFrame` undrawn past the frame that built them, while what they bring is made
/// ready to draw in the frames behind their cover. The runtime sets it at the start of each frame: held while the 3D
/// that a scene brings is being prepared.
void HoldDrawing(bool held);
/// The scenes that `IsDrawn` leaves undrawn now.
std::vector<Scene> UndrawnScenes();
/// Whether this frame has built a scene loaded with `drawnNextFrame`.
bool HasBuiltUndrawn();
/// Unloads the scene at the start of the next frame. Answers false, and never calls back, if it is not loaded.
bool Unload(Scene scene, Action onDone = {});
/// Whether `node` goes because its whole scene is being unloaded, rather than by itself: a component asks it when it
/// is destroyed.
bool IsUnloading(Node node);

/// The oldest loaded scene of that name, or an empty one.
Scene Find(std::string_view name);
/// In the order loaded; without the persistent and the overlay scene.
std::vector<Scene> Loaded();
/// Where parentless objects go. The persistent scene stands in while none is loaded.
Scene Active();
void SetActive(Scene scene);
Scene Persistent();
/// Holds what the device shows in front of the app; see Overlay.h.
Scene OverlayScene();

/// Every component of a type on the active objects of the app.
template <class T>
std::vector<Ref<T>> FindAll(bool includeInactive = false) {
  std::vector<Ref<T>> all = Persistent().Root().GetAllInChildren<T>(includeInactive);
  for (const Scene& scene : Loaded()) {
    for (const Ref<T>& found : scene.Root().GetAllInChildren<T>(includeInactive)) all.push_back(found);
  }
  return all;
}

template <class T>
Ref<T> FindFirst(bool includeInactive = false) {
  const std::vector<Ref<T>> all = FindAll<T>(includeInactive);
  return all.empty() ? Ref<T>() : all.front();
}

/// How a missing package is fetched: the runtime sets this, so that the core need not know about packages.
inline std::function<void(const std::string& label, Callback<bool> onDone)> fetchPackage;

/// After a scene's objects have woken, and after they have been destroyed.
inline Signal<Scene> onLoaded;
inline Signal<std::string> onUnloaded;

}  // namespace Stage

namespace Templates {

/// `package` is as for scenes; whoever instantiates the template fetches it first.
void Register(const std::string& name, Builder builder, const std::string& package = {});
bool IsRegistered(const std::string& name);
std::string PackageOf(const std::string& name);
std::vector<std::string> RegisteredNames();

}  // namespace Templates

/// Builds a registered template, named after the last part of its name; see `Build`. Throws if there is none.
Node Instantiate(const std::string& templateName, Node parent = {});

/// The one `T` of the app, on a persistent object that is made on first use: `return Service<SoundManager>("@Sound");`
template <class T>
T& Service(const char* objectName) {
  static Ref<T> instance;
  // Set inside the builder, so that the service can already be reached while it wakes.
  if (!instance) Build(Stage::Persistent().Root(), objectName, [](Node node) { instance = node.Add<T>(); });
  return *instance;
}

}  // namespace Engine
