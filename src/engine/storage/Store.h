// The key-value store, `store.sqlite` in the data folder. A value that was set survives the app being killed the next
// instant, so there is nothing to flush. Reads come from memory. If a write fails, as on a full disk, that is a warning
// and the value lasts for this run.
//
//   Store::SetInt("launches", Store::GetInt("launches") + 1);
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Engine::Store {

using Value = std::variant<int, float, std::string>;

/// Each gives `fallback` when the key is absent or holds another type.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
/// Whatever the key holds.
std::optional<Value> Get(const std::string& key);

void Set(const std::string& key, Value value);
inline void SetInt(const std::string& key, int value) { Set(key, value); }
inline void SetFloat(const std::string& key, float value) { Set(key, value); }
inline void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

/// Keeps a value that could not be read under `key`; or, if that holds another value already, under the first free of
/// `key-2`, `key-3`..., so that a second failure does not write over the first. Answers the key used.
std::string KeepAside(const std::string& key, Value value);

/// What `change` sets and deletes reaches the disk in one commit when it returns (or throws): all of it, or, if the app
/// is killed before that, none. For values that must agree with each other, as a payment and its receipt.
void Together(const std::function<void()>& change);

bool Has(const std::string& key);
void Delete(const std::string& key);
void DeleteAll();

/// The runtime's steps. A damaged database is set aside, as `store.sqlite.damaged-N`. Opening throws with a plain
/// message if the folder cannot be used, or another copy of the app is using it.
void Open(const std::filesystem::path& dataDir);
void Close();

}  // namespace Engine::Store
