/*
 * Maps relative paths to files below one root, reads them, and encodes paths for use in URLs. Read
 * and StreamOf both go through Find, so its checks hold for them too.
 */
#include "server/Folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace Server {

std::optional<std::filesystem::path> Folder::Find(std::string_view path) const {
  constexpr auto NOWHERE = std::string_view::npos;
  if (path.starts_with('.') || path.find("/.") != NOWHERE || path.find('\0') != NOWHERE) return std::nullopt;
  std::error_code error;
  // Links are resolved here, and an absolute `path` would replace `root` altogether, so the result
  // is checked below.
  auto file = std::filesystem::canonical(root / path, error);
  if (error || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  // Compares whole components, so the root /srv/lib does not match /srv/library/a.mp4.
  if (std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end()) return std::nullopt;
  return file;
}

std::optional<std::string> Folder::Read(std::string_view path) const {
  const auto file = Find(path);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << std::ifstream(*file, std::ios::binary).rdbuf();
  return text.str();
}

std::string Folder::StreamOf(const std::string& stem) const {
  const std::string playlist = stem + "/index.m3u8";
  return Find(playlist) ? playlist : stem + ".mp4";
}

std::string EncodePath(std::string_view path) {
  constexpr std::string_view PLAIN_MARKS = "/-_.~";
  std::string encoded;
  for (const char letter : path) {
    const auto byte = static_cast<unsigned char>(letter);
    // Each byte of a UTF-8 letter is encoded by itself: "é" becomes "%C3%A9".
    if (byte < 0x80 && (std::isalnum(byte) || PLAIN_MARKS.find(letter) != std::string_view::npos)) {
      encoded += letter;
    } else {
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

}  // namespace Server
