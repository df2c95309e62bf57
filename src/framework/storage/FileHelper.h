// The app's files. All lie in one sub-folder, the resources folder, of the storage folder ("Downloads" in the names
// below) or of the cache folder ("Cache" and "Temporary").
//
// A file name must be a plain name, since some come from the server. For any other, reads and tests find nothing and
// the rest throws. Writes, deletes and moves also throw when the disk refuses.
//
// This namespace hides the engine's `Files` inside `Vantor::Marrek`: write `Engine::Files` there.
#pragma once

#include <filesystem>

#include "engine/render/Texture.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Files::FileHelper {

using Picture = std::shared_ptr<Texture>;

std::string GetDefaultResourcesFolder();
void CreateResourcesFolder();
std::string GetFilePathFromDownloads(const std::string& fileName);
std::string GetFilePathFromCache(const std::string& fileName);

bool FileExists(const std::string& fileName);
bool TemporaryFileExists(const std::string& fileName);
void DeleteFileFromDownloads(const std::string& fileName);
void DeleteFileFromCache(const std::string& fileName);
/// Replaces `newFileName` in one step. If there is no such source, nothing changes.
void RenameFileFromDownloads(const std::string& fileName, const std::string& newFileName);

// Text. A read that fails gives the empty text.

std::string ReadJsonFromDownloads(const std::string& fileName);
std::string ReadJsonFromTemporaryCache(const std::string& fileName);
/// From the resources folder inside `folder`.
std::string ReadJsonFromPath(const std::filesystem::path& folder, const std::string& fileName);

/// These leave out every backslash, which the device's player cannot read. JSON stays whole only if it needs no
/// escapes, so pass its values through `PlainValue` first.
void SaveTextFile(const std::string& fileName, std::string text);
void SaveTemporaryTextFile(const std::string& fileName, std::string text);
/// The text without quotes, backslashes and control characters.
std::string PlainValue(std::string text);

// Pictures: PNG or JPEG, and null if missing or damaged. The answer, null too, is remembered by the file's name alone
// until `shouldClear` or `ClearTextureDictionary`.

Picture GetTextureFromDownloads(const std::string& fileName, bool shouldClear = false);
Picture GetTextureFromTemporaryCache(const std::string& fileName, bool shouldClear = false);
Picture GetTextureFromPath(const std::filesystem::path& folder, const std::string& fileName, bool shouldClear = false);
void ClearTextureDictionary();

/// A new picture of that size.
Picture ResizeTexture(const Picture& picture, int targetX, int targetY);
/// As PNG, under the name as given.
void SaveTexture(const Picture& picture, const std::string& fileName);
/// These two add ".png" to the name. Without `alpha`, the file holds the colours alone.
void SaveTextureAsPNG(const Picture& picture, const std::string& fileName, bool alpha = true);
void SaveTemporaryTextureAsPNG(const Picture& picture, const std::string& fileName);

}  // namespace Vantor::Marrek::Files::FileHelper
