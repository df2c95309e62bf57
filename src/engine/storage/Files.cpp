/*
 * Reads, maps and replaces whole files with POSIX calls, and tells which names from outside stay
 * within a folder. Start sets the two folder paths that the accessors hand out, so it must run
 * before them. Failures come back as an empty result or false, and the writing side also logs
 * them.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

fs::path storageDir;
fs::path cacheDir;

// A write may take only part of the bytes, so the rest is offered again, also after a signal
// interrupts it. The final sync puts the contents on disk before Write renames the draft.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fdatasync(descriptor) == 0;
}

}  // namespace

const fs::path& StorageDir() { return storageDir; }
const fs::path& CacheDir() { return cacheDir; }

std::optional<std::string> Read(const fs::path& file) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank since its size was taken fails here, while an empty one gives an empty
  // string.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

Mapped::Mapped(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat facts {};
  if (descriptor < 0) return;
  // An empty file cannot be mapped, so it stays closed like a missing one.
  if (fstat(descriptor, &facts) == 0 && facts.st_size > 0) {
    // Populated at once: one call instead of a fault for every few pages as they are read.
    void* address = mmap(nullptr, facts.st_size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    if (address != MAP_FAILED) {
      address_ = address;
      size_ = facts.st_size;
    }
  }
  // The mapping stays valid without its descriptor.
  close(descriptor);
}

Mapped::~Mapped() {
  if (address_) munmap(address_, size_);
}

bool Write(const fs::path& file, std::string_view bytes, Access access) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  // A fixed name, so that what a killed run left is cleared by the next write.
  const fs::path draft = file.parent_path() / ("." + file.filename().string() + ".new");
  // O_EXCL below refuses an existing draft. A new one also gets the mode asked for, which the
  // rename carries over to the file, so a private file needs OwnerOnly at every write.
  unlink(draft.c_str());
  const mode_t mode = access == Access::OwnerOnly ? S_IRUSR | S_IWUSR : DEFFILEMODE;
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  const bool replaced = descriptor >= 0 && WriteAll(descriptor, bytes) && rename(draft.c_str(), file.c_str()) == 0;
  if (!replaced) {
    Log::Warning("Cannot write {}: {}", file.string(), std::strerror(errno));
    unlink(draft.c_str());
  }
  if (descriptor >= 0) close(descriptor);
  return replaced;
}

std::optional<fs::path> SetAside(const fs::path& file) {
  fs::path aside;
  // With `a.damaged-1` taken, the loop ends at `a.damaged-2`.
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = file.string() + ".damaged-" + std::to_string(number);
  }
  if (rename(file.c_str(), aside.c_str()) != 0) {
    Log::Warning("Cannot set {} aside: {}", file.string(), std::strerror(errno));
    return std::nullopt;
  }
  Log::Warning("{} could not be read, and has been set aside as {}", file.string(), aside.string());
  return aside;
}

bool IsPlainName(std::string_view name) {
  // Unsigned, so that UTF-8 bytes above 127 do not count as control characters.
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
         std::ranges::none_of(name, isForbidden);
}

bool IsConfinedPath(std::string_view path) {
  // `a/b` passes piece by piece; `/a`, `a//b` and `a/` each leave an empty piece and fail, as does
  // `..` at any depth.
  for (size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
    if (!IsPlainName(path.substr(0, slash))) return false;
  }
  return IsPlainName(path);
}

void Start(const fs::path& dataDir) {
  // Absolute, so that a later change of working directory does not move the folders.
  storageDir = fs::absolute(dataDir) / "storage";
  cacheDir = fs::absolute(dataDir) / "cache";
  std::error_code ignored;  // Each write tries again, and reports its own failure.
  fs::create_directories(storageDir, ignored);
  fs::create_directories(cacheDir, ignored);
}

}  // namespace Engine::Files
