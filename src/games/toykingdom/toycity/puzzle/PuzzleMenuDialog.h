#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kelvaro::Minigames::PuzzleGame {

class PuzzleGameSceneManager;

/// One picture of the menu.
class PuzzleThumb : public Component {
 public:
  void Setup(Sprite sprite, std::function<void(int)> action, int index);
  void OnButtonPressed();

  Node thumb;
  Sprite thumbSprite;
  std::function<void(int)> buttonAction;
  int buttonIndex = 0;
};

/// The choice of a picture, from a row of thumbnails.
class PuzzleMenuDialog : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/PuzzleMenuDialog";
  /// The thumbnails stand still for a moment first, so that a tap that opened the menu does not fling them.
  static constexpr float SCROLL_DELAY = 1.2f;

  static void ShowWithCloseButtonActive(bool showCloseButton, Ref<PuzzleGameSceneManager> sceneManager);
  void OnCloseButtonPressed() { AnimateDialogExitV2(); }

  Node closeButton, puzzleContainer;
  /// Builds one thumbnail under a parent.
  std::function<Node(Node)> thumbTemplate;
  std::vector<Sprite> puzzleThumbs;
  Ref<ScrollView> scrollView;
  Ref<PuzzleGameSceneManager> sceneManager;

 protected:
  void EnterDialog() override;

 private:
  void Choose(int index);
};

}  // namespace Vantor::Kelvaro::Minigames::PuzzleGame
