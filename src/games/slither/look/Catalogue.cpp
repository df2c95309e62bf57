/*
 * Looks up entries of the catalogue by id or by chance, loads their templates on demand and
 * settles which holder keeps the catalogue between scenes. A lookup gathers pointers in a
 * short-lived list and returns one of them, so the result points into the catalogue's own vectors
 * and lasts only while those stay unchanged. Loaded templates sit in one map for the whole
 * program, keyed by asset. A holder has to be handed back before another can take its place.
 */
#include "games/slither/look/Catalogue.h"

#include <map>

#include "engine/core/Random.h"
#include "framework/content/AddressableLoader.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

using Marrek::Addressables::ObjectTemplate;
using Marrek::Addressables::AddressableLoader::LoadAssetReference;

template <class T>
const T* GetItemByID(const std::vector<const T*>& list, const std::string& id) {
  if (list.empty()) return nullptr;
  if (id.empty()) return list.front();
  const auto found = std::ranges::find(list, id, [](const T* item) { return item->id; });
  return found == list.end() ? nullptr : *found;
}

template <class T>
std::vector<const T*> All(const std::vector<T>& list) {
  std::vector<const T*> all;
  all.reserve(list.size());
  for (const T& item : list) all.push_back(&item);
  return all;
}

template <class T>
const T* GetRandomItem(const std::vector<const T*>& list) {
  // The last index is size - 1, so this counts on Range leaving out its upper bound: three entries
  // give 0, 1 or 2.
  return list.empty() ? nullptr : list[Random::Range(0, static_cast<int>(list.size()))];
}

/// What became of each template asked for: empty while it loads.
std::map<std::string, std::optional<ObjectTemplate>>& Loads() {
  static std::map<std::string, std::optional<ObjectTemplate>> loads;
  return loads;
}

}  // namespace

const Arena* SlitherAcessoriesSO::GetArena(const std::string& id) const { return GetItemByID(All(arenas), id); }

const ColorTemplate* SlitherAcessoriesSO::GetColorTemplate(const std::string& id) const {
  return GetItemByID(All(colorTemplates), id);
}

const AccessoryItem* SlitherAcessoriesSO::GetHead(const std::string& id) const {
  return GetItemByID(GetAccessoriesByType(CustomizeCategories::HEAD), id);
}

const AccessoryItem* SlitherAcessoriesSO::GetGlasses(const std::string& id) const {
  return GetItemByID(GetAccessoriesByType(CustomizeCategories::GLASSES), id);
}

std::vector<const AccessoryItem*> SlitherAcessoriesSO::GetAccessoriesByType(CustomizeCategories type) const {
  std::vector<const AccessoryItem*> kind;
  for (const AccessoryItem& item : accessories) {
    if (item.type == type) kind.push_back(&item);
  }
  return kind;
}

const AccessoryItem* SlitherAcessoriesSO::GetRandomHead() const {
  return GetRandomItem(GetAccessoriesByType(CustomizeCategories::HEAD));
}

const AccessoryItem* SlitherAcessoriesSO::GetRandomGlasses() const {
  return GetRandomItem(GetAccessoriesByType(CustomizeCategories::GLASSES));
}

const AccessoryItem* SlitherAcessoriesSO::GetRandomAccessory() const {
  // The kind is drawn before its list is looked at, so a kind without entries gives null even when
  // the other has some.
  return Random::Value() > 0.5f ? GetRandomGlasses() : GetRandomHead();
}

const ColorTemplate* SlitherAcessoriesSO::GetRandomColorTemplate() const { return GetRandomItem(All(colorTemplates)); }

void SlitherAcessoriesSO::LoadAccessoryItem(const AccessoryItem& item, Callback<const ObjectTemplate*> onLoad) {
  const std::string key = item.asset;
  if (const auto known = Loads().find(key); known != Loads().end()) {
    return onLoad(known->second ? &*known->second : nullptr);
  }
  // Leaves an empty entry as the mark of a running load, so that a second request for the key does
  // not start another.
  Loads()[key];
  const auto loaded = [key, onLoad](ObjectTemplate asset) {
    // A map's entries stay put while others come and go, so the pointer handed out holds until
    // this key is released or all loads are forgotten.
    const auto& kept = Loads()[key] = std::move(asset);
    onLoad(&*kept);
  };
  // A failure takes the mark away, so the next request tries again.
  LoadAssetReference<ObjectTemplate>(key, {Owner::Forever(), loaded},
                                     {Owner::Forever(), [key] { Loads().erase(key); }});
}

void SlitherAcessoriesSO::ReleaseAccessory(const std::string& asset) { Loads().erase(asset); }

void SlitherAcessoriesSO::ForgetLoads() { Loads().clear(); }

const SlitherAcessoriesSO& SlitherAccessories::Catalogue() {
  if (Instance && Instance->slitherAcessories) return *Instance->slitherAcessories;
  static const SlitherAcessoriesSO fallback = SlitherAcessoriesSO::Load();
  return fallback;
}

void SlitherAccessories::OnWake() {
  if (Instance && Instance != this && !Instance->handedBack_) return Destroy(Object());
  Instance = this;
  if (!slitherAcessories) slitherAcessories = SlitherAcessoriesSO::Load();
  Object().MakePersistent();
}

void SlitherAccessories::UnloadAcessories(Node sceneObject) {
  handedBack_ = true;
  if (sceneObject) Object().SetParent(sceneObject);
}

void SlitherAccessories::OnDestroy() {
  // After a hand-back the next holder may already be in Instance, and the end of the old one must
  // not clear it.
  if (Instance == this) Instance = {};
}

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
