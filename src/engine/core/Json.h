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
// Members are written in the order listed. Reading ignores unknown members. Text that is not JSON, or a value of the
// wrong type, fails the whole read with a warning; nothing here throws.
#pragma once

#include "engine/core/JsonArchive.h"

/// Goes in the public part of a struct, after its members.
#define KELVARO_RECORD(...) \
  void ListMembers(::Engine::Json::Archive& archive_) { archive_.Members(#__VA_ARGS__, {__VA_ARGS__}); }

namespace Engine::Json {

/// A member whose stored name differs from its own.
template <class T>
Member Named(const char* name, T& member) {
  return {name, SlotOf(member)};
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
