/*
 * Checks state words and remote calls against a layout, and turns a whole table of layouts into
 * bytes and back. Encoding and decoding walk the fields in one order, so a change to one side
 * needs the same change to the other. Decoding throws on kinds and targets it does not know, so
 * the checks never meet an unknown kind in a decoded table.
 */
#include "engine/net/Schema.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/net/Wire.h"

namespace Engine::Net {

bool Layout::Allows(uint32_t index, int32_t value) const {
  if (index >= words.size()) return false;
  const WordRule& rule = words[index];
  switch (rule.kind) {
    case WordKind::Int:
      return true;
    case WordKind::Bool:
      return value == 0 || value == 1;
    case WordKind::Short:
      return value >= INT16_MIN && value <= INT16_MAX;
    case WordKind::Count:
      return value >= 0 && value <= rule.limit;
    case WordKind::CodePoint:
      // The range from 0xD800 to 0xDFFF holds the surrogates, which are no characters by
      // themselves.
      return value >= 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
  }
  return false;
}

size_t ArgSize(ArgKind kind) {
  switch (kind) {
    case ArgKind::Long:
      return 8;
    case ArgKind::Bool:
      return 1;
    default:
      return 4;
  }
}

// Components count from 0 but calls from 1: number 1 is calls[0]. The arguments lie packed without
// padding, so an Int and then a Bool must be exactly 5 bytes.
bool Layout::AllowsCall(uint32_t component, uint32_t number, uint8_t target, std::string_view args) const {
  if (component >= components.size() || number < 1 || number > components[component].calls.size()) return false;
  const CallRule& rule = components[component].calls[number - 1];
  if (rule.target != target) return false;
  size_t at = 0;
  for (const ArgKind kind : rule.args) {
    if (at + ArgSize(kind) > args.size()) return false;
    if (kind == ArgKind::Float) {
      float value;
      // Copied out because packed arguments need not be aligned for a float.
      std::memcpy(&value, args.data() + at, 4);
      if (!std::isfinite(value)) return false;
    } else if (kind == ArgKind::Bool && static_cast<uint8_t>(args[at]) > 1) {
      return false;
    }
    at += ArgSize(kind);
  }
  return at == args.size();
}

namespace {

void EncodeLayout(Writer& out, const Layout& layout) {
  out.U16(static_cast<uint16_t>(layout.words.size()));
  for (const WordRule& word : layout.words) out.U8(static_cast<uint8_t>(word.kind)).U16(word.limit);
  out.U8(static_cast<uint8_t>(layout.components.size()));
  for (const ComponentRule& component : layout.components) {
    out.U8(static_cast<uint8_t>(component.calls.size()));
    for (const CallRule& call : component.calls) {
      out.U8(call.target).U8(static_cast<uint8_t>(call.args.size()));
      for (const ArgKind arg : call.args) out.U8(static_cast<uint8_t>(arg));
    }
  }
}

Layout DecodeLayout(Reader& in) {
  Layout layout;
  layout.words.resize(in.U16());
  for (WordRule& word : layout.words) {
    const uint8_t kind = in.U8();
    // The bound is the last enumerator, so a kind added after CodePoint is refused until this line
    // names it.
    if (kind > static_cast<uint8_t>(WordKind::CodePoint)) throw std::invalid_argument("unknown word kind");
    word = {static_cast<WordKind>(kind), in.U16()};
  }
  layout.components.resize(in.U8());
  for (ComponentRule& component : layout.components) {
    component.calls.resize(in.U8());
    for (CallRule& call : component.calls) {
      call.target = in.U8();
      if (call.target > static_cast<uint8_t>(CallTarget::StateAuthority)) throw std::invalid_argument("unknown target");
      call.args.resize(in.U8());
      for (ArgKind& arg : call.args) {
        const uint8_t kind = in.U8();
        if (kind > static_cast<uint8_t>(ArgKind::Bool)) throw std::invalid_argument("unknown argument kind");
        arg = static_cast<ArgKind>(kind);
      }
    }
  }
  return layout;
}

}  // namespace

std::string Schema::Encode() const {
  Writer out;
  out.U16(static_cast<uint16_t>(templates.size()));
  for (size_t i = 0; i < templates.size(); ++i) {
    // Names and templates run in parallel, and Text throws for a name over 255 bytes.
    out.Text(names[i]);
    EncodeLayout(out, templates[i]);
  }
  out.U16(static_cast<uint16_t>(sceneObjects.size()));
  for (const Layout& layout : sceneObjects) EncodeLayout(out, layout);
  return out.Take();
}

Schema Schema::Decode(std::string_view bytes) {
  Reader in(bytes);
  Schema schema;
  const uint16_t templates = in.U16();
  for (uint16_t i = 0; i < templates; ++i) {
    schema.names.emplace_back(in.Text());
    schema.templates.push_back(DecodeLayout(in));
  }
  const uint16_t sceneObjects = in.U16();
  for (uint16_t i = 0; i < sceneObjects; ++i) schema.sceneObjects.push_back(DecodeLayout(in));
  in.End();
  return schema;
}

// Id 1 is element 0; id 0 and ids past the end give null. The pointer goes into the vector, so it
// holds only until sceneObjects changes.
const Layout* Schema::SceneLayout(uint32_t objectId) const {
  if (objectId == 0 || objectId > sceneObjects.size()) return nullptr;
  return &sceneObjects[objectId - 1];
}

// This is 64-bit FNV-1a: each byte is mixed in before the multiplication. The cast matters where
// char is signed, since a byte of 0x80 or more would be sign-extended and flip the upper bits too.
uint64_t Fingerprint(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const char byte : bytes) {
    hash ^= static_cast<uint8_t>(byte);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

}  // namespace Engine::Net
