#pragma once

#include "device/DeviceScreen.h"
#include "device/player/Favorites.h"
#include "device/player/PlayQueue.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"

namespace Vantor::Plugin {

/// Plays a queue of episodes, or a film, and closes after the last. Its controls fade while the video runs and come
/// back on a tap. A video that can't be played leaves a message; after a film's, the player closes by itself.
class PlayerScreen : public DeviceScreen {
 public:
  explicit PlayerScreen(PlayQueue queue) : queue_(std::move(queue)), favorites_(queue_.FavoritesPath()) {}

  /// After a failure, tries again.
  void TogglePause();
  /// To the next entry, or with -1 to the one before.
  void Skip(int step);
  void ToggleFavorite();
  /// For a tap beside the buttons.
  void ToggleControls();

  Ref<VideoPlayer> video;
  Ref<RawImage> picture;
  Ref<AspectFitter> pictureShape;
  /// Shown while there is no picture.
  Node scenery;
  Node spinner;
  Node failureMessage;

  Ref<CanvasGroup> controls;
  Ref<Label> title, elapsed, length;
  Ref<Slider> seekBar;
  Ref<Button> playButton;
  /// A film has none of these.
  Ref<Button> previousButton, nextButton, heartButton;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnClosing() override;

  void PlayCurrent();
  void ShowPicture(bool shown);
  void OnEnd();
  void OnFailure();
  void OnSeekBarHeld(bool held);
  void ShowHeart();
  void ShowProgress();
  void FadeControls();

  PlayQueue queue_;
  Favorites favorites_;
  bool shownAsPlaying_ = true;
  // In seconds: how long the video has run since the last touch, has waited for data, and has been given up.
  float untouched_ = 0;
  float buffering_ = 0;
  float failed_ = 0;
};

}  // namespace Vantor::Plugin
