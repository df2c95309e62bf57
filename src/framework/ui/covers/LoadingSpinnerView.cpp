#include "framework/ui/covers/LoadingSpinnerView.h"

#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/kit/Look.h"

namespace Vantor::Marrek {
namespace {

constexpr float LINGER_TIME = 3;
constexpr float LONGEST_HEAD_START = 0.3f;
constexpr float LONGEST_ARC = 0.7f, SHORTEST_ARC = 0.02f;

}  // namespace

void LoadingSpinnerView::Show(Action onComplete) {
  if (Instance) Destroy(Instance->Object());
  Instance = Instantiate(RESOURCES_PATH).Get<LoadingSpinnerView>();
  Tween::Alpha(Instance->canvasGroup, 1, animationDuration).OnComplete(std::move(onComplete));
}

void LoadingSpinnerView::Hide(Action onComplete) {
  if (!Instance) return onComplete();
  // The wait is over: while it lingers, what came of it (often a dialog) opens over it and takes the touches.
  if (const Ref<Canvas> canvas = Instance->Object().Get<Canvas>()) canvas->sortingOrder = Kit::Order::DIALOG - 1;
  Instance->canvasGroup->blocksPointer = false;
  const auto finish = [spinner = Instance, onComplete] {
    Destroy(spinner->Object());
    if (Instance == spinner) Instance = nullptr;
    onComplete();
  };
  Tween::Alpha(Instance->canvasGroup, 0, animationDuration).Delay(LINGER_TIME).OnComplete({Instance, finish});
}

void Loadings::Loading::OnStart() {
  imageComp = Object().Get<Image>();
  // Each waits a little, so that neighbours do not turn in step. Unlike a routine, a tween outlasts being hidden.
  Tween::Delay(this, Random::Range(0.0f, LONGEST_HEAD_START), [this] { isRotating = true; });
}

void Loadings::Loading::OnUpdate() {
  if (!isRotating) return;
  Object().SetAngle(Wrap(Object().Angle() - rotateSpeed * Time::Delta(), 360));
  float& fill = imageComp->fillAmount;
  if (up ? fill >= LONGEST_ARC : fill < SHORTEST_ARC) {
    up = !up;
  } else {
    fill += up ? openSpeed : -closeSpeed;
  }
}

}  // namespace Vantor::Marrek
