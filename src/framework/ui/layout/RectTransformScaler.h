#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor {

/// Reports each change of its rectangle's size.
class OnRectTransformChange : public Component {
 public:
  Signal<> onChange;

 protected:
  void OnWake() override { lastSize_ = Object().Size(); }
  void OnLateUpdate() override {
    if (std::exchange(lastSize_, Object().Size()) != Object().Size()) onChange.Emit();
  }

 private:
  Vec2 lastSize_{0};
};

/// Scales its object to fill the parent whenever the parent's `OnRectTransformChange` reports. In a much wider parent,
/// both axes stop at `MAX_SCALE`.
class RectTransformScaler : public Component {
 public:
  static constexpr float MAX_SCALE = 1.15f;

  void RecalculateScale() {
    const Vec2 ratio = Object().Parent().Size() / Object().Size();
    Object().SetScale(ratio.x > MAX_SCALE ? Vec2(MAX_SCALE) : ratio);
  }

 protected:
  void OnStart() override {
    Object().Parent().Get<OnRectTransformChange>()->onChange.Connect(*this, &RectTransformScaler::RecalculateScale);
  }
};

}  // namespace Vantor
