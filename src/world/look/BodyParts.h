// An avatar is a skeleton with a renderer for each body part. Each part wears one item of its catalogue list, found
// by its place there, and paints itself with the colour of the nearest skin colour source above it:
//
//   figure.Add<CharacterBodyParts>();
//   auto& hat = figure.AddChild("Hat").Add<CharacterBodyPart>();  // beside its SkinnedMeshRenderer
//   hat.BodyPart = BodyPartType::HAT;
//   hat.SetClothingIndex(3);
#pragma once

#include <map>

#include "world/look/Catalogue.h"

namespace Vantor::Kelvaro::Metaverse {

/// The colour with which a body part paints its skin.
class ISkinColor {
 public:
  virtual ~ISkinColor() = default;
  virtual Color GetColor() = 0;
};

class CharacterBodyParts;

class CharacterBodyPart : public Component {
 public:
  /// Finds the renderer and the skin colour source when they are still missing, as on a part not yet awake.
  void CheckSetup();

  /// Takes off what the part wears and puts on item `index` of its list; an index outside the list does nothing.
  /// The same index again takes the item off and puts it on again.
  void SetClothingIndex(int index);
  /// Takes off item `index`; failures are swallowed, so that a broken item cannot keep the next one off.
  void ResetClothes(int index);
  void SetNewClothes(int index);
  /// Puts on item 0 without changing the index.
  void SetInitialClothes();
  /// Send one entry to the part that it names, which may be a sibling, then repaint this part's skin.
  void SetEmptyClothes(const ClothesData& data);
  void SetClothes(const ClothesData& data);
  virtual void SetEmptyClothesData(const ClothesData& data);
  virtual void SetClothesData(const ClothesData& data);
  void SetDefaultMesh();
  void SetSkinColor();
  bool DoNotHaveIndex(int index) const;
  /// Puts on the first-run choice of this part.
  void UseSavedCustomization();
  /// Records the current index as the first-run choice (saved with the next save); -1 when never dressed.
  void SaveCustomizationChosen();
  /// The other part's mesh, materials and values, so that its colours come along.
  void CloneFrom(const CharacterBodyPart& other);

  int ClothingIndex() const { return _clothingIndex; }
  /// Null when the catalogue has no list for the part.
  const ClothesListSO* List() const;

  std::shared_ptr<MeshMaterial> _emptyMaterial;
  std::shared_ptr<const Engine::Mesh> _defaultMesh;
  Ref<CharacterBodyParts> _playerBodyParts;
  BodyPartType BodyPart = BodyPartType::NONE;
  Ref<ISkinColor> _skinColor;
  Ref<SkinnedMeshRenderer> Mesh;

 protected:
  void OnWake() override { CheckSetup(); }
  /// The skeleton that a swapped mesh binds to.
  Node Skeleton() const;

 private:
  CharacterBodyPart& Route(const ClothesData& data);

  int _clothingIndex = -1;
};

/// The order in which a whole look goes on: the legs before the top, so that a dress over them covers them.
inline constexpr BodyPartType DRESSING_ORDER[] = {BodyPartType::LEG,
                                                  BodyPartType::BODY,
                                                  BodyPartType::SHOES,
                                                  BodyPartType::FACE,
                                                  BodyPartType::HAIR,
                                                  BodyPartType::HAT,
                                                  BodyPartType::ARM,
                                                  BodyPartType::HAND,
                                                  BodyPartType::ACCESSORY,
                                                  BodyPartType::ACCESSORY_BODY,
                                                  BodyPartType::ACCESSORY_BODY_INF};

class CharacterBodyParts : public Component {
 public:
  /// Built on first use from the active parts at and under this object, and kept; throws on a part type twice.
  const std::map<BodyPartType, Ref<CharacterBodyPart>>& BodyParts();
  /// Throws when the avatar lacks the part.
  CharacterBodyPart& GetBodyPart(BodyPartType part);
  bool Has(BodyPartType part) { return BodyParts().contains(part); }

 private:
  std::optional<std::map<BodyPartType, Ref<CharacterBodyPart>>> parts_;
};

// Skin colour sources.

/// A set colour, white until set: preview cells and modals.
class CharacterSkinColorComponent : public Component, public ISkinColor {
 public:
  Color GetColor() override { return _color; }
  void SetColor(Color color) { _color = color; }

 private:
  Color _color = WHITE;
};

}  // namespace Vantor::Kelvaro::Metaverse
