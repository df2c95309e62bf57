/*
 * Paints joined regions of a picture with a queue of points instead of recursion, so a large
 * region cannot exhaust the call stack. Both fills share one run routine and differ in the test
 * that lets a pixel be filled. Colours are turned into bytes first, so pixels compare exactly. The
 * WithTexture variants run the same fill on a copy and leave their input as it was.
 */
#include "games/toykingdom/painting/TextureExtension.h"

#include <array>
#include <cstdint>
#include <deque>

namespace Vantor::Kelvaro::Minigames::PaintingGame::TextureExtension {

namespace {

using Rgba = std::array<uint8_t, 4>;

// Sixteen bits keep the queue small, so coordinates must not exceed 32767.
struct Point {
  int16_t x, y;
};

Rgba At(const Pixels& image, int x, int y) {
  const uint8_t* pixel = &image.rgba[(size_t(y) * image.width + x) * 4];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Put(Pixels& image, int x, int y, const Rgba& color) {
  std::copy(color.begin(), color.end(), &image.rgba[(size_t(y) * image.width + x) * 4]);
}

/// The runs of both fills: from the point rightwards, then leftwards, each pixel that `takes` is filled and offers the
/// pixels above and below it that `offers` to the queue.
template <class Takes, class Offers, class Mark>
void Fill(Pixels& image, int startX, int startY, const Rgba& fill, Takes takes, Offers offers, Mark mark) {
  // A pixel can be queued several times before its turn comes. That is harmless, as `takes` is
  // asked again when the run starts and refuses what has been filled since.
  std::deque<Point> queue{{static_cast<int16_t>(startX), static_cast<int16_t>(startY)}};
  const auto run = [&](int i, int y) {
    Put(image, i, y, fill);
    mark(i, y);
    if (y + 1 < image.height && offers(i, y + 1))
      queue.push_back({static_cast<int16_t>(i), static_cast<int16_t>(y + 1)});
    if (y >= 1 && offers(i, y - 1)) queue.push_back({static_cast<int16_t>(i), static_cast<int16_t>(y - 1)});
  };
  while (!queue.empty()) {
    const auto [x0, y] = queue.front();
    queue.pop_front();
    for (int i = x0; i < image.width && takes(i, y); ++i) run(i, y);
    // Starts one pixel to the left because the first loop has dealt with x0 itself.
    for (int i = x0 - 1; i >= 0 && takes(i, y); --i) run(i, y);
  }
}

}  // namespace

Rgba Bytes(Color color) {
  Rgba bytes;
  const float channels[] = {color.r, color.g, color.b, color.a};
  // Rounds to the nearest byte instead of cutting off: 0.25 gives 63.75 and is stored as 64.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(std::nearbyint(Clamp01(channels[i]) * 255));
  return bytes;
}

void FloodFillBorder(Pixels& image, int x, int y, Color fillColor, Color borderColor) {
  const Rgba border = Bytes(borderColor);
  // The region may hold many colours, the fill colour among them, so colour cannot tell which
  // pixels are done. Without these marks filled pixels would be queued again without end.
  std::vector<uint8_t> visited(size_t(image.width) * image.height, 0);
  const auto free = [&](int i, int row) {
    return !visited[size_t(row) * image.width + i] && At(image, i, row) != border;
  };
  Fill(image, x, y, Bytes(fillColor), free, free, [&](int i, int row) { visited[size_t(row) * image.width + i] = 1; });
}

Pixels FloodFillBorderWithTexture(const Pixels& image, int x, int y, Color fillColor, Color borderColor) {
  Pixels copy = image;
  FloodFillBorder(copy, x, y, fillColor, borderColor);
  return copy;
}

void FloodFillArea(Pixels& image, int x, int y, Color fillColor) {
  const Rgba reference = At(image, x, y), fill = Bytes(fillColor);
  const auto same = [&](int i, int row) {
    const Rgba pixel = At(image, i, row);
    // A filled pixel no longer equals the reference, so the picture itself records progress. The
    // second test covers a fill equal to the reference: nothing is taken, where otherwise the fill
    // would never finish.
    return pixel == reference && pixel != fill;
  };
  Fill(image, x, y, fill, same, same, [](int, int) {});
}

Pixels FloodFillAreaWithTexture(const Pixels& image, int x, int y, Color fillColor) {
  Pixels copy = image;
  FloodFillArea(copy, x, y, fillColor);
  return copy;
}

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame::TextureExtension
