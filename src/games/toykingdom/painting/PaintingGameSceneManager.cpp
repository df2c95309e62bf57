/*
 * Runs the colouring screen: opens the menu, loads the chosen page, switches tools and colours,
 * and saves or shares the result. The tool in hand is held in static fields of Drawable, which the
 * button handlers set together with the look of the buttons. currentPaintingAsset and
 * currentSavedPainting decide how SaveStep stores the work: over a reopened painting's files or
 * under a new name. Whatever covers the canvas sets ignoreTouches, and each way back to painting
 * has to clear it.
 */
#include "games/toykingdom/painting/PaintingGameSceneManager.h"

#include <fmt/format.h>

#include "app/bridges/AndroidPlugin.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/gates/MathParentalControl.h"
#include "games/toykingdom/painting/Drawable.h"
#include "games/toykingdom/painting/PaintingDialogs.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

using Marrek::Sound::SoundManager;
using namespace Marrek::Navigation;
using Application::SlimeUI::ColorCollections;

void PaintToolButton::SetSelected(bool selected) {
  if (selectedView) selectedView.SetActive(selected);
  if (defaultView) defaultView.SetActive(!selected);
}

void PaintToolButton::SetTintColor(ColorEnum colorRef) {
  // The two looks are tinted together or not at all, so the colour does not change when the tool
  // is selected.
  if (!defaultDetailImage || !selectedDetailImage) return;
  const Color color = ColorCollections::Instance()->GetColorByName(colorRef);
  defaultDetailImage->color = selectedDetailImage->color = color;
}

namespace {

/// Runs its action when its object goes, however that comes about.
class WhenGone : public Component {
 public:
  Action action;

 protected:
  // Runs the action without testing it, so it has to be assigned as soon as the component is
  // added.
  void OnDestroy() override { action(); }
};

}  // namespace

// The provider reads the page and the time back out of this name when it lists images without a
// record. The order of the numbers and the underscores must therefore stay in step with its
// NumbersOf.
std::string PaintingGameSceneManager::MakeFilenameWithID(int id) {
  const CalendarTime now = Clock::Now().Calendar();
  return fmt::format("Painting_{}_{}_{}_{}_{}_{}_{}", id, now.year, now.month, now.day, now.hour, now.minute,
                     now.second);
}

void PaintingGameSceneManager::OnStart() {
  // Nothing can be painted until a page has been chosen; the menu gives the touches back.
  drawable->ignoreTouches = true;
  SoundManager::Instance().StopSound("ToyCityBackground");
  // Opened from the news feed, the home screen's tune would play on under the game's.
  SoundManager::Instance().StopSound("HomeBackgrooud");
  Navigator::SetBackScene(Scenes::TOY_KINGDOM);
  BackController::Instance().RegisterBackListener(backKey, {this, &PaintingGameSceneManager::BackCallback});
  if (brushSize) brushSize->SetValueSilently(static_cast<float>(Drawable::Pen_Width));
  After(Seconds(MENU_DELAY), [this] {
    // No close button here: without a page there is no canvas to return to.
    PaintingMenuDialog::ShowWithCloseButtonActive(false, this);
    if (initialColor) OnColorButtonPressed(initialColor);
    SelectTool(brushButton);
    // PaintMode is static and may still hold the bucket from an earlier visit, so it is set to
    // match the selected button.
    Drawable::PaintMode = Drawable::Brush;
  });
}

void PaintingGameSceneManager::OnDestroy() { BackController::Instance().UnregisterBackListener(backKey); }

void PaintingGameSceneManager::PlayClick() { SoundManager::Instance().PlaySound("clickAudio", clickAudio); }

// Leaves without the question about saving, unlike OnBackButtonPressed. A transition already under
// way makes it do nothing.
void PaintingGameSceneManager::BackCallback() {
  if (Navigator::IsBusy()) return;
  SoundManager::Instance().StopSound(MUSIC_KEY);
  SoundManager::Instance().PlaySound("backAudio", backAudio);
  Navigator::NavigateBackWithTransition();
}

// Locks the canvas and offers three answers: yes saves and goes on to `then`, no goes straight to
// `then`, and closing just unlocks the canvas. After the first two the canvas stays locked, so a
// `then` that remains on this screen has to see to the unlocking, as the menu does.
void PaintingGameSceneManager::Ask(const std::string& question, std::function<void()> then) {
  SoundManager::Instance().StopSound(MUSIC_KEY);
  drawable->ignoreTouches = true;
  const auto unlock = [this] {
    if (drawable) drawable->ignoreTouches = false;
  };
  SavePaintingDialog::Show(question,
                           {this,
                            [this, then] {
                              SaveStep();
                              then();
                            }},
                           {this, then}, {this, unlock});
}

void PaintingGameSceneManager::OnBackButtonPressed() {
  Ask("Deseja salvar esse desenho\nantes de sair?", [] { Navigator::NavigateBackWithTransition(); });
  SoundManager::Instance().PlaySound("backAudio", backAudio);
}

void PaintingGameSceneManager::OnPaintingsButtonPressed() {
  Ask("Deseja salvar esse desenho\nantes de começar outro?",
      [this] { PaintingMenuDialog::ShowWithCloseButtonActive(true, this); });
  PlayClick();
}

// Saves in one of two ways. A reopened painting is written over its own files and its record stays
// as it is; anything else gets a new name and a new record. When there is nothing to save it
// returns quietly, and the caller carries on.
void PaintingGameSceneManager::SaveStep() {
  if (currentSavedPainting) {
    // Read again from storage, because the menu may have deleted the record since the painting was
    // opened.
    const std::vector<SavedPainting> saved = PaintingProvider::Instance().GetSavedItems();
    // A reopened painting whose record was deleted would be written to files that no record lists: it is new again.
    if (std::ranges::find(saved, currentSavedPainting->savedPaintingFilename, &SavedPainting::savedPaintingFilename) ==
        saved.end()) {
      currentSavedPainting.reset();
    }
  }
  if (currentSavedPainting) {
    // A record whose names are not plain file names must not decide where an image is written.
    if (!currentSavedPainting->HasPlainNames()) return;
    Drawable::TakeSnapFromCamera(*drawable->renderCam, currentSavedPainting->savedPaintingFilename, true);
    return;
  }
  // Before any page was chosen there is nothing to keep.
  if (!currentPaintingAsset || !drawable->HasCanvas()) return;
  SavePainting(MakeFilenameWithID(currentPaintingAsset->order));
}

void PaintingGameSceneManager::SavePainting(const std::string& filename) {
  Drawable::TakeSnapFromCamera(*drawable->renderCam, filename, true);
  // The thumbnail's name is the image's name plus THUMB_SUFFIX. The provider relies on the same
  // suffix to tell thumbnails from paintings when it looks through the folder.
  PaintingProvider::Instance().SavePaintingData(
      {currentPaintingAsset ? currentPaintingAsset->order : 0, filename, filename + Drawable::THUMB_SUFFIX});
}

void PaintingGameSceneManager::OnShareButtonPressed() {
  drawable->ignoreTouches = true;
  PlayClick();
  const auto gate = Marrek::ParentalControl::MathParentalControl::Show(
      {this, [this] {
         // Sharing starts from the snapshot's callback, not right after the call. SHARE_FILE is
         // one fixed name that does not begin with "Painting_", so the provider does not list the
         // shared copy as a saved painting.
         Drawable::TakeSnapFromCamera(*drawable->renderCam, SHARE_FILE, true,
                                      [] { AndroidPlugin::SharePaintingImage(); });
         drawable->ignoreTouches = false;
       }});
  // Closing the gate unanswered gives the canvas back too.
  if (gate)
    gate->Object().Add<WhenGone>().action = {this, [this] {
                                               if (drawable) drawable->ignoreTouches = false;
                                             }};
}

// Goes through all three buttons, so selecting one also clears the other two.
void PaintingGameSceneManager::SelectTool(Ref<PaintToolButton> tool) {
  for (const Ref<PaintToolButton>& button : {brushButton, bucketButton, eraserButton}) {
    if (button) button->SetSelected(button == tool);
  }
}

void PaintingGameSceneManager::OnBrushButtonPressed() {
  PlayClick();
  isEraserSelected = false;
  Drawable::PaintMode = Drawable::Brush;
  // The eraser replaced the pen's colour, so the last chosen one is put back.
  Drawable::Pen_Colour = latestSelectedColor;
  SelectTool(brushButton);
}

void PaintingGameSceneManager::OnBucketButtonPressed() {
  PlayClick();
  isEraserSelected = false;
  Drawable::PaintMode = Drawable::Bucket;
  Drawable::Pen_Colour = latestSelectedColor;
  SelectTool(bucketButton);
}

void PaintingGameSceneManager::OnEraserButtonPressed() {
  PlayClick();
  // While this is set, OnColorButtonPressed remembers a new colour but leaves the pen alone, so
  // the eraser stays in hand.
  isEraserSelected = true;
  Drawable::PaintMode = Drawable::Brush;
  // The eraser is the brush with a fully transparent colour.
  Drawable::Pen_Colour = Color{1, 1, 1, 0};
  SelectTool(eraserButton);
}

// Swatches are matched by colorRef, not by identity, so each one with the same colour is marked.
// `button` is used without a test and must not be null.
void PaintingGameSceneManager::OnColorButtonPressed(Ref<InkButton> button) {
  PlayClick();
  for (const Ref<InkButton>& swatch : allColorButtons) {
    const bool same = swatch->colorRef == button->colorRef;
    swatch->SetSelected(same);
    if (same) selectedInkButton = swatch;
  }
  latestSelectedColor = ColorCollections::Instance()->GetColorByName(button->colorRef);
  // Brush and bucket take the tint even while the eraser is in hand, as they show the colour they
  // will paint with next.
  for (const Ref<PaintToolButton>& tool : {bucketButton, brushButton}) {
    if (tool) tool->SetTintColor(button->colorRef);
  }
  if (!isEraserSelected) {
    latestSelectedColor.a = 1;
    Drawable::Pen_Colour = latestSelectedColor;
  }
}

void PaintingGameSceneManager::setBrushWidth(int width) { Drawable::Pen_Width = width; }

void PaintingGameSceneManager::LoadOutline(const PaintingAsset& picture, std::function<void()> then) {
  // Copied, since the fetch may finish after the caller's picture is gone.
  const std::string key = picture.paintingImage;
  Assets::Fetch(key, {this, [this, key, then](bool fetched) {
                        // A failed fetch, a missing asset and an empty sprite all end in the same
                        // branch below.
                        const Sprite sprite = fetched && Assets::Has(key) ? Assets::LoadSprite(key) : Sprite{};
                        if (!sprite) {
                          // As if the page had not been chosen: the canvas stays as it was, and the menu comes back.
                          Log::Warning("The page \"{}\" did not load", key);
                          // The menu gets its close button if an earlier page is still on the
                          // canvas to go back to.
                          return PaintingMenuDialog::ShowWithCloseButtonActive(drawable->HasCanvas(), this);
                        }
                        // `then` runs before SetPainting, so the current page and the layer of the
                        // reopened painting are already in place when the canvas is set up.
                        then();
                        SetPainting(sprite);
                        SoundManager::Instance().PlaySound(MUSIC_KEY, backgroundMusic, SoundManager::backgroundMusic,
                                                           true);
                      }});
}

void PaintingGameSceneManager::SetupWithPaintingAsset(const PaintingAsset& picture) {
  // The state changes inside the callback, so a page that fails to load leaves the current
  // painting and its record as they were.
  LoadOutline(picture, [this, picture] {
    currentPaintingAsset = picture;
    // Without a saved record, SaveStep stores the work under a new name.
    currentSavedPainting.reset();
    if (editablePainting) editablePainting->sprite = {};
  });
}

void PaintingGameSceneManager::SetupWithSavedPainting(const SavedPainting& saved) {
  // A painting whose page has left the catalogue reopens on the blank page.
  const PaintingAsset* found = PaintingProvider::GetPaintingAssetWithID(saved.paintingID);
  if (!found) found = PaintingProvider::GetPaintingAssetWithID(0);
  if (!found) return;
  // Copied out of the provider's list, so the later callback does not depend on a pointer into it.
  const PaintingAsset picture = *found;
  LoadOutline(picture, [this, picture, saved] {
    // From here on SaveStep writes over this painting's files, as long as its record is still
    // listed.
    currentSavedPainting = saved;
    currentPaintingAsset = picture;
    // A missing image reopens with an empty layer under the canvas.
    if (editablePainting) editablePainting->sprite = saved.GetPainting();
  });
}

void PaintingGameSceneManager::SetPainting(const Sprite& sprite) {
  if (outlineObject) outlineObject->sprite = sprite;
  // Called after the outline has its new sprite, so that the canvas is set up for the new page and
  // not the previous one.
  drawable->Setup();
}

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
