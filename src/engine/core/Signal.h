// Callbacks and signals. Each names an owner and ends with it, so an answer that arrives late is harmless:
//
//   Http::Get(url, {this, &Feed::OnAnswer});
//   Tween::Scale(node, 0, 0.2f).OnComplete({this, [this] { Close(); }});
//   button.onClick.Connect(menu, &PauseMenu::Quit);
//
// A function may leave out the arguments that it is offered. An exception that leaves it is logged and counted.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Logs the exception being handled as an error of `owner`.
void ReportException(const Owner& owner);

/// Runs `work`; an exception that leaves it is reported and goes no further.
template <class Work>
void Guarded(const Owner& owner, Work&& work) {
  try {
    work();
  } catch (...) {
    ReportException(owner);
  }
}

/// A function to call later, while its owner lives. Calling an empty or orphaned callback does nothing.
template <class... Args>
class Callback {
  template <class F>
  static constexpr bool FITS = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires FITS<F> Callback(Owner owner, F function) : owner_(owner) {
    if constexpr (std::is_invocable_v<F&, Args...>) {
      function_ = std::move(function);
    } else {
      function_ = [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  /// A method of the owner, which is given as a pointer, a reference or a `Ref`.
  template <class Target, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Target&& target, Method method)
      : Callback(Owner(target), std::bind_front(method, AddressOf(target))) {}

  /// A function that captures nothing has nothing to outlive, and so needs no owner.
  template <class F>
  requires((std::is_empty_v<F> || std::is_pointer_v<F>)&&FITS<F>) Callback(F function)
      : Callback(Owner::Forever(), function) {}

  explicit operator bool() const { return function_ && owner_.IsAlive(); }
  bool IsOwnedBy(const Owner& owner) const { return owner_ == owner; }

  void operator()(Args... args) const {
    Guarded(Owner(owner_), [&] { CallUnguarded(std::forward<Args>(args)...); });
  }

  /// For the few callers that deal with exceptions in their own way.
  void CallUnguarded(Args... args) const {
    if (!*this) return;
    const auto function = function_;  // The call may overwrite this very callback.
    function(std::forward<Args>(args)...);
  }

 private:
  template <class Target>
  static auto* AddressOf(Target& target) {
    if constexpr (std::is_pointer_v<Target>) {
      return target;
    } else if constexpr (std::is_base_of_v<Tracked, Target>) {
      return &target;
    } else {
      return target.Get();
    }
  }

  Owner owner_ = nullptr;
  std::function<void(Args...)> function_;
};

using Action = Callback<>;

/// An event with any number of listeners. It fires over a snapshot of them, in the order in which they connected.
template <class... Args>
class Signal {
 public:
  void Connect(Callback<Args...> listener) {
    std::erase_if(listeners_, [](const auto& old) { return !old; });
    listeners_.push_back(std::move(listener));
  }

  template <class Target, class F>
  void Connect(Target&& owner, F function) {
    Connect(Callback<Args...>(owner, std::move(function)));
  }

  /// Removes every listener of `owner`.
  void Disconnect(const Owner& owner) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener.IsOwnedBy(owner); });
  }

  void Clear() { listeners_.clear(); }

  void Emit(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> listeners_;
};

/// Runs `action` among the completions of the next frame. It is how asynchronous work answers: never inside the call
/// that asked for it, and never while the app is paused.
void Post(Action action);

}  // namespace Engine
