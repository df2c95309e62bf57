// A child in the world through the driver: started in a scene with a relay of its own, walking by the arrow keys.
#pragma once

#include <string>
#include <vector>

#include "support/Driver.h"

namespace Testing {

using Engine::Vec3;

/// A returning child with `coins`, at `scene`, with the clothes offer that greets her closed.
DriverOptions InTheWorld(const std::string& scene, int coins = 0);
void CloseTheOffer(Driver& app);

/// Where the child's own avatar stands: the one that the view follows, when others are in the scene.
Vec3 OwnPosition(Driver& app);

/// Holds the arrow keys that head closest to `to`, a little at a time, until the avatar is within `near` of it on the
/// ground; false if it has not got there in `seconds`.
bool WalkTo(Driver& app, Vec3 to, float near = 1.5f, double seconds = 12);

/// Walks to each point in turn.
bool WalkThrough(Driver& app, const std::vector<Vec3>& points, float near = 1.5f);

/// Drags the view round until it looks at `place` from behind the avatar; false if it cannot.
bool Face(Driver& app, Vec3 place);

/// Drags the view round until it looks back the way it looked; false if it does not turn.
bool TurnTheViewAround(Driver& app);

/// Taps through the open talk box line by line until it offers `answer`, and taps that; with no answer, until the box
/// closes.
void Converse(Driver& app, const std::string& answer = "");

/// Taps the one of the targets of that name that stands lowest on the screen, which is the nearest on the ground.
void TapNearest(Driver& app, const std::string& name);

/// The stored coins of the child.
int Coins(Driver& app);

}  // namespace Testing
