/*
 * Answers each constant from one record, which is loaded from the text asset at first use and then
 * kept. The public functions each pass a pointer to their field to Get, which returns the text
 * itself or follows it to a build setting.
 */
#include "framework/storage/MarrekConstants.h"

#include "engine/core/Json.h"
#include "framework/Vantor.h"
#include "framework/storage/BuildSettings.h"

namespace Vantor::Marrek::MarrekConstants {
namespace {

// A new constant needs a field, a place in the record's list and a function below.
struct ConstantsEntity {
  std::string android_store, help_url, privacy_url, vn_url, terms_of_use_url, play_services_url;
  std::string resources_folder, movies_api_link;
  KELVARO_RECORD(android_store, help_url, privacy_url, vn_url, terms_of_use_url, play_services_url, resources_folder,
                 movies_api_link)
};

std::string Get(std::string ConstantsEntity::*member) {
  static const auto constants = Json::LoadAsset<ConstantsEntity>("Marrek/marrek_constants");
  const std::string& value = constants.*member;
  // The braces must enclose the whole value: "{helpUrl}" becomes the name "helpUrl", while a text
  // with braces only in its middle is returned as it stands. The setting is looked up on each
  // call, so later overrides count, and an unknown name throws.
  const bool namesSetting = value.starts_with('{') && value.ends_with('}');
  return namesSetting ? BuildSettings::Get(value.substr(1, value.size() - 2)) : value;
}

}  // namespace

std::string ANDROID_STORE() { return Get(&ConstantsEntity::android_store); }
std::string HELP_URL() { return Get(&ConstantsEntity::help_url); }
std::string PRIVACY_URL() { return Get(&ConstantsEntity::privacy_url); }
std::string VN_URL() { return Get(&ConstantsEntity::vn_url); }
std::string TOU_URL() { return Get(&ConstantsEntity::terms_of_use_url); }
std::string PLAY_SERVICES_URL() { return Get(&ConstantsEntity::play_services_url); }
std::string RESOURCES_FOLDER() { return Get(&ConstantsEntity::resources_folder); }
std::string MOVIES_API_LINK() { return Get(&ConstantsEntity::movies_api_link); }

}  // namespace Vantor::Marrek::MarrekConstants
