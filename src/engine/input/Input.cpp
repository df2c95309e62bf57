/*
 * Turns a queue of window events into a steady picture of touches, keys, wheel and text for one
 * frame. `Feed` only queues; `BeginFrame` clears what belonged to the last frame, then takes
 * events in order until one must wait. The readers return that state unchanged until the next
 * `BeginFrame` or `Reset`.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>

namespace Engine::Input {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::Backspace) + 1>;

std::deque<Event> waiting;
std::vector<Touch> touches;
Vec2 pointerPosition;
Vec2 wheel;
Keys down, pressed, released;
std::string typed;

// Each of these answers false to keep its event, and all after it, for the next frame. That way a tap that is shorter
// than a frame is still seen to begin and then to end.

bool Take(const TouchEvent& event) {
  const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
  if (touch == touches.end()) {
    // Moves and lifts of an unknown finger are used up without making a touch; a hover still moves
    // the pointer below.
    if (event.phase == TouchPhase::Began) touches.push_back({event.finger, TouchPhase::Began, event.position});
  } else if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
    return false;
  } else {
    // Several moves in one frame add up here, so the delta spans the whole frame.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
  }
  pointerPosition = touches.empty() ? event.position : touches.front().position;
  return true;
}

bool Take(const KeyEvent& event) {
  const auto key = static_cast<size_t>(event.key);
  // A press waits behind text already typed in this frame, as text waits behind Backspace and
  // Submit, so that an edit is applied in the order it was typed.
  if (pressed[key] || (event.down && !typed.empty())) return false;
  (event.down ? pressed : released)[key] = true;
  down[key] = event.down;
  return true;
}

bool Take(const TextEvent& event) {
  if (WasPressed(Key::Backspace) || WasPressed(Key::Submit)) return false;
  typed += event.text;
  return true;
}

bool Take(const WheelEvent& event) {
  wheel += event.notches;
  return true;
}

}  // namespace

const std::vector<Touch>& Touches() { return touches; }
const Touch* PrimaryTouch() { return touches.empty() ? nullptr : &touches.front(); }
Vec2 PointerPosition() { return pointerPosition; }
Vec2 Wheel() { return wheel; }
bool IsDown(Key key) { return down[static_cast<size_t>(key)]; }
bool WasPressed(Key key) { return pressed[static_cast<size_t>(key)]; }
bool WasReleased(Key key) { return released[static_cast<size_t>(key)]; }
Vec2 Arrows() { return {IsDown(Key::Right) - IsDown(Key::Left), IsDown(Key::Up) - IsDown(Key::Down)}; }
const std::string& TypedText() { return typed; }

void Feed(Event event) { waiting.push_back(std::move(event)); }

void BeginFrame() {
  // A lifted finger has been visible for one whole frame by now. Dropping it also lets the same
  // finger begin anew.
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Held, touch.position};
  pressed.reset();
  released.reset();
  wheel = {};
  typed.clear();
  // A refused event stays at the front. The clearing above removes what refused it, so it gets
  // through in this frame.
  while (!waiting.empty() && std::visit([](const auto& event) { return Take(event); }, waiting.front())) {
    waiting.pop_front();
  }
}

// No release is reported, and queued events stay. A finger still down is ignored until it begins
// again.
void Reset() {
  touches.clear();
  down.reset();
}

}  // namespace Engine::Input
