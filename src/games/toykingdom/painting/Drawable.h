#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

/// The colouring book's canvas: 1024 by 1024 pixels over 10.24 units, which begins as a copy of the picture's outline.
/// Brush strokes and bucket fills never change an opaque black pixel, so the outline's lines always stay. Pixels are
/// counted from the bottom left here, as the world's y goes up.
class Drawable : public Component {
 public:
  enum class PAINT_MODE : int32_t { Brush = 0, Bucket = 1 };
  using enum PAINT_MODE;
  static constexpr int SIZE = 1024;
  static constexpr float PIXELS_PER_UNIT = 100;
  static constexpr char THUMB_SUFFIX[] = "_thumb";
  static constexpr int THUMB_SIZE = 512;

  // The tools, shared by the whole app.
  static inline Color Pen_Colour = BLACK;
  static inline int Pen_Width = 6;
  static inline PAINT_MODE PaintMode = Brush;
  /// The canvas set up last.
  static inline Ref<Drawable> drawable;

  /// A fresh canvas from the outline that `outlineObject` shows.
  void Setup();
  void PenBrush(Vec2 worldPoint);
  /// Fills the region of a pixel up to the black lines with the pen's colour.
  void BucketFill(glm::ivec2 pixel);
  /// Only at the canvas's own scale of 1 do its pixels cover 0.01 units.
  Vec2 WorldToPixelCoordinates(Vec2 worldPoint) const;
  bool IsOnCanvas(Vec2 worldPoint) const;
  void MarkPixelsToColour(Vec2 centre, int thickness, Color color);
  void MarkPixelToChange(int x, int y, Color color);
  void ColourBetween(Vec2 start, Vec2 end, int width, Color color);
  void ApplyMarkedPixelChanges();
  void ResetCanvas();
  /// The canvas's colour at a pixel, counted from the bottom left.
  Color PixelAt(int x, int y) const;
  bool HasCanvas() const { return !canvas_.rgba.empty(); }

  /// Draws the camera's view into its target and writes it as `fileName`.png, without alpha, and if asked a 512 by 512
  /// thumbnail as `fileName`_thumb.png.
  static void TakeSnapFromCamera(Camera& camera, const std::string& fileName, bool makeThumb,
                                 std::function<void()> action = {});
  static Pixels ToTexture2D(Texture& target);

  bool ignoreTouches = false;
  float tabletPos = 0;
  Ref<Camera> renderCam;
  Ref<SpriteRenderer> outlineObject;
  bool Reset_Canvas_On_Play = true;
  Color Reset_Colour = CLEAR;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  /// Where a pixel lies in `canvas_`, whose rows run from the top.
  size_t IndexOf(int x, int y) const { return (size_t(SIZE - 1 - y) * SIZE + x) * 4; }
  void Upload(glm::ivec2 from, glm::ivec2 to);

  Pixels canvas_;
  std::shared_ptr<Texture> texture_;
  Vec2 previous_drag_position{0};
  bool mouse_was_previously_held_down = false, no_drawing_on_current_drag = false;
  /// The pixels changed since the last upload, from the bottom left, inclusive.
  glm::ivec2 dirtyFrom_{SIZE}, dirtyTo_{-1};
};

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
