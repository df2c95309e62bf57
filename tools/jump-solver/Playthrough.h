// Plays a level of the jump adventure with a finger, through the real input and physics.
#pragma once

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "games/runner/jump/flow/LevelTemplate.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

/// One use of the sling, from rest.
struct SlingDrag {
  /// From the character to the finger, in cells.
  Vec2 Offset() const;

  /// Of the jump, in degrees: 0 is right and 90 up.
  int angle = 0;
  /// In percent of the longest pull.
  int strength = 0;
  /// Seconds to stand still first, for a platform to come.
  int wait = 0;
  KELVARO_RECORD(angle, strength, wait)
};

struct Solution {
  std::vector<SlingDrag> drags;
  /// For a level with breaking platforms: a way that does without them.
  std::vector<SlingDrag> afterBreaking;
  KELVARO_RECORD(drags, afterBreaking)
};

class Playthrough {
 public:
  /// How long the finger rests before it lets go.
  static constexpr float HOLD_TIME = 0.5f;

  /// Registers the game and what it stands on, with its package installed.
  explicit Playthrough(Runtime& runtime);

  /// Loads the level, and waits until the child could play. Answers whether that came about.
  bool Open(int levelIndex);
  /// Removes the breaking platforms, and answers whether there were any.
  bool BreakPlatforms();
  /// Answers whether the character came to rest, or reached the rope.
  bool Play(const SlingDrag& drag);

  // The two halves of `Play`. The first is the same for every angle and strength, so a search takes it only once.
  void Press(int wait);
  bool Release(const SlingDrag& drag);

  bool HasReachedRope() const;
  Vec2 Position() const;

 private:
  void Frame() { runtime_.Step(1.0 / FRAME_RATE); }
  void Touch(TouchPhase phase, Vec2 offset, int frames = 1);
  bool Settle();

  /// The app's own.
  static constexpr int FRAME_RATE = 30;

  Runtime& runtime_;
};

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
