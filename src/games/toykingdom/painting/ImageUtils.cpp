/*
 * Finds a connected region of similar colour breadth first, reading colours from one picture and
 * recording the region in another. The marks double as the list of visited pixels, so `write` must
 * be at least as large as `read`.
 */
#include "games/toykingdom/painting/ImageUtils.h"

#include <deque>
#include <stdexcept>

#include "games/toykingdom/painting/Drawing.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame::ImageUtils {

namespace {

constexpr Color MARK{1, 0, 0, 1};

}  // namespace

bool CheckValidity(const Pixels& image, int width, int height, glm::ivec2 point, Color source, float tolerance) {
  if (point.x < 0 || point.x >= width || point.y < 0 || point.y >= height) return false;
  const Color pixel = Drawing::Get(image, point.x, point.y);
  return std::abs(pixel.r - source.r) + std::abs(pixel.g - source.g) + std::abs(pixel.b - source.b) <= tolerance;
}

void FloodFill(const Pixels& read, Pixels& write, Color source, float tolerance, int x, int y) {
  const size_t most = size_t(read.width) * read.height;
  // The start is queued without a range or colour check, so it must lie inside the picture.
  std::deque<glm::ivec2> queue{{x, y}};
  while (!queue.empty()) {
    const glm::ivec2 point = queue.front();
    queue.pop_front();
    if (queue.size() > most) {
      throw std::runtime_error("The algorithm is probably looping. Queue size: " + std::to_string(queue.size()));
    }
    // Several neighbours can queue the same pixel before it is marked; the repeats are dropped
    // here.
    if (Drawing::Get(write, point.x, point.y) == MARK) continue;
    Drawing::Put(write, point.x, point.y, MARK);
    for (const glm::ivec2& step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
      if (CheckValidity(read, read.width, read.height, point + step, source, tolerance)) queue.push_back(point + step);
    }
  }
}

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame::ImageUtils
