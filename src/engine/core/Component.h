// Behaviour. A component belongs to one object and overrides the steps of the life cycle that it cares about. What a
// builder fills in are its public fields.
#pragma once

#include <list>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace Engine {

class Component : public Tracked {
 public:
  /// Not yet set inside the constructor.
  Node Object() const { return object_; }

  /// A disabled component gets no updates and no pointer events, and draws nothing. Its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// Enabled, awake and on an active object.
  bool IsLive() const { return live_; }

  /// Runs the routine at once, up to its first wait. It ends when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  /// A routine that waits once and then acts: `After(Seconds(2), [this] { Hide(); })`.
  RoutineHandle After(Wait wait, std::function<void()> action);
  void StopRoutines();

  std::string Describe() const override;

 protected:
  /// Once, when the object first becomes active; also if the component is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first update, when everything made along with it is awake.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only if the component woke. Its object is still whole.
  virtual void OnDestroy() {}

  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend struct Lifecycle;

  Node object_;
  std::vector<RoutineHandle> routines_;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool dying_ = false;
};

/// Takes the component off its object at the end of the frame.
void Destroy(Ref<Component> component);

/// A second base for the kinds of component that the engine must find quickly, such as cameras.
template <class T>
class Roster {
 public:
  Roster(const Roster&) = delete;

  /// Those that are live, oldest first.
  static std::vector<T*> Live() {
    std::vector<T*> live;
    for (Roster* member : Members()) {
      if (T* component = static_cast<T*>(member); component->IsLive()) live.push_back(component);
    }
    return live;
  }

 protected:
  Roster() : place_(Members().insert(Members().end(), this)) {}
  ~Roster() { Members().erase(place_); }

 private:
  static std::list<Roster*>& Members() {
    static auto& members = *new std::list<Roster*>;  // Must outlast every static object.
    return members;
  }

  typename std::list<Roster*>::iterator place_;
};

}  // namespace Engine
