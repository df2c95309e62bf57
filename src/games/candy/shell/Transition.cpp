/*
 * Runs a scene change as one routine on a canvas under the persistent stage, so the cover outlives
 * the scene it hides. LoadLevel builds the canvas and marks the change in running; Run covers,
 * navigates, uncovers, then clears running and destroys the canvas.
 */
#include "games/candy/shell/Transition.h"

#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "framework/navigation/Navigator.h"
#include "framework/ui/kit/Look.h"

namespace Tessaro::Core {

using namespace Engine;
namespace Navigator = Vantor::Marrek::Navigation::Navigator;

namespace {

Ref<Transition> running;

}  // namespace

bool Transition::Running() { return static_cast<bool>(running); }

bool Transition::LoadLevel(const std::string& scene, float duration, Color color) {
  if (running) return false;
  const Widget<Canvas> canvas =
      Ui::Screen(Stage::Persistent().Root(), "TransitionCanvas", {.sortingOrder = Vantor::Kit::Order::TRANSITION});
  // The cover takes every tap from its first frame.
  Ui::Fill(canvas, color.WithAlpha(0)).SetName("Overlay");
  Transition& transition = canvas.AddChild("Transition").Add<Transition>();
  running = transition;
  transition.StartRoutine(transition.Run(scene, duration));
  return true;
}

// The scene's name is taken by value because the routine goes on after LoadLevel has returned.
// Each fade takes half of duration, so 1 gives 0.5 s on either side of the load.
Routine Transition::Run(std::string scene, float duration) {
  const Node canvas = Object().Parent();
  const Node overlay = canvas.Find("Overlay");
  const float half = duration / 2;
  co_await Tween::Alpha(overlay, 1, half);
  if (Navigator::IsBusy()) {
    co_await Tween::Alpha(overlay, 0, half);
  } else {
    bool loaded = false;
    Navigator::Navigate(scene, {*this, [&loaded] { loaded = true; }});
    co_await Until([&loaded] { return loaded; });
    // The new scene gets one frame under the full cover before the fade shows it.
    co_await NextFrame();
    co_await Tween::Alpha(overlay, 0, half);
  }
  running = nullptr;
  Destroy(canvas);
}

}  // namespace Tessaro::Core
