#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "games/runner/slime/data/Catalogues.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

class Player;

/// Dresses the waterfall for the region at hand: a flash, and then the new colours and banks.
class RegionPresentationController : public Component {
 public:
  /// A stretch of bank, and the one over it on which the next region fades in.
  struct BankTile {
    Ref<SpriteRenderer> shown, coming;
  };

  void PrepareSceneProps(const CharacterData& characterData);
  void UpdateWaterfallToTransitionColors();
  void UpdateWaterFallToNewColors();
  void UpdateWaterfall();

  Ref<Player> PlayerInstance;
  Ref<Camera> MainCamera;
  Ref<SpriteRenderer> WaterfallHighlightSprite, FoamSprite;
  RegionData TransitionRegion;
  /// Carries the colour of the background while that changes.
  Ref<SpriteRenderer> CameraBG;
  std::vector<BankTile> banks;

 private:
  void ChangeBanks(const Sprite& bank);
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
