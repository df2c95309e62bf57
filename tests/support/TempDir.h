/*
 * Makes a uniquely named folder under the system's temporary directory and removes it, with all it
 * holds, when the object is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace Testing {

/// An empty folder that is removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelvaro-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so `pattern` is the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
  }
  TempDir(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Testing
