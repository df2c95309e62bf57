#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::BaseUI {

/// A hook that runs when a dialog has finished entering.
class OnCompleteComponent : public Component {
 public:
  virtual void PerformAction() {}
};

/// Lets a list of gifts be dragged only once its dialog stands still.
class OnCompleteGiftDialog : public OnCompleteComponent {
 public:
  void PerformAction() override { scrollRect->horizontal = scrollRect->inertia = true; }

  Ref<Engine::ScrollView> scrollRect;
  Node Content;
};

class IDialog {
 public:
  virtual ~IDialog() = default;
  virtual void AnimateShow(Action onAnimationFinish) = 0;
  virtual void AnimateHide(Action onAnimationFinish) = 0;
};

/// The base of every modal dialog. The background darkens, the panel pops or slides in, and taps on the world are held
/// off until the closing animation has destroyed the object. It all runs on unscaled time. `Kit::DialogPanel` fills in
/// the fields.
///
/// A dialog closes once: from the first request on its controls are deaf, and a request made during the entry waits for
/// the entry's end.
class BaseDialog : public Component {
 public:
  /// The normal close.
  virtual void AnimateDialogExitV2();
  virtual void AnimateDialogExit() { AnimateDialogExitV2(); }
  /// Slides out without a sound, and runs `action` just before the object is destroyed.
  void AnimateDialogExitWithActionV2(Action action);
  /// What a closing button does: runs `action` and closes, unless the dialog is closing already.
  void ActAndClose(const Action& action);
  bool IsClosing() const { return closing_; }

  Action OnCompleteEntry;
  /// Its alpha is the darkness to reach, and its position is where the panel goes.
  Ref<Image> semiTransparentBackground;
  AudioClip dialogEntryAudio, dialogExitAudio;
  /// Counts only above 0.1 s.
  float overrideEntryAnimationTime = 0;
  /// Pops in with a squash and a stretch, where a plain dialog slides.
  bool useCartoonAnimations = true;
  Ref<OnCompleteComponent> onCompleteComponent;
  /// The panel. It leaves to where the builder put it.
  Node dialogObject;
  Vec3 dialogInitialPosition{0};
  float animTime = 0;
  bool dialogIsOpening = true;

 protected:
  /// The start step and the destroy step. An override calls these too.
  virtual void EnterDialog();
  virtual void ReleaseDialog();
  /// The last step of the normal close: clears the background and destroys the object.
  virtual void AnimateBackgroundExitV2();

  // Slower animations on scaled time, for a subclass that wants them.
  void AnimateBackgroundEntry();
  void AnimateDialogEntry();
  void AnimateBackgroundExit();
  void AnimateDialogExitWithAction(Action action);

  void OnStart() override { EnterDialog(); }
  void OnDestroy() override { ReleaseDialog(); }

 private:
  void EnterPanel();
  void FinishOpening();
  void RequestExit(std::function<void()> exit);
  TweenHandle MovePanel(Vec3 to, float share);
  TweenHandle FadeBackground(float alpha);
  void SlideOut(float share, bool unscaled, Action action);

  bool counted_ = false;
  bool closing_ = false;
  std::function<void()> pendingExit_;
};

}  // namespace Vantor::Marrek::BaseUI
