// The shape of every networked object that a session may hold: which words it has and what each may hold, and which
// calls each of its components takes. Peers send theirs when they join, and meet only peers whose table is the same;
// the relay checks every message against it, so that no peer can make others build or hold what the table forbids.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Net {

/// What one word of state may hold.
enum class WordKind : uint8_t {
  Int = 0,
  Bool = 1,       // 0 or 1
  Short = 2,      // a 16-bit integer
  Count = 3,      // from 0 to the word's limit: the length of a text, the size of a dictionary
  CodePoint = 4,  // a Unicode scalar value
};

struct WordRule {
  WordKind kind = WordKind::Int;
  uint16_t limit = 0;
  bool operator==(const WordRule&) const = default;
};

/// What one argument of a remote call is.
enum class ArgKind : uint8_t { Int = 0, Long = 1, Float = 2, Bool = 3 };

struct CallRule {
  uint8_t target = 0;  // a `CallTarget`
  std::vector<ArgKind> args;
  bool operator==(const CallRule&) const = default;
};

struct ComponentRule {
  std::vector<CallRule> calls;
  bool operator==(const ComponentRule&) const = default;
};

struct Layout {
  std::vector<WordRule> words;
  std::vector<ComponentRule> components;
  bool operator==(const Layout&) const = default;

  bool Allows(uint32_t index, int32_t value) const;
  /// Whether the bytes are the arguments of that call, each within its kind, floats finite.
  bool AllowsCall(uint32_t component, uint32_t number, uint8_t target, std::string_view args) const;
};

struct Schema {
  /// The networked templates, by their index in the table.
  std::vector<std::string> names;
  std::vector<Layout> templates;
  /// The objects of the scene, in build order: ids 1, 2 and so on.
  std::vector<Layout> sceneObjects;

  std::string Encode() const;
  /// Throws on anything malformed.
  static Schema Decode(std::string_view bytes);
  /// The layout of an object id's kind, or null.
  const Layout* SceneLayout(uint32_t objectId) const;
};

/// The size in bytes of a call's arguments.
size_t ArgSize(ArgKind kind);
uint64_t Fingerprint(std::string_view bytes);

}  // namespace Engine::Net
