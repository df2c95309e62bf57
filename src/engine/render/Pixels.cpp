/*
 * Converts between PNG or JPEG bytes and plain RGBA memory by way of SDL surfaces. Load reads a
 * whole file and leaves the judging to Decode, which answers nothing on failure, whereas EncodePng
 * throws.
 */
#include "engine/render/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// More than every graphics card takes as a texture.
constexpr int LONGEST_SIDE = 8192;

}  // namespace

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_RWclose);
  if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
  // `false` leaves the stream open, as `stream` closes it itself.
  const Surface decoded(IMG_Load_RW(stream.get(), false), SDL_FreeSurface);
  if (!decoded || std::max(decoded->w, decoded->h) > LONGEST_SIDE) return std::nullopt;
  // RGBA32 means bytes in the order R, G, B, A on any processor, and its rows have no padding, so
  // one copy takes the whole picture.
  const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!converted) return std::nullopt;
  Pixels pixels(converted->w, converted->h);
  std::memcpy(pixels.rgba.data(), converted->pixels, pixels.rgba.size());
  return pixels;
}

std::optional<Pixels> Pixels::Load(const std::filesystem::path& file) {
  std::ostringstream bytes;
  // A missing file leaves the text empty, which Decode turns into nothing.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return Decode(bytes.view());
}

std::string Pixels::EncodePng(bool alpha) const {
  std::vector<uint8_t> rgb;
  if (!alpha) {
    rgb.reserve(rgba.size() / 4 * 3);
    for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), &rgba[i], &rgba[i + 3]);
  }
  // The surface borrows this memory without copying, so `rgb` must outlive it.
  uint8_t* const data = const_cast<uint8_t*>(alpha ? rgba.data() : rgb.data());
  const int depth = alpha ? 32 : 24;
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, depth, width * depth / 8,
                                                           alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24),
                        SDL_FreeSurface);
  // Room for a picture that does not compress at all.
  std::string png(rgba.size() + rgba.size() / 8 + height + 4096, '\0');
  const Stream stream(SDL_RWFromMem(png.data(), png.size()), SDL_RWclose);
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), false) != 0) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
  }
  // The position after writing is the length of the PNG; the spare room is cut off.
  png.resize(SDL_RWtell(stream.get()));
  return png;
}

Color Pixels::At(int x, int y) const {
  // Only the byte index is checked, so `x` must be below `width`. In a picture 10 wide, (3, 2)
  // starts at byte 92.
  const uint8_t* pixel = &rgba.at((size_t(y) * width + x) * 4);
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Pixels::Set(int x, int y, Color color) {
  uint8_t* pixel = &rgba.at((size_t(y) * width + x) * 4);
  // Rounds to the nearest byte: 0.5 becomes 128.
  for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = std::lround(Clamp01(channel) * 255);
}

}  // namespace Engine
