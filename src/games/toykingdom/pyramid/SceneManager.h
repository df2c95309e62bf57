// How the pyramid is entered and left, and its own two dialogs: the win and the papyrus.
#pragma once

#include "avatar/achievements/ItemUnlockDialog.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

class PiramidSceneManager : public Component {
 public:
  static constexpr char backKey[] = "piramidKingdomBack";

  void RegisterBackButton();
  void UnRegisterBackButton();
  /// The device's back key: asks before leaving.
  void OnBack();

 protected:
  void OnStart() override;
  void OnDestroy() override { UnRegisterBackButton(); }
};

class PiramidBackController : public Component {
 public:
  /// The back button on the screen: asks before leaving.
  void BackPressed();
};

class PiramidWinDialog : public Component {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/PiramidWinDialog";

  static Ref<PiramidWinDialog> Show();

  void OnHomeClick();
  void OnPlayAgainClick();
  void OnPlayAgainAnimationFinish();
  void DisplayPharaoBraceletUnlockDialog();

  AudioClip winGameClip, buttonClickAudio;
  Ref<Image> particlesOverlay;
  Ref<Animator> animator;
  bool isInteractable = true;
  Ref<Achievements::ItemUnlockDialog> itemUnlockDialog;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void CloseReward();
};

class PapyrusDialog : public Component {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/PapyrusDialog";

  static Ref<PapyrusDialog> Show();
};

/// Leaves the pyramid for the home screen, clearing the world's game room as the way back: the room is only where the
/// back key leads, and it would otherwise outlive this game.
void LeaveToHome();

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
