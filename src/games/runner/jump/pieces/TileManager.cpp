/*
 * Looks up the friction and bounciness of the tile under a test body. The manager builds a map
 * from tile name to material at its start, and on each contact the body asks it for the tile at
 * the checker node and copies the result to its own collider.
 */
#include "games/runner/jump/pieces/TileManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {

void TileManager::OnStart() {
  for (const TileData& data : tileDatas) {
    for (const std::string& tile : data.tiles) {
      // The first entry for a name stays in force, and a repeat is only logged.
      if (!materials_.emplace(tile, data.material).second) Log::Error("The tile {} is listed twice", tile);
    }
  }
}

std::optional<TileMaterial> TileManager::GetTileMaterial(Vec3 worldPosition) const {
  const auto found = materials_.find(map->GetTile(map->WorldToCell(worldPosition)));
  return found == materials_.end() ? std::nullopt : std::optional(found->second);
}

void PlayerTileTest::OnFixedStep() {
  constexpr float SPEED = 500;
  // Only the sideways speed is set, so falling and bouncing stay with the physics.
  Object().Get<Body2D>()->velocity.x = Input::Arrows().x * Time::FIXED_STEP * SPEED;
}

void PlayerTileTest::OnCollisionStay(const Collision2D&) {
  // A tile that is not listed gives the default material, with a friction of 0.4 and no bounce.
  const auto material = tileManager->GetTileMaterial(transformTileChecker.WorldPosition()).value_or(TileMaterial());
  Collider2D& collider = *Object().Get<Collider2D>();
  collider.friction = material.friction;
  collider.bounciness = material.bounciness;
}

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
