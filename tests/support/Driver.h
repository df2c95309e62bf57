// Plays the whole app as a child would, through a `kelvaro-drive` process:
//
//   Driver app({.start = "HomeScene"});
//   app.Tap("Jogos");
//   app.WaitForScene("IslandsScene");
//   app.Restart();
//
// A step that cannot be done throws, with what is on the screen, and so ends the test. So does an error that the app
// logs. Positions are window pixels from the top left.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "support/TempDir.h"

namespace Testing {

using Engine::Vec2;

/// A UDP port on loopback that nothing holds now.
int FreePort();

/// What a person would see and hear.
struct Look {
  struct Text {
    std::string text;
    Engine::Rect box;
    bool clipped;
  };
  struct Target {
    std::string name;
    std::string text;
    Vec2 position;
  };

  bool HasScene(const std::string& name) const;
  /// Whether any text contains `part`.
  bool Shows(const std::string& part) const;
  bool Plays(const std::string& sound) const;
  /// The first target with exactly this text, or whose path ends in this name or these names ("Panel/CloseButton").
  std::optional<Target> Find(const std::string& textOrName) const;
  std::string Describe() const;

  std::vector<std::string> scenes;
  std::string active;
  /// Empty while the app is in front.
  std::string overlay;
  std::vector<Text> texts;
  std::vector<Target> targets;
  std::vector<std::string> sounds;
  std::vector<std::string> errors;
  /// What the app's caches hold: "pages" on the renderer, cached "models".
  std::map<std::string, int> held;
};

/// A call that left the app; `args` is a JSON array.
struct Call {
  std::string method;
  std::string args;
};

/// An active object that `Driver::Objects` found, as the driver sees it in the world.
struct Found {
  std::string path;
  /// Unique among the objects alive at the time; the parent's is 0 at the top of a scene.
  unsigned id = 0, parent = 0;
  Engine::Vec3 at{0};
  /// Where its front faces on the ground, in degrees from +z towards +x.
  float yaw = 0;
};

/// What a finger put down at a point would reach: paths, empty where nothing would.
struct Reach {
  std::string press, drag;
  /// The world object that a press reaches through a drag surface, such as the view's.
  std::string through;
};

struct DriverOptions {
  /// The scene to open first, with all packages installed; empty for the app's own start.
  std::string start;
  /// Put into the store before the first launch.
  std::map<std::string, std::variant<int, float, std::string>> store;
  std::map<std::string, std::string> settings;
  std::string now = "2025-03-15T10:00:00-03:00";
  std::string size = "1280x720";
  int seed = 1;
  /// Further options of the app, such as {"--content-server", url}. Without "--world-server", the app gets a loopback
  /// port of its own for the world's relay.
  std::vector<std::string> arguments;
  /// What is driven, beside the test programs: the app, or a fixture that speaks the driver's protocol with `--drive`.
  std::string program = "kelvaro-drive";
};

class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  Driver(const Driver&) = delete;
  /// Fails the test if the app does not end cleanly.
  ~Driver();

  /// Ends the app and launches it again on the same data folder, with `options` as they are now.
  void Restart();

  void Step(double seconds);
  /// The app goes to the background for `seconds` and comes back; its first frame back spans the time away.
  void GoAway(double seconds);
  /// Runs and fully draws frames, as the window would.
  void Frames(int count);
  Look See();
  /// Steps until the condition holds. `what` names it in the failure.
  Look WaitUntil(const std::string& what, const std::function<bool(const Look&)>& condition, double seconds = 30);
  /// Until the scene is loaded and no transition scene is left in front of it.
  Look WaitForScene(const std::string& name);
  Look WaitForText(const std::string& part);
  /// Until the target can be tapped and has come to rest.
  Look::Target WaitFor(const std::string& textOrName);

  /// Waits for the target, and taps it.
  void Tap(const std::string& textOrName);
  void TapAt(Vec2 position);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
  /// "down", "move" or "up"; it takes effect in the next step.
  void Touch(const std::string& phase, Vec2 position, int finger = 0);
  /// "back", "left", "right", "up", "down", "submit", "jump" or "backspace".
  void Key(const std::string& name, bool down);
  void Press(const std::string& key);
  void Type(const std::string& text);

  void SetOnline(bool online);
  void SetFreeMegabytes(int megabytes);
  /// The stored text, or a stored number written out.
  std::optional<std::string> Stored(const std::string& key);
  std::vector<Call> Calls();
  /// Where the active objects of this name stand in the world, in the order the scenes hold them.
  std::vector<Engine::Vec3> Find(const std::string& name);
  /// The same objects, with who they are, whom they belong to and which way they face.
  std::vector<Found> Objects(const std::string& name);
  Reach Reaches(Vec2 at);
  void Shot(const std::filesystem::path& file);
  bool HasQuit() const { return quit_; }
  std::filesystem::path DataDir() const { return folder_.Path() / "data"; }

  DriverOptions options;

 private:
  void Launch();
  void End();
  std::string Ask(const std::string& request);

  TempDir folder_;
  int process_ = 0;
  FILE* pipe_ = nullptr;
  bool quit_ = false;
};

}  // namespace Testing
