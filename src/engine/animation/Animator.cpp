/*
 * Plays clips by stepping each live animator once per `UpdateAll`. `Advance` binds the channels on
 * its first run, takes at most one transition, moves the time on, writes the pose and then fires
 * the events passed. Each change of clip goes through `Enter`, which raises `fresh_` until the
 * next step has begun. `time_` keeps growing through loops, and `TimeInClip` folds it back into a
 * single pass.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

/// Keeps rounding from pushing what is exactly due into the next frame.
constexpr double TOLERANCE = 1e-5;

// The latest end among the clip's contents: two sprites at 4 frames per second last 0.5 s, and an
// event at 0.8 s would stretch that to 0.8.
float NaturalLength(const AnimationClip& clip) {
  float length = 0;
  for (const AnimationTrack& track : clip.tracks) {
    if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
  }
  for (const Flipbook& book : clip.flipbooks) length = std::max(length, book.sprites.size() / book.framesPerSecond);
  for (const AnimationEvent& event : clip.events) length = std::max(length, event.time);
  return length;
}

// Needs at least one key, which `Bind` ensures by skipping empty tracks. Before the first key its
// value holds, and after the last key that one's does. With keys 0 at 0 s and 1.5 at 0.2 s eased
// by `OutQuad`, time 0.1 is half way, eased to 0.75, and gives 1.125.
ChannelValue Sample(const AnimationTrack& track, double time) {
  const auto next = std::ranges::find_if(track.keys, [&](const Keyframe& key) { return key.time > time + TOLERANCE; });
  if (next == track.keys.begin()) return next->value;
  const Keyframe& last = next[-1];
  if (next == track.keys.end() || track.channel == Channel::Active) return last.value;
  ChannelValue value = last.value;
  const float fraction = Eased(next->ease, InverseLerp(last.time, next->time, time));
  value.numbers += (next->value.Over(value.numbers) - value.numbers) * fraction;
  return value;
}

Node Descendant(Node node, const std::string& path) { return path.empty() ? node : node.Find(path); }

}  // namespace

Animator::Animator(Animation animation) : animation_(std::move(animation)) {
  // A blank clip stands in for an empty animation, so that `clip_` at 0 and `front()` are valid
  // everywhere below.
  if (animation_.clips.empty()) animation_.clips.emplace_back();
  for (AnimationClip& clip : animation_.clips) {
    if (clip.seconds <= 0) clip.seconds = NaturalLength(clip);
  }
}

void Animator::Play(const std::string& clip, float normalizedTime) { Enter(clip, normalizedTime, 0); }

const std::string& Animator::State() const { return animation_.clips[clip_].name; }

float Animator::NormalizedTime() const {
  const float length = animation_.clips[clip_].seconds;
  // A clip without length counts as fully played, which also avoids dividing by zero.
  return length > 0 ? time_ / length : 1;
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::UpdateAll() {
  const std::vector<Animator*> live = Live();
  // Event listeners may destroy animators during the loop, so it walks a copy made of `Ref`s and
  // checks each one again before use.
  for (const Ref<Animator>& animator : std::vector<Ref<Animator>>(live.begin(), live.end())) {
    if (!animator || !animator->IsLive() || !animator->Object().IsRunning()) continue;
    Guarded(animator, [&] { animator->Advance(animator->unscaled ? Time::UnscaledDelta() : Time::Delta()); });
  }
}

void Animator::OnDisable() {
  // A component that was itself switched off keeps its clip and pose. If only its object went
  // inactive, it starts over without triggers, but its parameters stay.
  if (!IsEnabled()) return;
  triggers_.clear();
  Play(animation_.clips.front().name);
}

// Not before the first frame, so that the rest pose is whatever the builder and its caller left.
void Animator::Bind() {
  bound_ = true;
  const auto find = [this](const std::string& path) {
    const Node node = Descendant(Object(), path);
    if (!node) Log::Error("{} animates \"{}\", which is not there", Describe(), path);
    return node;
  };
  for (size_t i = 0; i < animation_.clips.size(); ++i) {
    for (const AnimationTrack& track : animation_.clips[i].tracks) {
      const ChannelBinding binding(find(track.path), track.channel);
      if (!binding || track.keys.empty()) continue;
      // Clips that animate the same property share one target. Its rest value is read once, before
      // this animator has written any pose.
      auto target = std::ranges::find(targets_, binding, &Target::binding);
      if (target == targets_.end()) target = targets_.insert(target, {binding, binding.Read()});
      target->tracks.resize(animation_.clips.size());
      // Points into `animation_`, so the clips and their tracks must not be moved or changed after
      // binding.
      target->tracks[i] = &track;
    }
    for (const Flipbook& book : animation_.clips[i].flipbooks) {
      // Called only for the error it logs when the object is missing.
      find(book.path);
      for (const std::string& key : book.sprites) sprites_[key] = Assets::LoadSprite(key);
    }
  }
}

void Animator::Advance(float step) {
  if (!bound_) Bind();
  TakeTransition();
  // An event at a clip's very start belongs to its first frame.
  const double from = std::exchange(fresh_, false) ? time_ - 2 * TOLERANCE : time_;
  // A negative speed counts as 0, so clips never run backwards. The blend below advances by the
  // plain step, whatever the clip's speed.
  time_ += step * std::max(speed * animation_.clips[clip_].speed, 0.0f);
  blended_ += step;
  Pose();
  FireEvents(from, time_);
}

bool Animator::Allows(const AnimationTransition& transition) const {
  // With an empty `from`, a transition without a trigger may not lead to the current clip, or it
  // would restart that clip again and again.
  if (transition.from.empty() ? transition.trigger.empty() && transition.to == State() : transition.from != State()) {
    return false;
  }
  if (!transition.trigger.empty() && !triggers_.contains(transition.trigger)) return false;
  // A clip just entered has to be shown once before an exit time can count, even if it has no
  // length. An exit time of 0.5 on a clip of 2 s opens after 1 s.
  if (transition.exitTime > 0 &&
      (fresh_ || time_ + TOLERANCE < transition.exitTime * animation_.clips[clip_].seconds)) {
    return false;
  }
  return std::ranges::all_of(transition.when, [this](const AnimationCondition& condition) {
    return Holds(condition, GetFloat(condition.parameter));
  });
}

void Animator::TakeTransition() {
  for (const AnimationTransition& transition : animation_.transitions) {
    if (!Allows(transition)) continue;
    // Only the trigger of the transition taken is used up; others stay set for later steps.
    triggers_.erase(transition.trigger);
    return Enter(transition.to, 0, transition.blend);
  }
}

void Animator::Enter(const std::string& clip, float normalizedTime, float blend) {
  const auto found = std::ranges::find(animation_.clips, clip, &AnimationClip::name);
  // An unknown name leaves the current clip playing untouched.
  if (found == animation_.clips.end()) return Log::Error("{} has no clip \"{}\"", Describe(), clip);
  clip_ = found - animation_.clips.begin();
  time_ = normalizedTime * found->seconds;
  fresh_ = true;
  blendSeconds_ = blend;
  blended_ = 0;
  // Blending starts from what the properties hold now, so a blend that is interrupted goes on from
  // its half-way pose without a jump.
  for (Target& target : targets_) {
    if (target.binding) target.blendFrom = target.binding.Read();
  }
}

// A looping clip of 1 s at 2.25 s is at 0.25; one that does not loop stays at its end.
double Animator::TimeInClip() const {
  const AnimationClip& clip = animation_.clips[clip_];
  return clip.loop && clip.seconds > 0 ? std::fmod(time_ + TOLERANCE, clip.seconds)
                                       : std::min<double>(time_, clip.seconds);
}

void Animator::Pose() {
  const float weight = blendSeconds_ > 0 ? Clamp01(blended_ / blendSeconds_) : 1;
  // Channels go back to rest first, since the clip may drive the same property through another channel.
  for (const bool animated : {false, true}) {
    for (Target& target : targets_) {
      const AnimationTrack* track = target.tracks[clip_];
      // A channel already back at rest is not written again, which leaves other code free to
      // change it meanwhile.
      if (!target.binding || animated != (track != nullptr) || (!track && target.resting)) continue;
      ChannelValue value;
      value.numbers = target.rest;
      if (track) value = Sample(*track, TimeInClip());
      if (weight < 1) value.numbers = Lerp(target.blendFrom, value.numbers, weight);
      // Rest is reached only when the blend is over; until then the channel has to be written at
      // each step.
      target.resting = !track && weight == 1;
      target.binding.Write(value);
    }
  }
  for (const Flipbook& flipbook : animation_.clips[clip_].flipbooks) ShowFrame(flipbook);
}

void Animator::ShowFrame(const Flipbook& flipbook) {
  const Node node = Object() ? Descendant(Object(), flipbook.path) : Node();
  if (!node || flipbook.sprites.empty()) return;
  const size_t count = flipbook.sprites.size();
  // The fraction is cut off: 0.6 s at 4 frames per second is frame 2. With two sprites a looping
  // clip shows the first again, while any other stays on the second.
  const size_t frame = (TimeInClip() + TOLERANCE) * flipbook.framesPerSecond;
  const size_t shown = animation_.clips[clip_].loop ? frame % count : std::min(frame, count - 1);
  const Sprite& sprite = sprites_[flipbook.sprites[shown]];
  if (const auto image = node.Get<Image>()) image->sprite = sprite;
  if (const auto renderer = node.Get<SpriteRenderer>()) renderer->sprite = sprite;
}

// Fires what falls after `from` and up to `to`, so that neighbouring steps neither repeat nor miss
// an event. For a loop of 0.5 s with an event at 0.3, a step from 0.4 to 1.1 looks at passes 0 to
// 2 and fires once, at 0.8.
void Animator::FireEvents(double from, double to) {
  const AnimationClip& clip = animation_.clips[clip_];
  const bool loops = clip.loop && clip.seconds > 0;
  const int lastPass = loops ? (to + TOLERANCE) / clip.seconds : 0;
  // `from` lies slightly below 0 when a clip has just begun at its start, hence the lower limit.
  for (int pass = loops ? std::max(from / clip.seconds, 0.0) : 0; pass <= lastPass; ++pass) {
    for (const AnimationEvent& event : clip.events) {
      // A listener may have played another clip, or destroyed the object.
      if (fresh_ || !IsLive()) return;
      const double due = pass * static_cast<double>(clip.seconds) + event.time - TOLERANCE;
      if (due > from && due <= to) events_[event.name].Emit();
    }
  }
}

}  // namespace Engine
