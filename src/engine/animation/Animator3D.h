// Plays the clips of a rig on a figure made of joints, with states, parameters and cross-fades:
//
//   auto& animator = avatar.Add<Animator3D>(rig, AnimatorGraph{
//       .states = {{.name = "Move", .blend = {{0, "idle"}, {20, "walk"}, {45, "run"}}, .blendBy = "Speed"},
//                  {.name = "Jump", .clip = "jump", .loop = false}},
//       .transitions = {{.to = "Jump", .trigger = "Jump", .blend = 0.1f},
//                       {.from = "Jump", .to = "Move", .when = {{"Grounded"}}, .blend = 0.2f}}});
//   animator.SetFloat("Speed", 30);
//   animator.OnEvent("Footstep").Connect(avatar, &Avatar::Step);
//
// It begins in the first state. Joints are found by name below its object, so any figure on the rig can play the
// rig's clips; joints no clip moves keep the pose they were made in.
#pragma once

#include <map>
#include <set>

#include "engine/animation/Animation.h"
#include "engine/animation/Clip3D.h"
#include "engine/core/Component.h"

namespace Engine {

class Model;

struct AnimatorState {
  std::string name;
  /// One clip, or a blend of clips by the parameter `blendBy`, each at its value, in rising order.
  std::string clip;
  std::vector<std::pair<float, std::string>> blend;
  std::string blendBy;
  bool loop = true;
  float speed = 1;
};

struct AnimatorGraph {
  std::vector<AnimatorState> states;
  /// As for the flat animator; `from` and `to` name states, and `blend` is the cross-fade in seconds.
  std::vector<AnimationTransition> transitions;
};

class Animator3D : public Component, public Roster<Animator3D> {
 public:
  /// The clips come from `rig`, which the figure need not be made from.
  Animator3D(std::shared_ptr<const Model> rig, AnimatorGraph graph);

  /// Goes to a state at once, fading over `blend` seconds, whatever the transitions say; again from its start if it
  /// is the state already. An unknown name logs an error.
  void Play(const std::string& state, float blend = 0, float normalizedTime = 0);
  const std::string& State() const;
  /// How much of the state's clip has played: 1 at its end, and counting on from there.
  float NormalizedTime() const;
  bool HasState(const std::string& state) const;

  /// A trigger stays set until a transition uses it.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  void SetBool(const std::string& name, bool value) { parameters_[name] = value; }
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  float GetFloat(const std::string& name) const;

  /// Fires when a clip passes an event of that name, with its weight times the share of the pose that the clip has:
  /// a footstep of a walk fading out into a run is quieter.
  Signal<float>& OnEvent(const std::string& name) { return events_[name]; }

  /// The runtime's step.
  static void UpdateAll();

  float speed = 1;

 private:
  /// A clip that one state plays, and how much it counts.
  struct Layer {
    const Clip3D* clip = nullptr;
    float weight = 0;
  };
  struct Joint {
    Node node;
    Vec3 position, scale;
    Quat orientation;
  };
  struct Pose {
    Vec3 position{0}, scale{0};
    Vec4 orientation{0};
    /// How much of each the clips moved.
    float moved[3]{};
  };

  void Bind();
  void Advance(float step);
  void TakeTransition();
  bool Allows(const AnimationTransition& transition) const;
  void Enter(size_t state, float blend, float normalizedTime);
  std::vector<Layer> LayersOf(size_t state) const;
  float SecondsOf(size_t state) const;
  void Apply();
  void FireEvents(size_t state, double from, double to, float weight);

  std::shared_ptr<const Model> rig_;
  AnimatorGraph graph_;
  std::map<std::string, size_t> jointIndex_;
  std::vector<Joint> joints_;
  std::map<std::string, float> parameters_;
  std::set<std::string> triggers_;
  std::map<std::string, Signal<float>> events_;
  bool bound_ = false;
  size_t state_ = 0;
  double time_ = 0;
  bool fresh_ = true;
  /// The state faded out of, frozen where it was left.
  std::optional<size_t> previous_;
  double previousTime_ = 0;
  float fade_ = 0;
  float faded_ = 0;
};

}  // namespace Engine
