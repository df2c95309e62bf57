// How the things in a run tell each other apart.
#pragma once

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

namespace Tags {
inline constexpr char PLAYER[] = "Player";
/// A wider circle around the bubble, which only collects.
inline constexpr char POWERUP_PICKER[] = "PowerupPicker";
/// The one collider of a row that calls the next row.
inline constexpr char OBSTACLE[] = "Obstacle";
/// Shows the trunk of the region at hand.
inline constexpr char CHANGEABLE_SPRITE[] = "ChangeableSprite";
}  // namespace Tags

namespace Layers {
inline constexpr int PLAYER = 8;
inline constexpr int HAZARD = 9;
/// Passes through hazards.
inline constexpr int INVINCIBLE = 10;
}  // namespace Layers

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
