// Two small components for title screens.
#pragma once

#include "engine/ui/Button.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// Slides objects to and fro, or spins them, without end.
class Animations : public Component {
 public:
  enum class AnimationNames { Slide, Spin360 };

  AnimationNames animationNames = AnimationNames::Spin360;
  /// Its own object, in place of `animateGOS`.
  bool animateCurrentGO = false;
  std::vector<Node> animateGOS;
  float time = 1;
  float slideToX = 0;

 protected:
  void OnStart() override;
};

/// A title that slides aside for a choice of characters.
class StartCanvas : public Component {
 public:
  void OnClickStartBtn();
  void OnSelectCharacter();

  Node characterPickerText, gameLogo, logo, startBtn;
  std::vector<Ref<Button>> clickableCharacters;
  Node character, particles;

 protected:
  void OnStart() override { OnSelectCharacter(); }
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
