// Touches and keys as they stand in this frame. The mouse is touch 0, and Escape is the back key. Controls and world
// objects use the events of Pointer.h; this is for code that steers. Positions are pixels from the bottom left.
//
// While an overlay is in front the app does not run, so only the overlay sees any of this.
#pragma once

#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace Engine {

enum class Key { Back, Left, Right, Up, Down, Submit, Jump, Backspace };

enum class TouchPhase { Began, Moved, Held, Ended };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
};

namespace Input {

/// The fingers that are down, or were lifted in this frame; oldest first.
const std::vector<Touch>& Touches();
/// The oldest touch, or null.
const Touch* PrimaryTouch();
/// Where the mouse or the oldest touch is, or last was.
Vec2 PointerPosition();
/// Notches that the mouse wheel turned in this frame; up is positive.
Vec2 Wheel();

bool IsDown(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// The arrow keys, from -1 to 1 on each axis.
Vec2 Arrows();
/// The UTF-8 text typed in this frame.
const std::string& TypedText();

struct TouchEvent {
  int finger;
  /// `Moved` with no finger down is the mouse hovering.
  TouchPhase phase;
  Vec2 position;
};
struct KeyEvent {
  Key key;
  bool down;
};
struct TextEvent {
  std::string text;
};
struct WheelEvent {
  Vec2 notches;
};
using Event = std::variant<TouchEvent, KeyEvent, TextEvent, WheelEvent>;

/// Where the window's events enter. They take effect in the next frame.
void Feed(Event event);
/// The runtime's step: takes in the events that were fed.
void BeginFrame();
/// Forgets the keys and touches, when the front passes between the app and an overlay.
void Reset();

}  // namespace Input
}  // namespace Engine
