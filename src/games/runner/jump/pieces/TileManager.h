// A rig for trying out slippery and bouncy tiles with the arrow keys. No level uses it.
#pragma once

#include "engine/tilemap/Tilemap.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {

struct TileMaterial {
  float friction = 0.4f;
  float bounciness = 0;
};

struct TileData {
  std::vector<std::string> tiles;
  TileMaterial material;
};

/// Tells what the tile at a point is made of.
class TileManager : public Component {
 public:
  std::optional<TileMaterial> GetTileMaterial(Vec3 worldPosition) const;

  Ref<Tilemap> map;
  std::vector<TileData> tileDatas;

 private:
  void OnStart() override;

  std::map<std::string, TileMaterial> materials_;
};

/// A body that the arrow keys steer, and that takes on the material of the tile that it stands on.
class PlayerTileTest : public Component, public CollisionHandler {
 public:
  void OnCollisionStay(const Collision2D&) override;

  Ref<TileManager> tileManager;
  Node transformTileChecker;

 private:
  void OnFixedStep() override;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
