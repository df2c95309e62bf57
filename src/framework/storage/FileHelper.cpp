/*
 * Reads and writes the app's texts and pictures in the resources folder, under either the storage
 * or the cache folder. The public functions mostly pick the folder and an encoding, then go
 * through a few shared helpers: PathIn checks the name and builds the path, ExistsIn tests it
 * without throwing, and Write saves the bytes. Loaded pictures are remembered in
 * `textureDictionary`, which saving, deleting and renaming do not touch.
 */
#include "framework/storage/FileHelper.h"

#include <map>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"
#include "framework/storage/MarrekConstants.h"

namespace Vantor::Marrek::Files::FileHelper {
namespace {

namespace fs = std::filesystem;
using Engine::Files::CacheDir;
using Engine::Files::IsPlainName;
using Engine::Files::StorageDir;

std::map<std::string, Picture> textureDictionary;

fs::path PathIn(const fs::path& folder, const std::string& fileName) {
  if (!IsPlainName(fileName)) throw std::invalid_argument("\"" + fileName + "\" is not a plain file name");
  return folder / MarrekConstants::RESOURCES_FOLDER() / fileName;
}

bool ExistsIn(const fs::path& folder, const std::string& fileName) {
  std::error_code ignored;
  // The name is tested first because PathIn would throw for a bad one. With the error code, a path
  // that cannot be examined counts as missing, and so does a directory.
  return IsPlainName(fileName) && fs::is_regular_file(PathIn(folder, fileName), ignored);
}

void Write(const fs::path& folder, const std::string& fileName, std::string_view bytes) {
  if (!Engine::Files::Write(PathIn(folder, fileName), bytes)) throw std::runtime_error("cannot write " + fileName);
}

void WriteText(const fs::path& folder, const std::string& fileName, std::string text) {
  std::erase(text, '\\');
  Write(folder, fileName, text);
}

std::string Png(const Picture& picture, bool alpha = true) {
  if (!picture) throw std::invalid_argument("there is no picture to save");
  return picture->Read().EncodePng(alpha);
}

/// The mean colour of a box of pixels. Each counts by its alpha, or transparent ones would darken the edges.
Color Mean(const Pixels& pixels, glm::ivec2 from, glm::ivec2 to) {
  Color sum = CLEAR;
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Color color = pixels.At(x, y);
      // The colour is weighted by its alpha, and the sum's own alpha adds up the weights.
      sum = sum + color.WithAlpha(1) * color.a;
    }
  }
  // Dividing by the summed alpha restores the colour, and dividing that sum by the number of
  // pixels gives the mean alpha. One opaque red pixel and one fully transparent one give pure red
  // at alpha 0.5. A box with no alpha at all would divide by zero, hence CLEAR.
  return sum.a == 0 ? CLEAR : (sum * (1 / sum.a)).WithAlpha(sum.a / ((to.x - from.x) * (to.y - from.y)));
}

}  // namespace

std::string GetDefaultResourcesFolder() { return StorageDir() / MarrekConstants::RESOURCES_FOLDER(); }
void CreateResourcesFolder() { fs::create_directories(GetDefaultResourcesFolder()); }
std::string GetFilePathFromDownloads(const std::string& fileName) { return PathIn(StorageDir(), fileName); }
std::string GetFilePathFromCache(const std::string& fileName) { return PathIn(CacheDir(), fileName); }

bool FileExists(const std::string& fileName) { return ExistsIn(StorageDir(), fileName); }
bool TemporaryFileExists(const std::string& fileName) { return ExistsIn(CacheDir(), fileName); }
// Deleting a file that is not there is no error: fs::remove just returns false, which is ignored
// here.
void DeleteFileFromDownloads(const std::string& fileName) { fs::remove(PathIn(StorageDir(), fileName)); }
void DeleteFileFromCache(const std::string& fileName) { fs::remove(PathIn(CacheDir(), fileName)); }

void RenameFileFromDownloads(const std::string& fileName, const std::string& newFileName) {
  // Both paths are built before the test, so a bad name throws even when there is no source to
  // move.
  const fs::path from = PathIn(StorageDir(), fileName);
  const fs::path to = PathIn(StorageDir(), newFileName);
  if (FileExists(fileName)) fs::rename(from, to);
}

std::string ReadJsonFromDownloads(const std::string& fileName) { return ReadJsonFromPath(StorageDir(), fileName); }
std::string ReadJsonFromTemporaryCache(const std::string& fileName) { return ReadJsonFromPath(CacheDir(), fileName); }

std::string ReadJsonFromPath(const fs::path& folder, const std::string& fileName) {
  // The test keeps a bad name from throwing in PathIn, and value_or covers a file that exists but
  // cannot be read. A caller cannot tell either case from an empty file.
  return ExistsIn(folder, fileName) ? Engine::Files::Read(PathIn(folder, fileName)).value_or("") : "";
}

void SaveTextFile(const std::string& fileName, std::string text) { WriteText(StorageDir(), fileName, std::move(text)); }

void SaveTemporaryTextFile(const std::string& fileName, std::string text) {
  WriteText(CacheDir(), fileName, std::move(text));
}

std::string PlainValue(std::string text) {
  constexpr unsigned char DELETE = 0x7f;
  // The parameter must be unsigned: as a signed char, each byte of a UTF-8 letter beyond ASCII
  // would be negative, so less than a space, and would be removed.
  std::erase_if(text, [](unsigned char c) { return c < ' ' || c == DELETE || c == '"' || c == '\\'; });
  return text;
}

Picture GetTextureFromDownloads(const std::string& fileName, bool shouldClear) {
  return GetTextureFromPath(StorageDir(), fileName, shouldClear);
}

Picture GetTextureFromTemporaryCache(const std::string& fileName, bool shouldClear) {
  return GetTextureFromPath(CacheDir(), fileName, shouldClear);
}

Picture GetTextureFromPath(const fs::path& folder, const std::string& fileName, bool shouldClear) {
  // With `shouldClear`, the lookup is skipped and the entry is overwritten below.
  if (!shouldClear && textureDictionary.contains(fileName)) return textureDictionary.at(fileName);
  std::optional<Pixels> pixels;
  if (ExistsIn(folder, fileName)) pixels = Pixels::Load(PathIn(folder, fileName));
  // A null is stored as well, so a file that arrives after a failed request is seen only once the
  // entry is cleared. The same goes for a picture saved again under its old name.
  return textureDictionary[fileName] = pixels ? Texture::FromPixels(std::move(*pixels)) : nullptr;
}

void ClearTextureDictionary() {
  // The dictionary lets go of its pictures first, or its own references would keep them in use
  // during the release.
  textureDictionary.clear();
  Assets::ReleaseUnused();
}

Picture ResizeTexture(const Picture& picture, int targetX, int targetY) {
  if (!picture || targetX <= 0 || targetY <= 0) throw std::invalid_argument("there is no picture or size to resize to");
  const Pixels source = picture->Read();
  const glm::ivec2 sourceSize(source.width, source.height);
  const glm::ivec2 targetSize(targetX, targetY);
  Pixels target(targetX, targetY);
  for (int y = 0; y < targetY; ++y) {
    for (int x = 0; x < targetX; ++x) {
      // Each target pixel takes the mean of a box of source pixels, and multiplying before the
      // division leaves no gap between boxes. From 5 columns to 2, the boxes are columns 0 to 1
      // and 2 to 4.
      const glm::ivec2 from = glm::ivec2(x, y) * sourceSize / targetSize;
      const glm::ivec2 to = glm::ivec2(x + 1, y + 1) * sourceSize / targetSize;
      // When enlarging, a box can come out empty: from 2 columns to 4, the first runs from 0 to 0.
      // The maximum widens it to one pixel, which keeps Mean from dividing by zero.
      target.Set(x, y, Mean(source, from, glm::max(to, from + 1)));
    }
  }
  return Texture::FromPixels(std::move(target));
}

void SaveTexture(const Picture& picture, const std::string& fileName) { Write(StorageDir(), fileName, Png(picture)); }
void SaveTextureAsPNG(const Picture& picture, const std::string& fileName, bool alpha) {
  Write(StorageDir(), fileName + ".png", Png(picture, alpha));
}

void SaveTemporaryTextureAsPNG(const Picture& picture, const std::string& fileName) {
  Write(CacheDir(), fileName + ".png", Png(picture));
}

}  // namespace Vantor::Marrek::Files::FileHelper
