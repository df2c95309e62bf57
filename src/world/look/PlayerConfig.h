// The local child's look, as every screen of the world reaches it: the saved clothes, skin colour and name, and two
// events that tell every avatar following the child of a change. The events belong to the app, not to one config:
//
//   config.AddListenerClothingIndex(this, [this](BodyPartType part, int index) { Dress(part, index); });
//   config.SetClothingIndex(BodyPartType::HAT, 2, true);
#pragma once

#include "app/profile/MetaverseData.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

/// The saved clothes, through the profile.
struct PlayerConfigClothes {
  static int GetClothingIndex(BodyPartType part);
  static void SaveClothingIndex(BodyPartType part, int index);
  /// Whether the profile holds any part's item, older saves' included.
  static bool HasAny();
};

struct PlayerConfigSkinColor {
  static int GetColorIndex();
  static void SaveColorIndex(int index);
};

class Player;
enum class PlayerState : int32_t;

class PlayerConfig {
 public:
  // The child's own avatar, from its spawn; before it, or once it has gone, there is none.
  Player* GetPlayer() const;
  void SetPlayer(Player& player);
  /// The state and its once-step, when the avatar exists.
  void SetState(PlayerState state);
  /// Whether the child is steering the avatar now; false without one.
  bool IsMoving() const;
  /// Where the avatar's body is; the origin without one.
  Vec3 GetPlayerPosition() const;

  /// When `shouldSave`, the index is saved; then every follower dresses. Quests lend accessories without saving.
  void SetClothingIndex(BodyPartType part, int index, bool shouldSave);
  int GetClothingIndex(BodyPartType part) const { return PlayerConfigClothes::GetClothingIndex(part); }
  /// Always saved.
  void SetSkinColorIndex(int index);
  int GetSkinColorIndex() const { return PlayerConfigSkinColor::GetColorIndex(); }
  int GetHairColorIndex() const;

  std::string Name() const;
  /// Saved; an empty name becomes a random one.
  void SetName(const std::string& name);

  void AddListenerClothingIndex(const Owner& owner, std::function<void(BodyPartType, int)> listener);
  void RemoveListenerClothingIndex(const Owner& owner);
  void AddListenerColorIndex(const Owner& owner, std::function<void(int)> listener);
  void RemoveListenerColorIndex(const Owner& owner);

  static inline Signal<BodyPartType, int> OnChangeClothing;

  static inline Signal<int> OnChangeColor;
};

}  // namespace Vantor::Kelvaro::Metaverse
