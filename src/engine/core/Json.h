// Records as JSON. A record is a plain struct that lists its members once, for both reading and writing:
//
//   struct Episode : Item {
//     int id = 0;
//     std::string thumbPath;
//     std::optional<std::vector<std::string>> tags;
//     KELVARO_RECORD(Json::Base<Item>(this), id, Json::Named("thumb", thumbPath), tags)
//   };
//
//   std::string text = Json::Write(episode);
//   std::optional<Episode> stored = Json::Read<Episode>(text);
//   Tuning tuning = Json::LoadAsset<Tuning>("Runner/tuning");
//
// A member, or a whole document, can be: a bool, number or text; an enum, as its number; an optional or a smart
// pointer, null when absent; a vector, deque, set or std::array; a map whose keys are texts, integers or enums; a Vec2
// or Vec3, as {"x":1,"y":2} or [1,2]; a Color, as {"r":1,"g":1,"b":1,"a":1} or "#RRGGBB"; a DateTime; a record.
//
// An enumeration, a list of them or a map keyed by one can be spelled by the values' names instead (`ByName`). A list
// of pointers to a base whose items carry their class's name in "$type" reads and writes every class of its table:
//
//   struct Shape { virtual ~Shape() = default; virtual void ListMembers(Json::Archive&) = 0;
//                  static std::span<const Json::Kind<Shape>> Kinds(); };
//   std::vector<std::unique_ptr<Shape>> shapes;  // [{"$type": "Circle", "radius": 2}]
//
// Members are written in the order listed. Reading ignores unknown members. Text that is not JSON, or a value of the
// wrong type, fails the whole read with a warning; nothing here throws.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/core/JsonArchive.h"

/// Goes in the public part of a struct, after its members.
#define KELVARO_RECORD(...) \
  void ListMembers(::Engine::Json::Archive& archive_) { archive_.Members(#__VA_ARGS__, {__VA_ARGS__}); }

/// As `KELVARO_RECORD`, in a class of a kind table, whose base declares `ListMembers` virtual.
#define KELVARO_KIND_RECORD(...) \
  void ListMembers(::Engine::Json::Archive& archive_) override { archive_.Members(#__VA_ARGS__, {__VA_ARGS__}); }

namespace Engine::Json {

/// A member whose stored name differs from its own.
template <class T>
Member Named(const char* name, T& member) {
  return {name, SlotOf(member)};
}

/// The names of an enumeration's values, in order, which it declares beside itself for `ByName`:
///
///   std::span<const std::string_view> NamesOf(Weather);
template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
  { NamesOf(value) } -> std::convertible_to<std::span<const std::string_view>>;
};

template <NamedEnum Enum>
std::string_view NameOf(Enum value) {
  const auto names = NamesOf(value);
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names[index] : std::string_view();
}

template <NamedEnum Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
  const auto names = NamesOf(Enum{});
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

template <class T>
void TransferByName(Archive& archive, T& value) {
  if constexpr (NamedEnum<T>) {
    std::string text(NameOf(value));
    archive.Value(text);
    const std::optional<T> named = EnumNamed<T>(text);
    if (!named) return archive.Reject();
    if (archive.IsReading()) value = *named;
  } else if constexpr (requires { typename T::mapped_type; }) {
    static_assert(NamedEnum<typename T::key_type>, "Only a map keyed by a named enumeration has names.");
    archive.BeginObject();
    if (archive.IsReading()) {
      value.clear();
      for (const std::string& name : archive.Names()) {
        const auto key = EnumNamed<typename T::key_type>(name);
        if (!key) {
          archive.Reject();
          break;
        }
        archive.Field(name, SlotOf(value[*key]));
      }
    } else {
      for (const auto& [key, mapped] : value) archive.Field(NameOf(key), SlotOf(mapped));
    }
    archive.EndObject();
  } else {
    using Element = typename T::value_type;
    const auto slot = [](Element& element) -> Slot {
      return {&element,
              [](Archive& archive, void* erased) { TransferByName(archive, *static_cast<Element*>(erased)); }};
    };
    const size_t count = archive.BeginArray();
    if (archive.IsReading()) value.assign(count, Element{});
    for (size_t i = 0; i < value.size(); ++i) archive.Element(i, slot(value[i]));
    archive.EndArray();
  }
}

/// A member that content spells by its values' names, since people edit it.
template <class T>
Member ByName(const char* name, T& member) {
  return {name, {&member, [](Archive& archive, void* erased) { TransferByName(archive, *static_cast<T*>(erased)); }}};
}

/// All the members of a base record.
template <class T>
Member Base(T* record) {
  return {Member::INLINE, MembersOf(*record)};
}

template <class T>
std::string Write(const T& value) {
  return WriteSlot(SlotOf(value));
}

/// An array of values of any types, such as the arguments of a call.
template <class... T>
std::string WriteArray(const T&... values) {
  return WriteSlots({SlotOf(values)...});
}

/// For what was stored or served: a listed member that is missing or null is left zero, empty or absent, whatever its
/// default in the struct.
template <class T>
std::optional<T> Read(std::string_view text) {
  T value{};
  if (!ReadSlot(text, SlotOf(value), Missing::Zero)) return std::nullopt;
  return value;
}

/// The same for a file that the user gave, whose fault is theirs to hear of: the reason goes into `failure`, not the
/// log.
template <class T>
std::optional<T> Read(std::string_view text, std::string& failure) {
  T value{};
  if (!ReadSlot(text, SlotOf(value), Missing::Zero, &failure)) return std::nullopt;
  return value;
}

/// For content and settings: a missing member keeps the value that it has in `defaults`.
template <class T>
std::optional<T> ReadOver(std::string_view text, T defaults = {}) {
  if (!ReadSlot(text, SlotOf(defaults), Missing::Keep)) return std::nullopt;
  return defaults;
}

/// Reads a text asset over the struct's defaults. If it is missing or does not fit, logs an error and gives those.
template <class T>
T LoadAsset(const std::string& key) {
  T value{};
  if (!ReadAssetSlot(key, SlotOf(value))) return T{};
  return value;
}

}  // namespace Engine::Json
