#pragma once

#include "engine/ui/Image.h"
#include "games/runner/slime/data/Catalogues.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// One cell of the carousel: a character in its bubble, with a padlock until it is the child's.
class Character : public Component {
 public:
  void SetSprite();
  void SetStageData(const CharacterData& data);
  void SetIndex(int value) { index = value; }
  void Purchase();

  Ref<Image> GetImage() const { return image; }
  int GetIndex() const { return index; }
  const std::string& GetName() const { return characterData.name; }
  float GetPrice() const { return characterData.price; }
  bool IsFree() const { return characterData.isFree; }
  bool IsRandom() const { return characterData.isRandom; }
  bool IsPurchased() const { return characterData.IsPurchased(); }
  bool IsPlayable() const { return IsRandom() || characterData.IsOwned(); }

  Ref<Image> image, bubble;
  Node padlock;
  /// Switched on by a purchase.
  Node celebration;
  CharacterData characterData;
  /// Into the catalogue; it stays -1 on the random cell.
  int index = -1;

 protected:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
