#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::BaseUI {

/// Anchors a full-screen panel inside the part of the screen that no notch covers. A notch on one side is mirrored on
/// the other, so that the panel stays centred.
class SafeArea : public Component {
 public:
  enum class SafeAreaType { WIDTH, HEIGHT, WIDTH_HEIGHT };

  struct SafeMargins {
    /// The lower left and the upper right anchor.
    Vec2 leftPoint{0}, rightPoint{1};
    /// In screen pixels.
    int leftMargin = 0, rightMargin = 0;
  };

  /// In screen pixels.
  static Rect GetSafeArea();
  /// Applies the screen's safe area if that has changed.
  void Refresh();
  void ApplySafeArea(const Rect& safeArea);
  SafeMargins CalculateSafeMargins(const Rect& safeArea);

  SafeAreaType Type = SafeAreaType::WIDTH;
  /// Those last applied; there from the moment it wakes.
  std::optional<SafeMargins> safeMargins;

 protected:
  void OnWake() override { Refresh(); }
  void OnUpdate() override { Refresh(); }

 private:
  Rect lastSafeArea_{};
};

}  // namespace Vantor::Marrek::BaseUI
