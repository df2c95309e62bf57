// The runner's characters and regions, as content/slime lists them.
#pragma once

#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

struct CharacterData {
  bool IsPurchased() const;
  void Purchase() const;
  bool IsOwned() const { return isFree || IsPurchased(); }
  Sprite PlayerSprite() const;

  std::string name;
  /// What the profile stores of a purchase.
  std::string ID;
  /// Under "Slime/Characters".
  std::string picture;
  float price = 0;
  bool isRandom = false;
  bool isFree = false;
  Color SlimeColor;
  KELVARO_RECORD(name, ID, picture, price, isRandom, isFree, SlimeColor)
};

struct CharacterDataCollection {
  static CharacterDataCollection Load();
  /// Logs an error, and answers false, if an ID is missing or repeated.
  static bool ValidateIDS(const std::vector<CharacterData>& list);

  /// In the order of the carousel.
  std::vector<CharacterData> CharactersData;
  KELVARO_RECORD(CharactersData)
};

struct RegionData {
  Sprite TrunkVariation() const;
  Sprite Bank() const;

  std::string regionName;
  /// How the names of its pictures under "Slime/Regions" begin.
  std::string pictures;
  Color WaterfallColor, HighlightColor, FoamColor;
  KELVARO_RECORD(regionName, pictures, WaterfallColor, HighlightColor, FoamColor)
};

struct WorldData {
  static WorldData Load();
  /// The regions follow each other every fifty points, and then begin again.
  int RegionAt(int score) const;

  std::vector<RegionData> Regions;
  KELVARO_RECORD(Regions)
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
