/*
 * Each step of an animator runs in a fixed order: bind joints once, take at most one transition,
 * move the time on, write the pose, then emit events. `LayersOf` turns a state into weighted
 * clips, and the length, the pose and the events are all worked out from its answer. After
 * construction the state changes only in `Enter`, which also raises `fresh_`. `Advance` lowers
 * that flag before emitting, so a raised flag during the events means that a listener has changed
 * the state.
 */
#include "engine/animation/Animator3D.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render3d/Model.h"

namespace Engine {
namespace {

/// Keeps an event at a key's very time from being missed or fired twice by rounding.
constexpr double TOLERANCE = 1e-5;

}  // namespace

Animator3D::Animator3D(std::shared_ptr<const Model> rig, AnimatorGraph graph)
    : rig_(std::move(rig)), graph_(std::move(graph)) {
  // `state_` starts at 0 and is used as an index unchecked, so there must be at least one state.
  if (graph_.states.empty()) graph_.states.push_back({.name = "Idle"});
}

void Animator3D::Play(const std::string& state, float blend, float normalizedTime) {
  const auto found = std::ranges::find(graph_.states, state, &AnimatorState::name);
  if (found == graph_.states.end()) return Log::Error("{} has no state \"{}\"", Describe(), state);
  Enter(found - graph_.states.begin(), blend, normalizedTime);
}

const std::string& Animator3D::State() const { return graph_.states[state_].name; }

bool Animator3D::HasState(const std::string& state) const {
  return std::ranges::find(graph_.states, state, &AnimatorState::name) != graph_.states.end();
}

// The time is not wrapped for a loop: 2 s into a 0.8 s clip gives 2.5. A state without length
// counts as finished.
float Animator3D::NormalizedTime() const {
  const float seconds = SecondsOf(state_);
  return seconds > 0 ? float(time_ / seconds) : 1;
}

float Animator3D::GetFloat(const std::string& name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

// The list is turned into Refs before the first `Advance`, since a listener called there may
// destroy animators whose turn is still to come.
void Animator3D::UpdateAll() {
  const std::vector<Animator3D*> live = Live();
  for (const Ref<Animator3D>& animator : std::vector<Ref<Animator3D>>(live.begin(), live.end())) {
    if (!animator || !animator->IsLive() || !animator->Object().IsRunning()) continue;
    Guarded(animator, [&] { animator->Advance(Time::Delta()); });
  }
}

// Not before the first frame, so that the rest pose is whatever the builder and its caller left.
void Animator3D::Bind() {
  bound_ = true;
  if (!rig_) return;
  std::map<std::string, Node> byName;
  // When several nodes share a name, the first in the tree's order gets it.
  for (const Node node : Object().Tree(true)) byName.try_emplace(node.Name(), node);
  for (const auto& clip : rig_->clips) {
    for (const JointTrack& track : clip->tracks) {
      // A joint tends to have several tracks, but its rest pose is taken once.
      if (jointIndex_.contains(track.joint)) continue;
      const auto found = byName.find(track.joint);
      if (found == byName.end()) continue;
      const Node node = found->second;
      jointIndex_[track.joint] = joints_.size();
      joints_.push_back({node, node.Position(), node.Scale(), node.Orientation()});
    }
  }
}

std::vector<Animator3D::Layer> Animator3D::LayersOf(size_t state) const {
  const AnimatorState& shown = graph_.states[state];
  const auto clip = [&](const std::string& name) { return rig_ ? rig_->Clip(name) : nullptr; };
  if (shown.blend.empty()) return {{clip(shown.clip), 1}};
  const float value = GetFloat(shown.blendBy);
  const auto& points = shown.blend;
  if (value <= points.front().first) return {{clip(points.front().second), 1}};
  if (value >= points.back().first) return {{clip(points.back().second), 1}};
  for (size_t i = 1; i < points.size(); ++i) {
    if (value > points[i].first) continue;
    const float t = InverseLerp(points[i - 1].first, points[i].first, value);
    return {{clip(points[i - 1].second), 1 - t}, {clip(points[i].second), t}};
  }
  return {};
}

float Animator3D::SecondsOf(size_t state) const {
  // A blend runs at the pace of whichever clip counts most, so that feet keep their rhythm.
  float seconds = 0, most = -1;
  // On equal weights the earlier clip sets the pace. Without any clip the length is 0, which
  // callers must not divide by.
  for (const Layer& layer : LayersOf(state)) {
    if (layer.clip && layer.weight > most) most = layer.weight, seconds = layer.clip->seconds;
  }
  return seconds;
}

void Animator3D::Advance(float step) {
  if (!bound_) Bind();
  TakeTransition();
  const AnimatorState& shown = graph_.states[state_];
  // `FireEvents` leaves out the start of its span, so a state just entered starts a little
  // earlier; otherwise an event at time 0 would be missed.
  const double from = std::exchange(fresh_, false) ? time_ - 2 * TOLERANCE : time_;
  // A negative speed holds the clip still rather than running it backwards. The fade below goes by
  // the plain step, whatever the speed.
  time_ += step * std::max(speed * shown.speed, 0.0f);
  faded_ += step;
  const float weight = previous_ && fade_ > 0 ? Clamp01(faded_ / fade_) : 1;
  if (weight >= 1) previous_.reset();
  Apply();
  // Last, so that listeners find the joints already in this step's pose.
  FireEvents(state_, from, time_, weight);
}

bool Animator3D::Allows(const AnimationTransition& transition) const {
  // A transition without `from` leaves any state. Without a trigger as well, it must not lead to
  // the current state, or it would restart that state at every step.
  if (transition.from.empty() ? transition.trigger.empty() && transition.to == State() : transition.from != State()) {
    return false;
  }
  if (!transition.trigger.empty() && !triggers_.contains(transition.trigger)) return false;
  // An exit time of 0.9 in a 2 s state opens at 1.8 s and stays open. A state just entered has to
  // be shown for a step first, even if it has no length.
  if (transition.exitTime > 0 && (fresh_ || time_ + TOLERANCE < transition.exitTime * SecondsOf(state_))) return false;
  return std::ranges::all_of(transition.when, [this](const AnimationCondition& condition) {
    return Holds(condition, GetFloat(condition.parameter));
  });
}

// The first transition in the list that is allowed wins, so their order is their priority.
void Animator3D::TakeTransition() {
  for (const AnimationTransition& transition : graph_.transitions) {
    if (!Allows(transition)) continue;
    triggers_.erase(transition.trigger);
    return Play(transition.to, transition.blend);
  }
}

void Animator3D::Enter(size_t state, float blend, float normalizedTime) {
  // Before the first step no pose has been shown that could be faded from. Only one state is kept
  // for fading, so entering another during a fade drops the older one.
  if (blend > 0 && bound_) {
    previous_ = state_;
    previousTime_ = time_;
  } else {
    previous_.reset();
  }
  state_ = state;
  time_ = normalizedTime * SecondsOf(state);
  fresh_ = true;
  fade_ = blend;
  faded_ = 0;
}

// Sums the weighted clips of both states for each joint, then fills up with the rest pose whatever
// share is lacking.
void Animator3D::Apply() {
  std::vector<Pose> poses(joints_.size());
  const auto add = [&](size_t state, double time, float share) {
    const bool loop = graph_.states[state].loop;
    const float seconds = SecondsOf(state);
    for (const Layer& layer : LayersOf(state)) {
      if (!layer.clip || layer.weight <= 0) continue;
      // Every clip of a blend is at the same share of its length.
      const double phase = seconds > 0 ? time / seconds : 0;
      const double local = phase * layer.clip->seconds;
      // The tolerance puts a time just short of the end at the start of the next pass, as
      // `FireEvents` counts it.
      const float at = loop && layer.clip->seconds > 0 ? float(std::fmod(local + TOLERANCE, layer.clip->seconds))
                                                       : float(std::min<double>(local, layer.clip->seconds));
      const float weight = layer.weight * share;
      for (const JointTrack& track : layer.clip->tracks) {
        const auto index = jointIndex_.find(track.joint);
        if (index == jointIndex_.end()) continue;
        Pose& pose = poses[index->second];
        const Vec4 value = track.Sample(at);
        switch (track.path) {
          case JointTrack::Path::Position:
            pose.position += Vec3(value) * weight;
            break;
          case JointTrack::Path::Scale:
            pose.scale += Vec3(value) * weight;
            break;
          case JointTrack::Path::Orientation:
            // Quaternions that point opposite ways are one turn: keep them on one side before adding.
            pose.orientation += (glm::dot(pose.orientation, value) < 0 ? -value : value) * weight;
            break;
        }
        pose.moved[int(track.path)] += weight;
      }
    }
  };
  const float weight = previous_ && fade_ > 0 ? Clamp01(faded_ / fade_) : 1;
  if (previous_) add(*previous_, previousTime_, 1 - weight);
  add(state_, time_, weight);

  for (size_t i = 0; i < joints_.size(); ++i) {
    const Joint& joint = joints_[i];
    // The node may have gone since `Bind`.
    if (!joint.node) continue;
    const Pose& pose = poses[i];
    // What no clip moves keeps its rest; what moves only in part is made up from the rest.
    const auto rest = [&](JointTrack::Path path) { return 1 - std::min(pose.moved[int(path)], 1.0f); };
    const Vec4 still(joint.orientation.x, joint.orientation.y, joint.orientation.z, joint.orientation.w);
    const Vec4 turn = Normalized(pose.orientation + (glm::dot(pose.orientation, still) < 0 ? -still : still) *
                                                        rest(JointTrack::Path::Orientation));
    // `Quat` takes w first, while the tracks and sums keep it last. Turns that cancel out leave no
    // direction, so the rest orientation stands in.
    joint.node.SetOrientation(turn == Vec4(0) ? joint.orientation : Quat(turn.w, turn.x, turn.y, turn.z));
    joint.node.SetPosition(pose.position + joint.position * rest(JointTrack::Path::Position));
    joint.node.SetScale(pose.scale + joint.scale * rest(JointTrack::Path::Scale));
  }
}

void Animator3D::FireEvents(size_t state, double from, double to, float weight) {
  for (const Layer& layer : LayersOf(state)) {
    if (!layer.clip || layer.clip->events.empty()) continue;
    const float seconds = SecondsOf(state);
    // Turns the state's time into the clip's own: at a pace of 1 s, a 0.8 s clip has a scale of
    // 0.8.
    const double scale = seconds > 0 ? layer.clip->seconds / seconds : 1;
    const double a = from * scale, b = to * scale;
    const double length = layer.clip->seconds;
    const bool loops = graph_.states[state].loop && length > 0;
    const int lastPass = loops ? int((b + TOLERANCE) / length) : 0;
    // For a 1 s loop going from 0.95 to 1.05, passes 0 and 1 are searched: an event at 0.98 is
    // found in the first and one at 0.02 in the second. The start can lie just below 0 after
    // entering, hence the lower limit.
    for (int pass = loops ? int(std::max(a / length, 0.0)) : 0; pass <= lastPass; ++pass) {
      for (const ClipEvent& event : layer.clip->events) {
        // A listener may have played another state, or destroyed the object.
        if (fresh_ || !IsLive()) return;
        // The span excludes its start and includes its end, so steps that follow each other share
        // no event.
        const double due = pass * length + event.time - TOLERANCE;
        if (due > a && due <= b) events_[event.name].Emit(event.weight * layer.weight * weight);
      }
    }
  }
}

}  // namespace Engine
