// How Json.h takes values apart. Each type has one small function that serves both reading and writing through the
// `Archive` interface, so the JSON library is compiled only once. Features include Json.h.
#pragma once

#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

namespace Engine::Json {

class Archive;

/// A value of any type, and the function that knows the type.
struct Slot {
  void* value;
  void (*transfer)(Archive&, void*);

  void Transfer(Archive& archive) const { transfer(archive, value); }
};

template <class T>
void Transfer(Archive& archive, T& value);

/// One class that a list of pointers to `Base` may hold, by the name that its items carry in "$type".
template <class Base>
struct Kind {
  std::string_view name;
  const std::type_info* type;
  std::unique_ptr<Base> (*make)();
};

template <class Base, class Derived>
Kind<Base> KindOf(std::string_view name) {
  return {name, &typeid(Derived), []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); }};
}

/// Writing never changes the value, which is why it may be const.
template <class T>
Slot SlotOf(const T& value) {
  return {const_cast<T*>(&value), [](Archive& archive, void* erased) { Transfer(archive, *static_cast<T*>(erased)); }};
}

/// A record's members, without the braces around them.
template <class T>
Slot MembersOf(T& record) {
  return {&record, [](Archive& archive, void* erased) { static_cast<T*>(erased)->ListMembers(archive); }};
}

/// One entry of a record's list.
struct Member {
  /// The name of a base record, whose members go straight into the object at hand.
  static constexpr const char* INLINE = "";

  template <class T>
  Member(T& member) : slot(SlotOf(member)) {}
  Member(const char* name, Slot slot) : name(name), slot(slot) {}

  /// Null for the name that it has in the list.
  const char* name = nullptr;
  Slot slot;
};

/// A reader or a writer, standing at one value of a document. A reader takes null for zero or empty.
class Archive {
 public:
  enum class Shape { Null, Text, Array, Other };

  virtual bool IsReading() const = 0;
  /// What a reader stands at; `Other` for a writer.
  virtual Shape Peek() const = 0;
  /// Makes the read fail.
  virtual void Reject() = 0;

  virtual void Null() = 0;
  virtual void Value(bool& value) = 0;
  virtual void Value(int64_t& value) = 0;
  virtual void Value(float& value) = 0;
  virtual void Value(double& value) = 0;
  virtual void Value(std::string& value) = 0;

  /// Answers how many elements a reader has.
  virtual size_t BeginArray() = 0;
  virtual void Element(size_t index, Slot slot) = 0;
  virtual void EndArray() = 0;

  virtual void BeginObject() = 0;
  /// The names that a reader has.
  virtual std::vector<std::string> Names() const = 0;
  virtual void Field(std::string_view name, Slot slot) = 0;
  virtual void EndObject() = 0;

  /// `list` is the source text of `members`.
  void Members(std::string_view list, std::initializer_list<Member> members);
  void Compound(Vec2& value);
  void Compound(Vec3& value);
  void Compound(Color& value);
  void Compound(DateTime& value);

 protected:
  ~Archive() = default;

 private:
  void Components(std::string_view letters, std::initializer_list<float*> components);
};

enum class Missing { Zero, Keep };

std::string WriteSlot(Slot slot);
std::string WriteSlots(std::initializer_list<Slot> slots);
/// Logs why a read failed, unless `failure` is given to take the reason.
bool ReadSlot(std::string_view text, Slot slot, Missing missing, std::string* failure = nullptr);
bool ReadAssetSlot(const std::string& key, Slot slot);

template <class T>
void TransferInteger(Archive& archive, T& value) {
  auto wide = static_cast<int64_t>(value);
  archive.Value(wide);
  if (!archive.IsReading()) return;
  value = static_cast<T>(wide);
  if (static_cast<int64_t>(value) != wide) archive.Reject();
}

template <class T>
void TransferOptional(Archive& archive, T& value) {
  if (archive.IsReading()) {
    if (archive.Peek() == Archive::Shape::Null) return value.reset();
    if constexpr (requires { value.emplace(); }) {
      if (!value) value.emplace();
    } else {
      value = std::make_unique<typename T::element_type>();
    }
  }
  value ? Transfer(archive, *value) : archive.Null();
}

template <class T>
void TransferMap(Archive& archive, T& map) {
  using Key = typename T::key_type;
  constexpr bool TEXT_KEYS = std::is_same_v<Key, std::string>;
  archive.BeginObject();
  if (archive.IsReading()) {
    map.clear();
    for (const std::string& name : archive.Names()) {
      if constexpr (TEXT_KEYS) {
        archive.Field(name, SlotOf(map[name]));
      } else {
        int64_t number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error != std::errc() || *end) archive.Reject();
        archive.Field(name, SlotOf(map[static_cast<Key>(number)]));
      }
    }
  } else {
    for (const auto& [key, value] : map) {
      if constexpr (TEXT_KEYS) {
        archive.Field(key, SlotOf(value));
      } else {
        archive.Field(std::to_string(static_cast<int64_t>(key)), SlotOf(value));
      }
    }
  }
  archive.EndObject();
}

/// An item of a base's table; a name outside the table fails the read.
template <class Base>
void TransferTagged(Archive& archive, std::unique_ptr<Base>& value) {
  const auto kinds = Base::Kinds();
  if (!archive.IsReading() && !value) return archive.Null();
  archive.BeginObject();
  const Kind<Base>* kind = nullptr;
  if (archive.IsReading()) {
    std::string name;
    archive.Field("$type", SlotOf(name));
    for (const Kind<Base>& candidate : kinds) kind = candidate.name == name ? &candidate : kind;
    if (kind) value = kind->make();
  } else {
    for (const Kind<Base>& candidate : kinds) kind = *candidate.type == typeid(*value) ? &candidate : kind;
    if (kind) {
      std::string name(kind->name);
      archive.Field("$type", SlotOf(name));
    }
  }
  kind ? value->ListMembers(archive) : archive.Reject();
  archive.EndObject();
}

template <class T>
void TransferList(Archive& archive, T& list) {
  const size_t count = archive.BeginArray();
  if constexpr (requires { list.clear(); }) {
    if (archive.IsReading()) {
      list.clear();
      for (size_t i = 0; i < count; ++i) {
        typename T::value_type element{};
        archive.Element(i, SlotOf(element));
        list.insert(list.end(), std::move(element));
      }
      return archive.EndArray();
    }
  }
  size_t index = 0;
  for (const auto& element : std::as_const(list)) archive.Element(index++, SlotOf(element));
  archive.EndArray();
}

template <class T>
void Transfer(Archive& archive, T& value) {
  if constexpr (requires { value.ListMembers(archive); }) {
    archive.BeginObject();
    value.ListMembers(archive);
    archive.EndObject();
  } else if constexpr (requires { archive.Value(value); }) {
    archive.Value(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    TransferInteger(archive, value);
  } else if constexpr (requires { archive.Compound(value); }) {
    archive.Compound(value);
  } else if constexpr (requires { T::element_type::Kinds(); }) {
    TransferTagged(archive, value);
  } else if constexpr (requires { value.reset(); }) {
    TransferOptional(archive, value);
  } else if constexpr (requires { typename T::mapped_type; }) {
    TransferMap(archive, value);
  } else if constexpr (std::is_convertible_v<T&, std::string_view>) {
    // A literal or a view can only be written.
    std::string text(value);
    archive.IsReading() ? archive.Reject() : archive.Value(text);
  } else {
    static_assert(
        requires { value.begin(); }, "This type needs a KELVARO_RECORD.");
    TransferList(archive, value);
  }
}

}  // namespace Engine::Json
