// The kit's own networked components: a transform that every peer draws smoothly, and the parameters of an animator.
#pragma once

#include <deque>

#include "engine/net/Network.h"

namespace Engine::Net {

/// Replicates its object's position and rotation. The owner draws them between its last two ticks; other peers about
/// 100 ms behind what they last heard, between the two states around that moment. A teleport is never smoothed.
class NetworkTransform : public NetworkBehaviour {
 public:
  static constexpr double REMOTE_DELAY = 0.1;

  /// Run around every write into the object, as when a collider must be off while it moves.
  Action beforeWrite;
  Action afterWrite;

  /// On the state authority.
  void Teleport(Vec3 position, std::optional<Vec3> rotation = {});

 protected:
  void Spawned() override;
  void BeforeTick() override;
  void AfterTick() override;
  void StateArrived() override;
  void Render() override;

 private:
  struct Pose {
    Vec3 position{}, rotation{};
  };
  struct Heard {
    double time;
    Pose pose;
    int32_t teleports;
  };
  Pose Read() const;
  void Write(const Pose& pose);
  Pose FromState() const;
  void Keep(const Pose& pose);
  void Hear();
  /// On a peer that has just come to hold the state authority: goes on from what the last holder sent.
  void TakeOver();

  NetVector3 position_{this};
  NetVector3 rotation_{this};
  NetInt teleports_{this};
  Pose previous_, current_;
  std::deque<Heard> heard_;
  /// Whether this peer's ticks move the object.
  bool ticking_ = false;
};

/// What other peers need to play an avatar's animations: the floats "Speed" and "DanceIndex", the bools "Grounded",
/// "Jump", "FreeFall" and "Sit", the trigger "Swim" and restarts of the state "Dances". Only the state authority sets
/// them; every peer, the owner too, hears of each change once a frame. A copy made for a late joiner hears only the
/// triggers and restarts that come after it.
class NetworkAnimator : public NetworkBehaviour {
 public:
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// "Swim".
  void SetTrigger(std::string_view name);
  /// "Dances".
  void RestartState(std::string_view name);

  /// A float or bool changed: its name.
  Signal<std::string> onParameter;
  Signal<std::string> onTrigger;
  Signal<std::string> onRestart;

 protected:
  void Spawned() override;

 private:
  NetFloat& Float(std::string_view name);
  NetBool& Bool(std::string_view name);

  NetFloat speed_{this, 0, [this] { onParameter.Emit("Speed"); }};
  NetFloat danceIndex_{this, 0, [this] { onParameter.Emit("DanceIndex"); }};
  NetBool grounded_{this, false, [this] { onParameter.Emit("Grounded"); }};
  NetBool jump_{this, false, [this] { onParameter.Emit("Jump"); }};
  NetBool freeFall_{this, false, [this] { onParameter.Emit("FreeFall"); }};
  NetBool sit_{this, false, [this] { onParameter.Emit("Sit"); }};
  /// Counts of the triggers and restarts so far, and what this copy has played of them.
  NetInt swims_{this, 0, [this] { Played(swims_, swimsPlayed_, onTrigger, "Swim"); }};
  NetInt dances_{this, 0, [this] { Played(dances_, dancesPlayed_, onRestart, "Dances"); }};
  int32_t swimsPlayed_ = 0, dancesPlayed_ = 0;
  static void Played(const NetInt& count, int32_t& played, Signal<std::string>& signal, const char* name);
};

}  // namespace Engine::Net
