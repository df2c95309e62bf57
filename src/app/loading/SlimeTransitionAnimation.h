#pragma once

#include "app/loading/LoadingSceneController.h"
#include "engine/audio/AudioClip.h"

namespace Vantor::Kelvaro {

/// A round mask that grows until the transition screen fills the view, and shrinks away again. It runs on real time,
/// since a game may be left from its pause menu.
class SlimeTransitionAnimation : public TransitionAnimation {
 public:
  void Show() override;
  void Hide() override;

  float targetSize = 0;
  /// How far from its middle the slime is solid, as a share of its size: grown so far that this reaches the screen's
  /// corners, it hides whatever is under the transition screen.
  float solidReach = 0;
  float animTime = 0;
  AudioClip showAudio, hideAudio;
  Ref<Loadings::LoadingSceneController> loadingSceneController;

 private:
  void OnStart() override { Show(); }
  void Resize(float from, float to, const AudioClip& sound, Action onDone);
  void SetSize(float size);
};

/// An image with a hole in the shape of another, which shares its centre.
class InvertedMaskImage : public Image {
 public:
  void Paint(Painter& painter, Color shade) override;

  Ref<Image> mask;
};

}  // namespace Vantor::Kelvaro
