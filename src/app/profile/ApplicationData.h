#pragma once

#include "app/profile/Profile.h"

namespace Vantor::Kelvaro {

/// The save data: one document, kept as text inside the user record. Change a member in place, then save:
///
///   CurrentProfile().currentGem = 3;
///   ApplicationData::Save();
///
/// Every access repairs what is missing, so keep no reference beyond the operation at hand.
struct ApplicationData {
  /// The store's key under which save data that could not be read is set aside; other such data goes under the next
  /// free of its numbered neighbours.
  static constexpr char BACKUP_KEY[] = "UnreadableSaveData";

  /// Loads on first use and repairs on every use.
  static ApplicationData& Instance();
  /// Writes the whole document into the user record, which stores itself at once.
  static void Save();
  /// Forgets the loaded document; the next access reads the user record again.
  static void Erase();

  static std::optional<ApplicationData> FromJson(std::string_view text);
  std::string ToJson() const;

  /// Replaces the profile and saves.
  void SetProfile(Profile newProfile);
  /// Fills in whatever is missing, and answers whether anything was.
  bool Init();

  /// Never absent on `Instance`.
  std::optional<Profile> profile;
  KELVARO_RECORD(profile)
};

/// The profile of the save data, with the wallet and every game's record present.
inline Profile& CurrentProfile() { return *ApplicationData::Instance().profile; }

}  // namespace Vantor::Kelvaro
