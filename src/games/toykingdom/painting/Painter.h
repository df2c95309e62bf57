#pragma once

#include "engine/core/Component.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "games/toykingdom/painting/Drawing.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

/// A paint tool of its own, apart from the colouring book: lines, a soft brush, a soft eraser and curves, painted into
/// a copy of an outline picture, which two images show from the top left of the screen.
class Painter : public Component {
 public:
  enum class Tool : int32_t { None = 0, Line = 1, Brush = 2, Vector = 4, Eraser = 3 };
  struct BrushTool {
    float width = 30, hardness = 30, spacing = 10;
  };
  struct EraserTool {
    float width = 1, hardness = 1;
  };
  struct LineTool {
    float width = 1;
  };
  struct Stroke {
    bool enabled = false;
    float width = 1;
  };
  static constexpr int PALETTE_SIZE = 28;

  void Brush(Vec2 p1, Vec2 p2);
  void Eraser(Vec2 p1, Vec2 p2);
  const Pixels& Image() const { return baseTex; }

  /// Its sprite's picture is where the painting begins.
  Ref<Engine::Image> outlineObject;
  std::vector<Color> colors;
  Pixels baseTex;
  std::shared_ptr<Texture> outlineTexture;
  Color col = WHITE, col2 = WHITE;
  Drawing::Samples AntiAlias = Drawing::Samples::Samples4;
  BrushTool brush;
  EraserTool eraser;
  LineTool lineTool;
  Stroke stroke;
  Tool tool = Tool::Brush;
  float zoom = 1;
  Vec2 dragStart{0}, dragEnd{0}, preDrag{0};
  std::vector<BezierPoint> BezierPoints;
  /// Where the painting and the outline are shown.
  Ref<Engine::Image> paintingView, outlineView;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// The pixel under the pointer, or nothing outside the picture.
  std::optional<Vec2> PixelUnderPointer(bool clamp) const;
  void Show();

  Pixels source_;
  std::shared_ptr<Texture> shown_;
};

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
