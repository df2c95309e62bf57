/*
 * Fills and runs the two dialogs of the colouring book: the menu that picks a page or a saved
 * painting, and the question whether to save. Each thumb keeps its own copy of its record and
 * passes it to the callback the menu gave it. The menu hands the choice to the scene manager,
 * unlocks the canvas and plays its exit. While the menu is entering it locks the canvas, so every
 * way out of it has to go through UnlockCanvas.
 */
#include "games/toykingdom/painting/PaintingDialogs.h"

#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "engine/render/PictureReader.h"
#include "engine/ui/Image.h"
#include "framework/storage/FileHelper.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "games/toykingdom/painting/Drawable.h"
#include "games/toykingdom/painting/PaintingGameSceneManager.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

using Marrek::BaseUI::ActionAlertDialog;
namespace FileHelper = Marrek::Files::FileHelper;

void NewPaintingThumb::Setup(const PaintingAsset& picture, std::function<void(const PaintingAsset&)> action) {
  painting = picture;
  buttonAction = std::move(action);
  Object().SetName("Page" + std::to_string(picture.order));
  // The blank page shows no picture of its own.
  if (thumb) thumb->sprite = picture.order == 0 ? Sprite{} : Assets::LoadSprite(picture.thumbImage);
}

void NewPaintingThumb::OnPressed() {
  if (buttonAction) buttonAction(painting);
}

void SavedPaintingThumb::Setup(const SavedPainting& saved, std::function<void(const SavedPainting&)> edit,
                               std::function<void(const SavedPainting&)> remove) {
  savedPainting = saved;
  editButtonAction = std::move(edit);
  deleteButtonAction = std::move(remove);
  // Read off the app's thread, so that a long list opens at once. A missing thumbnail, or a record that names no
  // plain file, shows a blank page.
  if (!thumb || !saved.HasPlainNames()) return;
  Engine::PictureReader::Read(FileHelper::GetFilePathFromDownloads(saved.savedThumbFilename + ".png"),
                              {this, [this](std::shared_ptr<Texture> picture) {
                                 // The picture arrives later and may be null, in which case the
                                 // cell stays blank.
                                 if (picture && thumb) thumb->sprite = Sprite::FromTexture(picture);
                               }});
}

void SavedPaintingThumb::OnEditPressed() {
  if (editButtonAction) editButtonAction(savedPainting);
}

void SavedPaintingThumb::OnDeletePressed() {
  if (deleteButtonAction) deleteButtonAction(savedPainting);
}

void PaintingMenuDialog::ShowWithCloseButtonActive(bool showCloseButton, Ref<PaintingGameSceneManager> sceneManager) {
  const Node node = Instantiate(TEMPLATE);
  node.SetActive(true);
  const Ref<PaintingMenuDialog> dialog = node.Get<PaintingMenuDialog>();
  if (dialog->closeButton) dialog->closeButton.SetActive(showCloseButton);
  dialog->sceneManager = sceneManager;
}

// Locks the canvas, fills both lists and opens on the tab of new pages. Sideways scrolling is off
// from the start and comes back after SCROLL_DELAY seconds.
void PaintingMenuDialog::EnterDialog() {
  BaseDialog::EnterDialog();
  for (const Ref<ScrollView>& list : {newPaintingsScrollView, savedPaintingsScrollView}) list->horizontal = false;
  if (Drawable::drawable) Drawable::drawable->ignoreTouches = true;
  if (sceneManager && sceneManager->drawable) sceneManager->drawable->ignoreTouches = true;
  SetupNewPaintingThumbs();
  SetupSavedPaintingThumbs();
  OnNewButtonPressed();
  After(Seconds(SCROLL_DELAY), [this] {
    for (const Ref<ScrollView>& list : {newPaintingsScrollView, savedPaintingsScrollView}) list->horizontal = true;
  });
}

// Adds cells without clearing the container, so a second call would show each page twice.
// EnterDialog is its one caller.
void PaintingMenuDialog::SetupNewPaintingThumbs() {
  for (const PaintingAsset& picture : PaintingProvider::Instance().paintingList) {
    newPaintingThumbTemplate(newPaintingsContainer)
        .Get<NewPaintingThumb>()
        ->Setup(picture, [this](const PaintingAsset& chosen) { SetNewPainting(chosen); });
  }
}

// Runs on entry and again after a deletion, so the old cells are removed first. GetSavedItems
// reads the list from storage again, which makes the cells match what is stored now.
void PaintingMenuDialog::SetupSavedPaintingThumbs() {
  for (const Node child : savedPaintingsContainer.Children()) Destroy(child);
  // Names the cells from "Saved0" on and, after the loop, tells how many there are: with none, the
  // header shows its title in place of the tab buttons.
  int index = 0;
  for (const SavedPainting& saved : PaintingProvider::Instance().GetSavedItems()) {
    const Node cell = savedPaintingThumbTemplate(savedPaintingsContainer);
    cell.SetName("Saved" + std::to_string(index++));
    cell.Get<SavedPaintingThumb>()->Setup(
        saved, [this](const SavedPainting& chosen) { SetEditablePainting(chosen); },
        [this](const SavedPainting& chosen) { DeleteSavedPainting(chosen); });
  }
  SetupHeaderButtons(index > 0);
}

void PaintingMenuDialog::SetupHeaderButtons(bool anySaved) {
  headerButtons.SetActive(anySaved);
  headerTitle.SetActive(!anySaved);
}

// Each tab handler sets both lists and all four button looks, so it gives the same result
// whichever tab was open before.
void PaintingMenuDialog::OnNewButtonPressed() {
  newPaintingsScrollView->Object().SetActive(true);
  savedPaintingsScrollView->Object().SetActive(false);
  newButtonNormal.SetActive(false);
  newButtonSelected.SetActive(true);
  savedButtonNormal.SetActive(true);
  savedButtonSelected.SetActive(false);
}

void PaintingMenuDialog::OnSavedButtonPressed() {
  newPaintingsScrollView->Object().SetActive(false);
  savedPaintingsScrollView->Object().SetActive(true);
  newButtonNormal.SetActive(true);
  newButtonSelected.SetActive(false);
  savedButtonNormal.SetActive(false);
  savedButtonSelected.SetActive(true);
}

// Undoes the lock that EnterDialog put on the manager's canvas.
void PaintingMenuDialog::UnlockCanvas() {
  if (sceneManager && sceneManager->drawable) sceneManager->drawable->ignoreTouches = false;
}

void PaintingMenuDialog::SetNewPainting(const PaintingAsset& picture) {
  // A second tap during the exit would load another page over the one just chosen, so it is
  // ignored.
  if (IsClosing()) return;
  if (sceneManager) sceneManager->SetupWithPaintingAsset(picture);
  UnlockCanvas();
  AnimateDialogExitV2();
}

void PaintingMenuDialog::SetEditablePainting(const SavedPainting& saved) {
  if (IsClosing()) return;
  // The load may finish after the dialog has begun to close. If the page fails to load, the
  // manager opens a new menu, which locks the canvas again.
  if (sceneManager) sceneManager->SetupWithSavedPainting(saved);
  UnlockCanvas();
  AnimateDialogExitV2();
}

void PaintingMenuDialog::OnCloseButtonPressed() {
  if (IsClosing()) return;
  UnlockCanvas();
  AnimateDialogExitV2();
}

// The record is captured by value: the reference points into a cell, and that cell is destroyed
// when the list is rebuilt.
void PaintingMenuDialog::DeleteSavedPainting(const SavedPainting& saved) {
  ActionAlertDialog::Show("APAGAR?", "Deseja apagar esse desenho?", trashIcon, "Manter", {}, "Apagar",
                          {this, [this, saved] {
                             // The provider stores the shortened list before it runs this
                             // callback, so the rebuilt cells no longer include the deleted
                             // painting.
                             saved.Delete([this] { SetupSavedPaintingThumbs(); });
                             // With nothing saved the header's tab buttons are hidden, and the
                             // user could not leave the empty tab by them; the menu therefore
                             // switches to the new pages itself.
                             if (PaintingProvider::Instance().GetSavedItems().empty()) OnNewButtonPressed();
                           }});
}

// Returns at once. The answer comes later through one of the three stored actions, so whatever
// they capture has to outlive this call.
void SavePaintingDialog::Show(const std::string& text, Action confirmAction, Action denyAction, Action closeAction) {
  const Ref<SavePaintingDialog> dialog = Instantiate(TEMPLATE).Get<SavePaintingDialog>();
  if (dialog->messageText) dialog->messageText->text = text;
  dialog->confirm_ = std::move(confirmAction);
  dialog->deny_ = std::move(denyAction);
  dialog->close_ = std::move(closeAction);
}

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
