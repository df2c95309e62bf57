// The volcano island's opening scene: the race, parkour and character buttons over the island, and the character
// picker, where the figure turns under the finger and characters are bought for coins.
#pragma once

#include "app/profile/GameRecords.h"
#include "app/tables/BaseSceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/text/Label.h"
#include "games/lavafloor/Characters.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

/// The layer of the picker's figure, which its own camera films over the menu.
inline constexpr int LAYER_3DUI = 9;

class CharacterSelectView;

/// Turns the picker's figure under a finger's drag.
class CamRotation : public Component {
 public:
  /// The horizontal pixels that the finger moved since the last frame.
  void OnTouch(float pixels);
  void ResetRotation();

  float rotationSpeed = 10;
  float yaw = 0;
  bool canRotate = false;
};

class SplashScreenView : public BaseSceneManager {
 public:
  static constexpr char BACKGROUND_SOUND_KEY[] = "LF_SPLASH_SONG";
  static constexpr char GAME_SONG_KEY[] = "LF_GAME_SONG";
  static constexpr int CHARACTER_PRICE = 10000;

  static inline Ref<SplashScreenView> Instance;

  void LoadGame();
  void CharacterSelect();
  void BackCharacterSelect();
  void ParkourButton();
  void BackCallback() override;

  Node mainMenu, characterMenu;
  Ref<CharacterSelectView> characterSelectView;
  AudioClip backgroundMusic;
  Ref<CamRotation> playerOutfitObject;

 protected:
  void OnWake() override;
  void EnterScene() override;
  void OnDestroy() override;
};

class CharacterSelectView : public Component {
 public:
  void ClickLeft();
  void ClickRight();
  void ClickSelect();
  void ClickBuy();
  void Load();
  void Hide();
  void GetOufitSelected();
  void SetOutfit();
  void ShowButtonsByOutfitAvailability();
  void UpdateCurrentCharacter();
  void SetCoins();
  LavaFloorData& lavaFloorData() const;

  Characters currentCharacter = Characters::EXPLORER;
  Ref<PlayerOutfit> playerOutfit;
  Node buyButton, selectButton, selectedButton;
  Ref<Label> coins;
  const CharacterDataset* characterDataset = &CharacterDataset::Catalogue();
  int currentCharacterIndex = -1;

 protected:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
