// What the app keeps about its user between runs: one JSON document in the key-value store. Every setter here writes
// the whole of it back at once.
//
//   if (!User::Instance().hasSeenOnboarding()) ...
//   Settings::Instance().SetMusicVolume(0.5f);
#pragma once

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Entities {

/// The family's sound preferences. Volumes run from 0 to 1.
class Settings {
 public:
  /// Those of the current user record, which gets the defaults if it has none.
  static Settings& Instance();
  /// After any change, so that the sound service can follow.
  static inline Signal<> onChanged;

  bool soundEffectsEnable() const { return soundEffectsEnable_; }
  float soundEffectsVolume() const { return soundEffectsVolume_; }
  bool musicEnable() const { return musicEnable_; }
  float musicVolume() const { return musicVolume_; }
  bool narrationEnable() const { return narrationEnable_; }
  float narrationVolume() const { return narrationVolume_; }

  void SetSoundEffectsEnable(bool value) { Change(soundEffectsEnable_, value); }
  void SetSoundEffectsVolume(float value) { Change(soundEffectsVolume_, value); }
  void SetMusicEnable(bool value) { Change(musicEnable_, value); }
  void SetMusicVolume(float value) { Change(musicVolume_, value); }
  void SetNarrationEnable(bool value) { Change(narrationEnable_, value); }
  void SetNarrationVolume(float value) { Change(narrationVolume_, value); }

  void ListMembers(Json::Archive& archive);

 private:
  template <class T>
  static void Change(T& member, T value) {
    member = value;
    Commit();
  }
  static void Commit();

  bool soundEffectsEnable_ = true;
  float soundEffectsVolume_ = 1;
  bool musicEnable_ = true;
  float musicVolume_ = 1;
  bool narrationEnable_ = true;
  float narrationVolume_ = 1;
};

/// A few flags, the settings and, as one embedded text, the app's whole save data.
class User {
 public:
  static constexpr char USER_PREF_KEY[] = "user";
  /// Where a stored record that cannot be read is kept, before a default one takes its place; a later one goes under
  /// the next free of "user.backup-2", "user.backup-3"...
  static constexpr char BACKUP_KEY[] = "user.backup";

  /// Loaded on first use. Loading a good record writes nothing.
  static User& Instance();
  /// Forgets the loaded record, so that the next use reads the store again.
  static void Erase();
  static std::optional<User> FromJson(std::string_view json);

  std::string ToJson() const;
  void Save() const;

  const std::string& id() const { return id_; }
  const std::optional<Settings>& settings() const { return settings_; }
  bool canReceiveAds() const { return canReceiveAds_; }
  bool hasSeenOnboarding() const { return hasSeenOnboarding_; }
  bool hasAgreedToTermsOfUser() const { return hasAgreedToTermsOfUser_; }
  const std::string& applicationSpecificDataJson() const { return applicationSpecificDataJson_; }

  void SetId(std::string value) { Change(id_, std::move(value)); }
  void SetSettings(std::optional<Settings> value);
  void SetCanReceiveAds(bool value) { Change(canReceiveAds_, value); }
  void SetHasSeenOnboarding(bool value) { Change(hasSeenOnboarding_, value); }
  void SetHasAgreedToTermsOfUser(bool value) { Change(hasAgreedToTermsOfUser_, value); }
  void SetApplicationSpecificDataJson(std::string value) { Change(applicationSpecificDataJson_, std::move(value)); }

  void ListMembers(Json::Archive& archive);

 private:
  friend class Settings;

  template <class T>
  void Change(T& member, T value) {
    member = std::move(value);
    Save();
  }

  std::string id_;
  std::optional<Settings> settings_;
  bool canReceiveAds_ = false;
  bool hasSeenOnboarding_ = false;
  bool hasAgreedToTermsOfUser_ = false;
  std::string applicationSpecificDataJson_;
};

}  // namespace Vantor::Marrek::Entities
