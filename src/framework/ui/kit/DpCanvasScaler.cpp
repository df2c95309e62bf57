/*
 * Recomputes the canvas's reference size on enabling and at each update, so a changed screen size,
 * density or mode needs no event.
 */
#include "framework/ui/kit/DpCanvasScaler.h"

#include "engine/render/Screen.h"
#include "engine/runtime/Device.h"

namespace Vantor::Kelvaro::Application::SlimeUI {
namespace {

constexpr float UNITS_PER_INCH = 160;

}  // namespace

void DpCanvasScaler::Handle() {
  const Ref<Canvas> canvas = Object().Get<Canvas>();
  // A nested canvas is left alone.
  if (!canvas || Canvas::RootOf(Object()) != canvas) return;
  if (canvas->mode == CanvasMode::World) {
    HandleWorldCanvas();
  } else {
    HandleConstantPhysicalSize();
  }
}

void DpCanvasScaler::HandleConstantPhysicalSize() {
  const float density = Device::Dpi() > 0 ? Device::Dpi() : fallbackScreenDPI;
  // At 320 dpi the scale is 320 / 160 = 2, so a screen 1280 pixels wide gets a reference width of
  // 640.
  Apply(density / UNITS_PER_INCH, referencePixelsPerUnit * UNITS_PER_INCH / defaultSpriteDPI);
}

void DpCanvasScaler::Apply(float scaleFactor, float pixelsPerUnit) {
  scaleFactor_ = scaleFactor;
  pixelsPerUnit_ = pixelsPerUnit;
  // A canvas takes its scale from how its reference size fits the screen.
  if (const Ref<Canvas> canvas = Object().Get<Canvas>()) canvas->referenceSize = Screen::Size() / scaleFactor;
}

}  // namespace Vantor::Kelvaro::Application::SlimeUI
