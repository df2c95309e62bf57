/*
 * Answers requests, each a line of JSON whose "do" names an operation, with one line of JSON.
 * Session::Answer looks the operation up, merges its result into the answer and turns exceptions
 * into an error answer. Operations that need the runtime or the recorded device calls are methods
 * of Session; the others are free functions over the engine's global state. Time passes only in
 * step, tap, frames and away, so input fed by touch, key or type needs one of these after it to
 * take effect.
 */
#include "Session.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "Look.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Model.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Overlay.h"
#include "engine/storage/Store.h"

namespace Drive {
namespace {

using namespace Engine;
using Json = nlohmann::ordered_json;
using RealClock = std::chrono::steady_clock;

constexpr double TAP_SECONDS = 0.1;

// Read anew at each use, since the app may change its frame rate while it runs.
double FrameSeconds() { return 1.0 / Time::FrameRate(); }

/// Between the driver's pixels, from the top left, and the engine's; either way.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

// An unknown name throws, and Answer passes the message on to whoever asked. Used for touch
// phases, keys and the operations themselves.
template <class T>
T Choose(const std::string& name, const std::map<std::string, T>& choices) {
  const auto found = choices.find(name);
  if (found == choices.end()) throw std::invalid_argument("unknown name \"" + name + "\"");
  return found->second;
}

// Feeds one phase of a touch. A drag is made of several requests, down, move and up, with the same
// finger and steps in between; the finger is 0 if none is given.
Json Touch(const Json& request) {
  const auto phase = Choose<TouchPhase>(
      request.at("phase"), {{"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}});
  const Vec2 position(request.at("x").get<float>(), request.at("y").get<float>());
  Input::Feed(Input::TouchEvent{request.value("finger", 0), phase, Flipped(position)});
  return {};
}

Json PressKey(const Json& request) {
  const auto key = Choose<Key>(request.at("name"), {{"back", Key::Back},
                                                    {"left", Key::Left},
                                                    {"right", Key::Right},
                                                    {"up", Key::Up},
                                                    {"down", Key::Down},
                                                    {"submit", Key::Submit},
                                                    {"jump", Key::Jump},
                                                    {"backspace", Key::Backspace}});
  // Without "down", a whole key stroke.
  Input::Feed(Input::KeyEvent{key, request.value("down", true)});
  // So no "down" sends a press and a release, true sends only the press, and false only the
  // release.
  if (!request.contains("down")) Input::Feed(Input::KeyEvent{key, false});
  return {};
}

Json Type(const Json& request) {
  Input::Feed(Input::TextEvent{request.at("text")});
  return {};
}

Json Look(const Json&) {
  Json scenes = Json::array(), texts = Json::array(), targets = Json::array();
  for (const Scene& scene : Stage::Loaded()) scenes.push_back(scene.Name());
  for (const auto& [text, box, clipped] : SeenTexts()) {
    // The engine's y grows upwards, so the top edge is max.y. On a screen 1000 high, a box from y
    // 200 to 300 is reported at y 700 with height 100.
    const glm::ivec2 corner = glm::round(Flipped({box.min.x, box.max.y}));
    const glm::ivec2 size = glm::round(box.Size());
    texts.push_back(
        {{"text", text}, {"x", corner.x}, {"y", corner.y}, {"w", size.x}, {"h", size.y}, {"clipped", clipped}});
  }
  for (const auto& [name, text, position] : Targets()) {
    const glm::ivec2 point = Flipped(position);
    targets.push_back({{"name", name}, {"text", text}, {"x", point.x}, {"y", point.y}});
  }
  // The point of view: the virtual camera that the main camera shows, or the main camera itself.
  Json camera;
  // Without a main camera the value stays null.
  if (const Ref<Camera> main = Camera::Main()) {
    const Ref<CameraRig> rig = main->Object().Get<CameraRig>();
    camera = rig && rig->LiveCamera() ? rig->LiveCamera()->Object().Path() : main->Object().Path();
  }
  return {{"scenes", scenes},
          {"active", Stage::Active().Name()},
          {"camera", camera},
          {"overlay", Overlay::Name().empty() ? Json() : Json(Overlay::Name())},
          {"texts", texts},
          {"targets", targets},
          {"sounds", Audio::PlayingClips()},
          {"errors", Log::Errors()},
          {"held",
           {{"pages", Texture::PagesHeld()}, {"models", Model::CachedCount()}, {"programs", Draw3D::ProgramsKept()}}}};
}

Json Shot(const Json& request) {
  const std::string path = request.at("path");
  // Flushed within the expression, so that a write that fails late, as on a full disk, still shows
  // in the stream's state when it is tested.
  if (!(std::ofstream(path, std::ios::binary) << Screen::Capture().EncodePng() << std::flush)) {
    throw std::runtime_error("cannot write " + path);
  }
  return {};
}

Json Stored(const Json& request) {
  const std::optional<Store::Value> value = Store::Get(request.at("key"));
  // The visit turns whichever type is held into its JSON form; a key that is not stored gives
  // null.
  return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

/// Where in the world the active objects of a name stand, as a player sees where things are.
Json Find(const Json& request) {
  const std::string name = request.at("name");
  Json found = Json::array();
  // A std::function, because the lambda has to call itself by name.
  const std::function<void(Node)> visit = [&](Node node) {
    // Leaves out the whole branch, as children of an inactive object are not active either.
    if (!node.IsActiveSelf()) return;
    if (node.Name() == name) {
      const Vec3 at = node.WorldPosition();
      // Which way it faces on the ground, as a compass would read its front.
      const Vec3 front = node.WorldOrientation() * Vec3(0, 0, 1);
      const Node parent = node.Parent();
      // "parent" is the parent's "id", so results can be related to each other, and is null at a
      // root. The yaw is 0 for a front along +z and 90 along +x.
      found.push_back({{"path", node.Path()},
                       {"id", node.TrackingHandle().index},
                       {"parent", parent ? Json(parent.TrackingHandle().index) : Json()},
                       {"x", at.x},
                       {"y", at.y},
                       {"z", at.z},
                       {"yaw", glm::degrees(std::atan2(front.x, front.z))}});
    }
    for (const Node child : node.Children()) visit(child);
  };
  visit(Stage::Persistent().Root());
  for (const Scene& scene : Stage::Loaded()) visit(scene.Root());
  return {{"found", found}};
}

/// What a finger put down at a point would reach: the interface, and the world through it.
Json HitAt(const Json& request) {
  const Pointer::Hit hit = Pointer::HitTest(Flipped({request.at("x").get<float>(), request.at("y").get<float>()}));
  const auto path = [](Node node) { return node ? Json(node.Path()) : Json(); };
  return {{"press", path(hit.press)}, {"drag", path(hit.drag)}, {"through", path(hit.pressThrough)}};
}

Json SetDevice(const Json& request) {
  // A setting that is not named stays as it is. The test must come first, as reading an absent key
  // of a const object this way is undefined.
  if (request.contains("online")) Device::SetOnline(request["online"]);
  if (request.contains("freeMegabytes")) Device::SetFreeMegabytes(request["freeMegabytes"]);
  return {};
}

std::map<std::string, Store::Value> ReadStoreValues(const std::string& json) {
  // Parsing without exceptions yields a discarded value for malformed text. That is not an object
  // either, so both mistakes end in the same message.
  const Json object = Json::parse(json, nullptr, false);
  if (!object.is_object()) throw std::invalid_argument("--store: expected a file with a JSON object");
  std::map<std::string, Store::Value> values;
  for (const auto& [key, value] : object.items()) {
    // Integers are tested before numbers in general, since they are both and would become floats.
    // So 12 is kept as an int, true as 1, 0.5 as a float, and an object as its JSON text.
    if (value.is_number_integer() || value.is_boolean()) {
      values[key] = value.get<int>();
    } else if (value.is_number()) {
      values[key] = value.get<float>();
    } else {
      // A record may be given as it is, to spare the escaping.
      values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  }
  return values;
}

}  // namespace

// Parses only for the exception, so that a bad file is refused while the options are read and not
// once the app is starting.
void CheckStoreValues(const std::string& json) { ReadStoreValues(json); }

void FillStore(const std::string& json) {
  for (auto& [key, value] : ReadStoreValues(json)) Store::Set(key, std::move(value));
}

Session::Session(Runtime& runtime) : runtime_(runtime) {
  // Calls are gathered from construction on, in the order they are made, for the "calls" operation
  // to list.
  Device::onCall.Connect(this, [this](const std::string& method, const std::string& arguments) {
    calls_.emplace_back(method, arguments);
  });
}

// Steps whole frames until the time is used up, rounding up: at 30 frames per second, 0.05 seconds
// take two frames. Stops early if the app quits.
void Session::RunFor(double seconds) {
  // Subtracting frames leaves rounding errors. Without the tolerance, a tiny rest after the last
  // frame could cost one frame more.
  constexpr double TOLERANCE = 1e-6;
  while (seconds > TOLERANCE && !Runtime::HasQuit()) {
    const double frame = FrameSeconds();
    // Taken before the step, so that the time the step itself needs counts towards the frame.
    const auto due = RealClock::now() + std::chrono::duration<double>(frame);
    runtime_.Step(frame);
    // The stepped clock normally runs as fast as it can. While something outside the app is
    // awaited, frames keep to real time, or much stepped time would pass before the outside could
    // answer.
    if (Runtime::IsWaitingForOutside()) std::this_thread::sleep_until(due);
    seconds -= frame;
  }
}

Json Session::Step(const Json& request) {
  RunFor(request.value("seconds", FrameSeconds()));
  return {};
}

Json Session::Tap(const Json& request) {
  const std::string wanted = request.at("target");
  for (const Target& target : Targets()) {
    // Matches the visible text or the end of the path at a whole name: "Play" finds "Menu/Play"
    // but not "Menu/AutoPlay". The added slash lets a full path match as well. The first match is
    // tapped.
    if (target.text != wanted && !("/" + target.name).ends_with("/" + wanted)) continue;
    // Both events use the point found before the press, even if the target moves meanwhile. Time
    // runs after each, so the app sees the finger held and then handles the release.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Input::Feed(Input::TouchEvent{0, phase, target.position});
      RunFor(TAP_SECONDS);
    }
    return {};
  }
  throw std::invalid_argument("there is no target \"" + wanted + "\"");
}

// Measures frames one by one, drawing included. Coverage is given in screens: a blended value of 2
// means that as many pixels were blended as two full screens hold.
Json Session::Frames(const Json& request) {
  std::vector<double> milliseconds, blended, opaque;
  const double screen = Screen::Size().x * Screen::Size().y;
  for (int count = request.value("count", 1); count > 0 && !Runtime::HasQuit(); --count) {
    const auto start = RealClock::now();
    // The painter's counters keep adding up, so a frame's share is the difference.
    const Painter::Coverage before = Painter::Covered();
    runtime_.StepAndDraw(FrameSeconds());
    // Taken before any wait below, so that sleeping does not count as work.
    milliseconds.push_back(std::chrono::duration<double, std::milli>(RealClock::now() - start).count());
    blended.push_back((Painter::Covered().blended - before.blended) / screen);
    opaque.push_back((Painter::Covered().opaque - before.opaque) / screen);
    if (Runtime::IsWaitingForOutside())
      std::this_thread::sleep_until(start + std::chrono::duration<double>(FrameSeconds()));
  }
  return {{"ms", milliseconds}, {"blended", blended}, {"opaque", opaque}};
}

Json Session::Away(const Json& request) {
  runtime_.StepAway(request.at("seconds").get<double>());
  return {};
}

// The list is not emptied, so every request returns all calls so far. Arguments must be JSON text;
// if one entry does not parse, the request fails as a whole.
Json Session::Calls(const Json&) {
  Json calls = Json::array();
  for (const auto& [method, arguments] : calls_)
    calls.push_back({{"method", method}, {"args", Json::parse(arguments)}});
  return {{"calls", calls}};
}

std::string Session::Answer(const std::string& line) {
  using Operation = std::function<Json(const Json&)>;
  Json answer{{"ok", true}};
  try {
    const Json request = Json::parse(line);
    const auto operation = Choose<Operation>(request.at("do"), {{"step", std::bind_front(&Session::Step, this)},
                                                                {"tap", std::bind_front(&Session::Tap, this)},
                                                                {"frames", std::bind_front(&Session::Frames, this)},
                                                                {"calls", std::bind_front(&Session::Calls, this)},
                                                                {"away", std::bind_front(&Session::Away, this)},
                                                                {"touch", Touch},
                                                                {"key", PressKey},
                                                                {"type", Type},
                                                                {"look", Look},
                                                                {"shot", Shot},
                                                                {"stored", Stored},
                                                                {"find", Find},
                                                                {"hit", HitAt},
                                                                {"device", SetDevice}});
    // An operation with nothing to tell returns null, which is not merged, and the answer is just
    // "ok". A result may add keys or replace those already there.
    if (const Json result = operation(request); result.is_object()) answer.update(result);
    if (Runtime::HasQuit()) answer["quit"] = true;
  } catch (const std::exception& error) {
    // Replaces the whole answer, so no part of a result stays next to the error. Malformed JSON,
    // missing or mistyped fields, unknown names and failures within an operation all end here, and
    // the session goes on.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // The negative indent keeps the answer on one line, which the exchange by lines needs. Invalid
  // UTF-8, as an object's name might hold, is replaced; by default it would throw, and here
  // outside the try.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Drive
