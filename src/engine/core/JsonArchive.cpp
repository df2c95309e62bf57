/*
 * Implements the parts of the archive interface that are the same for reading and writing.
 * `Members` pairs each member of a record with its name, cut from the source text of the macro's
 * arguments, and the compound types are reduced to numbers or text.
 */
#include "engine/core/JsonArchive.h"

namespace Engine::Json {
namespace {

/// Takes the text up to the next comma that is not within brackets or quotes.
std::string_view TakeEntry(std::string_view& list) {
  size_t end = 0;
  bool quoted = false;
  // For `id, Json::Named("thumb", thumbPath), tags` this stops at the first and third commas only,
  // as the second is at depth 1.
  for (int depth = 0; end < list.size() && (list[end] != ',' || depth > 0 || quoted); ++end) {
    if (list[end] == '"') quoted = !quoted;
    if (!quoted) depth += (list[end] == '(' || list[end] == '<') - (list[end] == ')' || list[end] == '>');
  }
  std::string_view entry = list.substr(0, end);
  list.remove_prefix(std::min(end + 1, list.size()));
  if (entry.starts_with(' ')) entry.remove_prefix(1);
  if (entry.ends_with(' ')) entry.remove_suffix(1);
  return entry;
}

}  // namespace

void Archive::Members(std::string_view list, std::initializer_list<Member> members) {
  for (const Member& member : members) {
    // An entry is taken even for a member that brings its own name; otherwise the names after it
    // would shift by one.
    const std::string_view listed = TakeEntry(list);
    const std::string_view name = member.name ? member.name : listed;
    name == Member::INLINE ? member.slot.Transfer(*this) : Field(name, member.slot);
  }
}

// A reader follows the form that it finds, [1,2] or {"x":1,"y":2}. Components that are absent are
// treated like missing members.
void Archive::Components(std::string_view letters, std::initializer_list<float*> components) {
  const bool listed = Peek() == Shape::Array;
  listed ? static_cast<void>(BeginArray()) : BeginObject();
  size_t index = 0;
  for (float* component : components) {
    listed ? Element(index, SlotOf(*component)) : Field(letters.substr(index, 1), SlotOf(*component));
    ++index;
  }
  listed ? EndArray() : EndObject();
}

void Archive::Compound(Vec2& value) { Components("xy", {&value.x, &value.y}); }

void Archive::Compound(Vec3& value) { Components("xyz", {&value.x, &value.y, &value.z}); }

void Archive::Compound(Color& value) {
  if (Peek() != Shape::Text) return Components("rgba", {&value.r, &value.g, &value.b, &value.a});
  std::string text;
  Value(text);
  const std::optional<Color> parsed = Color::Parse(text);
  if (!parsed) return Reject();
  value = *parsed;
}

void Archive::Compound(DateTime& value) {
  std::string text = value.ToString();
  Value(text);
  if (!IsReading()) return;
  // Null must not reach the parser: the reader has turned it into an empty text, while here it
  // stands for the default time.
  const std::optional<DateTime> parsed = Peek() == Shape::Null ? DateTime() : DateTime::Parse(text);
  if (!parsed) return Reject();
  value = *parsed;
}

}  // namespace Engine::Json
