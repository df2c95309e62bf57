#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Node.h"
#include "engine/render/Pixels.h"

namespace Engine {

/// A picture that can be drawn. It reaches the graphics card when it is first drawn, and leaves with its last owner.
/// Texture coordinates begin at the top left.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static std::shared_ptr<Texture> FromPixels(Pixels pixels);
  /// A baked atlas page, read from the file when it is first drawn. The atlas keeps a reference to each of its pages.
  static std::shared_ptr<Texture> FromPage(std::filesystem::path file);
  /// All transparent: for a camera to draw into, or to be filled with `Write`.
  static std::shared_ptr<Texture> Blank(int width, int height);

  Texture(const Texture&) = delete;
  ~Texture();

  /// Zero for a page that has not been drawn yet.
  glm::ivec2 Size() const { return size_; }
  /// Replaces a region with tightly packed, premultiplied RGBA bytes, top row first. Once the texture is on the
  /// graphics card, a write of a part of it waits for the texture's next use: writing into a texture that queued
  /// drawing still reads makes the renderer finish that drawing first, so parts written before a frame's drawing (a
  /// font's new glyphs) cost no wait.
  void Write(glm::ivec2 corner, glm::ivec2 size, const uint8_t* rgba);
  Pixels Read();

  /// The OpenGL names, made on first use.
  unsigned Name();
  /// Whether the picture is on the graphics card, as after `Name`.
  bool IsSent() const { return name_ != 0; }
  /// With `depth`, the framebuffer also gets a depth buffer, which 3D drawing needs; it stays once made.
  unsigned Framebuffer(bool depth = false);

  /// Once a frame has been drawn: lets the renderer go of the atlas pages that no frame has drawn for a while, such
  /// as those of a scene hidden behind another. A page let go is read from its file again when it is next drawn. A page
  /// stays, however long ago it showed, while the scene that last drew it is still drawn and something besides the
  /// atlas still holds it: an island glided out of view, or a balloon that comes and goes, shows again at once.
  static void ReleaseIdlePages();
  /// Tells whose drawing the textures used from now on serve, until the next call; an empty scene once the frame's
  /// drawing is done.
  static void DrawingFor(const Scene& scene);
  /// The atlas pages that the renderer holds.
  static size_t PagesHeld();

 private:
  Texture() = default;
  void UploadPage(std::string_view page);
  void UploadStaged();

  struct Staged {
    glm::ivec2 corner, size;
    std::vector<uint8_t> rgba;
  };

  glm::ivec2 size_;
  std::filesystem::path pageFile_;
  /// Premultiplied bytes that wait for the first draw.
  std::vector<uint8_t> pending_;
  /// Writes that wait for the next use, once the texture is on the card.
  std::vector<Staged> staged_;
  size_t stagedBytes_ = 0;
  unsigned name_ = 0;
  unsigned framebuffer_ = 0;
  unsigned depth_ = 0;
  /// Of a page: the drawn frame in which it was last used, and the root of the scene that last drew it.
  int64_t usedInFrame_ = 0;
  Node usedFor_;
};

}  // namespace Engine
