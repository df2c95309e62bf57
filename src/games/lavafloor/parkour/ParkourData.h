// The child's parkour progress, in the profile.
#pragma once

#include "app/profile/ApplicationData.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

inline LavaFloorData& LavaData() {
  Profile& profile = CurrentProfile();
  if (!profile.lavaFloorData) profile.lavaFloorData.emplace();
  return *profile.lavaFloorData;
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
