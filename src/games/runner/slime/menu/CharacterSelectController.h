#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ui/scroll/HorizontalScrollViewSnapper.h"
#include "games/runner/slime/data/ObjectTemplate.h"
#include "games/runner/slime/menu/Character.h"
#include "games/runner/slime/menu/TurboModalController.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// The screen before a run: the child swipes to a character, buys it if need be, and starts, with or without a turbo.
class CharacterSelectController : public Marrek::ScrollView::ISnapListener {
 public:
  static constexpr char BACK_KEY[] = "charSelectGameBack";
  /// What a turbo start multiplies the coins of its run by.
  static constexpr float TURBO_MULTIPLIER = 3;

  /// The place of a character that is free or bought; the first place if there is none.
  static int PickOwned(const std::vector<CharacterData>& characters);

  void OnSnap(int index) override;
  void OnClickBuyCharacter();
  void OnClickStartButton();
  void OnClickBackButton() { BackCallback(); }
  void OnClickTurboButton();
  void OnClickTurboCloseButton();
  void OnClickTurboWatchAdButton();

  SlimeBubble::CharacterDataCollection CharacterDataCollection;
  Ref<SlimeBubble::TurboModalController> TurboModalController;
  ObjectTemplate characterTemplate, randomCharacterTemplate;
  Ref<Button> buyButton, startButton, turboButton;
  Ref<Marrek::ScrollView::HorizontalScrollViewSnapper> scrollSnapper;
  Ref<Label> buyValueText, charNameText, coinsText;
  Node turboCanvas;
  AudioClip characterSelectBGM;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void FillCarousel();
  void ShowBalance();
  void Choose(int index);
  void UpdateButtons();
  void SetRandomCharacter() { Choose(PickOwned(CharacterDataCollection.CharactersData)); }
  void LoadGameScene();
  void OnTurboReward();
  void OnTurboDismiss();
  void BackCallback();

  Ref<Character> currentChar;
  Ref<Component> question_;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
