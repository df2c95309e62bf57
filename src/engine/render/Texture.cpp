#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

constexpr size_t BYTES_PER_PIXEL = 4;
/// About two seconds: long enough for a page that shows now and then, such as a dialog's, to stay.
constexpr int64_t IDLE_FRAMES = 120;

/// Drawn frames since the start; a page's idleness is counted in them, so frames run without drawing do not count.
int64_t drawnFrames = 0;
/// The roots of the scenes that the frame has drawn so far, and of the one that it draws now.
auto& drawnScenes = *new std::vector<Node>;
Node drawingFor;
/// The pages that are on the renderer. Never freed: textures held by other static objects go after it.
auto& uploadedPages = *new std::unordered_set<Texture*>;

struct PageHeader {
  char magic[4];
  uint32_t width, height, levels;
};

size_t ByteCount(glm::ivec2 size) { return BYTES_PER_PIXEL * size.x * size.y; }

void UploadLevel(int level, glm::ivec2 size, const void* bytes) {
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
}

/// All levels at once: given one by one, the renderer makes room for the first alone, and at the first draw moves every
/// level into a texture made anew.
void MakeStorage(int levels, glm::ivec2 size) { glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y); }

}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(Pixels pixels) {
  std::shared_ptr<Texture> texture = Blank(pixels.width, pixels.height);
  for (uint8_t *pixel = pixels.rgba.data(), *end = pixel + pixels.rgba.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  texture->pending_ = std::move(pixels.rgba);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPage(std::filesystem::path file) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->pageFile_ = std::move(file);
  return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->size_ = glm::max(glm::ivec2(width, height), 1);
  return texture;
}

Texture::~Texture() {
  // Only pages are listed; a model's picture may be made, and dropped, by a worker that reads the model.
  if (!pageFile_.empty()) uploadedPages.erase(this);
  if (!Window::HasContext()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &name_);
}

void Texture::UploadPage(std::string_view page) {
  PageHeader header{};
  if (page.size() >= sizeof header) std::memcpy(&header, page.data(), sizeof header);
  size_ = {header.width, header.height};
  // The levels that the file holds whole.
  int levels = 0;
  size_t end = sizeof header;
  for (glm::ivec2 size = size_; levels < int(header.levels) && std::max(size_.x, size_.y) >> levels > 0;
       ++levels, size = glm::max(size / 2, 1)) {
    if (ByteCount(size) > page.size() - end) break;
    end += ByteCount(size);
  }
  if (levels == 0) {
    Log::Error("An atlas page is missing or damaged");
    // Drawn, it shows nothing.
    const uint8_t clear[BYTES_PER_PIXEL] = {};
    size_ = {1, 1};
    MakeStorage(1, size_);
    UploadLevel(0, size_, clear);
    return;
  }
  MakeStorage(levels, size_);
  size_t offset = sizeof header;
  glm::ivec2 size = size_;
  for (int level = 0; level < levels; ++level, size = glm::max(size / 2, 1)) {
    UploadLevel(level, size, page.data() + offset);
    offset += ByteCount(size);
  }
  if (levels == 1) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  // Blending two levels would double the software renderer's work for little gain.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

unsigned Texture::Name() {
  usedInFrame_ = drawnFrames;
  if (drawingFor) usedFor_ = drawingFor;
  if (name_) {
    if (!staged_.empty()) UploadStaged();
    return name_;
  }
  Window::NeedContext();
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (!pageFile_.empty()) {
    // Mapped rather than read: the driver copies the levels straight from the system's cache of the file.
    const Files::Mapped page(pageFile_);
    if (!page.IsOpen()) Log::Error("Cannot read {}", pageFile_.string());
    UploadPage(page.Bytes());
    uploadedPages.insert(this);
  } else {
    pending_.resize(ByteCount(size_));
    MakeStorage(1, size_);
    UploadLevel(0, size_, pending_.data());
    pending_ = std::vector<uint8_t>();
  }
  return name_;
}

void Texture::DrawingFor(const Scene& scene) {
  drawingFor = scene.Root();
  if (drawingFor && std::ranges::find(drawnScenes, drawingFor) == drawnScenes.end()) drawnScenes.push_back(drawingFor);
}

void Texture::ReleaseIdlePages() {
  ++drawnFrames;
  std::erase_if(uploadedPages, [](Texture* page) {
    if (drawnFrames - page->usedInFrame_ < IDLE_FRAMES) return false;
    // The atlas holds each page; a holder besides it is an object that may show it again.
    const bool kept =
        std::ranges::find(drawnScenes, page->usedFor_) != drawnScenes.end() && page->weak_from_this().use_count() > 1;
    if (kept) return false;
    glDeleteTextures(1, &page->name_);
    page->name_ = 0;
    return true;
  });
  drawnScenes.clear();
}

size_t Texture::PagesHeld() { return uploadedPages.size(); }

unsigned Texture::Framebuffer(bool depth) {
  if (framebuffer_ && (depth_ || !depth)) return framebuffer_;
  if (!framebuffer_) {
    const unsigned name = Name();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  }
  if (depth) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  return framebuffer_;
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, const uint8_t* rgba) {
  if (glm::any(glm::lessThan(corner, {0, 0})) || glm::any(glm::greaterThan(corner + size, size_))) {
    throw std::out_of_range("wrote outside a texture");
  }
  if (name_ && size == size_) {
    // A whole picture, such as a film's next frame, is wanted at once, and makes what waited needless.
    staged_.clear();
    stagedBytes_ = 0;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return;
  }
  if (name_) {
    staged_.push_back({corner, size, std::vector<uint8_t>(rgba, rgba + ByteCount(size))});
    stagedBytes_ += ByteCount(size);
    // Parts written to a texture that is no longer drawn must not pile up in memory.
    if (stagedBytes_ >= ByteCount(size_)) UploadStaged();
    return;
  }
  pending_.resize(ByteCount(size_));
  const size_t rowBytes = BYTES_PER_PIXEL * size.x;
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(pending_.data() + ByteCount({size_.x, corner.y + y}) + BYTES_PER_PIXEL * corner.x, rgba + y * rowBytes,
                rowBytes);
  }
}

void Texture::UploadStaged() {
  glBindTexture(GL_TEXTURE_2D, name_);
  for (const auto& [corner, size, rgba] : staged_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  }
  staged_.clear();
  stagedBytes_ = 0;
}

Pixels Texture::Read() {
  Name();  // Takes the writes that wait.
  const unsigned framebuffer = Framebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Pixels pixels(size_.x, size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  for (uint8_t *pixel = pixels.rgba.data(), *end = pixel + pixels.rgba.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel] * 255 / pixel[3], 255);
  }
  return pixels;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  const Vec2 size = texture ? texture->Size() : glm::ivec2(0);
  return {.texture = std::move(texture), .size = size};
}

Sprite Sprite::FromFile(const std::filesystem::path& file) {
  std::optional<Pixels> pixels = Pixels::Load(file);
  return pixels ? FromTexture(Texture::FromPixels(std::move(*pixels))) : Sprite{};
}

}  // namespace Engine
