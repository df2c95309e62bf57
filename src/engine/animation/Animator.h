// Plays an `Animation` on its object and those below it:
//
//   auto& animator = frog.Add<Animator>(Animation::Load("Mine/FrogAnimation"));
//   animator.OnEvent("Landed").Connect(player, &Player::OnLanded);
//   animator.SetTrigger("Jump");
//
// It begins with the first clip, and does so anew after its object was inactive. Disabling it holds the pose.
#pragma once

#include <map>
#include <set>

#include "engine/animation/Animation.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Animator : public Component, public Roster<Animator> {
 public:
  explicit Animator(Animation animation);

  /// Goes to a clip at once, whatever the transitions say. An unknown name logs an error.
  void Play(const std::string& clip, float normalizedTime = 0);
  const std::string& State() const;
  /// How much of the clip has played: 1 at its end, and counting on from there.
  float NormalizedTime() const;

  /// A trigger stays set until a transition uses it.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  void SetBool(const std::string& name, bool value) { parameters_[name] = value; }
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  float GetFloat(const std::string& name) const;

  /// Fires whenever a clip passes an event of that name.
  Signal<>& OnEvent(const std::string& name) { return events_[name]; }

  /// The runtime's step.
  static void UpdateAll();

  /// 0 or more.
  float speed = 1;
  bool unscaled = false;

 protected:
  void OnDisable() override;

 private:
  /// A channel that some clip animates.
  struct Target {
    ChannelBinding binding;
    Vec4 rest;
    Vec4 blendFrom;
    /// By clip; null where a clip leaves it alone.
    std::vector<const AnimationTrack*> tracks;
    bool resting = true;
  };

  void Bind();
  void Advance(float step);
  bool Allows(const AnimationTransition& transition) const;
  void TakeTransition();
  void Enter(const std::string& clip, float normalizedTime, float blend);
  double TimeInClip() const;
  void Pose();
  void ShowFrame(const Flipbook& flipbook);
  void FireEvents(double from, double to);

  Animation animation_;
  std::vector<Target> targets_;
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, float> parameters_;
  std::set<std::string> triggers_;
  std::map<std::string, Signal<>> events_;
  bool bound_ = false;
  size_t clip_ = 0;
  double time_ = 0;
  /// The clip has not been shown yet.
  bool fresh_ = true;
  float blendSeconds_ = 0;
  float blended_ = 0;
};

}  // namespace Engine
