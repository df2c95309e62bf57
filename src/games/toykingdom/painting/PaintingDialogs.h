/*
 * Declares the menu of pages and saved paintings, the cells it is built from, and the dialog that
 * asks whether to save. The cells know nothing of the menu: they report a press through the
 * functions given to Setup. The menu in turn acts on the scene manager, while the save dialog just
 * runs the action that belongs to the button pressed.
 */
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/dialogs/BaseDialog.h"
#include "games/toykingdom/painting/PaintingProvider.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

// Declared, not included, as a Ref to it is all that this header needs.
class PaintingGameSceneManager;

/// A page of the catalogue in the menu.
class NewPaintingThumb : public Component {
 public:
  void Setup(const PaintingAsset& picture, std::function<void(const PaintingAsset&)> action);
  void OnPressed();

  Ref<Image> thumb;
  // A copy, handed to buttonAction on a press, so the cell does not depend on the catalogue's own
  // element.
  PaintingAsset painting;
  std::function<void(const PaintingAsset&)> buttonAction;
};

/// A saved painting in the menu, with a button that reopens it and one that deletes it.
class SavedPaintingThumb : public Component {
 public:
  void Setup(const SavedPainting& saved, std::function<void(const SavedPainting&)> edit,
             std::function<void(const SavedPainting&)> remove);
  void OnEditPressed();
  void OnDeletePressed();

  Ref<Image> thumb;
  SavedPainting savedPainting;
  std::function<void(const SavedPainting&)> editButtonAction, deleteButtonAction;
};

/// The choice of a new page or of a saved painting, on two tabs.
class PaintingMenuDialog : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/PaintingMenuDialog";
  // In seconds, counted from EnterDialog; until then neither list scrolls sideways.
  static constexpr float SCROLL_DELAY = 1.2f;

  static void ShowWithCloseButtonActive(bool showCloseButton, Ref<PaintingGameSceneManager> sceneManager);

  void OnNewButtonPressed();
  void OnSavedButtonPressed();
  void OnCloseButtonPressed();
  // Can be called again at any time, since it clears the old cells before adding the new ones.
  void SetupSavedPaintingThumbs();

  Node closeButton, headerTitle, headerButtons, newButtonNormal, newButtonSelected, savedButtonNormal,
      savedButtonSelected, newPaintingsContainer, savedPaintingsContainer;
  Ref<ScrollView> newPaintingsScrollView, savedPaintingsScrollView;
  // Each takes the parent node and returns a new cell under it, which must carry the matching
  // thumb component.
  std::function<Node(Node)> newPaintingThumbTemplate, savedPaintingThumbTemplate;
  Sprite trashIcon;
  Ref<PaintingGameSceneManager> sceneManager;

 protected:
  void EnterDialog() override;

 private:
  void SetupNewPaintingThumbs();
  void SetupHeaderButtons(bool anySaved);
  void SetNewPainting(const PaintingAsset& picture);
  void SetEditablePainting(const SavedPainting& saved);
  void DeleteSavedPainting(const SavedPainting& saved);
  void UnlockCanvas();
};

/// Whether to save first: yes, no, or stay.
class SavePaintingDialog : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/SavePaintingDialog";

  static void Show(const std::string& text, Action confirmAction, Action denyAction, Action closeAction);
  void OnConfirmPressed() { ActAndClose(confirm_); }
  void OnDenyPressed() { ActAndClose(deny_); }
  void OnClosePressed() { ActAndClose(close_); }

  Ref<Label> messageText;

 private:
  // Set by Show after the dialog has been created; one for each button.
  Action confirm_, deny_, close_;
};

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
