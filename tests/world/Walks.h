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

/// From the hub's islands to the world's splash, by the island at the west end, and on past it.
void ToTheWorld(Driver& app);

/// The child's own avatar, the one that keeps its view when others are in the scene: where it stands, which way it
/// faces, and which way its view looks on the ground (the way the arrow keys walk), in degrees from +z towards +x.
struct OwnAvatar {
  Vec3 at;
  float yaw = 0;
  float viewYaw = 0;
};
OwnAvatar Own(Driver& app);
Vec3 OwnPosition(Driver& app);

/// Holds the arrow keys that head closest to `to`, a little at a time, until the avatar is within `near` of it on the
/// ground; false if it has not got there in `seconds`.
bool WalkTo(Driver& app, Vec3 to, float near = 1.5f, double seconds = 12);

/// The plaza's ladder up to its deck: where to stand before it and at its foot, and the deck's middle, which the
/// ladder faces.
constexpr Vec3 BEFORE_THE_LADDER{-28, 0, -8}, AT_THE_LADDERS_FOOT{-30.4f, 0, -8}, THE_DECK{-36, 0, -8};
/// From before the ladder to its foot, facing the deck; false if she is not standing there.
bool ToTheLaddersFoot(Driver& app);
/// From its foot, a hop onto the ladder and up it by the "up" key, pushed on past the top until the child stands well
/// onto the deck's floor.
bool ClimbToTheDeck(Driver& app);

/// Walks to each point in turn.
bool WalkThrough(Driver& app, const std::vector<Vec3>& points, float near = 1.5f);

/// Drags the view round until it looks at `place` from behind the avatar; false if it cannot. Drags run along a row of
/// the screen on which a press reaches nothing in the world.
bool Face(Driver& app, Vec3 place);

/// Drags the view round until it looks back the way it looked; false if it does not turn.
bool TurnTheViewAround(Driver& app);

/// Taps through the open talk box line by line until it offers `answer`, and taps that; with no answer, until the box
/// closes. Fails if more than one box is open.
void Converse(Driver& app, const std::string& answer = "");

/// Taps the one of the targets of that name nearest the middle of the screen, the one that the view faces; a child's
/// double tap when `twice`.
void TapAhead(Driver& app, const std::string& name, bool twice = false);

/// Two taps in four frames, as an eager child gives them.
void DoubleTap(Driver& app, Vec2 at);

/// Where to stand before the plaza's bench of two places, on the side away from the skin pad, whose colours would
/// cover the bench's button; and whether the child sits in either of its places.
constexpr Vec3 BEFORE_THE_BENCH_OF_TWO{11, 0, 7.5f};
bool SitsOnTheBenchOfTwo(Driver& app);

/// The names of the parents of the active objects named `name`, such as the cells that a tick marks.
std::vector<std::string> ParentsOf(Driver& app, const std::string& name);

/// The stored coins of the child.
int Coins(Driver& app);

}  // namespace Testing
