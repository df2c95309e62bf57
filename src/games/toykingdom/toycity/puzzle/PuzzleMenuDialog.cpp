/*
 * Builds the picture menu: EnterDialog makes a thumb for each sprite in puzzleThumbs, and a press
 * comes back through the thumb's stored action to Choose, which sets that picture up and closes
 * the dialog.
 */
#include "games/toykingdom/toycity/puzzle/PuzzleMenuDialog.h"

#include "engine/core/Stage.h"
#include "engine/ui/Image.h"
#include "games/toykingdom/toycity/puzzle/PuzzleGameSceneManager.h"

namespace Vantor::Kelvaro::Minigames::PuzzleGame {

void PuzzleThumb::Setup(Sprite sprite, std::function<void(int)> action, int index) {
  thumbSprite = std::move(sprite);
  buttonAction = std::move(action);
  buttonIndex = index;
  Object().SetName("Thumb" + std::to_string(index));
  if (thumb) thumb.Get<Image>()->sprite = thumbSprite;
}

void PuzzleThumb::OnButtonPressed() {
  if (buttonAction) buttonAction(buttonIndex);
}

void PuzzleMenuDialog::ShowWithCloseButtonActive(bool showCloseButton, Ref<PuzzleGameSceneManager> sceneManager) {
  const Node node = Instantiate(TEMPLATE);
  node.SetActive(true);
  const Ref<PuzzleMenuDialog> dialog = node.Get<PuzzleMenuDialog>();
  if (dialog->closeButton) dialog->closeButton.SetActive(showCloseButton);
  dialog->sceneManager = sceneManager;
}

void PuzzleMenuDialog::EnterDialog() {
  BaseDialog::EnterDialog();
  // Sideways scrolling is held off while the thumbs come in.
  if (scrollView) scrollView->horizontal = false;
  for (int i = 0; i < static_cast<int>(puzzleThumbs.size()); ++i) {
    const Node thumb = thumbTemplate(puzzleContainer);
    // The index i is later used on the manager's _textures, so puzzleThumbs and _textures must
    // list the pictures in the same order.
    thumb.Get<PuzzleThumb>()->Setup(
        puzzleThumbs[i], [this](int index) { Choose(index); }, i);
  }
  After(Seconds(SCROLL_DELAY), [this] {
    if (scrollView) scrollView->horizontal = true;
  });
}

void PuzzleMenuDialog::Choose(int index) {
  // During the exit, a second press would set another picture up.
  if (IsClosing()) return;
  if (sceneManager) sceneManager->SetupWithPuzzleAtIndex(index);
  AnimateDialogExitV2();
}

}  // namespace Vantor::Kelvaro::Minigames::PuzzleGame
