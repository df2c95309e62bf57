// Weak references. Anything derived from `Tracked` can be pointed at by a `Ref`, which tests false once the thing has
// gone and throws when it is used all the same:
//
//   Ref<Label> score = node.Add<Label>();
//   if (score) score->SetText("10");
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

class Tracked;

namespace Detail {

struct Slot {
  uint32_t generation = 1;
  Tracked* object = nullptr;
};

struct SlotTable {
  std::vector<Slot> slots{{}};  // Slot 0 stays empty: it is what a default handle names.
  std::vector<uint32_t> free;
};

// Never freed, because tracked statics are destroyed in no particular order.
inline SlotTable& slotTable = *new SlotTable;

[[noreturn]] void ThrowDeadReference(const char* mangledType);

}  // namespace Detail

/// A place in the table of living things, and the generation that lived there when the handle was made.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool IsAlive() const { return Detail::slotTable.slots[index].generation == generation; }
  bool operator==(const Handle&) const = default;
};

/// The base of everything that can be referred to weakly or own a callback. Objects and components are tracked; so may
/// be any plain class, whose callbacks then end with it.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Handle TrackingHandle() const { return handle_; }
  /// How the log names this thing.
  virtual std::string Describe() const;

 protected:
  /// Ends every reference now, ahead of the destructor.
  void Retire();

 private:
  Handle handle_;
};

/// A weak reference to a tracked thing, or to an interface that one implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : object_(object) {
    if (object) handle_ = dynamic_cast<const Tracked&>(*object).TrackingHandle();
  }
  template <std::derived_from<T> U>
  Ref(U& object) : Ref(&object) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : handle_(other.TrackingHandle()), object_(other.Get()) {}

  explicit operator bool() const { return handle_.IsAlive(); }
  /// The thing, or null once it has gone.
  T* Get() const { return handle_.IsAlive() ? object_ : nullptr; }
  T* operator->() const {
    if (!handle_.IsAlive()) Detail::ThrowDeadReference(typeid(T*).name());
    return object_;
  }
  T& operator*() const { return *operator->(); }

  Handle TrackingHandle() const { return handle_; }
  /// Dead references all equal the empty one.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  Handle handle_;
  T* object_ = nullptr;
};

/// Whoever a callback belongs to: `this`, a component, a `Ref` or a `Node`.
class Owner {
 public:
  Owner(const Tracked* object) : handle_(object ? object->TrackingHandle() : Handle{}) {}
  template <class T>
  requires requires(const T& thing) { thing.TrackingHandle(); }
  Owner(const T& thing) : handle_(thing.TrackingHandle()) {}

  /// The owner for code that lives as long as the app, such as a static service.
  static Owner Forever();

  bool IsAlive() const { return handle_.IsAlive(); }
  std::string Describe() const;
  bool operator==(const Owner&) const = default;

 private:
  Handle handle_;
};

/// The readable name of a type, without its namespaces.
std::string TypeName(const char* mangledType);

}  // namespace Engine
