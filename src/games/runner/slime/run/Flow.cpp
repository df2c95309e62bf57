/*
 * Moves scenery down each frame and folds the distance back into one period, so that a repeating
 * picture seems endless.
 */
#include "games/runner/slime/run/Flow.h"

#include "engine/core/Time.h"
#include "games/runner/slime/run/Game.h"
#include "games/runner/slime/run/GameTime.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

void Flow::OnUpdate() {
  const float pace = speed + (Game::Instance->IsGameRunning() ? spawner->speed.current : 0);
  // Distance counts downwards: at y = -3, a step of 0.5 gives 3.5.
  const float travelled = pace * GameTime::Instance->time * Time::Delta() - Object().Position().y;
  Object().SetPosition(Vec2(Object().Position().x, -Wrap(travelled, period)));
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
