// Baked content, by key (see docs/content.md). A built-in resource, or an entry of an installed package, is there at
// once. An entry of a package that may be missing is fetched first:
//
//   image.sprite = Assets::LoadSprite("Home/Cloud");
//   Assets::Fetch(key, {this, [this, key](bool fetched) { if (fetched) Show(Assets::LoadSprite(key)); }});
//
// For JSON, see `Json::LoadAsset`.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"

namespace Engine::Assets {

enum class Type { Sprite, Sound, Video, Text, Font, Model };

/// Where an asset lies, for whoever decodes or streams it.
struct Location {
  std::filesystem::path file;
  /// The length of a sound or a video.
  double seconds = 0;
  Type type = Type::Text;
  /// Of a model whose clips have events: the file that lists them.
  std::filesystem::path events;
};

/// Whether the asset can be loaded now.
bool Has(const std::string& key);
/// The sorted keys at any depth under a folder such as "Home/Clouds", also those whose package is not installed.
std::vector<std::string> KeysUnder(std::string_view folder);

/// Cheap: the picture's page is read when it is first drawn. A missing key logs an error and gives an empty sprite.
Sprite LoadSprite(const std::string& key);
/// The sheet of sprites right inside `folder`, such as "Game/Sheets/Castle", sorted by key; each sprite's `key` names
/// it. Empty when the folder holds none that can be loaded now.
std::vector<Sprite> LoadSpriteSheet(std::string_view folder);
/// A missing key logs an error and gives an empty text.
std::string LoadText(const std::string& key);
/// Nothing if the asset is missing, which is left to the caller to log.
std::optional<Location> Locate(const std::string& key);

/// Answers, in a later frame, whether the asset can be loaded, after downloading its package if that is missing.
void Fetch(const std::string& key, Callback<bool> onDone);

/// Frees the pages that no sprite uses. It happens by itself after a scene unloads.
void ReleaseUnused();

/// The runtime's steps.
void Start(const std::filesystem::path& contentDir);
void Stop();

}  // namespace Engine::Assets
