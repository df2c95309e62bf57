#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/Vantor.h"
#include "framework/ui/kit/ColorCollections.h"
#include "games/toykingdom/painting/PaintingProvider.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

class Drawable;
using Application::SlimeUI::ColorEnum;

/// A swatch of the palette.
class InkButton : public Component {
 public:
  void SetSelected(bool selected) {
    if (border) border.SetActive(selected);
  }

  ColorEnum colorRef = ColorEnum::none;
  Node border;

 protected:
  void OnStart() override { SetSelected(false); }
};

/// A tool's button, with a look for when it is the tool in hand, whose details take the colour of the swatch.
class PaintToolButton : public Component {
 public:
  void SetSelected(bool selected);
  void SetTintColor(ColorEnum colorRef);

  Node defaultView, selectedView;
  Ref<Image> defaultDetailImage, selectedDetailImage;
};

/// The colouring book: a page to colour with brush, bucket and eraser, saved on the device and shared behind the gate.
class PaintingGameSceneManager : public Component {
 public:
  static constexpr char backKey[] = "paintingGameBack";
  static constexpr char MUSIC_KEY[] = "activityMusic";
  static constexpr float MENU_DELAY = 1.3f;
  static constexpr char SHARE_FILE[] = "MyPainting";

  /// "Painting_" and the picture's order, then the local date and time to the second.
  static std::string MakeFilenameWithID(int id);

  void OnBackButtonPressed();
  void OnPaintingsButtonPressed();
  void OnShareButtonPressed();
  void OnBrushButtonPressed();
  void OnBucketButtonPressed();
  void OnEraserButtonPressed();
  void OnColorButtonPressed(Ref<InkButton> button);
  void setBrushWidth(int width);
  void SetupWithPaintingAsset(const PaintingAsset& picture);
  void SetupWithSavedPainting(const SavedPainting& saved);

  AudioClip backAudio, clickAudio, backgroundMusic;
  Ref<Drawable> drawable;
  Ref<PaintToolButton> bucketButton, brushButton, eraserButton;
  Ref<SpriteRenderer> outlineObject, editablePainting;
  std::vector<Ref<InkButton>> allColorButtons;
  Ref<InkButton> initialColor, selectedInkButton;
  bool isEraserSelected = false;
  Color latestSelectedColor = BLACK;
  std::optional<PaintingAsset> currentPaintingAsset;
  std::optional<SavedPainting> currentSavedPainting;
  /// Shows the brush's size, which lasts from one visit to the next.
  Ref<Engine::Slider> brushSize;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void BackCallback();
  void SaveStep();
  void SavePainting(const std::string& filename);
  void Ask(const std::string& question, std::function<void()> then);
  void SelectTool(Ref<PaintToolButton> tool);
  /// Loads the picture's outline; `then` runs once it is on the canvas, and nothing changes if it does not load.
  void LoadOutline(const PaintingAsset& picture, std::function<void()> then);
  void SetPainting(const Sprite& sprite);
  void PlayClick();
};

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
