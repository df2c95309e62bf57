/*
 * Holds the one user record in memory, with the settings inside it, and stores it as JSON.
 * User::Instance() loads it on demand, and Settings::Instance() goes through it, so saving the
 * settings writes the whole record. Listeners to Settings::onChanged read the new values back
 * through the same instance.
 */
#include "framework/storage/User.h"

#include "engine/core/Log.h"
#include "engine/storage/Store.h"

namespace Vantor::Marrek::Entities {
namespace {

using Json::Named;

std::optional<User> loaded;

User Load() {
  if (const std::optional<Store::Value> stored = Store::Get(User::USER_PREF_KEY)) {
    if (std::optional<User> user = User::FromJson(Store::GetString(User::USER_PREF_KEY))) return std::move(*user);
    const std::string aside = Store::KeepAside(User::BACKUP_KEY, *stored);
    Log::Warning("The user record cannot be read; it is kept as \"{}\" and a new one begins", aside);
  }
  User user;
  // Saves the local record directly. Going through Instance() would call Load again, since
  // `loaded` is still empty.
  user.Save();
  return user;
}

}  // namespace

Settings& Settings::Instance() {
  User& user = User::Instance();
  if (!user.settings_) user.SetSettings(Settings{});
  return *user.settings_;
}

void Settings::Commit() {
  // Saved before the signal, so listeners run when the change is already stored.
  User::Instance().Save();
  onChanged.Emit();
}

void Settings::ListMembers(Json::Archive& archive) {
  archive.Members("",
                  {Named("soundEffectsEnable", soundEffectsEnable_), Named("soundEffectsVolume", soundEffectsVolume_),
                   Named("musicEnable", musicEnable_), Named("musicVolume", musicVolume_),
                   Named("narrationEnable", narrationEnable_), Named("narrationVolume", narrationVolume_)});
}

User& User::Instance() {
  if (!loaded) loaded = Load();
  return *loaded;
}

void User::Erase() {
  // Drops only the copy in memory, and the next Instance() loads whatever the store then holds.
  // References taken earlier from either Instance() must not be used afterwards.
  loaded.reset();
  Settings::onChanged.Emit();
}

std::optional<User> User::FromJson(std::string_view json) {
  // Read as an optional, so that the text "null" is no record either.
  return Json::Read<std::optional<User>>(json).value_or(std::nullopt);
}

std::string User::ToJson() const { return Json::Write(*this); }
void User::Save() const { Store::SetString(USER_PREF_KEY, ToJson()); }

void User::SetSettings(std::optional<Settings> value) {
  Change(settings_, value);
  Settings::onChanged.Emit();
}

void User::ListMembers(Json::Archive& archive) {
  // The quoted names are the keys of the stored JSON, so renaming one loses touch with the values
  // already saved under it.
  archive.Members(
      "", {Named("id", id_), Named("settings", settings_), Named("canReceiveAds", canReceiveAds_),
           Named("hasSeenOnboarding", hasSeenOnboarding_), Named("hasAgreedToTermsOfUser", hasAgreedToTermsOfUser_),
           Named("applicationSpecificDataJson", applicationSpecificDataJson_)});
}

}  // namespace Vantor::Marrek::Entities
