/*
 * Moves the parts of a title screen: endless slides and spins that begin by themselves, and a
 * change from the title to the choice of character, which unlocks the buttons at its end.
 */
#include "games/runner/slime/menu/TitleParts.h"

#include "engine/tween/Tween.h"
#include "framework/platform/Extensions.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

using Marrek::Extensions::FramesToFloatTime;

constexpr float ASIDE = 731, SLIDE_TIME = FramesToFloatTime(27);
constexpr float DROP_FROM = 130, DROP_TO = -157;
constexpr float DROP_DELAY = FramesToFloatTime(16), DROP_TIME = FramesToFloatTime(44);

void Animations::OnStart() {
  for (const Node node : animateCurrentGO ? std::vector{Object()} : animateGOS) {
    if (animationNames == AnimationNames::Slide) Tween::MoveX(node, slideToX, time).PingPong();
    if (animationNames == AnimationNames::Spin360) Tween::RotateBy(node, 360, time).Loop();
  }
}

void StartCanvas::OnSelectCharacter() {
  particles.SetActive(true);
  for (const Node child : Object().Children()) child.SetActive(false);
}

void StartCanvas::OnClickStartBtn() {
  // The two logos part to opposite sides, and the start button leaves with the first.
  Tween::MoveAnchoredX(logo, -ASIDE, SLIDE_TIME).From(0);
  Tween::MoveAnchoredX(gameLogo, ASIDE, SLIDE_TIME).From(0);
  Tween::MoveAnchoredX(startBtn, -ASIDE, SLIDE_TIME).From(0);
  const auto unlock = [this] {
    for (const Ref<Button>& button : clickableCharacters) button->interactable = true;
  };
  const TweenHandle drop = Tween::MoveAnchoredY(characterPickerText, DROP_TO, DROP_TIME).From(DROP_FROM);
  // The text waits 16 frames and drops for 44, so the buttons unlock after 60, long after the
  // slides have ended at 27.
  drop.Delay(DROP_DELAY).Ease(Ease::OutElastic).OnComplete({this, unlock});
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
