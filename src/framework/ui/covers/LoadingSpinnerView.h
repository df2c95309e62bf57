#pragma once

#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek {

/// The one full-screen spinner, for a wait on the network.
class LoadingSpinnerView : public Component {
 public:
  static constexpr char RESOURCES_PATH[] = "UI/LoadingSpinnerView";
  static constexpr float animationDuration = 0.3f;
  static inline Ref<LoadingSpinnerView> Instance;

  /// Replaces the spinner that is showing. `onComplete` runs when the new one has faded in.
  static void Show(Action onComplete = {});
  /// Lingers for 3 s and fades out; meanwhile it lets the pointer through, and dialogs that open stand in front of it.
  /// With no spinner showing, only `onComplete` runs.
  static void Hide(Action onComplete = {});

  Ref<CanvasGroup> canvasGroup;
};

namespace Loadings {

/// Turns the radially filled image of its object, while the arc grows and shrinks. `Kit::Spinner` builds one.
class Loading : public Component {
 public:
  /// In degrees a second.
  float rotateSpeed = 200;
  /// In circles a frame.
  float openSpeed = 0.005f, closeSpeed = 0.01f;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<Image> imageComp;
  bool up = true;
  bool isRotating = false;
};

}  // namespace Loadings
}  // namespace Vantor::Marrek
