/*
 * Starts the app as a child process and plays it over one socket, with a line of JSON for each
 * request and each answer. Every action goes through Ask, which throws when the app refuses or
 * ends. The waits are built on See and Step: they look, test a condition and let the app run a
 * little further. Launch and End bracket each process, while the data folder and the options
 * outlive it, which is what makes a restart meaningful.
 */
#include "support/Driver.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"

namespace Testing {
namespace {

using nlohmann::json;

constexpr double POLL_SECONDS = 0.1;
constexpr double FRAME_SECONDS = 1.0 / 30;
/// A target that moves less than this many pixels between two looks has come to rest, even if it bobs.
constexpr float RESTING_DISTANCE = 6;

// Dumped without indentation, the request stays on one line even if a text holds a line break,
// since JSON escapes it. Ask needs that, as a newline ends a request.
std::string Request(const char* operation, json fields = json::object()) {
  fields["do"] = operation;
  return fields.dump();
}

std::string WriteJson(const std::filesystem::path& file, const json& value) {
  // The unnamed stream closes at the end of this statement, so the file is complete before its
  // path reaches the app.
  std::ofstream(file) << value;
  return file;
}

}  // namespace

int FreePort() {
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  // Port 0 lets the kernel choose, and getsockname reads the choice back. If no socket could be
  // made, bind fails as well, so one check covers both.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t length = sizeof(address);
  const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                     getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(probe);
  if (!bound) throw std::runtime_error("no free port on loopback");
  return ntohs(address.sin_port);
}

bool Look::HasScene(const std::string& name) const { return std::ranges::count(scenes, name) > 0; }
bool Look::Plays(const std::string& sound) const { return std::ranges::count(sounds, sound) > 0; }

bool Look::Shows(const std::string& part) const {
  return std::ranges::any_of(texts, [&](const Text& seen) { return seen.text.find(part) != std::string::npos; });
}

std::optional<Look::Target> Look::Find(const std::string& textOrName) const {
  for (const Target& target : targets) {
    // The slash on both sides makes only whole names match: "CloseButton" finds
    // "Panel/CloseButton", but "Button" does not.
    if (target.text == textOrName || ("/" + target.name).ends_with("/" + textOrName)) return target;
  }
  return std::nullopt;
}

std::string Look::Describe() const {
  std::string lines = fmt::format("scenes: {}, overlay: \"{}\", sounds: {}\ntexts:", scenes, overlay, sounds);
  for (const Text& seen : texts) lines += fmt::format(" \"{}\"", seen.text.substr(0, 60));
  lines += "\ntargets:";
  for (const Target& target : targets) lines += " " + target.name;
  return lines;
}

// The parameter has been moved from once the body runs, so the body must say this->options to
// reach the member.
Driver::Driver(DriverOptions options) : options(std::move(options)) {
  // A relay of its own, kept over restarts, so that apps driven side by side never meet unless a test asks them to.
  if (std::ranges::count(this->options.arguments, "--world-server") == 0) {
    this->options.arguments.insert(this->options.arguments.end(),
                                   {"--world-server", fmt::format("127.0.0.1:{}", FreePort())});
  }
  Launch();
}

Driver::~Driver() { End(); }

void Driver::Launch() {
  std::vector<std::string> words{Engine::Runtime::ProgramDir() / options.program, "--data-dir", DataDir()};
  if (options.program != "kelvaro-drive") words.emplace_back("--drive");
  const auto add = [&](const char* name, const std::string& value) { words.insert(words.end(), {name, value}); };
  add("--now", options.now);
  add("--size", options.size);
  add("--seed", std::to_string(options.seed));
  if (!options.start.empty()) add("--start", options.start);
  if (!options.settings.empty()) add("--settings", WriteJson(folder_.Path() / "settings.json", options.settings));
  json store = json::object();
  // The exchange empties the store, so a restart hands over an empty one and does not put the
  // starting values over what the app has saved since.
  for (const auto& [key, value] : std::exchange(options.store, {})) {
    store[key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  add("--store", WriteJson(folder_.Path() / "store.json", store));
  words.insert(words.end(), options.arguments.begin(), options.arguments.end());

  // The home folder is the test's own too, so that a shared picture does not land among the user's.
  std::vector<std::string> variables{"HOME=" + folder_.Path().string()};
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry = *variable;
    // The old HOME must go, or the list would hold two. The XDG_ variables could point to the
    // user's folders in spite of the new HOME.
    if (!entry.starts_with("HOME=") && !entry.starts_with("XDG_")) variables.emplace_back(entry);
  }
  // The pointers lead into the strings themselves, so the strings must stay alive and unchanged
  // until the spawn returns. The null at the end marks where the list stops.
  const auto pointersTo = [](std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  };

  int ends[2];
  // One two-way socket serves as the app's input and output. Close-on-exec keeps this side's end
  // out of the app, which could otherwise never see its input end; the copies made by dup2 do not
  // inherit the flag and stay open.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("cannot make a socket");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int failure = posix_spawn(&process_, words[0].c_str(), &actions, nullptr, pointersTo(words).data(),
                                  pointersTo(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  // With this copy left open, reading would never meet the end of the stream after the app has
  // died, and Ask would hang.
  close(ends[1]);
  if (failure) throw std::runtime_error("cannot start " + words[0]);
  pipe_ = fdopen(ends[0], "r");
  quit_ = false;
}

void Driver::End() {
  if (!pipe_) return;
  try {
    // A last look brings out errors logged since the previous one. It is left out while another
    // exception is ending the test, and what it throws becomes a test failure, because End also
    // runs in the destructor.
    if (!std::uncaught_exceptions()) See();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  // Closing the socket comes before the wait, since it ends the app's input. The null pointer left
  // behind makes a second End do nothing.
  fclose(std::exchange(pipe_, nullptr));
  int status = 0;
  waitpid(process_, &status, 0);
  EXPECT_EQ(status, 0) << "the app did not end cleanly";
}

void Driver::Restart() {
  End();
  Launch();
}

std::string Driver::Ask(const std::string& request) {
  const std::string line = request + "\n";
  // MSG_NOSIGNAL keeps a dead app from killing the test process with SIGPIPE; the loss shows below
  // as the end of the stream.
  send(fileno(pipe_), line.data(), line.size(), MSG_NOSIGNAL);
  std::string answer;
  for (int letter; (letter = getc(pipe_)) != '\n'; answer += static_cast<char>(letter)) {
    if (letter == EOF) throw std::runtime_error("the app ended during " + request);
  }
  // Both checks compare plain text, so they depend on the app writing "ok" first and "quit" last,
  // without spaces.
  if (!answer.starts_with(R"({"ok":true)")) throw std::runtime_error(request + " failed: " + answer);
  quit_ = answer.ends_with(R"("quit":true})");
  return answer;
}

void Driver::Step(double seconds) { Ask(Request("step", {{"seconds", seconds}})); }
void Driver::GoAway(double seconds) { Ask(Request("away", {{"seconds", seconds}})); }

void Driver::Frames(int count) { Ask(Request("frames", {{"count", count}})); }

Look Driver::See() {
  const json answer = json::parse(Ask(Request("look")));
  Look look{
      .scenes = answer["scenes"], .active = answer["active"], .sounds = answer["sounds"], .errors = answer["errors"]};
  if (answer["overlay"].is_string()) look.overlay = answer["overlay"];
  if (answer.contains("held")) look.held = answer["held"];
  const auto pair = [](const json& item, const char* x, const char* y) {
    return Vec2(item[x].get<float>(), item[y].get<float>());
  };
  for (const json& text : answer["texts"]) {
    look.texts.push_back(
        {text["text"], {pair(text, "x", "y"), pair(text, "x", "y") + pair(text, "w", "h")}, text["clipped"]});
  }
  for (const json& target : answer["targets"])
    look.targets.push_back({target["name"], target["text"], pair(target, "x", "y")});
  // Since the waits look through here too, a logged error ends them at once, whatever they wait
  // for.
  if (!look.errors.empty()) throw std::runtime_error(fmt::format("the app logged errors: {}", look.errors));
  return look;
}

// The time is what the app is told to step, not the clock's. The look comes first, so a condition
// that already holds costs no step; with 0.2 seconds there are three looks and two steps before it
// gives up.
Look Driver::WaitUntil(const std::string& what, const std::function<bool(const Look&)>& condition, double seconds) {
  for (;; seconds -= POLL_SECONDS) {
    Look look = See();
    if (condition(look)) return look;
    if (seconds <= 0 || quit_) throw std::runtime_error("waited in vain for " + what + "\n" + look.Describe());
    Step(POLL_SECONDS);
  }
}

Look Driver::WaitForScene(const std::string& name) {
  return WaitUntil("the scene " + name, [&](const Look& look) {
    // A scene whose own name contains "Load" can still be waited for, as only the others are held
    // against it.
    return look.HasScene(name) && std::ranges::none_of(look.scenes, [&](const std::string& other) {
             return other != name && other.find("Load") != std::string::npos;
           });
  });
}

Look Driver::WaitForText(const std::string& part) {
  return WaitUntil("the text \"" + part + "\"", [&](const Look& look) { return look.Shows(part); });
}

Look::Target Driver::WaitFor(const std::string& textOrName) {
  std::optional<Look::Target> now;
  WaitUntil("the target \"" + textOrName + "\"", [&](const Look& look) {
    // Each look shifts the last position into `before`, so at least two looks are needed. A target
    // that vanishes in between starts the comparison afresh.
    const std::optional<Look::Target> before = std::exchange(now, look.Find(textOrName));
    return before && now && glm::distance(before->position, now->position) < RESTING_DISTANCE;
  });
  return *now;
}

void Driver::Tap(const std::string& textOrName) { TapAt(WaitFor(textOrName).position); }

void Driver::TapAt(Vec2 position) {
  // Each phase gets a frame of its own, because a touch takes effect only in the next step.
  for (const char* phase : {"down", "up"}) {
    Touch(phase, position);
    Step(FRAME_SECONDS);
  }
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Touch("down", from);
  Step(FRAME_SECONDS);
  // The default 0.3 seconds make 9 moves; rounding absorbs the inexact division. At least one move
  // is made, so a drag of no duration still arrives at `to`.
  const int moves = std::max<int>(std::lround(seconds / FRAME_SECONDS), 1);
  for (int move = 1; move <= moves; ++move) {
    Touch("move", Engine::Lerp(from, to, static_cast<float>(move) / moves));
    Step(FRAME_SECONDS);
  }
  Touch("up", to);
  Step(FRAME_SECONDS);
}

void Driver::Touch(const std::string& phase, Vec2 position, int finger) {
  Ask(Request("touch", {{"phase", phase}, {"x", position.x}, {"y", position.y}, {"finger", finger}}));
}

void Driver::Key(const std::string& name, bool down) { Ask(Request("key", {{"name", name}, {"down", down}})); }

void Driver::Press(const std::string& key) {
  for (const bool down : {true, false}) {
    Key(key, down);
    Step(FRAME_SECONDS);
  }
}

void Driver::Type(const std::string& text) {
  Ask(Request("type", {{"text", text}}));
  Step(FRAME_SECONDS);
}

void Driver::SetOnline(bool online) { Ask(Request("device", {{"online", online}})); }
void Driver::SetFreeMegabytes(int megabytes) { Ask(Request("device", {{"freeMegabytes", megabytes}})); }
void Driver::Shot(const std::filesystem::path& file) { Ask(Request("shot", {{"path", file}})); }

std::optional<std::string> Driver::Stored(const std::string& key) {
  const json value = json::parse(Ask(Request("stored", {{"key", key}})))["value"];
  if (value.is_null()) return std::nullopt;
  // A text comes back without JSON quotes, while a number such as 3 becomes "3".
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::vector<Engine::Vec3> Driver::Find(const std::string& name) {
  const json answer = json::parse(Ask(Request("find", {{"name", name}})));
  std::vector<Engine::Vec3> found;
  for (const json& each : answer["found"]) found.emplace_back(each["x"], each["y"], each["z"]);
  return found;
}

std::vector<Found> Driver::Objects(const std::string& name) {
  const json answer = json::parse(Ask(Request("find", {{"name", name}})));
  std::vector<Found> found;
  for (const json& each : answer["found"]) {
    found.push_back({.path = each["path"],
                     .id = each["id"],
                     .parent = each["parent"].is_null() ? 0u : each["parent"].get<unsigned>(),
                     .at = {each["x"], each["y"], each["z"]},
                     .yaw = each["yaw"]});
  }
  return found;
}

Reach Driver::Reaches(Vec2 at) {
  const json answer = json::parse(Ask(Request("hit", {{"x", at.x}, {"y", at.y}})));
  // Null becomes an empty path. The three calls below must keep the order of Reach's members.
  const auto path = [&](const char* key) { return answer[key].is_null() ? "" : answer[key].get<std::string>(); };
  return {path("press"), path("drag"), path("through")};
}

std::vector<Call> Driver::Calls() {
  const json answer = json::parse(Ask(Request("calls")));
  std::vector<Call> calls;
  // The arguments stay JSON text in compact form, so a comparison must have no spaces between the
  // items.
  for (const json& call : answer["calls"]) calls.push_back({call["method"], call["args"].dump()});
  return calls;
}

}  // namespace Testing
