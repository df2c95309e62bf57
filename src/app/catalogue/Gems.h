#pragma once

#include "engine/render/Sprite.h"
#include "framework/ui/kit/ColorCollections.h"

namespace Vantor::Kelvaro {

/// One of the magic gems from which every child chooses.
struct GemEntity {
  Sprite sprite() const;
  /// The gem seen from above.
  Sprite spriteTop() const;
  Sprite spriteSS() const { return sprite(); }

  /// Its position in the catalogue.
  int id = 0;
  std::string name;
  std::string description;
  /// Its virtue.
  std::string descriptionShort;
  std::string ability;
  std::string colorStringGenderless, colorStringMale, colorStringFemale;
  Application::SlimeUI::ColorEnum color{}, backgroundColor{}, fontOnColor{};
  std::string spriteName;
  Application::SlimeUI::TagDottedColorEnum tagColor{};
  std::string spriteTopName = spriteName + "_top";
};

/// The fixed catalogue of the twelve gems.
struct GemInstatiator {
  /// "Pedra Azul".
  static constexpr int DEFAULT_GEM = 6;

  static const GemInstatiator& Instance();
  /// For an index from save data, which may be out of range.
  const GemEntity& GetOrDefault(int index) const;

  std::vector<GemEntity> gems;
};

}  // namespace Vantor::Kelvaro
