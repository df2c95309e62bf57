// Downloadable packages, by label. A download is checked against the hash in the server's index and installed whole or
// not at all. Once installed, a package works offline and its entries load through `Assets`.
//
//   Packages::SizeToFetch("runner", {this, &Island::OnSize});
//   Packages::Download("runner", {this, &Island::OnDownloaded});  // Meanwhile, show Packages::Progress("runner").
//
// Every answer comes in a later frame.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Signal.h"

namespace Engine::Packages {

bool IsInstalled(const std::string& label);

/// Asks the server how many bytes are left to fetch: 0 if the package is up to date, or is installed and the server is
/// out of reach. Nothing if it is missing and the server does not tell.
void SizeToFetch(const std::string& label, Callback<std::optional<int64_t>> onDone);

/// Brings `SizeToFetch` to 0, installing or updating the package, and answers whether that worked. Requests for one
/// label share one download, which goes on when their owners have gone.
void Download(const std::string& label, Callback<bool> onDone = {});
/// Like `Download`, but does not wait for the server when the package is there already. Scenes and assets use this.
void Require(const std::string& label, Callback<bool> onDone);

bool IsDownloading(const std::string& label);
/// From 0 to 1 during a download; otherwise 1 if the package is installed and 0 if not.
float Progress(const std::string& label);

/// Makes every baked package count as installed from now on, with no server: for tests and the driver. It costs
/// nothing, since each file is unpacked when it is first used. The packages `except` names stay to be downloaded.
void InstallAllLocally(std::set<std::string> except = {});

// For `Assets`.

/// The label of the package that holds each key, installed or not.
const std::map<std::string, std::string>& LabelsByKey();
/// The folder of an installed package; it changes when the package is updated.
std::filesystem::path FolderOf(const std::string& label);
/// A file of an installed package, ready to be read.
std::filesystem::path FileOf(const std::string& label, const std::string& name);
/// The file that lists the entries of a package, or the built-in resources.
inline constexpr const char* MANIFEST = "manifest.json";

/// Asks another server from now on.
void SetServer(const std::string& server);

/// The runtime's steps. `server` is the address of the folder that holds the index and the packages.
void Start(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir, const std::string& server);
void Poll();
bool IsUnpacking();
void Stop();

}  // namespace Engine::Packages
