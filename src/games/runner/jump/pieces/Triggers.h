// The pieces of a level that wait for the character.
#pragma once

#include "framework/ui/speech/SpeechBubbles.h"
#include "games/runner/jump/player/PlayerController.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Triggers {

/// A trigger that answers only to the character, and unless told otherwise only once.
class PlayerTrigger : public Component, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider2D& other) final;

  /// For sounds and sparks: fires just before the piece acts.
  Signal<> onTouched;

 protected:
  virtual void OnPlayerEnter(PlayerController& player) = 0;
  void Rearm() { used_ = false; }

 private:
  bool used_ = false;
};

/// Sends the character back to the start, at no cost.
class Hole : public PlayerTrigger {
 private:
  void OnPlayerEnter(PlayerController& player) override;
};

/// In the first level the character drops in without its bag, and takes one from this pile.
class Bagpile : public PlayerTrigger {
 public:
  int sortingOrder = 0;

 private:
  void OnStart() override;
  void OnPlayerEnter(PlayerController& player) override;
};

/// Presents the level.
class LevelShowDownTrigger : public PlayerTrigger {
 private:
  void OnPlayerEnter(PlayerController& player) override;
};

/// Shows a speech. After that of index 0 come the presentation and the hand that shows how to pull.
class TutorialTrigger : public PlayerTrigger {
 public:
  Ref<Marrek::Speech::Scripts::SpeechController> speechController;
  Marrek::Speech::Scripts::SpeechAsset tutorial1Speech;
  int tutorialIndex = 0;

 private:
  void OnPlayerEnter(PlayerController& player) override;
};

class Chest : public PlayerTrigger {
 public:
  static constexpr char COLLECT[] = "Collect";

  void OnPickUp();
  /// At the end of the collect animation.
  void SelfDestruct() { Destroy(Object()); }

  int chestValue = 0;

 private:
  void OnPlayerEnter(PlayerController&) override { OnPickUp(); }
};

/// The way out of a level.
class Rope : public PlayerTrigger {
 public:
  static constexpr char FINISH[] = "Finish";

  void FinishGame();
  /// At the end of the finish animation.
  void OnWinAnimationFinish();

  Node graphicTransform;

 private:
  void OnPlayerEnter(PlayerController& player) override;
};

}  // namespace Triggers
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
