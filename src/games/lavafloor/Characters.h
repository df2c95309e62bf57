// The nineteen characters of the volcano island, and what dresses a racer, a menu figure or the loading walker as one.
#pragma once

#include "engine/animation/Animator3D.h"
#include "engine/core/Component.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

using namespace Engine;

/// What the profile stores, so the numbers never change.
enum class Characters {
  HOUSE_WIFE = 0,
  STREET_MAN = 1,
  FIRE_FIGHTER = 2,
  DOCTOR = 3,
  POLICE_MAN = 4,
  WAITRESS = 5,
  PUNK = 6,
  ROAD_WORKER = 7,
  TRUCKER = 8,
  EXPLORER = 9,
  ASTRONAUT = 10,
  CHEF = 11,
  BALLERINA = 12,
  SCIENTIST = 13,
  PAINTER = 14,
  PIRATE = 15,
  FARMER = 16,
  SURFER = 17,
  MAGICIAN = 18,
};

/// Whether the character speaks with a girl's voice.
bool IsFemale(Characters type);

/// The package that holds the figures, their portraits and the island's scenes.
inline constexpr char PACKAGE[] = "lavafloor";

struct CharacterData {
  bool free = false;
  /// The key of the portrait shown on the live ranking and the podium.
  std::string sprite;
  Characters type = Characters::FIRE_FIGHTER;
  /// A registered template: the figure, with its animator at its root.
  std::string templateName;
};

class CharacterDataset {
 public:
  /// The catalogue of the island, in the order the picker cycles through.
  static const CharacterDataset& Catalogue();

  const CharacterData* GetCharacterData(Characters type) const;
  /// The type must be in the catalogue.
  const std::string& GetCharacterTemplate(Characters type) const;

  std::vector<CharacterData> characters;
};

/// The clips of the racers' animator, driven by the bools "walk", "dead", "ground", "victory", "victory2",
/// "victory3", "defeat", "jump" and "get".
AnimatorGraph RacerAnimatorGraph();

/// The character's figure under `parent`: the shared skeleton, named "Figure", with the character's parts bound to it.
Node MakeFigure(Node parent, Characters type);

/// Registers each character's figure as a template of the island's package.
void RegisterCharacterTemplates();

/// Dresses its object as a character: the figure is made under it and its animator handed back.
class PlayerOutfit : public Component {
 public:
  struct Dressed {
    Characters type;
    Ref<Animator3D> animator;
  };

  /// As the child's character.
  Dressed SetOutfit(Node parent = {});
  Dressed SetOutfitByType(Characters type, Node parent = {});
  /// As a character that is neither the child's nor one in `outfitsSelected`, the catalogue indices already given to
  /// the race's bots, which then holds this one too.
  Dressed SetOutfitBOT(std::vector<int>& outfitsSelected, Node parent = {});
  void DestroyCurrent();

  const CharacterDataset* characterDataset = &CharacterDataset::Catalogue();
  Node characterGO;

 private:
  Dressed Dress(const CharacterData& data, Node parent);
};

/// Shows every part of a figure each time it is enabled.
class ActiveCharacterBodyParts : public Component {
 public:
  std::vector<Node> bodyParts;

 protected:
  void OnEnable() override;
};

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
