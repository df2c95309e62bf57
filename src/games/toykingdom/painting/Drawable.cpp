/*
 * Keeps the colouring canvas as pixels in memory and mirrors the changes into a texture. Setup
 * lays the outline over a reset canvas and makes the texture; after that OnUpdate turns the
 * primary touch into a world point, then into a pixel, and passes it to the brush or the bucket.
 * Brush marks widen a dirty box that the next upload sends and empties, while a fill sends the
 * whole canvas. Memory holds plain colours, and only Upload multiplies them by alpha.
 */
#include "games/toykingdom/painting/Drawable.h"

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/storage/Files.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/storage/FileHelper.h"
#include "games/toykingdom/painting/TextureExtension.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

namespace FileHelper = Marrek::Files::FileHelper;

namespace {

/// The outline's lines are drawn smooth; what is dark and mostly opaque becomes the exact black that the tools keep.
void SharpenLines(Pixels& outline) {
  // A pixel of (40, 40, 40, 200) becomes opaque black and so a wall. One of (40, 40, 40, 100)
  // stays as it is, and paint may cover it.
  for (size_t i = 0; i < outline.rgba.size(); i += 4) {
    uint8_t* pixel = &outline.rgba[i];
    if (pixel[3] >= 128 && std::max({pixel[0], pixel[1], pixel[2]}) < 128) {
      pixel[0] = pixel[1] = pixel[2] = 0;
      pixel[3] = 255;
    }
  }
}

/// The sprite's own part of its page, at the canvas's size.
Pixels OutlineOf(const Sprite& sprite) {
  Pixels canvas(Drawable::SIZE, Drawable::SIZE);
  if (!sprite) return canvas;
  const Pixels page = sprite.texture->Read();
  const Vec2 origin = sprite.uv.min * Vec2(page.width, page.height);
  const Vec2 extent = sprite.uv.Size() * Vec2(page.width, page.height);
  for (int y = 0; y < Drawable::SIZE; ++y) {
    for (int x = 0; x < Drawable::SIZE; ++x) {
      // Takes the page pixel under the centre of each canvas pixel. With a part 512 wide that
      // begins at 100, x = 1023 gives 100 + 511.75, hence column 611, the part's last. The clamp
      // keeps rounding from stepping off the page.
      const int px = std::min(page.width - 1, static_cast<int>(origin.x + (x + 0.5f) * extent.x / Drawable::SIZE));
      const int py = std::min(page.height - 1, static_cast<int>(origin.y + (y + 0.5f) * extent.y / Drawable::SIZE));
      std::copy_n(&page.rgba[(size_t(py) * page.width + px) * 4], 4, &canvas.rgba[(size_t(y) * canvas.width + x) * 4]);
    }
  }
  SharpenLines(canvas);
  return canvas;
}

// The test looks at the colour alone, so opaque black that a pen has put down is protected just
// like the outline.
bool IsProtected(const uint8_t* pixel) { return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0 && pixel[3] == 255; }

}  // namespace

void Drawable::Setup() {
  drawable = this;
  canvas_ = Pixels(SIZE, SIZE);
  // The reset has to come before the outline is copied, because it overwrites every pixel, lines
  // included.
  if (Reset_Canvas_On_Play) ResetCanvas();
  if (Marrek::Devices::DeviceInfo::isTablet()) Object().SetWorldPosition(Vec3(tabletPos, 0, 0));
  const Pixels outline = OutlineOf(outlineObject ? outlineObject->sprite : Sprite{});
  for (size_t i = 0; i < outline.rgba.size(); i += 4) {
    // Fully transparent outline pixels are skipped, so the reset colour shows through between the
    // lines.
    if (outline.rgba[i + 3] > 0) std::copy_n(&outline.rgba[i], 4, &canvas_.rgba[i]);
  }
  texture_ = Texture::Blank(SIZE, SIZE);
  Sprite sprite = Sprite::FromTexture(texture_);
  sprite.size = Vec2(SIZE);
  if (const Ref<SpriteRenderer> renderer = Object().Get<SpriteRenderer>()) {
    renderer->sprite = sprite;
    renderer->pixelsPerUnit = PIXELS_PER_UNIT;
  }
  previous_drag_position = Vec2(0);
  Upload({0, 0}, {SIZE - 1, SIZE - 1});
}

void Drawable::OnDestroy() {
  // Another canvas may have been set up since and have taken the shared reference; that one must
  // stay.
  if (drawable.Get() == this) drawable = {};
}

void Drawable::ResetCanvas() {
  if (canvas_.rgba.empty()) canvas_ = Pixels(SIZE, SIZE);
  const auto clean = TextureExtension::Bytes(Reset_Colour);
  for (size_t i = 0; i < canvas_.rgba.size(); i += 4) std::copy(clean.begin(), clean.end(), &canvas_.rgba[i]);
  // During the first Setup there is no texture yet, and Setup uploads the whole canvas itself at
  // its end.
  if (texture_) Upload({0, 0}, {SIZE - 1, SIZE - 1});
}

Color Drawable::PixelAt(int x, int y) const {
  const uint8_t* pixel = &canvas_.rgba[IndexOf(x, y)];
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Drawable::OnUpdate() {
  if (ignoreTouches || !HasCanvas()) return;
  const Touch* touch = Input::PrimaryTouch();
  const bool held = touch && touch->phase != TouchPhase::Ended;
  const bool wentDown = touch && touch->phase == TouchPhase::Began;
  const Ref<Camera> camera = Camera::Main();
  // The controls lie beside the canvas, and a press on one of them never paints.
  const auto canvasPoint = [&]() -> std::optional<Vec2> {
    // `touch` is read without a check here, so this may be called only while `held` or `wentDown`
    // is true; both imply a touch.
    if (!camera || Pointer::IsOverInterface(touch->position)) return std::nullopt;
    const Vec2 world(camera->ScreenToWorld(touch->position));
    return IsOnCanvas(world) ? std::optional(world) : std::nullopt;
  };
  if (PaintMode != Bucket) {
    if (!held) {
      no_drawing_on_current_drag = false;
      previous_drag_position = Vec2(0);
    } else if (!no_drawing_on_current_drag) {
      if (const auto world = canvasPoint()) {
        PenBrush(*world);
      } else {
        // A finger that slides off the canvas ends the line. When it comes back, a new one starts
        // there instead of a stroke across the gap.
        previous_drag_position = Vec2(0);
        // A press that began off the canvas paints nothing until it is released, even if it slides
        // onto it. This relies on the flag still holding the previous frame's state, so it is
        // updated only after this test.
        if (!mouse_was_previously_held_down) no_drawing_on_current_drag = true;
      }
    }
    mouse_was_previously_held_down = held;
    return;
  }
  mouse_was_previously_held_down = held;
  // The bucket acts once per press, in the frame in which the touch begins.
  if (!wentDown) return;
  if (const auto world = canvasPoint()) {
    const Vec2 pixel = WorldToPixelCoordinates(*world);
    BucketFill(glm::ivec2(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
  }
}

bool Drawable::IsOnCanvas(Vec2 worldPoint) const {
  // The point is taken into the canvas's own space, where half a side is 5.12 units, so moving or
  // scaling the object needs no change here. The edges count as inside.
  const Vec2 local(glm::inverse(Object().WorldMatrix()) * Vec4(worldPoint, 0, 1));
  return std::abs(local.x) <= SIZE / PIXELS_PER_UNIT / 2 && std::abs(local.y) <= SIZE / PIXELS_PER_UNIT / 2;
}

Vec2 Drawable::WorldToPixelCoordinates(Vec2 worldPoint) const {
  const Vec2 local(glm::inverse(Object().WorldMatrix()) * Vec4(worldPoint, 0, 1));
  const float unitsToPixels = SIZE / (SIZE / PIXELS_PER_UNIT) * Object().Scale().x;
  // Moves the origin from the canvas's middle to its bottom left corner. At scale 1 a local point
  // (1.5, -2) becomes pixel (662, 312). The right edge at 5.12 gives 1024, one past the last
  // column, so callees must check the range.
  return {std::nearbyint(local.x * unitsToPixels + SIZE / 2.0f), std::nearbyint(local.y * unitsToPixels + SIZE / 2.0f)};
}

void Drawable::PenBrush(Vec2 worldPoint) {
  const Vec2 pixel = WorldToPixelCoordinates(worldPoint);
  // (0, 0) stands for "no previous point": the stroke begins with a single stamp. Otherwise the
  // gap since the last frame is filled, so that fast strokes have no holes.
  if (previous_drag_position == Vec2(0)) {
    MarkPixelsToColour(pixel, Pen_Width, Pen_Colour);
  } else {
    ColourBetween(previous_drag_position, pixel, Pen_Width, Pen_Colour);
  }
  ApplyMarkedPixelChanges();
  previous_drag_position = pixel;
}

// Stamps a square of 2 * thickness + 1 pixels a side, 13 by 13 for a width of 6. Columns are
// clipped here, rows in MarkPixelToChange.
void Drawable::MarkPixelsToColour(Vec2 centre, int thickness, Color color) {
  const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
  for (int x = std::max(0, cx - thickness); x <= std::min(SIZE - 1, cx + thickness); ++x) {
    for (int y = cy - thickness; y <= cy + thickness; ++y) MarkPixelToChange(x, y, color);
  }
}

void Drawable::MarkPixelToChange(int x, int y, Color color) {
  if (y < 0 || y >= SIZE || x < 0 || x >= SIZE) return;
  uint8_t* pixel = &canvas_.rgba[IndexOf(x, y)];
  if (IsProtected(pixel)) return;
  const auto bytes = TextureExtension::Bytes(color);
  // The colour replaces the old one without blending, so overlapping stamps of one stroke leave no
  // darker spots.
  std::copy(bytes.begin(), bytes.end(), pixel);
  dirtyFrom_ = glm::min(dirtyFrom_, glm::ivec2(x, y));
  dirtyTo_ = glm::max(dirtyTo_, glm::ivec2(x, y));
}

void Drawable::ColourBetween(Vec2 start, Vec2 end, int width, Color color) {
  const float distance = glm::distance(start, end);
  if (distance == 0) return MarkPixelsToColour(start, width, color);
  // One stamp for each pixel of distance: over 50 pixels t grows by 0.02. A distance of zero was
  // handled above, as it would divide by zero.
  const float step = 1 / distance;
  for (float t = 0; t <= 1; t += step) MarkPixelsToColour(start + (end - start) * t, width, color);
}

void Drawable::ApplyMarkedPixelChanges() {
  // This is the empty box that Upload leaves behind. It remains when a stroke touched nothing but
  // protected pixels or fell outside, and then there is nothing to send.
  if (dirtyTo_.x < dirtyFrom_.x) return;
  Upload(dirtyFrom_, dirtyTo_);
}

void Drawable::BucketFill(glm::ivec2 pixel) {
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= SIZE || pixel.y >= SIZE) return;
  // The fill takes its row from the top, hence the flip. It reports no changed area, so the whole
  // canvas is uploaded.
  TextureExtension::FloodFillBorder(canvas_, pixel.x, SIZE - 1 - pixel.y, Pen_Colour, BLACK);
  Upload({0, 0}, {SIZE - 1, SIZE - 1});
}

// Sends the box from `from` to `to`, both inclusive and counted from the bottom left, and empties
// the dirty box even if there is no texture yet.
void Drawable::Upload(glm::ivec2 from, glm::ivec2 to) {
  dirtyFrom_ = glm::ivec2(SIZE);
  dirtyTo_ = glm::ivec2(-1);
  if (!texture_) return;
  // The texture wants its rows from the top, with the colours already multiplied by their alpha.
  const glm::ivec2 size = to - from + 1;
  std::vector<uint8_t> block(size_t(size.x) * size.y * 4);
  for (int row = 0; row < size.y; ++row) {
    const uint8_t* source = &canvas_.rgba[IndexOf(from.x, to.y - row)];
    uint8_t* target = &block[size_t(row) * size.x * 4];
    for (int i = 0; i < size.x * 4; i += 4) {
      const unsigned alpha = source[i + 3];
      // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
      for (int c = 0; c < 3; ++c) target[i + c] = static_cast<uint8_t>((source[i + c] * alpha + 127) / 255);
      target[i + 3] = static_cast<uint8_t>(alpha);
    }
  }
  // The box's upper edge is its first row when counted from the top: `to.y` of 1023 lands in row
  // 0.
  texture_->Write({from.x, SIZE - 1 - to.y}, size, block.data());
}

Pixels Drawable::ToTexture2D(Texture& target) {
  Pixels pixels = target.Read();
  for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
  return pixels;
}

void Drawable::TakeSnapFromCamera(Camera& camera, const std::string& fileName, bool makeThumb,
                                  std::function<void()> action) {
  // Without a target nothing is written and `action` is not called.
  if (!camera.target) return;
  // Drawn now, so that the file shows the canvas as it is, also when no frame has been drawn since the last stroke.
  camera.Render();
  Pixels image = ToTexture2D(*camera.target);
  FileHelper::CreateResourcesFolder();
  if (makeThumb) {
    FileHelper::SaveTextureAsPNG(FileHelper::ResizeTexture(Texture::FromPixels(image), THUMB_SIZE, THUMB_SIZE),
                                 fileName + THUMB_SUFFIX);
  }
  if (!Engine::Files::Write(FileHelper::GetFilePathFromDownloads(fileName + ".png"), image.EncodePng(false))) {
    throw std::runtime_error("cannot write " + fileName + ".png");
  }
  // Reached only once the full picture has been written, since a failed write throws above.
  if (action) action();
}

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
