/*
 * Turns a JSON asset into an `Animation` and tests the conditions of its transitions. `Load`
 * parses the text, and the readers then descend from clips to tracks to keys, with `ListOf`
 * applying one reader to each item of a list. They report bad input by throwing, and `Load` alone
 * catches it, so a single bad key discards the whole animation rather than leaving half of one.
 */
#include "engine/animation/Animation.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

// Keys are lists of mixed types and enums go by name, which records cannot express; so this reads the JSON itself.
namespace Engine {
namespace {

using Document = nlohmann::json;

/// In the order of their enums.
constexpr std::array CHANNEL_NAMES{
    "Position",  "X",         "Y",     "Z",      "WorldPosition", "WorldX",   "WorldY", "AnchoredPosition",
    "AnchoredX", "AnchoredY", "Scale", "ScaleX", "ScaleY",        "Rotation", "Angle",  "Size",
    "Alpha",     "Color",     "Active"};
// Catches a channel added without a name, but not two names in the wrong order.
static_assert(CHANNEL_NAMES.size() == static_cast<size_t>(Channel::Active) + 1);
constexpr std::array COMPARISON_NAMES{"True", "False", "Above", "Below", "Equal"};

template <class T>
T Known(std::optional<T> value, const std::string& name) {
  if (!value) throw std::invalid_argument(fmt::format("\"{}\" means nothing here", name));
  return *value;
}

// The position in the list becomes the enum's value: "Y" stands at index 2 and so gives the
// channel numbered 2. An unlisted name throws.
template <class Enum>
Enum Named(const auto& names, const std::string& name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return Known(found == names.end() ? std::nullopt : std::optional(Enum(found - names.begin())), name);
}

// A missing member gives an empty list. Order is kept, which matters for keys and for transitions,
// where the first match wins.
template <class T>
std::vector<T> ListOf(const Document& parent, const char* member, T (*read)(const Document&)) {
  std::vector<T> list;
  for (const Document& item : parent.value(member, Document::array())) list.push_back(read(item));
  return list;
}

// The JSON type alone decides how a value is read, whatever the channel. A list shorter than two
// throws through `at`, and items past the third are ignored.
ChannelValue ReadValue(const Document& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return Known(Color::Parse(value.get<std::string>()), value);
  if (value.size() == 2) return {value.at(0).get<double>(), value.at(1).get<double>()};
  return {value.at(0).get<double>(), value.at(1).get<double>(), value.at(2).get<double>()};
}

Keyframe ReadKey(const Document& list) {
  Keyframe key{list.at(0), ReadValue(list.at(1))};
  // Without a third item the key keeps the default ease of `Keyframe`.
  if (list.size() > 2) key.ease = Known(ParseEase(list.at(2).get<std::string>()), list.at(2));
  return key;
}

// Keys are taken in the order written and not sorted, though sampling depends on rising times.
AnimationTrack ReadTrack(const Document& track) {
  return {track.value("path", ""), Named<Channel>(CHANNEL_NAMES, track.at("channel")), ListOf(track, "keys", ReadKey)};
}

Flipbook ReadFlipbook(const Document& book) {
  return {book.value("path", ""), book.at("sprites"), book.value("framesPerSecond", Flipbook().framesPerSecond)};
}

AnimationEvent ReadEvent(const Document& event) { return {event.at("time"), event.at("name")}; }

AnimationClip ReadClip(const Document& clip) {
  // Only the name is required. A length of 0 is replaced by the `Animator`, which works it out
  // from the clip's contents.
  return {.name = clip.at("name"),
          .seconds = clip.value("seconds", 0.0f),
          .loop = clip.value("loop", false),
          .speed = clip.value("speed", 1.0f),
          .tracks = ListOf(clip, "tracks", ReadTrack),
          .flipbooks = ListOf(clip, "flipbooks", ReadFlipbook),
          .events = ListOf(clip, "events", ReadEvent)};
}

AnimationCondition ReadCondition(const Document& test) {
  // With just a parameter, the test is whether it is true.
  return {test.at("parameter"), Named<Is>(COMPARISON_NAMES, test.value("is", "True")), test.value("value", 0.0f)};
}

AnimationTransition ReadTransition(const Document& transition) {
  return {.from = transition.value("from", ""),
          .to = transition.at("to"),
          .trigger = transition.value("trigger", ""),
          .when = ListOf(transition, "when", ReadCondition),
          .exitTime = transition.value("exitTime", 0.0f),
          .blend = transition.value("blend", 0.0f)};
}

}  // namespace

Animation Animation::Load(const std::string& key) {
  const std::string text = Assets::LoadText(key);
  // Returns before the parser, which would throw on empty text.
  if (text.empty()) return {};
  try {
    const Document document = Document::parse(text);
    return {ListOf(document, "clips", ReadClip), ListOf(document, "transitions", ReadTransition)};
  } catch (const std::exception& fault) {
    Log::Error("The animation \"{}\" is malformed: {}", key, fault.what());
    return {};
  }
}

// `True` accepts anything but 0, negative numbers included. `Equal`, the default branch, compares
// exactly, so it suits set values better than computed ones.
bool Holds(const AnimationCondition& condition, float value) {
  switch (condition.is) {
    case Is::True:
      return value != 0;
    case Is::False:
      return value == 0;
    case Is::Above:
      return value > condition.value;
    case Is::Below:
      return value < condition.value;
    default:
      return value == condition.value;
  }
}

}  // namespace Engine
