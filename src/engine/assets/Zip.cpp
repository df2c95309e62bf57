#include "engine/assets/Zip.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/storage/Files.h"

namespace Engine::Zip {
namespace {

namespace fs = std::filesystem;

constexpr size_t CHUNK_BYTES = 256 * 1024;

/// Holds what a C library made, or throws `failure` if it made nothing.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* made, Free free, const char* failure) {
  if (!made) throw std::runtime_error(failure);
  return {made, free};
}

auto Open(const fs::path& file) {
  return Own(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard, "not a zip file");
}

std::string Sha256Of(const fs::path& file) {
  const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free, "out of memory");
  EVP_DigestInit(context.get(), EVP_sha256());
  std::ifstream stream(file, std::ios::binary);
  std::vector<char> chunk(CHUNK_BYTES);
  while (stream.read(chunk.data(), chunk.size()).gcount() > 0) {
    EVP_DigestUpdate(context.get(), chunk.data(), stream.gcount());
  }
  std::vector<uint8_t> digest(EVP_MD_get_size(EVP_sha256()));
  EVP_DigestFinal(context.get(), digest.data(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

/// Every entry becomes a regular file, so none can plant a link for a later one to follow.
void Extract(zip_t* archive, const std::string& name, const fs::path& folder, bool durable) {
  constexpr const char* CANNOT_WRITE = "cannot write an entry";
  if (!Files::IsConfinedPath(name)) throw std::runtime_error("an entry's name leads out of the package");
  const auto entry = Own(zip_fopen(archive, name.c_str(), 0), zip_fclose, "an entry is missing or unreadable");
  const fs::path target = folder / name;
  fs::create_directories(target.parent_path());
  // Written aside and then renamed, so that the file is whole whenever it is there: an interrupted write would
  // otherwise pass for the entry, and a second thread that unpacks the same entry writes its own copy.
  const fs::path part = fmt::format("{}.{}.part", target.string(), gettid());
  {
    const auto output = Own(
        std::fopen(part.c_str(), "wbe"), [](std::FILE* stream) { std::fclose(stream); }, CANNOT_WRITE);
    std::vector<char> chunk(CHUNK_BYTES);
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
      if (count < 0) throw std::runtime_error("an entry is damaged");
      if (std::fwrite(chunk.data(), count, 1, output.get()) != 1) throw std::runtime_error(CANNOT_WRITE);
    }
    if (std::fflush(output.get()) != 0 || (durable && fdatasync(fileno(output.get())) != 0)) {
      throw std::runtime_error(CANNOT_WRITE);
    }
  }
  std::error_code failed;
  fs::rename(part, target, failed);
  if (failed) {
    fs::remove(part, failed);
    throw std::runtime_error(CANNOT_WRITE);
  }
}

}  // namespace

void CheckAndUnpack(const fs::path& file, const std::string& sha256, const fs::path& folder,
                    const std::atomic<bool>& cancelled) {
  if (Sha256Of(file) != sha256) throw std::runtime_error("its hash differs from the index's");
  const auto archive = Open(file);
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    if (cancelled) throw std::runtime_error("cancelled");
    const char* name = zip_get_name(archive.get(), i, 0);
    if (!name) throw std::runtime_error("an entry has no name");
    if (!std::string_view(name).ends_with('/')) Extract(archive.get(), name, folder, /*durable=*/true);
  }
}

void UnpackEntry(const fs::path& file, const std::string& name, const fs::path& folder) {
  Extract(Open(file).get(), name, folder, /*durable=*/false);
}

void UnpackMissing(const fs::path& file, const fs::path& folder, const std::atomic<bool>& cancelled) {
  const auto archive = Open(file);
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0) && !cancelled; ++i) {
    const char* name = zip_get_name(archive.get(), i, 0);
    if (!name || std::string_view(name).ends_with('/') || fs::exists(folder / name)) continue;
    Extract(archive.get(), name, folder, /*durable=*/false);
  }
}

}  // namespace Engine::Zip
