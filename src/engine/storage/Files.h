// The app's own folders, and whole files in and out. Nothing here throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// For what must last: `storage/` in the data folder.
const std::filesystem::path& StorageDir();
/// For what can be fetched or made again: `cache/` in the data folder.
const std::filesystem::path& CacheDir();

/// Nothing if the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// A file's bytes as the system keeps them, for reading without a copy. Empty if the file is missing or empty.
class Mapped {
 public:
  explicit Mapped(const std::filesystem::path& file);
  Mapped(const Mapped&) = delete;
  Mapped& operator=(const Mapped&) = delete;
  ~Mapped();

  bool IsOpen() const { return address_ != nullptr; }
  std::string_view Bytes() const { return {static_cast<const char*>(address_), size_}; }

 private:
  void* address_ = nullptr;
  size_t size_ = 0;
};

enum class Access { Usual, OwnerOnly };

/// Replaces the file atomically, making its folder if need be: whenever the app is killed, the old or the new one is
/// there whole. A failure is logged as a warning and leaves the old one.
bool Write(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Usual);

/// Keeps a file that cannot be read, so that what it holds can still be looked into, out of the way of a new one: it
/// becomes `<name>.damaged-N`, with the first N that is free. Answers the new path, or nothing if it could not move.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// Whether `name`, joined to a folder, names something directly inside it. Check any name that comes from outside.
bool IsPlainName(std::string_view name);
/// The same at any depth: plain names joined by "/".
bool IsConfinedPath(std::string_view path);

/// The runtime's step: makes the folders.
void Start(const std::filesystem::path& dataDir);

}  // namespace Engine::Files
