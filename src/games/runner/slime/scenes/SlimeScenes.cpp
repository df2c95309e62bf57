/*
 * Ties the four scene constants to their builders under one package, and makes the sprite children
 * that scenes are put together from.
 */
#include "games/runner/slime/scenes/SlimeScenes.h"

#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

constexpr char PACKAGE[] = "slime";
constexpr float ART_UNITS_PER_UNIT = 150;

void RegisterScenes() {
  Stage::Register(Scenes::BUBBLE_SLIME_KINGDOM, BuildIntro, PACKAGE);
  Stage::Register(Scenes::BUBBLE_SLIME_CHAR_SELECT, BuildCharacterSelect, PACKAGE);
  Stage::Register(Scenes::BUBBLE_SLIME_GAME, BuildRun, PACKAGE);
  Stage::Register(Scenes::BUBBLE_SLIME_UI, BuildRunScreen, PACKAGE);
}

SpriteRenderer& AddSprite(Node parent, const std::string& key, int depth, Vec2 position) {
  // "Slime/Run/Frog0" names the child "Frog0"; without a slash, npos + 1 wraps to 0 and the whole
  // key is the name.
  auto& renderer = parent.AddChild(key.substr(key.rfind('/') + 1)).SetPosition(position).Add<SpriteRenderer>();
  if (!key.empty()) renderer.sprite = Assets::LoadSprite(key);
  renderer.pixelsPerUnit = ART_UNITS_PER_UNIT;
  renderer.sortingOrder = depth;
  return renderer;
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
