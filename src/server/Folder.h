#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

/// The served folder. Every path that comes from a request or from the library goes through it.
class Folder {
 public:
  /// `root` must be canonical.
  explicit Folder(std::filesystem::path root) : root(std::move(root)) {}

  /// The regular file at a relative path. Hidden files, and whatever ".." or a link would reach outside, do not exist.
  std::optional<std::filesystem::path> Find(std::string_view path) const;
  std::optional<std::string> Read(std::string_view path) const;
  /// How a video is best streamed: "<stem>/index.m3u8" where that exists, else "<stem>.mp4".
  std::string StreamOf(const std::string& stem) const;

 private:
  std::filesystem::path root;
};

/// Percent-encodes a path, keeping its slashes.
std::string EncodePath(std::string_view path);

}  // namespace Server
