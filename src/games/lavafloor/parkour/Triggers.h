// The marker that tells a lava-floor figure what a trigger is: the one the whole island shares.
#pragma once

#include "games/lavafloor/Markers.h"
