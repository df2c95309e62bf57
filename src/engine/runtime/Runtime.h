#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

struct RuntimeOptions {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  /// No window and no sound card, and time passes only by `Step`: for tests and the driver.
  bool stepped = false;
  /// Stepped, the graphics context is made at the first drawing, which most tests never do; with this, at the start,
  /// where the window makes it.
  bool contextAtStart = false;
  /// Holds the store, the storage folder, the cache and the installed packages.
  std::filesystem::path dataDir;
  /// What the baker wrote: holds `resources/`.
  std::filesystem::path contentDir;
  /// The address of the folder that holds the package index and the packages.
  std::string packageServer;
  std::optional<uint64_t> seed;
};

/// Starts the engine, runs its frames, and shuts it down again. There is one in a process, once.
class Runtime {
 public:
  /// Throws with a plain message if it cannot start, for one when there is no display.
  explicit Runtime(const RuntimeOptions& options);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  /// Runs and draws frames in real time until the app quits.
  void Run();
  /// Runs one frame of `seconds`, without drawing to the window.
  void Step(double seconds);
  /// Runs one frame of `seconds`, draws it, and waits until the drawing is done.
  void StepAndDraw(double seconds);
  /// Sends the app to the background for `seconds` and brings it back, as when a child switches apps: every component
  /// hears that the app lost the front and won it back, and the first frame back spans the whole time away. Throws
  /// while an overlay holds the front.
  void StepAway(double seconds);

  /// Whether something outside the stepped clock is under way, such as a transfer, that frames should not outrun.
  static bool IsWaitingForOutside();

  /// Frees what nothing holds any more (pictures' pages, models, the sun's shadow map) at the start of a later frame,
  /// once no scene is being loaded, so that what the next scene shows stays. It happens by itself after a scene
  /// unloads.
  static void ReleaseUnused();

  /// Ends the app after this frame.
  static void Quit();
  static bool HasQuit();

  /// The folder of the running program.
  static std::filesystem::path ProgramDir();

  /// How long a frame may run, in real milliseconds from its start, before what a scene loaded behind a cover brings
  /// (its 3D looks compiled, its pictures sent, its glyphs drawn) is left for the next frame. The scene waits undrawn,
  /// behind its cover, until all is ready. A frame does one piece at least unless it starts its share late and the
  /// frame before did not; infinity makes all of it ready in the frame that builds the scene.
  static inline double readyingMilliseconds = 30;

 private:
  void RunFrame(double seconds, bool draw);
};

}  // namespace Engine
