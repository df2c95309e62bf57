/*
 * Keeps the registered builders, the loaded scenes and the queues of loads and unloads. Asking for
 * either only queues it: `LoadScenes` carries out the unloads first and then completes the loads
 * that are due, so `onDone` does not run inside the call that asked. The persistent and overlay
 * scenes are made on first use and stay out of `loaded`, so a single load leaves them alone and
 * `Quit` has to destroy them separately.
 */
#include "engine/core/Stage.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/NodeData.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Builders by name.
class Catalogue {
 public:
  // Registering a name again replaces its builder and package.
  void Add(const std::string& name, Builder builder, const std::string& package) {
    entries_[name] = {std::move(builder), package};
  }
  bool Has(const std::string& name) const { return entries_.contains(name); }
  // Returns a copy, so a builder that registers its own name again does not destroy the function
  // that is running.
  Builder BuilderOf(const std::string& name) const { return entries_.at(name).builder; }
  // Empty for an unknown name as well as for one without a package; `Has` tells them apart.
  std::string PackageOf(const std::string& name) const { return Has(name) ? entries_.at(name).package : ""; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
  }

 private:
  struct Entry {
    Builder builder;
    std::string package;
  };
  std::map<std::string, Entry> entries_;
};

struct PendingUnload {
  Scene scene;
  Action onDone;
};

Catalogue scenes;
Catalogue templates;
std::vector<Scene> loaded;
Scene active;
Scene persistent;
Scene overlay;
std::vector<std::unique_ptr<SceneLoad>> loads;
std::vector<PendingUnload> unloads;
/// Scenes left undrawn in the frame that built them, and after it while drawing is held.
struct Undrawn {
  Scene scene;
  int64_t frame;
};
std::vector<Undrawn> undrawn;
bool drawingHeld = false;

Scene NewScene(std::string name, bool held) { return Scene(Node(Lifecycle::NewNode(nullptr, std::move(name), held))); }

/// The roots of the scenes whose objects are being destroyed now.
std::vector<Node> unloading;

void UnloadNow(Scene scene) {
  if (!scene) return;
  // A copy: the name goes with the root.
  const std::string name = scene.Name();  // NOLINT(performance-unnecessary-copy-initialization)
  // The scene stays listed while its objects go, so what they make on their way out goes with it.
  unloading.push_back(scene.Root());
  DestroyNow(scene.Root());
  std::erase(unloading, scene.Root());
  std::erase_if(loaded, [](const Scene& other) { return !other; });
  // If the active scene was the one to go, the latest loaded takes over: with A, B and C loaded
  // and B unloaded, that is C. With none left, `active` stays dead and `Stage::Active` answers
  // with the persistent scene.
  if (!active && !loaded.empty()) active = loaded.back();
  Stage::onUnloaded.Emit(name);
}

}  // namespace

struct SceneLoader {
  static Ref<SceneLoad> Begin(const std::string& name, LoadOptions options, Callback<Scene> onDone) {
    SceneLoad& load = *loads.emplace_back(std::make_unique<SceneLoad>());
    load.name_ = name;
    load.options_ = options;
    load.onDone_ = std::move(onDone);
    load.failed_ = !scenes.Has(name);
    const std::string package = scenes.PackageOf(name);
    if (package.empty() || !Stage::fetchPackage) {
      load.fetched_ = !load.failed_;
    } else {
      // The load owns this callback, so the captured reference cannot dangle: an answer that comes
      // after the load has gone is dropped. Until an answer comes, the load is neither fetched nor
      // failed, and so not due.
      Stage::fetchPackage(package, {load, [&load](bool fetched) { (fetched ? load.fetched_ : load.failed_) = true; }});
    }
    return load;
  }

  // A failed load ignores the hold, so its caller hears of the failure without calling `Release`.
  static bool IsDue(const SceneLoad& load) { return load.failed_ || (load.fetched_ && !load.options_.held); }

  static void Complete(const SceneLoad& load) {
    if (load.failed_) {
      Log::Warning("The scene \"{}\" could not be loaded", load.name_);
      load.onDone_({});
      return;
    }
    if (load.options_.mode == LoadMode::Single) {
      // Loops over a copy, since `UnloadNow` erases from `loaded`.
      for (const Scene& old : std::vector(loaded)) UnloadNow(old);
      Frame::RestartFixedSteps();
    }
    const Scene scene = loaded.emplace_back(NewScene(load.name_, true));
    if (load.options_.drawnNextFrame) undrawn.push_back({scene, Time::FrameCount()});
    // Set before the builder runs, so that parentless objects made by it land in the new scene if
    // that is the active one.
    if (!active || load.options_.makeActive) active = scene;
    // If the builder throws, that is logged and the scene stays loaded with whatever had been made
    // by then.
    Guarded(scene.Root(), [&] { scenes.BuilderOf(load.name_)(scene.Root()); });
    scene.Root().Data().held = false;
    Lifecycle::Refresh(scene.Root().Data());
    Stage::onLoaded.Emit(scene);
    load.onDone_(scene);
  }
};

void Frame::LoadScenes() {
  // What is asked for from here on waits for the next frame.
  std::vector<std::unique_ptr<SceneLoad>> due;
  for (auto& load : loads) {
    if (SceneLoader::IsDue(*load)) due.push_back(std::move(load));
  }
  // Moving a due load out left a null in its place.
  std::erase(loads, nullptr);

  for (const PendingUnload& unload : std::exchange(unloads, {})) {
    // Does nothing for a scene that has gone since, yet `onDone` still runs: two requests for one
    // scene emit `onUnloaded` once and are both answered.
    UnloadNow(unload.scene);
    unload.onDone();
  }
  for (const auto& load : due) SceneLoader::Complete(*load);
}

void Frame::Quit() {
  Lifecycle::AnnounceQuit();
  DestroyNow(overlay.Root());
  for (const Scene& scene : std::vector(loaded)) UnloadNow(scene);
  // Comes after the other scenes, because services live here and may still be used by objects that
  // are being destroyed.
  DestroyNow(persistent.Root());
  // What is still queued is dropped unanswered: no `onDone` runs for it.
  loads.clear();
  unloads.clear();
  DestroyPending();
  ResumeRoutines();  // Frees them: their owners have gone.
}

void Stage::Register(const std::string& name, Builder builder, const std::string& package) {
  scenes.Add(name, std::move(builder), package);
}
bool Stage::IsRegistered(const std::string& name) { return scenes.Has(name); }
std::string Stage::PackageOf(const std::string& name) { return scenes.PackageOf(name); }
std::vector<std::string> Stage::RegisteredNames() { return scenes.Names(); }

Ref<SceneLoad> Stage::Load(const std::string& name, LoadOptions options, Callback<Scene> onDone) {
  return SceneLoader::Begin(name, options, std::move(onDone));
}

bool Stage::IsLoading() { return !loads.empty(); }
namespace {

/// Forgets the scenes that are drawn from now on.
void ForgetDrawn() {
  std::erase_if(undrawn, [](const Undrawn& entry) {
    // Without a hold, a scene built in frame 100 is forgotten by the first call in frame 101.
    // Under a hold it stays listed until the hold is lifted or the scene is gone.
    return !entry.scene || (entry.frame != Time::FrameCount() && !drawingHeld);
  });
}

}  // namespace

std::vector<Scene> Stage::UndrawnScenes() {
  ForgetDrawn();
  std::vector<Scene> scenes;
  scenes.reserve(undrawn.size());
  for (const Undrawn& entry : undrawn) scenes.push_back(entry.scene);
  return scenes;
}

bool Stage::HasBuiltUndrawn() {
  return std::ranges::any_of(undrawn, [](const Undrawn& entry) { return entry.frame == Time::FrameCount(); });
}

bool Stage::IsDrawn(Node node) {
  if (undrawn.empty()) return true;
  ForgetDrawn();
  const Scene scene = node.GetScene();
  return std::ranges::none_of(undrawn, [&](const Undrawn& entry) { return entry.scene == scene; });
}

void Stage::HoldDrawing(bool held) { drawingHeld = held; }

bool Stage::IsUnloading(Node node) {
  return std::ranges::any_of(unloading, [node](const Node& root) { return node == root || node.IsInside(root); });
}

bool Stage::Unload(Scene scene, Action onDone) {
  if (!scene) return false;
  unloads.push_back({scene, std::move(onDone)});
  return true;
}

Scene Stage::Find(std::string_view name) {
  const auto found = std::ranges::find(loaded, name, &Scene::Name);
  return found == loaded.end() ? Scene() : *found;
}

std::vector<Scene> Stage::Loaded() { return loaded; }
Scene Stage::Active() { return active ? active : Persistent(); }
void Stage::SetActive(Scene scene) {
  if (scene) active = scene;
}

Scene Stage::Persistent() {
  if (!persistent) persistent = NewScene("", false);
  return persistent;
}

Scene Stage::OverlayScene() {
  if (!overlay) {
    overlay = NewScene("", false);
    overlay.Root().Data().overlay = true;
  }
  return overlay;
}

void Templates::Register(const std::string& name, Builder builder, const std::string& package) {
  templates.Add(name, std::move(builder), package);
}
bool Templates::IsRegistered(const std::string& name) { return templates.Has(name); }
std::string Templates::PackageOf(const std::string& name) { return templates.PackageOf(name); }
std::vector<std::string> Templates::RegisteredNames() { return templates.Names(); }

Node Instantiate(const std::string& templateName, Node parent) {
  if (!templates.Has(templateName)) throw std::invalid_argument("there is no template \"" + templateName + "\"");
  // In "Dialogs/AlertDialog" the slash is at 7, so the name starts at 8 and is "AlertDialog".
  // Without a slash, `npos + 1` wraps to 0 and the whole name is kept.
  return Build(parent, templateName.substr(templateName.rfind('/') + 1), templates.BuilderOf(templateName));
}

}  // namespace Engine
