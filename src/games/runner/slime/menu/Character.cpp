/*
 * Draws a carousel cell from its own copy of the character's data, and opens the padlock on a
 * purchase.
 */
#include "games/runner/slime/menu/Character.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

void Character::OnStart() {
  // The random cell gets no SetStageData call, so it draws itself.
  if (IsRandom()) SetSprite();
}

void Character::SetSprite() {
  image->sprite = characterData.PlayerSprite();
  bubble->tint = characterData.SlimeColor;
  padlock.SetActive(!IsPlayable());
}

void Character::SetStageData(const CharacterData& data) {
  characterData = data;
  SetSprite();
}

void Character::Purchase() {
  characterData.Purchase();
  padlock.SetActive(false);
  celebration.SetActive(true);
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
