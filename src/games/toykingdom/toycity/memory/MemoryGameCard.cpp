/*
 * Turns a card of the memory game over, first for the look that begins a deal and later at a tap.
 * A tap counts the card on the manager at once, but the card reports to it only when its turn has
 * ended; the manager then compares the pair and sends a wrong one back through the shake.
 * isRotating spans a whole turn, while canClick and isVisible together decide whether a tap is
 * taken.
 */
#include "games/toykingdom/toycity/memory/MemoryGameCard.h"

#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"
#include "games/toykingdom/toycity/memory/MemoryGameSceneManager.h"

namespace Vantor::Kelvaro::Minigames::MemoryGame {

namespace {

constexpr float WAIT_STEP = 0.1f;
constexpr float WRONG_PAUSE = 0.2f, SHAKE_TIME = 0.2f, SHAKE_ANGLE = 15;
constexpr int SHAKES = 2;

}  // namespace

// SetSprite writes to this renderer, so a card has to be awake before it is dealt.
void MemoryGameCard::OnWake() { frontSpriteRenderer = Object().Get<SpriteRenderer>(); }

bool MemoryGameCard::TakesPress() const { return canClick && !isVisible; }

void MemoryGameCard::SetSprite(Sprite newSprite, int newCardId) {
  frontSpriteRenderer->sprite = std::move(newSprite);
  frontSpriteRenderer->color = WHITE;
  CardId = newCardId;
}

float MemoryGameCard::GetWaitingTimeForCurrentLevel() const {
  return sceneManager ? PreviewTimeOf(sceneManager->currentLevel) : PreviewTimeOf(MemoryGameLevel::NORMAL);
}

void MemoryGameCard::Turn(bool faceUp, std::function<void()> then) {
  isRotating = true;
  const Node card = Object();
  Tween::RotateBy(card, Vec3(0, -90, 0), HALF_TURN_TIME)
      .Ease(Ease::InOutCirc)
      .OnComplete({this, [this, card, faceUp, then = std::move(then)] {
                     // The card is edge-on here, after 90 of its 180 degrees, so the swap of the
                     // faces can't be seen.
                     frontSpriteRenderer->sortingOrder = faceUp ? TOP : BELOW;
                     backSpriteRenderer->sortingOrder = faceUp ? BELOW : TOP;
                     Tween::RotateBy(card, Vec3(0, -90, 0), HALF_TURN_TIME)
                         .Ease(Ease::InOutCirc)
                         .OnComplete({this, [this, then] {
                                        isRotating = false;
                                        if (then) then();
                                      }});
                   }});
}

void MemoryGameCard::ShowOnInit() {
  // A deal comes after anything that this card was doing on the last table.
  StopRoutines();
  // A card caught in mid-turn skips the look and is simply laid face down.
  if (isRotating) return LayDown();
  StartRoutine(Preview());
}

Routine MemoryGameCard::Preview() {
  if (isVisible) {
    Turn(false, [this] { isVisible = false; });
    while (isRotating) co_await Seconds(WAIT_STEP);
  }
  isVisible = true;
  Turn(true);
  while (isRotating) co_await Seconds(WAIT_STEP);
  // Read only after the turn, as Deal sets sceneManager after it has called ShowOnInit.
  co_await Seconds(GetWaitingTimeForCurrentLevel());
  Turn(false, [this] {
    isVisible = false;
    canClick = true;
  });
}

void MemoryGameCard::LayDown() {
  Tween::Cancel(Object());
  Object().SetRotation(Vec3(0));
  frontSpriteRenderer->sortingOrder = BELOW;
  backSpriteRenderer->sortingOrder = TOP;
  isRotating = isVisible = false;
  canClick = true;
}

void MemoryGameCard::OnClick() {
  if (!canClick || isVisible || !sceneManager || sceneManager->visibleCardsOnTable > 1) return;
  canClick = false;
  isVisible = true;
  // Counted at the tap and not after the turn, so a third card is refused while two are still
  // turning.
  sceneManager->IncreaseVisibleCards();
  if (!starsParticles.empty()) {
    const Node stars = Instantiate(starsParticles, Object().GetScene().Root());
    stars.SetWorldPosition(Object().WorldPosition());
  }
  Turn(true, [this] { OnTurnedUp(); });
}

void MemoryGameCard::OnTurnedUp() {
  MemoryGameSceneManager& manager = *sceneManager;
  if (manager.IsFirstCard()) {
    manager.PlayCardFlip();
    manager.firstCard = this;
    return;
  }
  manager.secondCard = this;
  // IsCorrect has to come before HasGameEnded, as it sets the marks that the latter checks.
  if (manager.IsCorrect()) {
    manager.PlayRightFlip();
  } else {
    manager.PlayWrongFlip();
  }
  if (manager.HasGameEnded()) manager.GameEnded();
}

void MemoryGameCard::AnimateWrongCard() { StartRoutine(Wrong()); }

// The shake begins after 0.2 s and lasts 0.2 * 2 = 0.4 s, and the turn back takes 0.25 s. The pair
// counts as visible for all of these 0.85 s, so no other card can be turned meanwhile.
Routine MemoryGameCard::Wrong() {
  co_await Seconds(WRONG_PAUSE);
  Tween::RotateBy(Object(), Vec3(0, 0, -SHAKE_ANGLE), SHAKE_TIME).Ease(Ease::Shake).Loop(SHAKES);
  co_await Seconds(SHAKE_TIME * SHAKES);
  Turn(false, [this] {
    if (sceneManager) sceneManager->DecreaseVisibleCards();
    canClick = true;
    isVisible = false;
  });
}

}  // namespace Vantor::Kelvaro::Minigames::MemoryGame
