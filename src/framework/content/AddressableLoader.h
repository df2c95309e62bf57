// Loads one asset of downloadable content by its key, fetching its package if need be. The answer comes in a later
// frame, and nothing is retried.
//
//   AddressableLoader::LoadAssetReference<Sprite>(key, {this, &Cell::Show}, {this, &Cell::ShowFailure});
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/core/Stage.h"
#include "engine/render/Sprite.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Addressables {

/// A template whose package is there, ready to be instantiated.
struct ObjectTemplate {
  Node Instantiate(Node parent = {}) const { return Engine::Instantiate(name, parent); }

  std::string name;
};

namespace AddressableLoader {

/// Fetches a text asset and hands it to `use`, which answers whether it was any good.
void LoadText(const std::string& key, std::function<bool(const std::string&)> use, Action onFailure);

/// `T` is `Sprite`, `AudioClip`, `ObjectTemplate`, or a record that is read from JSON over its defaults.
template <class T>
void LoadAssetReference(const std::string& key, Callback<T> onSuccess, Action onFailure) {
  const auto use = [onSuccess](const std::string& text) {
    std::optional<T> record = Json::ReadOver<T>(text);
    if (record) onSuccess(std::move(*record));
    return record.has_value();
  };
  LoadText(key, use, onFailure);
}

template <>
void LoadAssetReference(const std::string& key, Callback<Sprite> onSuccess, Action onFailure);
template <>
void LoadAssetReference(const std::string& key, Callback<AudioClip> onSuccess, Action onFailure);
template <>
void LoadAssetReference(const std::string& key, Callback<ObjectTemplate> onSuccess, Action onFailure);

}  // namespace AddressableLoader
}  // namespace Vantor::Marrek::Addressables
