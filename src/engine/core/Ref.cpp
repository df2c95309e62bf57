/*
 * Gives each tracked object a slot in a shared table, and a handle made of the slot's index and
 * generation. Retiring the object raises the generation, so a handle kept from before differs from
 * that of the slot's next user.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Engine {

using Detail::slotTable;

Tracked::Tracked() {
  if (slotTable.free.empty()) {
    // The size is the index of the slot added next, so it is read first.
    slotTable.free.push_back(slotTable.slots.size());
    slotTable.slots.emplace_back();
  }
  const uint32_t index = slotTable.free.back();
  slotTable.free.pop_back();
  slotTable.slots[index].object = this;
  handle_ = {index, slotTable.slots[index].generation};
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
  // The destructor may follow an earlier Retire; freeing the index twice would give two objects
  // one slot.
  if (!handle_.IsAlive()) return;
  slotTable.slots[handle_.index] = {handle_.generation + 1, nullptr};
  slotTable.free.push_back(handle_.index);
}

std::string Tracked::Describe() const { return TypeName(typeid(*this).name()); }

Owner Owner::Forever() {
  struct Application : Tracked {};
  static const Application& application = *new Application;
  return application;
}

std::string Owner::Describe() const {
  return IsAlive() ? slotTable.slots[handle_.index].object->Describe() : "a destroyed object";
}

std::string TypeName(const char* mangledType) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangledType, nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = readable ? readable.get() : mangledType;
  if (name.ends_with('*')) name.pop_back();
  // Engine::Node* becomes Node; without a colon, npos + 1 is 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

void Detail::ThrowDeadReference(const char* mangledType) {
  throw std::logic_error("used a missing or destroyed " + TypeName(mangledType));
}

}  // namespace Engine
