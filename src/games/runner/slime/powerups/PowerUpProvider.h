#pragma once

#include <array>

#include "engine/core/Component.h"
#include "games/runner/slime/data/ObjectTemplate.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// Decides what a row carries: mostly coins, and now and then the next power-up in turn.
class PowerUpProvider : public Component {
 public:
  static inline Ref<PowerUpProvider> Instance;

  const ObjectTemplate& GetPowerUp();
  const ObjectTemplate& GetRandomCoinCluster() const;
  std::array<Node, 3> Lanes() const { return {left, middle, right}; }

  std::vector<ObjectTemplate> powerUpObjects;
  std::vector<ObjectTemplate> coinTemplates;
  /// Where in the world a new row puts its pick-ups.
  Node left, middle, right;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;

 private:
  const ObjectTemplate& SelectPowerUp();

  /// Begins again with every run, while the turn of the power-ups goes on.
  int spawnIndex = 0;
  size_t powerUpIndex = 0;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
