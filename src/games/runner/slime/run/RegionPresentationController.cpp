/*
 * Recolours the waterfall and changes its banks to suit the current region. Each update first sets
 * the transition colours at once and then tweens from them to the region's own, while the banks
 * cross-fade. The region is read through `Game::Instance`, which must be set by then.
 */
#include "games/runner/slime/run/RegionPresentationController.h"

#include "engine/tween/Tween.h"
#include "games/runner/slime/run/Game.h"
#include "games/runner/slime/run/Player.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

constexpr float CHANGE_TIME = 1;

void RegionPresentationController::PrepareSceneProps(const CharacterData& characterData) {
  UpdateWaterfall();
  // There is no bubble yet when the scene is first prepared.
  if (PlayerInstance) PlayerInstance->Init(characterData);
}

void RegionPresentationController::UpdateWaterfall() {
  UpdateWaterfallToTransitionColors();
  UpdateWaterFallToNewColors();
}

void RegionPresentationController::UpdateWaterfallToTransitionColors() {
  MainCamera->background = TransitionRegion.WaterfallColor;
  WaterfallHighlightSprite->color = TransitionRegion.HighlightColor;
  FoamSprite->color = TransitionRegion.FoamColor;
}

void RegionPresentationController::UpdateWaterFallToNewColors() {
  const RegionData& target = Game::Instance->CurrentRegion();
  const auto change = [](Ref<SpriteRenderer> sprite, Color to) {
    return Tween::Tint(sprite, to, CHANGE_TIME).Ease(Ease::OutSine);
  };
  // The tween tints a sprite, so `CameraBG` carries the colour and each step copies it to the
  // camera. The background has a value here because the transition colours were set first.
  CameraBG->color = *MainCamera->background;
  change(CameraBG, target.WaterfallColor).OnUpdate({this, [this] { MainCamera->background = CameraBG->color; }});
  change(WaterfallHighlightSprite, target.HighlightColor);
  change(FoamSprite, target.FoamColor);
  ChangeBanks(target.Bank());
}

void RegionPresentationController::ChangeBanks(const Sprite& bank) {
  for (const BankTile& tile : banks) {
    Tween::Cancel(tile.coming);
    // A tile without a sprite takes the bank at once; it then matches the target, so no fade
    // follows.
    if (!tile.shown->sprite) tile.shown->sprite = bank;
    tile.coming->SetEnabled(tile.shown->sprite != bank);
    if (!tile.coming->IsEnabled()) continue;
    tile.coming->sprite = bank;
    // At the end the shown sprite takes over the new bank and the upper one is hidden, ready for
    // the next change. The tile is captured by copy, as the loop is long over by then.
    Tween::Alpha(tile.coming, 1, CHANGE_TIME).From(0).OnComplete({this, [tile] {
                                                                    tile.shown->sprite = tile.coming->sprite;
                                                                    tile.coming->SetEnabled(false);
                                                                  }});
  }
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
