#pragma once

#include "engine/ui/Canvas.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

/// Sizes the root canvas of its object by the screen's density, so that a unit is 1/160 inch on any device.
class DpCanvasScaler : public Component {
 public:
  /// What was last applied: pixels to a unit, and the sprite pixels that make one.
  float AppliedScaleFactor() const { return scaleFactor_; }
  float AppliedPixelsPerUnit() const { return pixelsPerUnit_; }

  float referencePixelsPerUnit = USUAL_PIXELS_PER_UNIT;
  /// For a screen that reports no density.
  float fallbackScreenDPI = 96;
  float defaultSpriteDPI = 96;
  /// The scale factor of a canvas in the world.
  float dynamicPixelsPerUnit = 1;

 protected:
  void OnEnable() override { Handle(); }
  void OnUpdate() override { Handle(); }
  void OnDisable() override { Apply(1, USUAL_PIXELS_PER_UNIT); }

  virtual void Handle();
  virtual void HandleWorldCanvas() { Apply(dynamicPixelsPerUnit, referencePixelsPerUnit); }
  virtual void HandleConstantPhysicalSize();

 private:
  static constexpr float USUAL_PIXELS_PER_UNIT = 100;

  void Apply(float scaleFactor, float pixelsPerUnit);

  float scaleFactor_ = 1;
  float pixelsPerUnit_ = USUAL_PIXELS_PER_UNIT;
};

}  // namespace Vantor::Kelvaro::Application::SlimeUI
