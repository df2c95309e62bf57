// On disk, packages/ holds a folder for each installed version, and installed.json, which says which ones count.
// Replacing that file is the one step that installs. Whatever it does not name is cleared at the next launch: what an
// interrupted download left, and old versions, which stay until then because sprites and sounds may still read them.
// A list that cannot be read is made again from the whole folders, so that a damaged file costs no download.
#include "engine/assets/Packages.h"

#include <future>
#include <set>

#include "engine/assets/Zip.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/http/Http.h"
#include "engine/storage/Files.h"

namespace Engine::Packages {
namespace {

namespace fs = std::filesystem;

constexpr double INDEX_TIMEOUT = 10;
/// The share of the progress that the transfer makes; unpacking is the rest.
constexpr float TRANSFER_SHARE = 0.95f;
constexpr size_t HASH_DIGITS = 64;

struct Package {
  std::string file;
  int64_t size = 0;
  std::string sha256;
  std::vector<std::string> keys;
  KELVARO_RECORD(file, size, sha256, keys)
};

using Index = std::map<std::string, Package>;

/// A download, from asking for the index to the end of unpacking.
struct Job {
  std::vector<Callback<bool>> waiting;
  Package package;
  Ref<Http::Transfer> transfer;
  std::future<void> unpacking;
};

struct State : Tracked {
  fs::path folder;
  fs::path bakedFolder;
  std::string server;
  /// What this build was baked with, and what is on the device.
  Index baked;
  Index installed;
  std::map<std::string, std::string> labelsByKey;
  bool allLocal = false;
  /// Left out of `allLocal`: these are fetched from the server as on a device.
  std::set<std::string> notLocal;
  /// The labels whose download has been tried in this run.
  std::set<std::string> tried;
  std::vector<std::function<void(const Index&)>> waitingForIndex;
  std::atomic<bool> stopping = false;
  /// Built-in packages whose entries a worker unpacks ahead of their use, from the first that is used.
  std::map<std::string, std::future<void>> preparing;
  /// Last, so that the workers are joined before the rest goes.
  std::map<std::string, Job> jobs;
};

std::unique_ptr<State> state;

/// Drops the entries whose names could lead a path or an address astray.
Index ParseIndex(const std::optional<std::string>& text) {
  Index index = text ? Json::Read<Index>(*text).value_or(Index{}) : Index{};
  std::erase_if(index, [](const auto& entry) {
    const auto& [label, package] = entry;
    return !Files::IsPlainName(label) || !Files::IsPlainName(package.file) || package.size <= 0 ||
           package.sha256.size() != HASH_DIGITS ||
           package.sha256.find_first_not_of("0123456789abcdef") != std::string::npos;
  });
  return index;
}

fs::path InstalledList() { return state->folder / "installed.json"; }
fs::path VersionFolder(const std::string& label, const Package& package) {
  return state->folder / (label + "." + package.sha256);
}
fs::path ArchiveOf(const std::string& label) { return state->folder / (label + ".zip"); }

bool IsLocal(const std::string& label) {
  return state->allLocal && state->baked.contains(label) && !state->notLocal.contains(label);
}

/// Whether the installed version is the one that `index` lists.
bool Matches(const std::string& label, const Index& index) {
  return state->installed.contains(label) && index.contains(label) &&
         state->installed.at(label).sha256 == index.at(label).sha256;
}

void ListKeys() {
  state->labelsByKey.clear();
  for (const Index* index : {&state->baked, &state->installed}) {
    for (const auto& [label, package] : *index) {
      for (const std::string& key : package.keys) state->labelsByKey[key] = label;
    }
  }
}

/// An entry of a package's manifest, as far as telling its keys goes.
struct Listed {
  std::string type;
  KELVARO_RECORD(type)
};

/// The newest whole version of each package in the folder, for when the list that says which count cannot be read.
/// The archive's name and size are gone with the list; the folder's stand in, since they matter only to a download.
Index FindInstalled() {
  Index found;
  std::map<std::string, fs::file_time_type> times;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(state->folder, ignored)) {
    const std::string name = entry.path().filename();
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || !fs::exists(entry.path() / MANIFEST, ignored)) continue;
    const auto manifest = Json::Read<std::map<std::string, Listed>>(Files::Read(entry.path() / MANIFEST).value_or(""));
    if (!manifest) continue;
    const std::string label = name.substr(0, dot);
    const fs::file_time_type time = entry.last_write_time(ignored);
    if (times.contains(label) && times.at(label) > time) continue;
    times[label] = time;
    Package package{.file = label + ".zip", .sha256 = name.substr(dot + 1)};
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(entry.path(), ignored)) {
      if (file.is_regular_file(ignored)) package.size += static_cast<int64_t>(file.file_size(ignored));
    }
    for (const auto& [key, listed] : *manifest) package.keys.push_back(key);
    found[label] = std::move(package);
  }
  // The names were checked as if they came from outside.
  return ParseIndex(Json::Write(found));
}

void ReadInstalled() {
  const std::optional<std::string> list = Files::Read(InstalledList());
  if (!list || Json::Read<Index>(*list)) {
    state->installed = ParseIndex(list);
    return;
  }
  state->installed = FindInstalled();
  Log::Warning("The list of installed packages could not be read, and has been made again from {} of them",
               state->installed.size());
  Files::Write(InstalledList(), Json::Write(state->installed));
}

void ClearLeftovers() {
  std::erase_if(state->installed,
                [](const auto& entry) { return !fs::exists(VersionFolder(entry.first, entry.second) / MANIFEST); });
  std::set<fs::path> kept{InstalledList()};
  for (const auto& [label, package] : state->installed) kept.insert(VersionFolder(label, package));
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(state->folder, ignored)) {
    if (!kept.contains(entry.path())) fs::remove_all(entry.path(), ignored);
  }
}

template <class T>
void Answer(const Callback<T>& onDone, std::type_identity_t<T> answer) {
  Post({Owner::Forever(), [onDone, answer] { onDone(answer); }});
}

/// Gives `use` the server's index, or an empty one if that cannot be had. Those who ask at once share one request.
void WithServerIndex(std::function<void(const Index&)> use) {
  state->waitingForIndex.push_back(std::move(use));
  if (state->waitingForIndex.size() > 1) return;
  const auto onAnswer = [](const Http::Response& response) {
    const Index index = response.Ok() ? ParseIndex(response.body) : Index{};
    for (const auto& waiting : std::exchange(state->waitingForIndex, {})) waiting(index);
  };
  Http::Send({.url = state->server + "/index.json", .timeout = INDEX_TIMEOUT}, {*state, onAnswer});
}

void Finish(const std::string& label, bool succeeded) {
  state->tried.insert(label);
  const auto job = state->jobs.extract(label);
  for (const Callback<bool>& onDone : job.mapped().waiting) Answer(onDone, succeeded);
}

/// Runs on a worker. The version's folder appears only when it is whole.
void Unpack(const fs::path& archive, const std::string& sha256, const fs::path& folder,
            const std::atomic<bool>& stopping) {
  const fs::path draft = folder.string() + ".new";
  std::error_code ignored;
  try {
    Zip::CheckAndUnpack(archive, sha256, draft, stopping);
    if (!fs::exists(draft / MANIFEST)) throw std::runtime_error("it has no manifest");
    if (!fs::exists(folder)) fs::rename(draft, folder);
  } catch (...) {
    fs::remove(archive, ignored);
    fs::remove_all(draft, ignored);
    throw;
  }
  fs::remove(archive, ignored);
}

void BeginTransfer(const std::string& label, const Package& package) {
  const auto onAnswer = [label](const Http::Response& response) {
    if (!response.Ok()) return Finish(label, false);
    Job& job = state->jobs.at(label);
    job.unpacking = std::async(std::launch::async, Unpack, ArchiveOf(label), job.package.sha256,
                               VersionFolder(label, job.package), std::cref(state->stopping));
  };
  Job& job = state->jobs.at(label);
  job.package = package;
  job.transfer = Http::Send({.url = state->server + "/" + Http::Escape(package.file), .file = ArchiveOf(label)},
                            {*state, onAnswer});
}

bool Install(const std::string& label, Job& job) {
  try {
    job.unpacking.get();
  } catch (const std::exception& error) {
    Log::Warning("The package \"{}\" was not installed: {}", label, error.what());
    return false;
  }
  Index installed = state->installed;
  installed[label] = job.package;
  if (!Files::Write(InstalledList(), Json::Write(installed))) return false;
  state->installed = std::move(installed);
  ListKeys();
  return true;
}

}  // namespace

bool IsInstalled(const std::string& label) { return IsLocal(label) || state->installed.contains(label); }

void SizeToFetch(const std::string& label, Callback<std::optional<int64_t>> onDone) {
  if (IsLocal(label)) return Answer(onDone, 0);
  WithServerIndex([label, onDone](const Index& index) {
    if (index.contains(label)) return Answer(onDone, Matches(label, index) ? 0 : index.at(label).size);
    Answer(onDone, IsInstalled(label) ? std::optional<int64_t>(0) : std::nullopt);
  });
}

void Download(const std::string& label, Callback<bool> onDone) {
  if (IsLocal(label)) return Answer(onDone, true);
  const auto [job, isNew] = state->jobs.try_emplace(label);
  job->second.waiting.push_back(std::move(onDone));
  if (!isNew) return;
  WithServerIndex([label](const Index& index) {
    if (index.contains(label) && !Matches(label, index)) return BeginTransfer(label, index.at(label));
    if (!IsInstalled(label)) Log::Warning("The package \"{}\" is not to be had from the server", label);
    Finish(label, IsInstalled(label));
  });
}

void Require(const std::string& label, Callback<bool> onDone) {
  // One from another build may lack what this build shows, so it gets one chance to be updated.
  if (Matches(label, state->baked) || (IsInstalled(label) && state->tried.contains(label))) return Answer(onDone, true);
  Download(label, {*state, [label, onDone] { onDone(IsInstalled(label)); }});
}

bool IsDownloading(const std::string& label) { return state->jobs.contains(label); }

float Progress(const std::string& label) {
  if (!IsDownloading(label)) return IsInstalled(label) ? 1 : 0;
  const Job& job = state->jobs.at(label);
  if (job.unpacking.valid()) return TRANSFER_SHARE;
  if (!job.transfer) return 0;
  return TRANSFER_SHARE * Clamp01(static_cast<double>(job.transfer->BytesReceived()) / job.package.size);
}

void InstallAllLocally(std::set<std::string> except) {
  state->allLocal = true;
  state->notLocal = std::move(except);
}

const std::map<std::string, std::string>& LabelsByKey() { return state->labelsByKey; }

fs::path FolderOf(const std::string& label) {
  return IsLocal(label) ? state->folder / (label + ".local") : VersionFolder(label, state->installed.at(label));
}

fs::path FileOf(const std::string& label, const std::string& name) {
  const fs::path folder = FolderOf(label);
  if (!IsLocal(label)) return folder / name;
  const fs::path archive = state->bakedFolder / state->baked.at(label).file;
  // A scene of a package tends to lead to the package's other scenes, whose pages would cost their first frame the
  // unpacking. An entry that is needed before the worker reaches it is unpacked here as well.
  if (!state->preparing.contains(label)) {
    state->preparing[label] = std::async(std::launch::async, [archive, folder, &stopping = state->stopping] {
      try {
        Zip::UnpackMissing(archive, folder, stopping);
      } catch (const std::exception&) {
        // What could not be unpacked ahead is unpacked when it is used, and reported then.
      }
    });
  }
  if (!fs::exists(folder / name)) Zip::UnpackEntry(archive, name, folder);
  return folder / name;
}

void SetServer(const std::string& server) { state->server = server.substr(0, server.find_last_not_of('/') + 1); }

void Start(const fs::path& dataDir, const fs::path& contentDir, const std::string& server) {
  state = std::make_unique<State>();
  state->folder = fs::absolute(dataDir) / "packages";
  state->bakedFolder = contentDir / "server/packages";
  SetServer(server);
  state->baked = ParseIndex(Files::Read(contentDir / "resources/packages.json"));
  ReadInstalled();
  ClearLeftovers();
  ListKeys();
  Stage::fetchPackage = Require;
}

void Poll() {
  for (auto next = state->jobs.begin(); next != state->jobs.end();) {
    auto& [label, job] = *next++;
    if (job.unpacking.valid() && job.unpacking.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      Finish(std::string(label), Install(label, job));
    }
  }
}

bool IsUnpacking() {
  return state && std::ranges::any_of(state->jobs, [](const auto& entry) { return entry.second.unpacking.valid(); });
}

void Stop() {
  Stage::fetchPackage = nullptr;
  if (state) state->stopping = true;
  state.reset();
}

}  // namespace Engine::Packages
