#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/input/Pointer.h"
#include "engine/render/Renderer.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::MemoryGame {

class MemoryGameSceneManager;

/// One card on the table. It shows its back until it is turned; a turn takes a quarter of a second about the vertical
/// axis and swaps the faces half way.
class MemoryGameCard : public Component, public PressHandler {
 public:
  static constexpr float HALF_TURN_TIME = 0.125f;
  /// Drawing orders of the face on top and of the one below.
  static constexpr int TOP = 10, BELOW = 0;

  void SetSprite(Sprite newSprite, int newCardId);
  /// The look at the pictures that begins each deal.
  void ShowOnInit();
  void OnClick();
  void AnimateWrongCard();
  float GetWaitingTimeForCurrentLevel() const;

  int CardId = 0;
  Ref<MemoryGameSceneManager> sceneManager;
  Ref<SpriteRenderer> frontSpriteRenderer, backSpriteRenderer;
  bool canClick = false, isCorrect = false, isRotating = false, isVisible = false;
  /// The template of the stars that burst where a card is tapped.
  std::string starsParticles;

 protected:
  void OnWake() override;
  bool TakesPress() const override;
  void OnClick(const PointerEvent&) override { OnClick(); }

 private:
  /// Turns the card over, then runs `then`.
  void Turn(bool faceUp, std::function<void()> then = {});
  Routine Preview();
  Routine Wrong();
  void OnTurnedUp();
  /// Stops every turn, look and shake, and lays the card face down, ready to be tapped.
  void LayDown();
};

}  // namespace Vantor::Kelvaro::Minigames::MemoryGame
