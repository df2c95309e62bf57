/*
 * Paints strokes into an in-memory picture and shows the result through a texture. OnWake reads
 * the outline's pixels, OnStart copies them into baseTex, and from then on OnUpdate turns the
 * primary touch into drawing calls on baseTex, followed by Show. A drag lives in dragStart,
 * dragEnd and preDrag, where Vec2(0) stands for "no point".
 */
#include "games/toykingdom/painting/Painter.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

void Painter::OnWake() {
  if (outlineObject && outlineObject->sprite) source_ = outlineObject->sprite.texture->Read();
}

void Painter::OnStart() {
  baseTex = source_;
  tool = Tool::Brush;
  Show();
}

void Painter::Show() {
  if (baseTex.rgba.empty()) return;
  // baseTex keeps its colours unmultiplied because later strokes go on painting into it, so the
  // multiplication is done on a copy. A channel of 200 at alpha 128 is shown as 200 * 128 / 255 =
  // 100.
  Pixels premultiplied = baseTex;
  for (size_t i = 0; i < premultiplied.rgba.size(); i += 4) {
    for (int c = 0; c < 3; ++c) premultiplied.rgba[i + c] = premultiplied.rgba[i + c] * premultiplied.rgba[i + 3] / 255;
  }
  // The texture is kept from stroke to stroke and made anew when there is none or the picture's
  // size has changed.
  if (!shown_ || shown_->Size() != glm::ivec2(baseTex.width, baseTex.height)) {
    shown_ = Texture::Blank(baseTex.width, baseTex.height);
  }
  shown_->Write({0, 0}, {baseTex.width, baseTex.height}, premultiplied.rgba.data());
  if (paintingView) {
    paintingView->sprite = Sprite::FromTexture(shown_);
    paintingView->Object().SetSize(Vec2(baseTex.width, baseTex.height) * zoom);
  }
  if (outlineView && outlineTexture) outlineView->sprite = Sprite::FromTexture(outlineTexture);
}

std::optional<Vec2> Painter::PixelUnderPointer(bool clamp) const {
  const Vec2 size = Vec2(baseTex.width, baseTex.height) * zoom;
  // The picture hangs from the top left of the screen.
  const Vec2 pointer = Input::PointerPosition();
  Vec2 fromTopLeft(pointer.x, Screen::Size().y - pointer.y);
  if (clamp) fromTopLeft = glm::clamp(fromTopLeft, Vec2(0), size);
  if (fromTopLeft.x < 0 || fromTopLeft.y < 0 || fromTopLeft.x > size.x || fromTopLeft.y > size.y) return std::nullopt;
  // Rows count from the bottom, so y is flipped back within the picture. With a 600 high screen, a
  // 100 high picture and zoom 2, a pointer at y 450 is 150 from the top, 50 from the picture's
  // bottom, and so on row 25.
  const Vec2 pixel(fromTopLeft.x, size.y - fromTopLeft.y);
  return glm::round(pixel / zoom);
}

void Painter::OnUpdate() {
  if (baseTex.rgba.empty()) return;
  const Touch* touch = Input::PrimaryTouch();
  const bool down = touch && touch->phase == TouchPhase::Began;
  const bool held = touch && touch->phase != TouchPhase::Ended;
  const bool up = touch && touch->phase == TouchPhase::Ended;
  if (down) {
    if (colors.size() >= PALETTE_SIZE) {
      col = colors[Random::Range(0, PALETTE_SIZE)];
      col2 = colors[Random::Range(0, PALETTE_SIZE)];
    }
    if (const auto pixel = PixelUnderPointer(false)) {
      if (tool == Tool::Vector) {
        BezierPoints.push_back({*pixel, *pixel + Vec2(-50, -10), *pixel + Vec2(50, 10)});
        Drawing::DrawBezier(BezierPoints, lineTool.width, col, baseTex);
        Show();
      }
      dragStart = dragEnd = *pixel;
    } else {
      // A press outside the picture leaves no start point, so the rest of that touch paints
      // nothing.
      dragStart = Vec2(0);
    }
  }
  if (held && !down && dragStart != Vec2(0)) {
    // Clamping puts the pointer inside the picture, so there is a value to dereference even when
    // the finger has left it.
    dragEnd = *PixelUnderPointer(true);
    if (tool == Tool::Brush) Brush(dragEnd, preDrag);
    if (tool == Tool::Eraser) Eraser(dragEnd, preDrag);
  }
  if (up && dragStart != Vec2(0)) {
    if (tool == Tool::Line) {
      dragEnd = *PixelUnderPointer(true);
      Drawing::NumSamples = AntiAlias;
      Drawing::DrawLine(dragStart, dragEnd, lineTool.width, col, baseTex, stroke.enabled, col2, stroke.width);
      Show();
    }
    dragStart = dragEnd = Vec2(0);
  }
  // Kept for the next frame, where it is the other end of the brush or eraser segment. After a
  // release it becomes zero, so the next stroke is not joined to this one.
  preDrag = dragEnd;
}

void Painter::Brush(Vec2 p1, Vec2 p2) {
  Drawing::NumSamples = AntiAlias;
  // Without a point before it, a stroke is a dot.
  if (p2 == Vec2(0)) p2 = p1;
  Drawing::PaintLine(p1, p2, brush.width, col, brush.hardness, baseTex);
  Show();
}

void Painter::Eraser(Vec2 p1, Vec2 p2) {
  Drawing::NumSamples = AntiAlias;
  if (p2 == Vec2(0)) p2 = p1;
  // Erasing paints WHITE over the picture; it does not bring back the pixels the outline began
  // with.
  Drawing::PaintLine(p1, p2, eraser.width, WHITE, eraser.hardness, baseTex);
  Show();
}

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
