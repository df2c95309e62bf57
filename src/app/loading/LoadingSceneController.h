#pragma once

#include "app/loading/TransitionAnimation.h"
#include "engine/ui/Image.h"

namespace Vantor::Kelvaro::Loadings {

/// Drives the default transition scene. When its decoration has covered the screen, it swaps the old scene for the
/// target; when the decoration has gone again, it unloads itself. Right after the gem choice it also shows that gem.
class LoadingSceneController : public Component {
 public:
  static inline Ref<LoadingSceneController> Instance;
  /// Whether the next transition that leaves the gem selection shows the gem.
  static inline bool shouldDisplayWheel = true;

  /// For a decoration of many pieces: the first notice is acted on in the next update, and the rest are ignored.
  void NotifyEntryAnimationComplete() { hasEntered_ = true; }
  void NotifyOutAnimationComplete() { hasExited_ = true; }

  void OnEnterAnimationCompleted();
  void OnSceneLoadCompleted();
  void OnExitAnimationCompleted();

  Node loadingTextObject;
  /// The host figure.
  Node quenloObject;
  /// The gem's decoration, hidden at first.
  Node switchesContainer;
  Ref<Image> gemImage;
  /// Empty if the decoration is the tiles.
  Ref<TransitionAnimation> transitionAnimation;
  /// Where the host and the label move to make room for the gem.
  Node quenloReference, textReference;

  /// When the target has loaded, and the decoration begins to leave.
  Signal<> onLeaving;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void ShowGem() const;

  bool hasEntered_ = false, entryHandled_ = false;
  bool hasExited_ = false, exitHandled_ = false;
};

}  // namespace Vantor::Kelvaro::Loadings
