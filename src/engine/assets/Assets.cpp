/*
 * Turns a key into an entry of a manifest and the entry into a file, which the loaders then read.
 * `LabelOf` decides whether a key belongs to the built-in resources or to a package, and `Find`,
 * `Expect` and `FileOf` all follow its answer. Manifests and texture pages are kept in one shared
 * `state`, which exists from `Start` to `Stop`; the lookups use it unchecked.
 */
#include "engine/assets/Assets.h"

#include <future>
#include <set>

#include "engine/assets/Packages.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

/// One entry of a manifest; see docs/content.md.
struct Entry {
  // A name from `TYPES`; entries with any other are dropped on reading.
  std::string type;
  // Relative to the resources folder, or to the package's own.
  std::string file;
  double seconds = 0;
  Vec2 size;
  Vec2 pivot{0.5f};
  std::array<float, 4> uv{0, 0, 1, 1};
  std::array<float, 4> content{0, 0, 1, 1};
  // Left, top, right, bottom.
  std::array<float, 4> border{};
  bool opaque = false;
  /// Of a model: the file of its clips' events.
  std::string events;
  KELVARO_RECORD(type, file, seconds, size, pivot, uv, content, border, opaque, events)
};

using Manifest = std::map<std::string, Entry>;

// `Locate` looks types up here without a check, relying on `ReadManifest` to have dropped unknown
// ones.
const std::map<std::string, Type> TYPES = {{"sprite", Type::Sprite}, {"sound", Type::Sound}, {"video", Type::Video},
                                           {"text", Type::Text},     {"font", Type::Font},   {"model", Type::Model}};

struct State : Tracked {
  fs::path resourcesDir;
  /// The built-in resources' entries, read by a worker from the start and taken at their first use: reading them is
  /// plain data, which goes on while the graphics context is made.
  std::future<Manifest> reading;
  // Empty until `Resources` takes over what the worker has read.
  Manifest resources;
  /// By the package's folder, read on first use.
  std::map<std::string, Manifest> packages;
  /// By file. Pages are held here between uses, so that a dialog does not read its own again each time it opens.
  std::map<std::string, std::shared_ptr<Texture>> pages;
};

std::unique_ptr<State> state;

// Runs on a worker for the built-in resources, so it must not touch `state`. A file that cannot be
// read gives an empty manifest, and its keys then count as missing.
Manifest ReadManifest(const fs::path& file) {
  const std::optional<Manifest> read = Json::ReadOver<Manifest>(Files::Read(file).value_or(""));
  if (!read) Log::Warning("Cannot read {}", file.string());
  Manifest manifest = read.value_or(Manifest{});
  // A package's manifest comes from outside.
  std::erase_if(manifest, [](const auto& item) {
    const Entry& entry = item.second;
    // `FileOf` joins these paths to a folder as they stand, so they are checked here, once for all
    // later uses.
    return !TYPES.contains(entry.type) || !Files::IsConfinedPath(entry.file) ||
           (!entry.events.empty() && !Files::IsConfinedPath(entry.events));
  });
  return manifest;
}

const Manifest& Resources() {
  // Waits if the worker is still reading. `get` leaves the future invalid, so this happens once.
  if (state->reading.valid()) state->resources = state->reading.get();
  return state->resources;
}

/// The label of the package that holds the key, or null.
const std::string* LabelOf(const std::string& key) {
  const auto found = Packages::LabelsByKey().find(key);
  // A built-in resource hides a package's entry of the same key.
  return Resources().contains(key) || found == Packages::LabelsByKey().end() ? nullptr : &found->second;
}

const Manifest& ManifestOf(const std::string& label) {
  // The folder of a downloaded version has its hash in the name, so an updated package is read
  // anew instead of being answered from the old manifest. The package must be installed, since the
  // folder is looked up in the installed list.
  const auto [manifest, isNew] = state->packages.try_emplace(Packages::FolderOf(label));
  if (isNew) manifest->second = ReadManifest(Packages::FileOf(label, Packages::MANIFEST));
  return manifest->second;
}

// The pointer leads into a stored manifest, and stays good when other packages' manifests are
// added, as a map does not move its elements.
const Entry* Find(const std::string& key) {
  const std::string* label = LabelOf(key);
  if (label && !Packages::IsInstalled(*label)) return nullptr;
  const Manifest& manifest = label ? ManifestOf(*label) : Resources();
  const auto found = manifest.find(key);
  return found == manifest.end() ? nullptr : &found->second;
}

/// Logs an error if there is no such entry.
const Entry* Expect(const std::string& key, std::string_view type) {
  const Entry* entry = Find(key);
  if (entry && entry->type == type) return entry;
  if (const std::string* label = LabelOf(key); label && !Packages::IsInstalled(*label)) {
    Log::Error("The {} \"{}\" is in the package \"{}\", which is not installed", type, key, *label);
  } else {
    Log::Error("There is no {} \"{}\"", type, key);
  }
  return nullptr;
}

// For a package served from the local build this may unpack the entry, so it can cost disk work.
fs::path FileOf(const std::string& key, const Entry& entry) {
  const std::string* label = LabelOf(key);
  return label ? Packages::FileOf(*label, entry.file) : state->resourcesDir / entry.file;
}

std::string ReadFile(const fs::path& file) {
  std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) Log::Error("Cannot read {}", file.string());
  return std::move(bytes).value_or("");
}

Rect ToRect(const std::array<float, 4>& corners) { return {{corners[0], corners[1]}, {corners[2], corners[3]}}; }

template <class Map>
void CollectKeys(const Map& map, const std::string& prefix, std::set<std::string>& keys) {
  // The map is sorted, so the keys with the prefix lie side by side and the walk ends at the first
  // without it.
  for (auto at = map.lower_bound(prefix); at != map.end() && at->first.starts_with(prefix); ++at)
    keys.insert(at->first);
}

}  // namespace

bool Has(const std::string& key) { return Find(key) != nullptr; }

std::vector<std::string> KeysUnder(std::string_view folder) {
  std::string prefix(folder);
  // The slash keeps "Homestead/Barn" out of the folder "Home".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::set<std::string> keys;
  CollectKeys(Resources(), prefix, keys);
  CollectKeys(Packages::LabelsByKey(), prefix, keys);
  return {keys.begin(), keys.end()};
}

std::vector<Sprite> LoadSpriteSheet(std::string_view folder) {
  std::vector<Sprite> sheet;
  for (const std::string& key : KeysUnder(folder)) {
    // For "Game/Sheets/Castle" the key "Game/Sheets/Castle/01" leaves "01". A name that still has
    // a slash lies in a deeper folder and is left out.
    const std::string_view name = std::string_view(key).substr(folder.size() + (folder.ends_with('/') ? 0 : 1));
    const Entry* entry = Find(key);
    if (name.find('/') == std::string_view::npos && entry && entry->type == "sprite") sheet.push_back(LoadSprite(key));
  }
  return sheet;
}

Sprite LoadSprite(const std::string& key) {
  const Entry* entry = Expect(key, "sprite");
  if (!entry) return {};
  const fs::path file = FileOf(key, *entry);
  // Sprites baked onto the same page share one texture, made for the first of them.
  std::shared_ptr<Texture>& page = state->pages[file];
  if (!page) page = Texture::FromPage(file);
  const auto [left, top, right, bottom] = entry->border;
  return {.texture = page,
          .key = key,
          .size = entry->size,
          .content = ToRect(entry->content),
          .uv = ToRect(entry->uv),
          .border = {left, top, right, bottom},
          .pivot = entry->pivot,
          .opaque = entry->opaque};
}

std::string LoadText(const std::string& key) {
  const Entry* entry = Expect(key, "text");
  return entry ? ReadFile(FileOf(key, *entry)) : "";
}

std::optional<Location> Locate(const std::string& key) {
  const Entry* entry = Find(key);
  if (!entry) return std::nullopt;
  Location location{FileOf(key, *entry), entry->seconds, TYPES.at(entry->type)};
  if (!entry->events.empty()) location.events = FileOf(key, Entry{.file = entry->events});
  return location;
}

void Fetch(const std::string& key, Callback<bool> onDone) {
  // Asks again when it runs, since the download may have failed or brought a version without the
  // key.
  const auto answer = [key, onDone] {
    const bool has = Has(key);
    if (!has) Log::Warning("The asset \"{}\" could not be fetched", key);
    onDone(has);
  };
  const std::string* label = LabelOf(key);
  // A key that is there, or that no package lists, needs no download, but is still answered
  // through `Post` rather than inside this call.
  label && !Has(key) ? Packages::Require(*label, {*state, answer}) : Post({*state, answer});
}

void ReleaseUnused() {
  // A count of 1 means that only this map still holds the page.
  std::erase_if(state->pages, [](const auto& page) { return page.second.use_count() == 1; });
}

void Start(const fs::path& contentDir) {
  state = std::make_unique<State>();
  state->resourcesDir = fs::absolute(contentDir) / "resources";
  state->reading = std::async(std::launch::async, ReadManifest, state->resourcesDir / Packages::MANIFEST);
}

// Destroying the future waits for the worker if its manifest was never taken.
void Stop() { state.reset(); }

}  // namespace Engine::Assets

bool Engine::Json::ReadAssetSlot(const std::string& key, Slot slot) {
  // Checked first, so that a missing key is reported as such, and the empty text that `LoadText`
  // gives for it is not taken for a bad record.
  if (!Assets::Expect(key, "text")) return false;
  const bool read = ReadSlot(Assets::LoadText(key), slot, Missing::Keep);
  if (!read) Log::Error("The asset \"{}\" does not fit its record", key);
  return read;
}
