// The zip file that a package travels in. Both functions may run on a worker, and throw with a plain message.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

namespace Engine::Zip {

/// Checks the file against its SHA-256 and unpacks all of it, through to the disk. An entry whose name would lead out
/// of `folder` fails the whole.
void CheckAndUnpack(const std::filesystem::path& file, const std::string& sha256, const std::filesystem::path& folder,
                    const std::atomic<bool>& cancelled);

/// Unpacks one entry of a trusted file. An entry is only ever there whole, even while another thread unpacks it too.
void UnpackEntry(const std::filesystem::path& file, const std::string& name, const std::filesystem::path& folder);
/// Unpacks the entries of a trusted file that are not in `folder` yet, until `cancelled`.
void UnpackMissing(const std::filesystem::path& file, const std::filesystem::path& folder,
                   const std::atomic<bool>& cancelled);

}  // namespace Engine::Zip
